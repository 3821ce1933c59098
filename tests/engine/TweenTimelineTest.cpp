/*
 * Checks that a timeline moves its factor between 0 and 1 only while playing, and that Advance
 * returns true just for the step that arrives.
 */
#include "engine/ui/TweenTimeline.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TweenTimeline, ForwardThenReverse) {
  TweenTimeline t(2.0f);
  EXPECT_FALSE(t.Advance(1.0f));  // not playing yet
  EXPECT_FLOAT_EQ(t.Factor(), 0.0f);
  t.PlayForward();
  EXPECT_FALSE(t.Advance(0.5f));
  // 0.5 of 2.0 gives 0.25, so the step taken before PlayForward was not counted.
  EXPECT_FLOAT_EQ(t.Factor(), 0.25f);
  EXPECT_TRUE(t.Advance(5.0f));  // overshoot stops at the end, reported once
  EXPECT_FLOAT_EQ(t.Factor(), 1.0f);
  EXPECT_FALSE(t.Playing());
  EXPECT_FALSE(t.Advance(1.0f));
  t.PlayReverse();
  EXPECT_FALSE(t.Advance(1.0f));
  // Reverse sets out from the end: 1 - 1.0 / 2.0.
  EXPECT_FLOAT_EQ(t.Factor(), 0.5f);
  EXPECT_TRUE(t.Advance(1.0f));
  EXPECT_FLOAT_EQ(t.Factor(), 0.0f);
}

TEST(TweenTimeline, ResetAndZeroDuration) {
  TweenTimeline t(1.0f);
  t.PlayForward();
  t.Advance(0.7f);
  t.ResetToBeginning();
  EXPECT_FLOAT_EQ(t.Factor(), 0.0f);
  EXPECT_FALSE(t.Playing());

  TweenTimeline instant(0.0f);
  instant.PlayForward();
  // With no length to cover, even a zero step arrives.
  EXPECT_TRUE(instant.Advance(0.0f));
  EXPECT_FLOAT_EQ(instant.Factor(), 1.0f);
  instant.PlayReverse();
  EXPECT_TRUE(instant.Advance(0.0f));
  EXPECT_FLOAT_EQ(instant.Factor(), 0.0f);
}

}  // namespace
}  // namespace engine
