#pragma once
// A 2D body: moves its scene object at the fixed physics step. Dynamic bodies feel gravity
// (times their gravity scale), the forces added since the last step and linear drag, and rest
// on the ground plane when one is set; kinematic bodies go only where they are put or by the
// velocity they are given. The object's transform stays the truth: writing its position moves
// the body there.

#include "engine/Component.h"
#include "engine/physics/BodyMotion.h"
#include "engine/physics/Vec2.h"

namespace engine {

class RigidBody : public Component {
 public:
  RigidBody();
  ~RigidBody() override;

  float Mass() const { return motion_.mass; }
  // Masses below a tiny minimum count as that minimum, so a force never divides by zero.
  void SetMass(float mass) { motion_.mass = mass; }
  Vec2 Velocity() const { return motion_.velocity; }
  void SetVelocity(Vec2 velocity) { motion_.velocity = velocity; }
  float GravityScale() const { return motion_.gravityScale; }
  void SetGravityScale(float scale) { motion_.gravityScale = scale; }
  float LinearDrag() const { return motion_.linearDrag; }
  void SetLinearDrag(float drag) { motion_.linearDrag = drag; }
  bool IsKinematic() const { return motion_.kinematic; }
  // Making a body kinematic stops it: from then on it is placed, not thrown.
  void SetKinematic(bool kinematic);
  bool UsesGround() const { return usesGround_; }
  void SetUsesGround(bool uses) { usesGround_ = uses; }

  // Spent over the next fixed step: a force F on a mass m adds F * 0.02 / m to the velocity.
  // Kinematic bodies ignore forces.
  void AddForce(Vec2 force) { motion_.AddForce(force); }
  // One push of the given strength along the object's facing (its right-hand direction).
  void Push(float strength);
  Vec2 Facing() const;
  // Puts the body (its object) at a world position, keeping its depth.
  void MovePosition(Vec2 position);
  Vec2 Position() const;

  bool Live() const { return ActiveAndEnabled() && !IsDestroying(); }
  uint64_t Serial() const { return serial_; }
  BodyMotion& Motion() { return motion_; }

  void OnCreate() override;
  void OnDestroy() override;

 private:
  BodyMotion motion_;
  bool usesGround_ = true;
  bool registered_ = false;
  uint64_t serial_;
};

}  // namespace engine
