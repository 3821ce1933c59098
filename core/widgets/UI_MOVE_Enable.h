#pragma once
// Starts its object's animation clip when shown, at once or after a wait (optionally growing
// from nothing when the wait ends).

#include <string>

#include "core/widgets/AnimationStart.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

class UI_MOVE_Enable : public engine::Component {
 public:
  std::string Animation_Move;
  std::string Animation_Name;
  float Animation_Speed = 0;
  bool WaitAnimation = false;
  float Wait_Time = 1;
  bool Scale_Change = false;

  void OnEnable() override {
    if (!WaitAnimation) {
      StarAnimation();
      return;
    }
    if (Scale_Change) Object().SetLocalScale({0, 0, 0});
    StartRoutine(WaitStart(), "WaitStart");
  }
  void StarAnimation() {
    if (Animation_Speed == 0) Animation_Speed = 1;
    Animation_Name = Animation_Move;
    PlayClipAtSpeed(*this, Animation_Name, Animation_Speed);
  }

 private:
  engine::Routine WaitStart() {
    co_await engine::Wait(Wait_Time);
    Object().SetLocalScale({1, 1, 1});
    StarAnimation();
  }
};
