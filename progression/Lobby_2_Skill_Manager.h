#pragma once
// The skill screens of the lobby: the hero ability rows, the rows of the two passive lists
// (which it redraws after every purchase and whose effect anchors it lends the lobby's effect
// spawner), and the potion screen, where each potion's five orbs are bought and the potion is
// advanced to the next rarity with boss coins.

#include <array>
#include <cstdint>

#include "core/HookSlot.h"
#include "core/SceneList.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"

class Btn_1_Ability;
class Btn_1_Ability_Material;
class Btn_Skill_Passive;
class Btn_Skill_Passive2;
class Btn_Potion_Orbs;
class Set_Star_Grade;

class Lobby_2_Skill_Manager : public engine::Component {
 public:
  static Lobby_2_Skill_Manager* instance;

  SceneList<Btn_1_Ability> UI_INVENS_ABILITY_DIVS{"UI_INVENS_ABILITY_DIVS"};
  SceneList<Btn_1_Ability_Material> UI_INVENS_ABILITY_MATERIAL_DIVS{"UI_INVENS_ABILITY_MATERIAL_DIVS"};
  // The passive rows, each at the index of its passive number.
  SceneList<Btn_Skill_Passive> UI_INVENS_SKILL_PASSIVE_DIVS{"UI_INVENS_SKILL_PASSIVE_DIVS"};
  SceneList<Btn_Skill_Passive2> UI_INVENS_SKILL_PASSIVE2_DIVS{"UI_INVENS_SKILL_PASSIVE2_DIVS"};

  // ---- Potion screen ----
  std::int32_t State_Select_Potion = 0;
  SceneList<engine::SceneObject> Invens_Potion{"Invens_Potion"};
  SceneList<engine::SceneObject> Select_Potion{"Select_Potion"};
  SceneList<engine::Sprite> Sprite_Icon_Potions{"Sprite_Icon_Potions"};
  SceneList<engine::Sprite> Sprite_Bg_Potions{"Sprite_Bg_Potions"};
  SceneList<engine::Sprite> Sprite_Frame_Potions{"Sprite_Frame_Potions"};
  engine::Handle<engine::Sprite> Sprite_Potion;
  SceneList<engine::Sprite> Sprite_Frame_Potion{"Sprite_Frame_Potion"};
  engine::Handle<engine::Label> Label_Potion_Name, Label_Potion_Infor, Label_Potion_Ab_0, Label_Potion_Ab_1,
      Label_Potion_Cd;
  engine::Handle<Set_Star_Grade> Star_Potion;
  engine::Handle<engine::SceneObject> BTN_ADVANCE_POTION;
  engine::Handle<engine::Sprite> Sprite_Btn_Advance;
  engine::Handle<engine::Label> Label_Price_Advance;
  engine::Handle<engine::SceneObject> BTN_LOCKED_ADVANCE_POTION, BTN_MAXLV_ADVANCE_POTION;
  SceneList<Btn_Potion_Orbs> Invens_Potion_Orbs{"Invens_Potion_Orbs"};

  std::int32_t Now_Rare_Potion = 0;
  std::int32_t Max_Rare_Potion = 5;
  std::int32_t Need_Price_Advance_Potion = 10;
  double Now_Have_Advance_Potion = 10;
  bool Bool_Can_Advance_Potion = false;
  std::array<std::int32_t, 7> Get_Data_Need_Mat_Skill{};
  std::array<std::int32_t, 3> Need_index_Mat{}, Need_Have_Mat{}, Now_Have_Mat{};
  double Value_Need_Gold = 0;
  double Value_Now_Gold = 0;

  void SetUI_Ability();
  void SetUI_Passive_Skill();

  void SetUI_Potion();
  void SetUI_Inven_Potion_Orbs();
  void toselect_potion_tap(std::int32_t numb);
  void toadvance_potion();
  void toupgrade_orbs(std::int32_t potion_index, std::int32_t orbs_index);

  void OnCreate() override;
  void OnFirstFrame() override;
  const engine::MethodTable* Methods() const override;

 private:
  HookLease anchorLease_;
  engine::InstanceClaim<Lobby_2_Skill_Manager> claim_{instance, this, "Lobby_2_Skill_Manager"};
};
