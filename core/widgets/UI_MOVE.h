#pragma once
// Starts its object's animation clip whenever the object is shown; screens call
// Start_Animation to replay it.

#include <string>

#include "core/widgets/AnimationStart.h"
#include "engine/Component.h"
#include "engine/MethodTable.h"

class UI_MOVE : public engine::Component {
 public:
  bool Bool_Onenable = true;
  std::string Animation_Move;  // the clip
  std::string Animation_Name;
  float Animation_Speed = 0;

  void OnEnable() override {
    if (Bool_Onenable) Start_Animation();
  }
  void Start_Animation() {
    if (Animation_Speed == 0) Animation_Speed = 1;
    Animation_Name = Animation_Move;
    PlayClipAtSpeed(*this, Animation_Name, Animation_Speed);
  }
  const engine::MethodTable* Methods() const override {
    static const auto table = engine::MethodTable::Of<UI_MOVE>({{"Start_Animation", &UI_MOVE::Start_Animation}});
    return &table;
  }
};
