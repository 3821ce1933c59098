/*
 * Converts between world and screen points by way of viewport fractions, and finds cameras by tag,
 * role or name. On a 1280 by 720 screen, viewport (0.5, 0.5) is pixel (640, 360).
 */
#include "engine/camera/Camera.h"

#include "engine/SceneObject.h"
#include "engine/camera/Screen.h"

namespace engine {

OrthoProjection Camera::Projection() const { return {Object().Position(), size_, Screen::Aspect()}; }

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 v = WorldToViewportPoint(world);
  return {v.x * Screen::Width(), v.y * Screen::Height(), v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return ViewportToWorldPoint({screen.x / Screen::Width(), screen.y / Screen::Height(), screen.z});
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  // The given z is replaced by 0 so that the origin lies on the camera's plane.
  return {ScreenToWorldPoint({screen.x, screen.y, 0.0f}), {0.0f, 0.0f, 1.0f}};
}

std::vector<Camera*> Camera::All() { return FindComponents<Camera>(); }

Camera* Camera::Main() {
  auto all = All();
  for (Camera* c : all)
    if (c->Object().CompareTag("MainCamera")) return c;
  // Runs only when no camera has the tag; a tagged interface camera would already have been
  // returned.
  for (Camera* c : all)
    if (!c->interface_) return c;
  return nullptr;
}

Camera* Camera::Named(std::string_view name) {
  if (name.empty()) return Main();
  for (Camera* c : All())
    if (c->Object().Name() == name) return c;
  return nullptr;
}

}  // namespace engine
