#pragma once
// One row of the hero abilities: its level, its value now and next, the price of the next level
// against what the wallet holds, and the upgrade button (hidden at the cap). A currency row's
// button is bound in the scene to the lobby's handler of its currency; a material row's button
// calls the row's own toupgrade_ability.

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"

class Btn_1_Ability : public engine::Component {
 public:
  std::int32_t Numb = 0;
  bool Bool_Firestone = false;
  engine::Handle<engine::Label> Label_Lv, Label_UpgradePrice, Label_Value;
  engine::Handle<engine::Sprite> Sprite_Upgrade;
  engine::Handle<engine::SceneObject> Btn_Upgrade, Btn_Max;

  std::int32_t This_Lv = 0;
  double Value_Need = 0;
  double Value_Now = 0;
  std::string f_string, b_string;
  float Now_Data = 0, Next_Data = 0;
  bool StartBool = false;

  void SetUI();
  void CheckBtn();

  void OnFirstFrame() override;
  void OnEnable() override;
  const engine::MethodTable* Methods() const override;
};

class Btn_1_Ability_Material : public engine::Component {
 public:
  std::int32_t Numb = 0;
  engine::Handle<engine::Label> Label_Lv, Label_UpgradePrice, Label_Value;
  engine::Handle<engine::Sprite> Sprite_Upgrade, Sprite_Icon_Upgrade;
  engine::Handle<engine::SceneObject> Btn_Upgrade, Btn_Max;

  std::int32_t This_Lv = 0;
  double Value_Need = 0;
  double Value_Now = 0;
  std::string f_string, b_string;
  float Now_Data = 0, Next_Data = 0;
  bool StartBool = false;

  void SetUI();
  void CheckBtn();
  void toupgrade_ability();

  void OnFirstFrame() override;
  void OnEnable() override;
  const engine::MethodTable* Methods() const override;
};
