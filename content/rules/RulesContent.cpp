#include "content/rules/RulesContent.h"

#include "engine/SceneObject.h"
#include "rules/DB_Dungeon_Manager.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/Database_Etc.h"
#include "rules/Database_Sp.h"
#include "rules/Random_Manager.h"
#include "rules/Unlock_Lv_Manager.h"

// Item and stage counts follow the shipped tables (content/tables/ShippedTableCounts.h); the
// content tests hold the two together.
std::string_view RulesContent::Text() {
  return R"json({
  "DataBaseScript": {
    "MAX_HERO_LV": 100,
    "SKILL_UPGRADE_MAX_LV": 30,
    "MAX_CHAPTER": 6,
    "MAX_MODE_0_MISSION": 60,
    "MAX_MODE_1_DARKCASTLE": 20,
    "MAX_MODE_2_BEAST": 20,
    "MAX_MODE_4_NAZARIC": 100,
    "MAX_MODE_5": 100,
    "MAX_MODE_6": 10,
    "MAX_MODE_7": 10,
    "MAX_MODE_8": 8,
    "MAX_MODE_9": 10,
    "MAX_MODE_9_TYPE": 3,
    "MAX_MODE_10_BONG_GOLEM": 10,
    "MAX_MODE_11_SUNKENCITY": 15,
    "MAX_MAGICSHOP_INDEX": 20,
    "MAX_SKINCL_INDEX": 8,
    "MAX_MONCL_INDEX": 40,
    "MAX_EQCL_INDEX": 21,
    "MAX_EQCL2_INDEX": 21,
    "MAX_MATCL_INDEX": 20,
    "MAX_WP_CL_INDEX": 35,
    "MAX_SD_CL_INDEX": 35,
    "MAX_SKIN_PIECE_CL_INDEX": 28,
    "MAX_P_SKILL_INDEX": 26,
    "GOAL_LV_1": [5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100],
    "GOAL_LV_2": [10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100, 100],
    "GOAL_LV_3": [5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100],
    "GOAL_LV_4": [10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100],
    "GOAL_LV_5": [20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100, 100, 100, 100],
    "GOAL_LV_6": [30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100, 100, 100, 100, 100, 100]
  },
  "DB_Equipment_Manager": {
    "MAX_EQ_INDEX": [28, 35, 35, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 300, 21, 21, 29, 21, 21, 33, 0, 21]
  },
  "Unlock_Lv_Manager": {
    "LV_Skill_On": 3,
    "LV_Potion_On": 2,
    "LV_Weapon_On": 7,
    "LV_NEXT_BTN_On": 2,
    "LV_AutoMove_On": 4,
    "LV_Hero_BTN": 2,
    "LV_Equipment_BTN": 3,
    "LV_Skill_BTN": 5,
    "LV_CRAFT_BTN": 6,
    "LV_Shop_BTN": 8,
    "LV_Mine_BTN": 9,
    "LV_MODE_1_DARKTOWN": 10,
    "LV_MODE_2_PET": 12,
    "LV_MODE_3_CHEST": 14,
    "LV_MODE_4_NAZARIC": 16,
    "LV_MODE_5": 18,
    "LV_MODE_6": 20,
    "LV_MODE_7": 22,
    "LV_MODE_8": 24,
    "LV_Quest_BTN": 4,
    "LV_Event_BTN": 10,
    "LV_BTN_BREAK": 13,
    "Tap_LV_Potion": 2,
    "Tap_LV_Skin": 5,
    "Tap_MagicShop": 15,
    "UNLOCK_LV_SKILL": [1, 3, 8, 15, 25],
    "UNLOCK_LV_ARTIFACT": [10, 20, 30, 40, 50]
  },
  "Database_Sp": {
    "Sp_Name_Int": [1, 406, 407, 408, 409, 410, 411, 412, 413, 414, 415, 416, 417, 418, 419, 420, 421, 422, 423,
                    424, 425, 426, 427, 428, 429, 430, 431],
    "Sp_Infor_Int": [1, 161, 161, 527, 527, 528, 528, 301, 711, 718, 163, 109, 719, 715, 508, 717, 716, 16, 529,
                     530, 299, 870, 871, 872, 873, 344, 931]
  }
})json";
}

const RulesConfig& RulesContent::Config() {
  static const RulesConfig config = RulesConfig::Parse(Text());
  return config;
}

namespace {

template <class T>
void AddConfigured(engine::SceneObject& object, const RulesConfig& config) {
  object.AddComponent<T>([&](T& component) { config.ApplyTo(component); });
}

}  // namespace

void RulesContent::AddTo(engine::SceneObject& object) {
  const RulesConfig& config = Config();
  AddConfigured<DataBaseScript>(object, config);
  AddConfigured<DB_Equipment_Manager>(object, config);
  AddConfigured<Unlock_Lv_Manager>(object, config);
  AddConfigured<Database_Sp>(object, config);
  object.AddComponent<DB_Dungeon_Manager>();
  object.AddComponent<Database_Etc>();
  object.AddComponent<Random_Manager>();
}
