/*
 * Ties a collider to the physics registry and turns its object's transform into a world shape.
 * OnCreate registers it, OnDestroy or else the destructor takes it out, and registered_ keeps that
 * to one removal. Shapes are worked out afresh on each call, so nothing needs telling when the
 * object moves.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace {
uint64_t g_nextColliderSerial = 1;
}

Collider::Collider() : serial_(g_nextColliderSerial++) {}

Collider::~Collider() {
  if (registered_) Physics::Unregister(*this);
}

void Collider::OnCreate() {
  Physics::Register(*this);
  registered_ = true;
}

void Collider::OnEnable() { generation_++; }

void Collider::OnDestroy() {
  if (registered_) Physics::Unregister(*this);
  registered_ = false;
}

RigidBody* Collider::AttachedBody() const {
  RigidBody* body = Object().GetComponentInParent<RigidBody>();
  // A body that is not live gives null; the search does not go on to a higher ancestor.
  return body && body->Live() ? body : nullptr;
}

bool Collider::Live() const { return ActiveAndEnabled() && !IsDestroying() && !Object().IsDestroying(); }

Vec2 Collider::WorldCenter() const {
  Vector3 p = Object().Position();
  Vec2 scale = WorldScale();
  // Scaled before it is turned: offset (1, 0) at scale (2, 1) becomes (2, 0), then rotates with
  // the object.
  Vec2 local{offset_.x * scale.x, offset_.y * scale.y};
  float angle = WorldAngle();
  if (angle != 0.0f) {
    double r = angle * 3.14159265358979323846 / 180.0;
    local = local.Rotated(static_cast<float>(std::cos(r)), static_cast<float>(std::sin(r)));
  }
  return Vec2{p.x, p.y} + local;
}

float Collider::WorldAngle() const { return Object().GetTransform().RotationZ(); }

Vec2 Collider::WorldScale() const {
  Vector3 s = Object().GetTransform().LossyScale();
  return {s.x, s.y};
}

Shape2D BoxCollider::WorldShape() const {
  Vec2 scale = WorldScale();
  return Shape2D::Box(WorldCenter(), {size_.x * 0.5f * scale.x, size_.y * 0.5f * scale.y}, WorldAngle());
}

Shape2D CircleCollider::WorldShape() const {
  Vec2 scale = WorldScale();
  // fabs keeps a mirrored object's size: scale (-3, 2) with radius 0.5 gives 1.5.
  return Shape2D::Circle(WorldCenter(), radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y)));
}

}  // namespace engine
