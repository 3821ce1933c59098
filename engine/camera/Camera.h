#pragma once
// An orthographic camera on a scene object, looking down +z from the object's position. The
// battle and the lobby have a world camera and an interface camera; the game converts points
// between them through viewport points.

#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Vector3.h"
#include "engine/camera/OrthoProjection.h"

namespace engine {

struct Ray {
  Vector3 origin;
  Vector3 direction;
};

class Camera : public Component {
 public:
  static constexpr int32_t kAllLayers = -1;

  float OrthographicSize() const { return size_; }
  void SetOrthographicSize(float size) { size_ = size; }
  // An interface camera draws the interface; taps on it reach buttons.
  bool IsInterface() const { return interface_; }
  void SetInterface(bool interface) { interface_ = interface; }
  // The layers its taps can hit.
  int32_t CullingMask() const { return mask_; }
  void SetCullingMask(int32_t mask) { mask_ = mask; }

  Vector3 WorldToViewportPoint(Vector3 world) const { return Projection().WorldToViewport(world); }
  Vector3 ViewportToWorldPoint(Vector3 viewport) const { return Projection().ViewportToWorld(viewport); }
  // Screen points are in pixels of the Screen, z as for viewport points.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  // From the screen point on the camera's own plane straight into the scene (+z).
  Ray ScreenPointToRay(Vector3 screen) const;

  // Live cameras in creation order.
  static std::vector<Camera*> All();
  // The camera tagged "MainCamera", else the first world camera, else null.
  static Camera* Main();
  // The first live camera whose object has this name; an empty name is the main camera.
  static Camera* Named(std::string_view name);

 private:
  OrthoProjection Projection() const;

  float size_ = 5.0f;
  bool interface_ = false;
  int32_t mask_ = kAllLayers;
};

}  // namespace engine
