#pragma once
// Taps at a place rather than on a named button. A tap at a screen point goes two ways, as on
// a phone:
//   - into the interface: through each interface camera (in creation order) a ray meets the
//     colliders on that camera's layers; the first one whose object has a Button is tapped;
//   - into the world: the pointer reads as pressed at that point for the next frame
//     (Input::PointerPressed), and the game casts its own ray, typically with WorldHit.
// Taps take effect in step 1 of the next frame, like every injected input.

#include <optional>
#include <string>
#include <string_view>

#include "engine/Vector3.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class SceneObject;

class Pointer {
 public:
  // Returns the path of the interface button it will tap, or "" when it reaches none.
  static std::string TapScreen(Vector3 screen);
  // A tap where a world point shows through the named camera (the main camera when empty).
  // Returns as TapScreen; "no camera ..." when there is no such camera.
  static std::string TapWorld(Vector3 world, std::string_view camera = {});

  // The ray through a camera (the main one when empty) at a screen point.
  static std::optional<Ray> RayThrough(std::string_view camera, Vector3 screen);
  // What a world tap at a screen point hits: the 2D ray from the camera ray's origin along its
  // direction (straight into the screen, so a point test), first collider on the layers.
  static std::optional<RaycastHit> WorldHit(std::string_view camera, Vector3 screen,
                                            int32_t layerMask = Physics::kAllLayers);

  // Moves the pointer: buttons under it are hovered, the one it left is told so.
  static void MoveTo(Vector3 screen);
  static SceneObject* Hovered();
  static bool IsOver(const SceneObject& object) { return Hovered() == &object; }

  static ControlScheme Scheme();
  static void SetScheme(ControlScheme scheme);
  static void Reset();

 private:
  static SceneObject* InterfaceButtonAt(Vector3 screen);
};

}  // namespace engine
