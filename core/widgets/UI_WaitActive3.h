/*
 * One routine steps through the three handles, giving ShowOnly the full list each time plus the
 * one to show, or null for none.
 */
#pragma once
// When shown: after a moment shows three objects one after another, then hides them all.

#include "core/widgets/ShowOnly.h"
#include "engine/Component.h"
#include "engine/Routine.h"

class UI_WaitActive3 : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> UI_FIRST, UI_SEC, UI_THIRD;
  float WaitTime_Start = 0.1f;
  float WaitTime = 2;
  // Times UI_SEC, not the end of the sequence; WaitTime_Last times UI_THIRD.
  float WaitTime_End = 2;
  float WaitTime_Last = 2;

  void OnEnable() override { StartRoutine(WaitActive(), "WaitActive"); }

 private:
  // With the default waits, the changes after the initial hide come at 0.1, 2.1, 4.1 and 6.1.
  engine::Routine WaitActive() {
    ShowOnly({&UI_FIRST, &UI_SEC, &UI_THIRD}, nullptr);
    co_await engine::Wait(WaitTime_Start);
    ShowOnly({&UI_FIRST, &UI_SEC, &UI_THIRD}, &UI_FIRST);
    co_await engine::Wait(WaitTime);
    ShowOnly({&UI_FIRST, &UI_SEC, &UI_THIRD}, &UI_SEC);
    co_await engine::Wait(WaitTime_End);
    ShowOnly({&UI_FIRST, &UI_SEC, &UI_THIRD}, &UI_THIRD);
    co_await engine::Wait(WaitTime_Last);
    ShowOnly({&UI_FIRST, &UI_SEC, &UI_THIRD}, nullptr);
  }
};
