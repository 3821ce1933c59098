/*
 * Answers questions about unlocking from the level fields: the notice for a level, the level
 * behind a lobby page, and the text of a locked feature. The methods only read those fields, so
 * the scene's values must be in place first.
 */
#include "rules/Unlock_Lv_Manager.h"

#include <utility>

#include "core/SceneService.h"
#include "engine/SceneObject.h"
#include "rules/RulesText.h"

Unlock_Lv_Manager* Unlock_Lv_Manager::instance = nullptr;

TextTriple Unlock_Lv_Manager::Get_Unlock_String_By_Level(int32_t level_p) const {
  // The first feature whose level matches decides the text.
  const std::pair<int32_t, int32_t> features[] = {
      {LV_Hero_BTN, 78},   {LV_Equipment_BTN, 80},    {LV_Skill_BTN, 86},   {LV_CRAFT_BTN, 19},
      {LV_Shop_BTN, 24},   {LV_Mine_BTN, 64},         {LV_Potion_On, 88},   {LV_Weapon_On, 721},
      {LV_BTN_BREAK, 168}, {LV_MODE_1_DARKTOWN, 863}, {LV_MODE_2_PET, 862}, {Tap_MagicShop, 599},
  };
  // Array order settles ties: with LV_Hero_BTN and LV_Skill_BTN both 5, level 5 gives text 78
  // alone.
  for (const auto& [level, text] : features)
    if (level == level_p) return {"[" + RulesText::Ui(542) + "]", RulesText::UiOrEmpty(text), ""};
  return {"", "", ""};
}

int32_t Unlock_Lv_Manager::LobbyInvenLevel(int32_t lobby_inven) const {
  switch (lobby_inven) {
    case 1:
      return LV_Equipment_BTN;
    case 2:
      // The potion page follows its tab level, not LV_Potion_On, which the notice table uses.
      return Tap_LV_Potion;
    case 3:
      return LV_Skill_BTN;
    case 4:
      return LV_CRAFT_BTN;
    case 5:
      return LV_Shop_BTN;
    default:
      return 0;
  }
}

std::string Unlock_Lv_Manager::LockedText(int32_t level) {
  return RulesText::Ui(1108) + " Lv." + std::to_string(level);
}

SW_SCENE_SERVICE(Unlock_Lv_Manager);
