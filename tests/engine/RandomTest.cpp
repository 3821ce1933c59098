/*
 * Pins down the ranges and repeatability of the shared generator: integer draws exclude the upper
 * bound, float draws include it, and a replacement source answers until null is set. Its state
 * outlives a test, so each test seeds before drawing.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "engine/Random.h"

using engine::Pcg32;
using engine::Random;

TEST(RandomTest, IntegerDrawsStayBelowTheUpperBound) {
  Random::Seed(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; i++) {
    int v = Random::RangeInt(0, 5);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 5);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 5u);
  // An empty or reversed range gives back its first argument.
  EXPECT_EQ(Random::RangeInt(3, 3), 3);
  EXPECT_EQ(Random::RangeInt(4, -2), 4);
  for (int i = 0; i < 1000; i++) {
    // The width of this range is 2^32 - 1, which overflows a signed 32-bit difference.
    int v = Random::RangeInt(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    ASSERT_LT(v, std::numeric_limits<int32_t>::max());
    ASSERT_EQ(Random::RangeInt(-1, 0), -1);
  }
}

TEST(RandomTest, FloatDrawsIncludeBothBounds) {
  EXPECT_EQ(Pcg32::FloatFromBits(2.0f, 5.0f, 0u), 2.0f);
  // All bits set must land exactly on the second bound, also when the bounds are reversed.
  EXPECT_EQ(Pcg32::FloatFromBits(2.0f, 5.0f, 0xffffffffu), 5.0f);
  EXPECT_EQ(Pcg32::FloatFromBits(5.0f, 2.0f, 0xffffffffu), 2.0f);
  Random::Seed(9);
  for (int i = 0; i < 2000; i++) {
    float v = Random::RangeFloat(-1.0f, 1.0f);
    ASSERT_GE(v, -1.0f);
    ASSERT_LE(v, 1.0f);
  }
}

TEST(RandomTest, OneSeedGivesOneSequenceAndSourcesCanBeScripted) {
  Random::Seed(42);
  std::vector<int> first;
  for (int i = 0; i < 20; i++) first.push_back(Random::RangeInt(0, 1000));
  Random::Seed(42);
  for (int i = 0; i < 20; i++) EXPECT_EQ(Random::RangeInt(0, 1000), first[i]);

  struct Scripted : engine::RandomSource {
    int32_t RangeInt(int32_t a, int32_t) override { return a + 1; }
    float RangeFloat(float, float b) override { return b; }
  };
  Random::SetSource(std::make_unique<Scripted>());
  EXPECT_EQ(Random::RangeInt(10, 20), 11);
  EXPECT_EQ(Random::RangeFloat(0, 3), 3.0f);
  Random::SetSource(nullptr);
  EXPECT_EQ(Random::RangeInt(0, 1000), first[0]) << "back to the seeded generator, from its seed";
}
