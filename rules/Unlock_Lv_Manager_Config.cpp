// The scene values of Unlock_Lv_Manager.

#include "rules/Unlock_Lv_Manager.h"

// Pairs each scene key with the member it belongs to, so that generic configuration code can work
// on this class without knowing its fields. A new level field needs its own row here as well as
// its declaration, and the key is spelled like the member.
const std::vector<ConfigField<Unlock_Lv_Manager>>& Unlock_Lv_Manager::ConfigFields() {
  using U = Unlock_Lv_Manager;
  // Marks exactly the rows whose member has a non-zero initializer in the class, such as
  // LV_SPD_PLAY with 5 or Tap_Soul with 21. The rows without it start from 0, which would open a
  // feature at every level, so keep the mark and the initializer in step.
  constexpr ConfigNeed kDefaulted = ConfigNeed::Optional;
  // Built once, on the first call. The rows hold pointers to members, not to an object, so one
  // list serves whichever instance the scene has.
  static const std::vector<ConfigField<U>> fields = {
      SceneValue("LV_Skill_On", &U::LV_Skill_On),
      SceneValue("LV_Potion_On", &U::LV_Potion_On),
      SceneValue("LV_Weapon_On", &U::LV_Weapon_On),
      SceneValue("LV_NEXT_BTN_On", &U::LV_NEXT_BTN_On),
      SceneValue("LV_AutoMove_On", &U::LV_AutoMove_On),
      SceneValue("LV_SPD_PLAY", &U::LV_SPD_PLAY, kDefaulted),
      SceneValue("LV_SPD_2X_PLAY", &U::LV_SPD_2X_PLAY, kDefaulted),
      SceneValue("LV_Hero_BTN", &U::LV_Hero_BTN),
      SceneValue("LV_Equipment_BTN", &U::LV_Equipment_BTN),
      SceneValue("LV_Skill_BTN", &U::LV_Skill_BTN),
      SceneValue("LV_CRAFT_BTN", &U::LV_CRAFT_BTN),
      SceneValue("LV_Shop_BTN", &U::LV_Shop_BTN),
      SceneValue("LV_Mine_BTN", &U::LV_Mine_BTN),
      SceneValue("LV_MODE_1_DARKTOWN", &U::LV_MODE_1_DARKTOWN),
      SceneValue("LV_MODE_2_PET", &U::LV_MODE_2_PET),
      SceneValue("LV_MODE_3_CHEST", &U::LV_MODE_3_CHEST),
      SceneValue("LV_MODE_4_NAZARIC", &U::LV_MODE_4_NAZARIC),
      SceneValue("LV_MODE_5", &U::LV_MODE_5),
      SceneValue("LV_MODE_6", &U::LV_MODE_6),
      SceneValue("LV_MODE_7", &U::LV_MODE_7),
      SceneValue("LV_MODE_8", &U::LV_MODE_8),
      SceneValue("LV_MODE_9_Event", &U::LV_MODE_9_Event, kDefaulted),
      SceneValue("LV_MODE_10", &U::LV_MODE_10, kDefaulted),
      SceneValue("LV_MODE_11", &U::LV_MODE_11, kDefaulted),
      SceneValue("LV_Quest_BTN", &U::LV_Quest_BTN),
      SceneValue("LV_Event_BTN", &U::LV_Event_BTN),
      SceneValue("LV_BTN_BREAK", &U::LV_BTN_BREAK),
      SceneValue("Tap_LV_Potion", &U::Tap_LV_Potion),
      SceneValue("Tap_LV_Skin", &U::Tap_LV_Skin),
      SceneValue("Tap_MagicShop", &U::Tap_MagicShop),
      SceneValue("Tap_LV_Secretbook", &U::Tap_LV_Secretbook, kDefaulted),
      SceneValue("Tap_Soul", &U::Tap_Soul, kDefaulted),
      SceneValue("Redon_Avator", &U::Redon_Avator, kDefaulted),
      SceneValues("UNLOCK_LV_ARTIFACT", &U::UNLOCK_LV_ARTIFACT),
      SceneValues("UNLOCK_LV_SKILL", &U::UNLOCK_LV_SKILL),
      SceneValue("LV_REVIEW", &U::LV_REVIEW, kDefaulted),
      SceneValue("Unlock_Lv_Draw_55x", &U::Unlock_Lv_Draw_55x, kDefaulted),
  };
  // The reference stays valid after the call because the list is static.
  return fields;
}
