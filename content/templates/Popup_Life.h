#pragma once
// How long a popup stays when nobody closes it: it removes itself after Seconds of game time.

#include "engine/Component.h"
#include "engine/SceneObject.h"

class Popup_Life : public engine::Component {
 public:
  float Seconds = 2.0f;

  void OnCreate() override { engine::Destroy(Object(), Seconds); }
};
