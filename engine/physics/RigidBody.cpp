/*
 * Keeps a body registered with the physics from creation to destruction, and reads and writes its
 * position through its object, so there is no second copy to keep in step.
 */
#include "engine/physics/RigidBody.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {
uint64_t g_nextBodySerial = 1;
}

RigidBody::RigidBody() : serial_(g_nextBodySerial++) {}

RigidBody::~RigidBody() {
  if (registered_) Physics::Unregister(*this);
}

void RigidBody::OnCreate() {
  Physics::Register(*this);
  registered_ = true;
}

void RigidBody::OnDestroy() {
  if (registered_) Physics::Unregister(*this);
  registered_ = false;
}

void RigidBody::SetKinematic(bool kinematic) {
  // Only the change to kinematic clears the motion; a repeated call leaves a velocity given since
  // then alone.
  if (kinematic && !motion_.kinematic) {
    motion_.velocity = {};
    motion_.pendingForce = {};
  }
  motion_.kinematic = kinematic;
}

Vec2 RigidBody::Facing() const {
  float angle = Object().GetTransform().RotationZ();
  if (angle == 0.0f) return {1.0f, 0.0f};
  // Degrees to radians: 90 becomes pi / 2 and a facing of about (0, 1).
  double r = angle * 3.14159265358979323846 / 180.0;
  return {static_cast<float>(std::cos(r)), static_cast<float>(std::sin(r))};
}

void RigidBody::Push(float strength) { AddForce(Facing() * strength); }

void RigidBody::MovePosition(Vec2 position) {
  Vector3 p = Object().Position();
  Object().SetPosition({position.x, position.y, p.z});
}

Vec2 RigidBody::Position() const {
  Vector3 p = Object().Position();
  return {p.x, p.y};
}

}  // namespace engine
