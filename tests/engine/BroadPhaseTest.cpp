#include "engine/physics/BroadPhase.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

// The grid must find exactly the pairs a test of every pair finds.
TEST(BroadPhase, MatchesTheTestOfEveryPair) {
  std::vector<Aabb> boxes;
  uint32_t seed = 7;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<float>((seed >> 8) % 1000) / 50.0f;
  };
  for (int i = 0; i < 120; ++i) {
    float x = next(), y = next(), w = next() / 10.0f, h = next() / 10.0f;
    boxes.push_back({{x, y}, {x + w, y + h}});
  }
  boxes.push_back({{3, 3}, {3, 3}});     // a point box
  boxes.push_back(boxes[5]);             // an exact copy
  boxes.push_back({{-5, -5}, {40, 1}});  // far larger than the rest
  boxes.push_back({{-50, 10}, {50, 11}});
  boxes.push_back({{3e30f, 3e30f}, {3.1e30f, 3.1e30f}});  // far away: cell numbers saturate
  boxes.push_back({{3e30f, 3e30f}, {3.1e30f, 3.1e30f}});

  BroadPhase grid;
  auto found = grid.Find(boxes);
  std::sort(found.begin(), found.end());
  std::vector<std::pair<uint32_t, uint32_t>> expected;
  for (uint32_t i = 0; i < boxes.size(); ++i)
    for (uint32_t j = i + 1; j < boxes.size(); ++j)
      if (boxes[i].Overlaps(boxes[j])) expected.emplace_back(i, j);
  EXPECT_EQ(found, expected);
  EXPECT_FALSE(expected.empty());
}

}  // namespace
}  // namespace engine
