/*
 * Every enable starts WaitAni, which ends in the public StarAnimation, so a direct call to that
 * plays the clip without the wait.
 */
#pragma once
// When shown: hides an object, waits, shows it again and starts the animation clip.

#include <string>

#include "core/widgets/AnimationStart.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

class UI_MOVE_Wait : public engine::Component {
 public:
  float WaitTime = 0;
  std::string Animation_Move;
  std::string Animation_Name;
  float Animation_Speed = 0;
  engine::Handle<engine::SceneObject> OB_ACTIVE;

  void OnEnable() override { StartRoutine(WaitAni(), "WaitAni"); }
  void StarAnimation() {
    // Zero counts as unset and is overwritten with 1 in the field itself; 0.5 stays 0.5.
    if (Animation_Speed == 0) Animation_Speed = 1;
    Animation_Name = Animation_Move;
    PlayClipAtSpeed(*this, Animation_Name, Animation_Speed);
  }

 private:
  engine::Routine WaitAni() {
    if (OB_ACTIVE) OB_ACTIVE->SetActive(false);
    co_await engine::Wait(WaitTime);
    // Tested again because the handle may have changed during the wait.
    if (OB_ACTIVE) OB_ACTIVE->SetActive(true);
    StarAnimation();
  }
};
