#pragma once
// When shown: hides an object for a while, then shows it with an effect.

#include <string>

#include "core/widgets/EffectCopy.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

class UI_Wait_Effect : public engine::Component {
 public:
  float WaitTime = 0;
  std::string FX_OUT;  // effect template
  engine::Handle<engine::SceneObject> OB_ACTIVE;

  void OnEnable() override { StartRoutine(WaitAni(), "WaitAni"); }

 private:
  engine::Routine WaitAni() {
    if (OB_ACTIVE) OB_ACTIVE->SetActive(false);
    co_await engine::Wait(WaitTime);
    if (OB_ACTIVE) OB_ACTIVE->SetActive(true);
    MakeEffectCopy(Object(), FX_OUT);
  }
};
