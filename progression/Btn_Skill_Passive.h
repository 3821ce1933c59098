#pragma once
// The rows of the two passive lists. A first-list row shows one passive of the passive table:
// its name and rarity, its value now and at the next level, and its buy, upgrade or maximum
// button with the price against what the record holds. A second-list row shows one of the
// special passives (the parry) with its buy or maximum button. Each row's button asks the lobby
// for the purchase only when the row's last redraw found the price affordable.

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"

class Btn_Skill_Passive : public engine::Component {
 public:
  std::int32_t Numb = 0;
  engine::Handle<engine::SceneObject> Pos_Skill;
  engine::Handle<engine::Label> Label_Lv, Label_Name, Label_Infor, Label_Value;
  engine::Handle<engine::Sprite> Sprite_Skill_Icon, Sprite_Round_Color;
  engine::Handle<engine::SceneObject> Btn_Buy, Btn_Upgrade, Btn_Max;
  engine::Handle<engine::Sprite> Sprite_Icon_Buy, Sprite_Buy;
  engine::Handle<engine::Label> Label_BuyPrice;
  engine::Handle<engine::Sprite> Sprite_Icon_Upgrade, Sprite_Upgrade;
  engine::Handle<engine::Label> Label_Upgrade_Price;

  std::int32_t Now_Lv = 0;
  std::int32_t Max_Lv = 10;
  std::int32_t name_int = 1, rare_ = 1, sp_index = 1, sp_value = 1;
  std::int32_t sp_value_up_by_lv = 0, sp_value_now_lv = 0, sp_value_next_lv = 0;
  std::int32_t Buy_Type = 0, Buy_Type_Etc_Index = 0;
  double Buy_Price = 0;
  double Value_Now_Have = 0;
  std::int32_t Upgrade_Type = 0, Buy_Upgrade_Etc_Index = 0;
  double Upgrade_Price = 0;
  double Value_Now_Have_Upgrade = 0;
  std::string f_string, b_string, String_Skill_Name, String_Value_Now, String_Value_Next;
  bool Bool_MaxLv = false, Bool_Owened = false, Bool_Can_Buy = false, Bool_Can_Upgrade = false;
  bool StartBool = false;

  void SetUI();
  void CheckBtn();
  void tobuy_p_skill();
  void toupgrade_p_skill();

  void OnFirstFrame() override;
  void OnEnable() override;
  const engine::MethodTable* Methods() const override;
};

class Btn_Skill_Passive2 : public engine::Component {
 public:
  std::int32_t Numb = 0;
  engine::Handle<engine::SceneObject> Pos_Skill;
  engine::Handle<engine::Label> Label_Name, Label_Infor;
  engine::Handle<engine::SceneObject> Btn_Buy, Btn_Max;
  engine::Handle<engine::Sprite> Sprite_Icon_Buy, Sprite_Buy;
  engine::Handle<engine::Label> Label_BuyPrice;
  bool Bool_Parry = false;
  engine::Handle<engine::Label> Label_Values[3];

  std::int32_t Buy_Type = 0, Buy_Type_Etc_Index = 0;
  double Buy_Price = 0;
  double Value_Now_Have = 0;
  bool Bool_Owened = false, Bool_Can_Buy = false;
  bool StartBool = false;

  void SetUI();
  void CheckBtn();
  void tobuy_p_skill();

  void OnFirstFrame() override;
  void OnEnable() override;
  const engine::MethodTable* Methods() const override;
};
