#pragma once
// The skill page, a part of the lobby controller: the selected skill, its orbs, advancing it and
// the passive skills. Its operations and by-name rows are in progression/Lobby_Skills.cpp.

#include <cstdint>

#include "engine/Handle.h"
#include "engine/InstanceClaim.h"
#include "engine/MethodTable.h"
#include "lobby/Lobby_Pages.h"

namespace engine {
class Sprite;
class Label;
class SceneObject;
}  // namespace engine

class Lobby_2_Skill_Manager;

class Lobby_Skills : public virtual Lobby_Pages {
 public:
  // The open lobby's part; nullptr while no lobby is open.
  inline static Lobby_Skills* instance = nullptr;
  // The by-name rows of this part, taken into the controller's table.
  static const engine::MethodTable::PartRows<Lobby_Skills>& Rows();

  engine::Handle<Lobby_2_Skill_Manager> Script_2_Skill_Manager;
  std::int32_t Selected_Skill = 1;
  Objects OB_SELECTED_SKILL_TAP{"OB_SELECTED_SKILL_TAP"};
  Sprites Sprite_Skill_Color_TAP{"Sprite_Skill_Color_TAP"};
  engine::Handle<engine::SceneObject> OB_LOCKED_ICON_SKILL;
  engine::Handle<engine::Sprite> Sprite_Icon_Selected_Skill, Sprite_Color_Selected_Skill;
  engine::Handle<engine::Label> Label_Rare_Selected_Skill, Label_Name_Selected_Skill, Label_Value_Selected_Skill,
      Label_Coldtime_Selected_Skill;
  Sprites Sprite_Skill_Orbs{"Sprite_Skill_Orbs"};
  Labels Label_Skill_Unlcoked{"Label_Skill_Unlcoked"};
  engine::Handle<engine::SceneObject> BTN_SKILL_ADVANCE, BTN_SKILL_ADVANCE_LOCKED;
  engine::Handle<engine::Label> Label_Price_Skill_Advance;
  engine::Handle<engine::Sprite> Sprite_Alpha_Skill_Advance;

  void SetUI_Skill() override;
  void toselect_skill(std::int32_t index);
  void toselect_skill_tap(std::int32_t tap);
  void toadvance_skill();
  void upgrade_skill_orbs_1(std::int32_t skill_index);
  void upgrade_skill_orbs_2(std::int32_t skill_index);
  void upgrade_skill_orbs_3(std::int32_t skill_index);
  void upgrade_skill_orbs_4(std::int32_t skill_index);
  void upgrade_skill_orbs_5(std::int32_t skill_index);
  void Skill_Popup_Text(std::int32_t skill_index);
  void tobuy_p_skill(std::int32_t index);
  void toupgrade_p_skill(std::int32_t index);
  void tobuy_p_skill2(std::int32_t index);

 protected:
  ~Lobby_Skills() = default;

 private:
  engine::InstanceClaim<Lobby_Skills> claim_{instance, this, "Lobby_Skills"};
};
