#pragma once
// The skill page, a part of the lobby object: the page's tabs, the selected skill, its orbs,
// advancing it and the passive skills. Its operations and by-name rows are in
// progression/Lobby_Skills.cpp.

#include <cstdint>

#include "core/SceneList.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"
#include "lobby/LobbySibling.h"
#include "lobby/PageScreen.h"

class Lobby_2_Skill_Manager;
class Lobby_Pages;
class Lobby_Wallet;

class Lobby_Skills : public engine::Component, public PageScreen {
 public:
  // The open lobby's part; nullptr while no lobby is open.
  inline static Lobby_Skills* instance = nullptr;

  const engine::MethodTable* Methods() const override;

  // A page of the lobby: the skill page, whose tab groups it draws.
  Lobby_Page Page() const override { return Lobby_Page::Skills; }
  void DrawTabs() override;
  // The first skill selected and drawn.
  void OpenLobby() override;

  using Objects = SceneList<engine::SceneObject>;
  using Sprites = SceneList<engine::Sprite>;
  using Labels = SceneList<engine::Label>;

  // The page's tabs: active skills and the two passive lists, each passive list with its two
  // tabs; the active tab's five skill panels follow the skill tab chosen.
  Objects UI_INVENS_2_SKILL{"UI_INVENS_2_SKILL"};
  Sprites Sprite_Tap_2_Skill{"Sprite_Tap_2_Skill"};
  std::int32_t UI_STATE_2_SKILL = 0;
  Objects UI_INVEN_2_1{"UI_INVEN_2_1"};
  Sprites Sprite_UI_INVEN_2_1_Tap{"Sprite_UI_INVEN_2_1_Tap"};
  std::int32_t UI_STATE_2_1 = 0;
  Objects UI_INVEN_2_2{"UI_INVEN_2_2"};
  Sprites Sprite_UI_INVEN_2_2_Tap{"Sprite_UI_INVEN_2_2_Tap"};
  std::int32_t UI_STATE_2_2 = 0;
  Objects UI_INVEN_2_SKILL{"UI_INVEN_2_SKILL"};
  std::int32_t UI_STATE_2_SKILL_TAP = 0;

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

  void select_tap_2(std::int32_t numb_);
  void select_tap_2_1(std::int32_t numb_);
  void select_tap_2_2(std::int32_t numb_);
  void SetUI_Skill();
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

 private:
  Sibling<Lobby_Wallet> wallet_{this};
  Sibling<Lobby_Pages> pages_{this};
  engine::InstanceClaim<Lobby_Skills> claim_{instance, this, "Lobby_Skills"};
};
