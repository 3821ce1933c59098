/*
 * Derives world values by recursing through the parents on each call; nothing is cached, so a
 * moved parent shows at once.
 */
#include "engine/Transform.h"

#include <cmath>
#include <numbers>

#include "engine/SceneObject.h"

namespace engine {
namespace {
Vector3 RotateZ(Vector3 v, float degrees) {
  if (degrees == 0.0f) return v;
  double r = degrees * std::numbers::pi / 180.0;
  float c = static_cast<float>(std::cos(r)), s = static_cast<float>(std::sin(r));
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

SceneObject& Transform::Object() const { return SceneObject::OfTransform(*this); }

Vector3 Transform::Position() const {
  SceneObject* parent = Object().Parent();
  if (!parent) return localPosition_;
  const Transform& pt = parent->GetTransform();
  // Scale, then turn, then shift: local (1, 0) under a parent at (5, 0) with scale 2 and a 90
  // degree turn lands at (5, 2).
  return pt.Position() + RotateZ(localPosition_.Scaled(pt.LossyScale()), pt.RotationZ());
}

void Transform::SetPosition(Vector3 world) {
  SceneObject* parent = Object().Parent();
  if (!parent) {
    localPosition_ = world;
    return;
  }
  const Transform& pt = parent->GetTransform();
  // Undoes the steps of Position() in reverse order.
  Vector3 d = RotateZ(world - pt.Position(), -pt.RotationZ());
  Vector3 s = pt.LossyScale();
  // An axis the parent scales to 0 cannot be inverted; its local value becomes 0 instead of
  // infinity or NaN.
  localPosition_ = {s.x != 0 ? d.x / s.x : 0, s.y != 0 ? d.y / s.y : 0, s.z != 0 ? d.z / s.z : 0};
}

float Transform::RotationZ() const {
  SceneObject* parent = Object().Parent();
  return localRotation_.z + (parent ? parent->GetTransform().RotationZ() : 0.0f);
}

Vector3 Transform::LossyScale() const {
  SceneObject* parent = Object().Parent();
  return parent ? localScale_.Scaled(parent->GetTransform().LossyScale()) : localScale_;
}

}  // namespace engine
