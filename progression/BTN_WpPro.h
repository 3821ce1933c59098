#pragma once
// A mastery card: one skin, weapon or shield with its mastery level, the exp and the material
// the next level asks for, and its level-up button (hidden while the item is not owned and at
// the top level). The mastery page holds one per item; the battle's results show the cards of
// what the hero wore, handed their numbers with Change_Wp_Index, without the level-up button.

#include <array>
#include <cstdint>

#include "battle/IMasteryCard.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"

class BTN_WpPro : public engine::Component, public IMasteryCard {
 public:
  std::int32_t Eq_Type = 1;  // 0 skin, 1 weapon, 2 shield
  std::int32_t Numb = 1, Plus_Numb = 0;
  std::int32_t SCL_Numb = 0;
  std::int32_t Eq_Index = 0;
  std::int32_t Mon_Num = 0, Mat_Index = 0, Mat_Num = 0, SP_INDEX = 0, SP_VALUE = 0;
  std::int32_t SP_VALUE_Plus = 0;
  std::int32_t Rare_CL = 1;
  std::int32_t Now_Lv = 0, Max_Lv = 10;
  float Now_wp_pro_exp = 0;
  std::int32_t Now_Need_Exp = 0, Now_Need_Upgrade_Mat = 0;
  double Now_Have_Mat = 0;
  bool Bool_Active_Collection = false;
  bool Bool_Can_Upgrade = false;
  bool FirstRun = false;
  float bar_float = 0;

  engine::Handle<engine::Sprite> Sprite_Top_Color;
  engine::Handle<engine::Label> Label_No, Label_Lv, Label_Name, Label_SP_INDEX_VALUE, Label_Kill_Numb;
  engine::Handle<engine::Sprite> Sprite_Mon;
  std::array<engine::Handle<engine::Sprite>, 2> Sprite_Mon_Frame;
  engine::Handle<engine::SceneObject> BTN_UPGRADE, BTN_MAX, BTN_LOCKED;
  engine::Handle<engine::Sprite> Sprite_btn_upgrade, Sprite_Mat;
  engine::Handle<engine::Label> Label_Price_Mat;
  engine::Handle<engine::FillBar> BAR_MONCL;

  void SETUI();
  void toupgrade_eq();
  void Change_Wp_Index(std::int32_t index) override;
  void UIEF_ON(std::int32_t n);

  void OnFirstFrame() override;
  void OnEnable() override;
  const engine::MethodTable* Methods() const override;

 private:
  void DrawLocked();
};
