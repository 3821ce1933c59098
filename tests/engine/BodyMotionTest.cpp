/*
 * Checks the arithmetic of moving one body by fixed time steps. Forces gather in the body until
 * Step turns them, together with gravity and drag, into velocity and then into a new position,
 * which it returns instead of storing. RestOnGround is a separate correction that lifts a sunken
 * body and slows its slide.
 */
#include "engine/physics/BodyMotion.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr float kStep = 0.02f;

TEST(BodyMotion, ForceIsSpentOverOneStep) {
  BodyMotion body;
  body.mass = 2.0f;
  body.gravityScale = 0.0f;
  body.AddForce({100, 50});
  Vec2 p = body.Step({0, 0}, kStep, {0, -9.81f});
  // 100 * 0.02 / 2 gives 1.0, and the position uses this new velocity, moving 0.02 in the same
  // step.
  EXPECT_FLOAT_EQ(body.velocity.x, 100 * kStep / 2);  // F*h/m
  EXPECT_FLOAT_EQ(body.velocity.y, 50 * kStep / 2);
  EXPECT_FLOAT_EQ(p.x, body.velocity.x * kStep);
  p = body.Step(p, kStep, {0, -9.81f});  // the force is not applied again
  EXPECT_FLOAT_EQ(body.velocity.x, 1.0f);
  EXPECT_FLOAT_EQ(p.x, 2 * 1.0f * kStep);
}

TEST(BodyMotion, GravityDragAndKinematic) {
  BodyMotion falling;
  falling.gravityScale = 2.0f;
  falling.Step({0, 0}, kStep, {0, -10});
  // -10 * 2 * 0.02 = -0.4.
  EXPECT_FLOAT_EQ(falling.velocity.y, -0.4f);

  BodyMotion dragged;
  dragged.gravityScale = 0.0f;
  dragged.linearDrag = 5.0f;
  dragged.velocity = {11, 0};
  dragged.Step({0, 0}, kStep, {0, -10});
  EXPECT_FLOAT_EQ(dragged.velocity.x, 10.0f);  // 11 / (1 + 5 * 0.02)

  BodyMotion kinematic;
  kinematic.kinematic = true;
  kinematic.velocity = {1, 0};
  kinematic.AddForce({1000, 1000});
  Vec2 p = kinematic.Step({0, 0}, kStep, {0, -10});
  EXPECT_EQ(kinematic.velocity, Vec2(1, 0));
  EXPECT_FLOAT_EQ(p.x, kStep);
  // The force is dropped, not saved up, so it cannot act later if the body stops being kinematic.
  EXPECT_EQ(kinematic.pendingForce, Vec2());
}

// Dividing the force by a mass of 0 would give infinity, which would then spread into the
// position.
TEST(BodyMotion, ZeroMassDoesNotBlowUp) {
  BodyMotion body;
  body.mass = 0.0f;
  body.gravityScale = 0.0f;
  body.AddForce({1, 0});
  body.Step({0, 0}, kStep, {});
  EXPECT_TRUE(std::isfinite(body.velocity.x));
}

TEST(BodyMotion, RestsOnTheGround) {
  BodyMotion coin;
  coin.velocity = {4, -3};
  // The body's bottom at -0.75 is 0.25 below the ground at -0.5, so y rises from -0.25 to 0.
  // Friction 10 over 0.02 seconds leaves 1 - 0.2 = 0.8 of the sideways speed.
  Vec2 p = coin.RestOnGround({1, -0.25f}, -0.75f, -0.5f, 10.0f, kStep);
  EXPECT_FLOAT_EQ(p.y, 0.0f);
  EXPECT_FLOAT_EQ(coin.velocity.y, 0.0f);
  EXPECT_FLOAT_EQ(coin.velocity.x, 4 * 0.8f);
  // Above the ground nothing changes.
  EXPECT_EQ(coin.RestOnGround({1, 2}, 1.5f, -0.5f, 10.0f, kStep), Vec2(1, 2));
}

}  // namespace
}  // namespace engine
