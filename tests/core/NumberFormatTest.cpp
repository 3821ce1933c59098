/*
 * Pins down the text of three number formats, GroupedWhole, Fixed and General, in the invariant
 * and the Russian culture. Each table gives one value with both expected texts and passes the
 * culture explicitly, while the last test switches the current culture and calls without one.
 */
#include "core/text/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The UTF-8 bytes of the no-break space U+00A0. As a separate string it is joined with +; digits
// written directly behind \xA0 would be read as part of the escape.
const std::string kNbsp = "\xC2\xA0";

TEST(NumberFormat, GroupedWholeRoundsHalfAwayAndGroups) {
  struct Case {
    double value;
    std::string invariant;
    std::string russian;
  } cases[] = {
      {1234567, "1,234,567", "1" + kNbsp + "234" + kNbsp + "567"},
      {999.5, "1,000", "1" + kNbsp + "000"},
      {2.5, "3", "3"},
      {-2.5, "-3", "-3"},
      {-1234.4, "-1,234", "-1" + kNbsp + "234"},
      {123, "123", "123"},
      {0.4, "", ""},  // the pattern has no digit to show
      {1e20, "100,000,000,000,000,000,000",
       "100" + kNbsp + "000" + kNbsp + "000" + kNbsp + "000" + kNbsp + "000" + kNbsp + "000" + kNbsp + "000"},
      // Only 15 significant digits are kept before rounding.
      {123456789012345678.0, "123,456,789,012,346,000",
       "123" + kNbsp + "456" + kNbsp + "789" + kNbsp + "012" + kNbsp + "346" + kNbsp + "000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberFormat::GroupedWhole(c.value, Culture::Invariant()), c.invariant) << c.value;
    EXPECT_EQ(NumberFormat::GroupedWhole(c.value, Culture::Russian()), c.russian) << c.value;
  }
}

// The order of the two roundings shows in 1234567.8f: seven digits make it 1234568, and the two
// decimals can then only be zeros.
TEST(NumberFormat, FixedTakesSevenDigitsThenRounds) {
  struct Case {
    float value;
    std::string invariant;
    std::string russian;
  } cases[] = {
      {0.1234f * 100, "12.34", "12,34"},
      {12.345f, "12.35", "12,35"},  // 12.34500 at seven digits rounds up
      {1234.5f, "1,234.50", "1" + kNbsp + "234,50"},
      {0.004f, "0.00", "0,00"},
      {0.006f, "0.01", "0,01"},
      {-0.001f, "0.00", "0,00"},  // rounded to nothing, the sign goes too
      {-9.999f, "-10.00", "-10,00"},
      {1234567.8f, "1,234,568.00", "1" + kNbsp + "234" + kNbsp + "568,00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberFormat::Fixed(c.value, 2, Culture::Invariant()), c.invariant) << c.value;
    EXPECT_EQ(NumberFormat::Fixed(c.value, 2, Culture::Russian()), c.russian) << c.value;
  }
}

// The size of the number decides the form, not its count of significant digits: 1e7f has eight
// places and prints as 1E+07, while 1234567 stays plain and ungrouped. At the small end 0.0001 is
// still plain and 0.00001 is not.
TEST(NumberFormat, GeneralUsesSevenDigitsAndExponentForm) {
  struct Case {
    float value;
    std::string invariant;
    std::string russian;
  } cases[] = {
      {50, "50", "50"},
      {0, "0", "0"},
      {0.5f, "0.5", "0,5"},
      {1234567, "1234567", "1234567"},
      {12345678, "1.234568E+07", "1,234568E+07"},
      {1e7f, "1E+07", "1E+07"},
      {0.0001f, "0.0001", "0,0001"},
      {0.00001f, "1E-05", "1E-05"},
      {-2.25f, "-2.25", "-2,25"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberFormat::General(c.value, Culture::Invariant()), c.invariant) << c.value;
    EXPECT_EQ(NumberFormat::General(c.value, Culture::Russian()), c.russian) << c.value;
  }
}

TEST(NumberFormat, NonFiniteValuesUseTheCultureSymbols) {
  float inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(NumberFormat::General(std::nanf(""), Culture::Invariant()), "NaN");
  // The word replaces the whole pattern, so no decimals follow it.
  EXPECT_EQ(NumberFormat::Fixed(inf, 2, Culture::Invariant()), "Infinity");
  EXPECT_EQ(NumberFormat::GroupedWhole(-inf, Culture::Invariant()), "-Infinity");
}

TEST(NumberFormat, DefaultCultureIsTheCurrentOne) {
  Culture::SetCurrent(Culture::Id::Russian);
  EXPECT_EQ(NumberFormat::Fixed(1.5f, 2), "1,50");
  EXPECT_EQ(Culture::Current().EnglishName(), "Russian");
  // The current culture outlives this test, so it must not stay Russian for later calls that pass
  // no culture.
  Culture::SetCurrent(Culture::Id::Invariant);
  EXPECT_EQ(NumberFormat::Fixed(1.5f, 2), "1.50");
}

}  // namespace
