#pragma once
// The motion of one body over one fixed step, apart from any scene object.
//
// Order within a step: the force gathered since the last step and gravity change the velocity
// (a force F over a step h on a mass m adds F*h/m), linear drag slows it by 1/(1 + drag*h), then
// the position moves by velocity*h. A kinematic body only moves by the velocity it was given.

#include <optional>

#include "engine/physics/Vec2.h"

namespace engine {

struct BodyMotion {
  static constexpr float kMinMass = 0.0001f;

  Vec2 velocity;
  Vec2 pendingForce;  // gathered by AddForce, spent by the next step
  float mass = 1.0f;
  float gravityScale = 1.0f;
  float linearDrag = 0.0f;
  bool kinematic = false;

  void AddForce(Vec2 force) { pendingForce += force; }
  // Returns the new position.
  Vec2 Step(Vec2 position, float step, Vec2 gravity);
  // Rests a falling body whose lowest point went below the ground: lifts it, stops its fall,
  // and lets friction slow it along the ground. Returns the new position.
  Vec2 RestOnGround(Vec2 position, float lowestPoint, float groundY, float friction, float step);
};

}  // namespace engine
