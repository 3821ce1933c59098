#pragma once
// A reveal with a skip button: when shown, swaps an object for a stand-in, waits, and swaps
// back with an effect. Once skipped it stays skipped: later showings only wait.

#include <string>

#include "core/widgets/EffectCopy.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

class UI_Wait_Effect_log : public engine::Component {
 public:
  float WaitTime = 0;
  std::string FX_OUT;
  engine::Handle<engine::SceneObject> OB_ACTIVE;
  engine::Handle<engine::SceneObject> OB_DEACTIVE;  // optional
  bool AutoPass = false;

  void OnEnable() override { StartRoutine(WaitAni(), "WaitAni"); }

  void START_EFFECT() {
    if (OB_DEACTIVE) OB_DEACTIVE->SetActive(true);
    if (OB_ACTIVE) OB_ACTIVE->SetActive(false);
  }
  void END_EFFECT() {
    if (OB_ACTIVE) OB_ACTIVE->SetActive(true);
    MakeEffectCopy(Object(), FX_OUT);
    if (OB_DEACTIVE) OB_DEACTIVE->SetActive(false);
  }
  void toAutoPass() {
    AutoPass = true;
    END_EFFECT();
  }
  const engine::MethodTable* Methods() const override {
    static const auto table = engine::MethodTable::Of<UI_Wait_Effect_log>({
        {"START_EFFECT", &UI_Wait_Effect_log::START_EFFECT},
        {"END_EFFECT", &UI_Wait_Effect_log::END_EFFECT},
        {"toAutoPass", &UI_Wait_Effect_log::toAutoPass},
    });
    return &table;
  }

 private:
  engine::Routine WaitAni() {
    if (!AutoPass) START_EFFECT();
    co_await engine::Wait(WaitTime);
    if (!AutoPass) END_EFFECT();
  }
};
