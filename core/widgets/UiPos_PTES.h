#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/camera/Camera.h"

// Keeps its interface object over a world object: the world object's viewport point under
// the world camera becomes the same viewport point under the interface camera.
class UiPos_PTES : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> OB_OBB;
  engine::Handle<engine::Camera> Worldcam;
  engine::Handle<engine::Camera> UIcam;

  void OnFrame() override;
};
