/*
 * Checks the overlap, containment, bounds and ray casts of circles and boxes against positions
 * worked out by hand. A box is given by its center, its half sizes and a turn in degrees. Touching
 * counts as overlapping, and a point on an edge as inside.
 */
#include "engine/physics/Shape2D.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct OverlapCase {
  const char* name;
  Shape2D a;
  Shape2D b;
  bool overlaps;
};

TEST(Shape2D, OverlapTable) {
  // A box of half size 1 turned by 45 degrees reaches 1.41 from its center along x. Placed at x =
  // 2.3 it starts at 0.89 and so meets the square that ends at 1.
  const OverlapCase cases[] = {
      {"circles apart", Shape2D::Circle({0, 0}, 1), Shape2D::Circle({2.5f, 0}, 1), false},
      {"circles touching", Shape2D::Circle({0, 0}, 1), Shape2D::Circle({2, 0}, 1), true},
      {"circle inside circle", Shape2D::Circle({0, 0}, 3), Shape2D::Circle({1, 0}, 0.5f), true},
      {"boxes apart", Shape2D::Box({0, 0}, {1, 1}, 0), Shape2D::Box({2.1f, 0}, {1, 1}, 0), false},
      {"boxes touching edges", Shape2D::Box({0, 0}, {1, 1}, 0), Shape2D::Box({2, 0}, {1, 1}, 0), true},
      // A diamond whose tip would reach the square only if it were not turned.
      {"turned box clears corner", Shape2D::Box({0, 0}, {1, 1}, 0), Shape2D::Box({2.2f, 2.2f}, {1, 1}, 45), false},
      {"turned box reaches edge", Shape2D::Box({0, 0}, {1, 1}, 0), Shape2D::Box({2.3f, 0}, {1, 1}, 45), true},
      {"circle near box corner", Shape2D::Box({0, 0}, {1, 1}, 0), Shape2D::Circle({1.8f, 1.8f}, 1), false},
      {"circle on box side", Shape2D::Circle({1.9f, 0}, 1), Shape2D::Box({0, 0}, {1, 1}, 0), true},
      {"circle by a turned box", Shape2D::Box({0, 0}, {2, 0.5f}, 90), Shape2D::Circle({1.4f, 0}, 0.5f), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.a.Overlaps(c.b), c.overlaps) << c.name;
    // The answer must not depend on which shape is asked, which matters for pairs of a circle and
    // a box.
    EXPECT_EQ(c.b.Overlaps(c.a), c.overlaps) << c.name << " (swapped)";
    // Checked for overlapping shapes alone, since bounds can overlap where the shapes do not.
    if (c.overlaps) {
      EXPECT_TRUE(c.a.Bounds().Overlaps(c.b.Bounds())) << c.name << " bounds";
    }
  }
}

TEST(Shape2D, PointsAndBoundsOfTurnedBox) {
  Shape2D box = Shape2D::Box({1, 1}, {2, 0.5f}, 90);  // now 1 wide, 4 tall
  EXPECT_TRUE(box.Contains({1, 2.9f}));
  EXPECT_TRUE(box.Contains({1.5f, 1}));  // on the edge
  // Inside the box if it were not turned, as that would reach x = 3.
  EXPECT_FALSE(box.Contains({2.6f, 1}));
  Aabb b = box.Bounds();
  EXPECT_FLOAT_EQ(b.min.x, 0.5f);
  EXPECT_FLOAT_EQ(b.max.y, 3.0f);
}

TEST(Shape2D, RayCasts) {
  Shape2D box = Shape2D::Box({5, 0}, {1, 1}, 0);
  auto hit = box.Cast({0, 0}, {1, 0}, 100);
  ASSERT_TRUE(hit);
  // The near side is at x = 5 - 1 = 4, which is also why a length of 3.5 falls short.
  EXPECT_FLOAT_EQ(hit->distance, 4.0f);
  EXPECT_EQ(hit->normal, Vec2(-1, 0));
  EXPECT_FALSE(box.Cast({0, 0}, {1, 0}, 3.5f));  // too short
  EXPECT_FALSE(box.Cast({0, 0}, {-1, 0}, 100));  // behind
  EXPECT_FALSE(box.Cast({0, 2}, {1, 0}, 100));   // passes above

  Shape2D circle = Shape2D::Circle({0, 10}, 2);
  hit = circle.Cast({0, 0}, {0, 1}, 100);
  ASSERT_TRUE(hit);
  // The near point is at y = 10 - 2 = 8.
  EXPECT_FLOAT_EQ(hit->distance, 8.0f);
  EXPECT_EQ(hit->normal, Vec2(0, -1));

  // From inside, or with no direction (a tap straight into the screen), the origin itself counts.
  EXPECT_FLOAT_EQ(box.Cast({5.5f, 0}, {1, 0}, 100)->distance, 0.0f);
  // With no direction the cast is a plain test of the origin, and even a length of 0 hits.
  EXPECT_TRUE(box.Cast({5, 0.5f}, {0, 0}, 0));
  EXPECT_FALSE(box.Cast({0, 0}, {0, 0}, 100));
}

}  // namespace
}  // namespace engine
