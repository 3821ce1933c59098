// The amount rule itself, for both stored types: grants stop at the bound, payments at 0, and a
// stored amount outside the range is neither lowered by a grant nor lifted by a payment.

#include "core/Amounts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kWide = std::numeric_limits<std::int64_t>::max();

TEST(AmountsTest, IntAmountsStopAtTheirBoundsBothWays) {
  struct Case {
    std::int32_t have;
    std::int64_t change;  // above 0 a grant (Grow), below 0 a payment (Pay of its size)
    std::int32_t result;
  };
  const Case cases[] = {
      {0, 1, 1},  {kMax - 1, 1, kMax}, {kMax, 1, kMax}, {kMax, kWide, kMax}, {5, -5, 0},      {5, -6, 0},
      {0, -1, 0}, {-7, -1, -7},        {-7, 3, -4},     {kMax, -kMax, 0},    {kMax, 0, kMax}, {1, -kWide, 0},
  };
  for (const Case& c : cases) {
    const std::int32_t got = c.change >= 0 ? amounts::Grow(c.have, c.change) : amounts::Pay(c.have, -c.change);
    EXPECT_EQ(got, c.result) << c.have << " by " << c.change;
  }
  // A negative grant is a payment and a negative price a grant.
  EXPECT_EQ(amounts::Grow(3, -10), 0);
  EXPECT_EQ(amounts::Pay(kMax, -1), kMax);
  // A fractional amount counts its whole part.
  EXPECT_EQ(amounts::Grow(2, 2.9), 4);
  EXPECT_EQ(amounts::Grow(2, 1e300), kMax);
}

TEST(AmountsTest, DoubleCountsStopWhereEveryWholeCountIsExact) {
  const double top = amounts::kMaxCount;
  EXPECT_EQ(amounts::Grow(0.0, 1), 1);
  EXPECT_EQ(amounts::Grow(top - 1, 1), top);
  EXPECT_EQ(amounts::Grow(top, 1), top);
  EXPECT_EQ(amounts::Grow(top * 4, 1), top * 4) << "a stored amount above the bound is not lowered";
  EXPECT_EQ(amounts::Grow(1.5, 1e308), top);
  EXPECT_EQ(amounts::Grow(2.5, 0.25), 2.75);  // gold keeps its fractions
  EXPECT_EQ(amounts::Pay(3.0, 5), 0);
  EXPECT_EQ(amounts::Pay(-2.0, 5), -2);
  EXPECT_EQ(amounts::Pay(top, 1), top - 1);
  EXPECT_EQ(amounts::Pay(4.0, std::nan("")), 4) << "a price that is not a number takes nothing";
}

TEST(AmountsTest, WideFiguresSaturateIntoInt32) {
  EXPECT_EQ(amounts::Saturate(std::int64_t{kMax} + 1), kMax);
  EXPECT_EQ(amounts::Saturate(-kWide), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(amounts::Saturate(1234), 1234);
  EXPECT_EQ(amounts::Mul(std::int64_t{kMax} * kMax, kMax), kWide);
  EXPECT_EQ(amounts::Mul(-kWide, 2), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(amounts::Mul(-3, -4), 12);
  EXPECT_EQ(amounts::Add(kWide, 1), kWide);
  EXPECT_EQ(amounts::Add(-kWide, -5), std::numeric_limits<std::int64_t>::min());
}

}  // namespace
