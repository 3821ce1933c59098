/*
 * Fixes which spellings count as a number in a table cell and how a bad cell is reported.
 * ParseInt, ParseDouble and ParseFloat return false for a cell they refuse, while ReadCell throws
 * a CsvRowError that names the column and quotes the cell.
 */
#include "core/tables/RefTableCsv.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/tables/TableLoadError.h"

TEST(RefTableCsv, IntegerCells) {
  struct Case {
    std::string cell;
    bool ok;
    int32_t value;
  };
  // Blanks, tabs and a carriage return around the number are dropped, and one sign is allowed.
  // Whatever else is left over refuses the whole cell, so "1.0" and "1,000" are not cut down to 1.
  const std::vector<Case> cases = {
      {"7", true, 7},
      {"-12", true, -12},
      {"+5", true, 5},
      {"007", true, 7},
      {"0", true, 0},
      {"999999999", true, 999999999},
      {"1000000000", true, 1000000000},
      {" 3\r", true, 3},
      {"\t42 ", true, 42},
      {"2147483647", true, INT32_MAX},
      {"-2147483648", true, INT32_MIN},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"99999999999999999999999", false, 0},
      {"1.0", false, 0},
      {"1.", false, 0},
      {"1,000", false, 0},
      {"1e3", false, 0},
      {"", false, 0},
      {" ", false, 0},
      {"+", false, 0},
      {"+-1", false, 0},
      {"- 1", false, 0},
      {"1 2", false, 0},
      {"0x10", false, 0},
      {"abc", false, 0},
  };
  for (const auto& c : cases) {
    // No case expects -99, so a parse that reports success without writing a value is caught.
    int32_t value = -99;
    EXPECT_EQ(RefTableCsv::ParseInt(c.cell, value), c.ok) << '"' << c.cell << '"';
    if (c.ok) {
      EXPECT_EQ(value, c.value) << '"' << c.cell << '"';
    }
  }
}

TEST(RefTableCsv, RealCells) {
  struct Case {
    std::string cell;
    bool ok;
    double value;
  };
  // One digit on either side of the point is enough, so "+3." and ".5" pass and "." does not.
  // "1e999" is refused because it exceeds the range of a double.
  const std::vector<Case> cases = {
      {"1.5", true, 1.5},  {"2", true, 2.0},     {"-0.25", true, -0.25}, {"+3.", true, 3.0},
      {".5", true, 0.5},   {"1e2", true, 100.0}, {"1E-1", true, 0.1},    {" 0.75\r", true, 0.75},
      {"", false, 0},      {"1,5", false, 0},    {"nan", false, 0},      {"inf", false, 0},
      {"1e999", false, 0}, {"--1", false, 0},    {"1.5x", false, 0},     {".", false, 0},
  };
  for (const auto& c : cases) {
    double d = -99;
    float f = -99;
    EXPECT_EQ(RefTableCsv::ParseDouble(c.cell, d), c.ok) << '"' << c.cell << '"';
    EXPECT_EQ(RefTableCsv::ParseFloat(c.cell, f), c.ok) << '"' << c.cell << '"';
    if (c.ok) {
      EXPECT_EQ(d, c.value) << c.cell;
      EXPECT_EQ(f, static_cast<float>(c.value)) << c.cell;
    }
  }
}

TEST(RefTableCsv, DoubleKeepsWholeNumbersBeyondInt32) {
  double price = 0;
  // This is 2^53; up to it a double holds every whole number exactly.
  ASSERT_TRUE(RefTableCsv::ParseDouble("9007199254740992", price));
  EXPECT_EQ(price, 9007199254740992.0);
  ASSERT_TRUE(RefTableCsv::ParseDouble("5000000000", price));
  EXPECT_EQ(static_cast<int64_t>(price), 5000000000LL);
}

TEST(RefTableCsv, BadCellNamesColumnAndCell) {
  int32_t rare = 0;
  try {
    RefTableCsv::ReadCell("1.0", rare, "ITEM_RARE");
    FAIL();
  } catch (const CsvRowError& e) {
    EXPECT_STREQ(e.what(), "column ITEM_RARE: \"1.0\" is not an integer");
  }
  std::string text;
  // A text cell keeps the carriage return that a number cell would drop.
  RefTableCsv::ReadCell("name\r", text, "EN");
  EXPECT_EQ(text, "name\r");
}
