#pragma once
// Dims a button while input is locked.

#include "core/State_Manager.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Sprite.h"

class Btns_Alpha : public engine::Component {
 public:
  engine::Handle<engine::Sprite> Sprite_Btn;

  void OnFrame() override {
    if (Sprite_Btn) Sprite_Btn->SetAlpha(State_Manager::InputOpen() ? 1.0f : 0.35f);
  }
};
