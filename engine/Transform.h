#pragma once
// Where a scene object is: local position, rotation (Euler degrees; the 2D game turns
// about z) and scale relative to its parent. World values are derived on each call. A
// transform is a part of its object, found from its own place in it, so it is never copied.

#include "engine/Vector3.h"

namespace engine {

class SceneObject;

class Transform {
 public:
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { localPosition_ = p; }
  Vector3 LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Vector3 eulerDegrees) { localRotation_ = eulerDegrees; }
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; }

  // World position: the parent's world transform applied to the local position.
  Vector3 Position() const;
  void SetPosition(Vector3 world);
  // World rotation about z in degrees, and the product of the scales up the chain.
  float RotationZ() const;
  Vector3 LossyScale() const;
  void Translate(Vector3 delta) { localPosition_ += delta; }

  SceneObject& Object() const;

 private:
  friend class SceneObject;
  Transform() = default;

  Vector3 localPosition_{};
  Vector3 localRotation_{};
  Vector3 localScale_ = Vector3::One();
};

}  // namespace engine
