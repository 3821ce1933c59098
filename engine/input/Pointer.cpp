/*
 * Turns screen and world points into button taps, hover changes and physics hits. World taps are
 * first projected to a screen point and then follow the same path as screen taps, while hovering
 * uses the same button search. The hovered object and the control scheme live in one shared state
 * that lasts until Reset.
 */
#include "engine/input/Pointer.h"

#include "engine/Handle.h"
#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"

namespace engine {
namespace {
struct PointerState {
  Handle<SceneObject> hovered;
  ControlScheme scheme = ControlScheme::Touch;
};
PointerState& PointerNow() {
  static PointerState s;
  return s;
}
}  // namespace

SceneObject* Pointer::InterfaceButtonAt(Vector3 screen) {
  for (Camera* cam : Camera::All()) {
    if (!cam->IsInterface()) continue;
    Ray ray = cam->ScreenPointToRay(screen);
    // The camera ray runs along z, so its x and y direction is (0, 0) and the cast tests a single
    // point.
    for (auto& hit : Physics::RaycastAll({ray.origin.x, ray.origin.y}, {ray.direction.x, ray.direction.y},
                                         Physics::kInfinity, cam->CullingMask())) {
      SceneObject& o = hit.collider->Object();
      // A collider without a Button is passed over, so it doesn't block a button later in the hits
      // or under a later camera.
      if (o.GetComponent<Button>()) return &o;
    }
  }
  return nullptr;
}

std::string Pointer::TapScreen(Vector3 screen) {
  // The press is recorded before the button search, so it happens even when no button is found.
  Input::PressPointer(screen);
  SceneObject* button = InterfaceButtonAt(screen);
  if (!button) return "";
  std::string path = button->Path();
  // An empty result from Tap counts as success; any other text makes this return "".
  return Input::Tap(path).empty() ? path : "";
}

std::string Pointer::TapWorld(Vector3 world, std::string_view camera) {
  Camera* cam = Camera::Named(camera);
  if (!cam) return "no camera " + std::string(camera.empty() ? "(main)" : camera);
  return TapScreen(cam->WorldToScreenPoint(world));
}

std::optional<Ray> Pointer::RayThrough(std::string_view camera, Vector3 screen) {
  Camera* cam = Camera::Named(camera);
  if (!cam) return std::nullopt;
  return cam->ScreenPointToRay(screen);
}

std::optional<RaycastHit> Pointer::WorldHit(std::string_view camera, Vector3 screen, int32_t layerMask) {
  auto ray = RayThrough(camera, screen);
  if (!ray) return std::nullopt;
  return Physics::Raycast({ray->origin.x, ray->origin.y}, {ray->direction.x, ray->direction.y}, Physics::kInfinity,
                          layerMask);
}

void Pointer::MoveTo(Vector3 screen) {
  Input::SetPointer(screen);
  SceneObject* now = InterfaceButtonAt(screen);
  SceneObject* before = PointerNow().hovered.Get();
  if (now == before) return;
  // Stored before the Hover calls, so code they run that asks Hovered() gets the new object.
  PointerNow().hovered = now;
  if (before)
    if (Button* b = before->GetComponent<Button>()) b->Hover(false);
  if (now)
    if (Button* b = now->GetComponent<Button>()) b->Hover(true);
}

SceneObject* Pointer::Hovered() { return PointerNow().hovered.Get(); }
ControlScheme Pointer::Scheme() { return PointerNow().scheme; }
void Pointer::SetScheme(ControlScheme scheme) { PointerNow().scheme = scheme; }
void Pointer::Reset() { PointerNow() = PointerState{}; }

}  // namespace engine
