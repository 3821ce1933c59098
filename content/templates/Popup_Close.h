#pragma once
// The close button of a popup that stays until the player dismisses it: a click, and it goes.

#include "core/audio/EffectManager_Click.h"
#include "engine/Component.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"

class Popup_Close : public engine::Component {
 public:
  void DesThis() {
    EffectManager_Click::Click();
    engine::Destroy(Object());
  }
  const engine::MethodTable* Methods() const override {
    static const auto table = engine::MethodTable::Of<Popup_Close>({{"DesThis", &Popup_Close::DesThis}});
    return &table;
  }
};
