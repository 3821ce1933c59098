#pragma once
// The TB panel of the draw shop's TB row: the draw level, its experience toward the next level,
// and the six steps a TB draw can roll with their chances and the item each gives now.

#include <array>

#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"

class UI_TB_VIEW : public engine::Component {
 public:
  static constexpr int kRows = 6;

  bool StartBool = false;
  engine::Handle<engine::Label> Label_Draw_Lv;
  engine::Handle<engine::Label> Label_Draw_Exp;
  engine::Handle<engine::FillBar> Bar_Exp;
  std::array<engine::Handle<engine::Sprite>, kRows> Sprite_Bg_Items, Sprite_Round_Items, Sprite_Icon_Items;
  std::array<engine::Handle<engine::Label>, kRows> Label_No_Items, Label_Persent_Items;

  void OnFirstFrame() override;
  void OnEnable() override;
  const engine::MethodTable* Methods() const override;

  void SetUI();
};
