/*
 * Advances one body by a fixed step, updating velocity before position, and separately corrects a
 * position that sank below the ground.
 */
#include "engine/physics/BodyMotion.h"

#include <algorithm>

namespace engine {

Vec2 BodyMotion::Step(Vec2 position, float step, Vec2 gravity) {
  if (kinematic) {
    // Dropped, so forces gathered while kinematic don't act later.
    pendingForce = {};
    return position + velocity * step;
  }
  float m = std::max(mass, kMinMass);
  velocity += (gravity * gravityScale + pendingForce * (1.0f / m)) * step;
  pendingForce = {};
  if (linearDrag > 0.0f) velocity *= 1.0f / (1.0f + linearDrag * step);
  return position + velocity * step;
}

Vec2 BodyMotion::RestOnGround(Vec2 position, float lowestPoint, float groundY, float friction, float step) {
  if (kinematic || lowestPoint >= groundY) return position;
  position.y += groundY - lowestPoint;
  if (velocity.y < 0.0f) velocity.y = 0.0f;
  // Clamped at 0 so strong friction stops the body instead of reversing it.
  velocity.x *= std::max(0.0f, 1.0f - friction * step);
  return position;
}

}  // namespace engine
