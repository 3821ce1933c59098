#pragma once
// Player levels at which features, screens, tabs, modes and slots open (open when playerLevel is
// at least the value), and the notice texts of a feature that opens at a level. Per-scene singleton.

#include <cstdint>
#include <string>
#include <vector>
#include "engine/Component.h"
#include "engine/InstanceClaim.h"

#include "rules/RuleArrays.h"
#include "rules/RulesConfig.h"
#include "rules/SceneArray.h"

class Unlock_Lv_Manager : public engine::Component {
 public:
  static Unlock_Lv_Manager* instance;

  int32_t LV_Skill_On = 0;
  int32_t LV_Potion_On = 0;
  int32_t LV_Weapon_On = 0;
  int32_t LV_NEXT_BTN_On = 0;
  int32_t LV_AutoMove_On = 0;
  int32_t LV_SPD_PLAY = 5;
  int32_t LV_SPD_2X_PLAY = 10;
  int32_t LV_Hero_BTN = 0;
  int32_t LV_Equipment_BTN = 0;
  int32_t LV_Skill_BTN = 0;
  int32_t LV_CRAFT_BTN = 0;
  int32_t LV_Shop_BTN = 0;
  int32_t LV_Mine_BTN = 0;
  int32_t LV_MODE_1_DARKTOWN = 0;
  int32_t LV_MODE_2_PET = 0;
  int32_t LV_MODE_3_CHEST = 0;
  int32_t LV_MODE_4_NAZARIC = 0;
  int32_t LV_MODE_5 = 0;
  int32_t LV_MODE_6 = 0;
  int32_t LV_MODE_7 = 0;
  int32_t LV_MODE_8 = 0;
  int32_t LV_MODE_9_Event = 5;
  int32_t LV_MODE_10 = 10;
  int32_t LV_MODE_11 = 15;
  int32_t LV_Quest_BTN = 0;
  int32_t LV_Event_BTN = 0;
  int32_t LV_BTN_BREAK = 0;
  int32_t Tap_LV_Potion = 0;
  int32_t Tap_LV_Skin = 0;
  int32_t Tap_MagicShop = 0;
  int32_t Tap_LV_Secretbook = 11;
  int32_t Tap_Soul = 21;
  int32_t Redon_Avator = 16;
  SceneArray<int32_t, 5> UNLOCK_LV_ARTIFACT{"UNLOCK_LV_ARTIFACT"};
  SceneArray<int32_t, 5> UNLOCK_LV_SKILL{"UNLOCK_LV_SKILL"};
  int32_t LV_REVIEW = 12;
  int32_t Unlock_Lv_Draw_55x = 20;

  // The three lines of the notice for a feature opening at level_p: "[" + title + "]", the
  // feature's text, and an empty line; all empty when no listed feature opens there.
  TextTriple Get_Unlock_String_By_Level(int32_t level_p) const;
  // The level from which the lobby page a stored "LOBBY_INVEN" choice names opens (1 equipment,
  // 2 potions, 3 skills, 4 workshop, 5 shop); 0 for any other value, which names no page.
  int32_t LobbyInvenLevel(int32_t lobby_inven) const;
  // What a locked feature says when tapped: text 1108, " Lv." and the level it opens at.
  static std::string LockedText(int32_t level);

  static const char* ConfigName() { return "Unlock_Lv_Manager"; }
  static const std::vector<ConfigField<Unlock_Lv_Manager>>& ConfigFields();

 private:
  engine::InstanceClaim<Unlock_Lv_Manager> claim_{instance, this, "Unlock_Lv_Manager"};
};
