#pragma once
// When shown: after a moment shows the first object, then the second in its place, then
// hides both.

#include "core/widgets/ShowOnly.h"
#include "engine/Component.h"
#include "engine/Routine.h"

class UI_WaitActive : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> UI_FIRST, UI_SEC;
  float WaitTime_Start = 0.1f;
  float WaitTime = 2;
  float WaitTime_End = 2;

  void OnEnable() override { StartRoutine(WaitActive(), "WaitActive"); }

 private:
  engine::Routine WaitActive() {
    ShowOnly({&UI_FIRST, &UI_SEC}, nullptr);
    co_await engine::Wait(WaitTime_Start);
    ShowOnly({&UI_FIRST, &UI_SEC}, &UI_FIRST);
    co_await engine::Wait(WaitTime);
    ShowOnly({&UI_FIRST, &UI_SEC}, &UI_SEC);
    co_await engine::Wait(WaitTime_End);
    ShowOnly({&UI_FIRST, &UI_SEC}, nullptr);
  }
};
