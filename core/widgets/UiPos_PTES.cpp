/*
 * Each frame, carries a world position through one camera's viewport into another's world to place
 * this object, logging both points.
 */
#include "core/widgets/UiPos_PTES.h"

#include <cstdio>
#include <string>

#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace {

std::string VectorText(engine::Vector3 v) {
  // Very large coordinates are cut to 95 characters rather than overrunning the buffer.
  char text[96];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y),
                static_cast<double>(v.z));
  return text;
}

}  // namespace

void UiPos_PTES::OnFrame() {
  // With any handle unset, the object is not moved.
  if (!OB_OBB || !Worldcam || !UIcam) return;
  const engine::Vector3 world = OB_OBB->Position();
  const engine::Vector3 viewport = Worldcam->WorldToViewportPoint(world);
  Object().SetPosition(UIcam->ViewportToWorldPoint(viewport));
  engine::Log::Dev("position 3d: " + VectorText(world));
  engine::Log::Dev("position ui: " + VectorText(viewport));
}
