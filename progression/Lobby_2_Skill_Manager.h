#pragma once
// The skill screens of the lobby. For now it holds the hero ability rows, which it redraws after
// every ability purchase.

#include "engine/Component.h"
#include "engine/InstanceClaim.h"
#include "lobby/SceneList.h"

class Btn_1_Ability;
class Btn_1_Ability_Material;

class Lobby_2_Skill_Manager : public engine::Component {
 public:
  static Lobby_2_Skill_Manager* instance;

  SceneList<Btn_1_Ability> UI_INVENS_ABILITY_DIVS{"UI_INVENS_ABILITY_DIVS"};
  SceneList<Btn_1_Ability_Material> UI_INVENS_ABILITY_MATERIAL_DIVS{"UI_INVENS_ABILITY_MATERIAL_DIVS"};

  void SetUI_Ability();

  const engine::MethodTable* Methods() const override;

 private:
  engine::InstanceClaim<Lobby_2_Skill_Manager> claim_{instance, this, "Lobby_2_Skill_Manager"};
};
