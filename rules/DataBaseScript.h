#pragma once
// The game's rule book: every number the game shows or applies is computed here,
// from the save record, the data tables and the design constants below, and is
// recomputed on every call (nothing is cached). One class for the whole rule book;
// its member functions are defined in one file per topic (DataBaseScript_<Topic>.cpp).
//
// Each topic owns one section of this class. Keep additions inside your topic's
// section so the sections stay easy to find.

#include "engine/Component.h"
#include <cstdint>
#include <string>
#include <vector>

#include "rules/Color.h"
#include "rules/RuleArrays.h"
#include "rules/RulesConfig.h"
#include "rules/SceneArray.h"

class DataBaseScript : public engine::Component {
 public:
  // ==== Set-up (per-scene singleton) ====
  static DataBaseScript* instance;

  void OnCreate() override;
  void OnDestroy() override;

  // Design constants. The scene data (the rules configuration) may replace the defaults; the
  // ones without a default must come from it.
  int32_t MAX_HERO_LV = 100;
  int32_t WEAPON_UPGRADE_MAX_LV = 20;
  int32_t MAX_SKINCL_INDEX = 66;
  int32_t MAX_MONCL_INDEX = 100;
  int32_t MAX_EQCL_INDEX = 25;
  int32_t MAX_EQCL2_INDEX = 25;
  int32_t MAX_MATCL_INDEX = 32;
  int32_t MAX_WP_CL_INDEX = 65;
  int32_t MAX_SD_CL_INDEX = 60;
  int32_t MAX_SKIN_PIECE_CL_INDEX = 143;
  int32_t MAX_P_SKILL_INDEX = 26;
  int32_t SKILL_UPGRADE_MAX_LV = 0;
  int32_t MAX_MAGICSHOP_INDEX = 20;
  int32_t MAX_QUEST_LV = 20;
  int32_t MAX_QUEST_LV_REPEAT = 1000;
  int32_t MAX_CHAPTER = 6;
  int32_t MAX_MODE_0_MISSION = 0;
  int32_t MAX_MODE_1_DARKCASTLE = 0;
  int32_t MAX_MODE_2_BEAST = 0;
  int32_t MAX_MODE_4_NAZARIC = 100;
  int32_t MAX_MODE_5 = 100;
  int32_t MAX_MODE_6 = 10;
  int32_t MAX_MODE_7 = 10;
  int32_t MAX_MODE_8 = 8;
  int32_t MAX_MODE_9 = 10;
  int32_t MAX_MODE_9_TYPE = 3;
  int32_t MAX_MODE_10_BONG_GOLEM = 10;
  int32_t MAX_MODE_11_SUNKENCITY = 15;
  SceneArray<int32_t, 20> GOAL_LV_1{"GOAL_LV_1"};
  SceneArray<int32_t, 20> GOAL_LV_2{"GOAL_LV_2"};
  SceneArray<int32_t, 20> GOAL_LV_3{"GOAL_LV_3"};
  SceneArray<int32_t, 20> GOAL_LV_4{"GOAL_LV_4"};
  SceneArray<int32_t, 20> GOAL_LV_5{"GOAL_LV_5"};
  SceneArray<int32_t, 20> GOAL_LV_6{"GOAL_LV_6"};

  static const char* ConfigName() { return "DataBaseScript"; }
  static const std::vector<ConfigField<DataBaseScript>>& ConfigFields();

  // ==== Vocabularies and holdings by item type ====
  // Rarity of a material index (1 outside the graded ranges).
  int32_t Get_Rare_Material(int32_t mat_index) const;
  // Amount held of (item_type, index), read from the save record (not the lobby's wallet cache).
  double Now_Item_By_Type(int32_t item_type, int32_t item_etc_index) const;

  // ==== Equipment catalogue ====
  // Rarity of a skin: 1 for index 0 or below.
  int32_t Get_Rare_Skin(int32_t index) const;

  // ==== Stage and dungeon rules ====


  // ==== Random pool and unlock levels ====
  // The saved pool is dealt by Random_Manager and the unlock levels are kept by Unlock_Lv_Manager;
  // the rule book's readers of the slot levels are with the skill formulas.

  // ==== Display helpers ====
  // Rarity looks.
  Color Get_Color_By_Star(int32_t rare) const;
  Color Get_Color_Star(int32_t star_numb) const;
  std::string Get_String_Rare_Name(int32_t rare) const;
  std::string Get_String_Sprite_Bg_By_Rare(int32_t rare) const;
  std::string Get_String_Sprite_Star_Name_By_Rare(int32_t rare) const;
  std::string Get_String_Star_Send(int32_t rare) const;
  int32_t Get_Gem_Book_by_Rare(int32_t rare) const;
  // Item-type and material looks.
  std::string Get_Item_Sprite_Name(int32_t item_type, int32_t item_etc_index) const;
  std::string Get_Sprite_Name_Material(int32_t material_index) const;
  Color Get_Color_Items(int32_t item_type, int32_t item_etc_index) const;
  Color Get_Color_Material(int32_t mat_index) const;
  // Adventurer grades (indexes above 11 repeat with a hard or hell suffix).
  std::string Get_String_Advanturer_Grade(int32_t index) const;
  Color Get_Color_Advanturer_Grade(int32_t index) const;
  // Abilities as the equipment screens label them: label, "+" and "%" or empty.
  TextTriple Get_String_Sp_Data(int32_t index_sp) const;
  // Other names.
  std::string Get_String_Wolrd_Name(int32_t world) const;
  Color Get_Color_Wolrd(int32_t world) const;
  std::string Get_String_Skill_Name(int32_t skill_index) const;
  std::string Get_String_Potion_Ability_Name(int32_t index) const;
  std::string Get_String_Attack_Speed_Name(float speed) const;
  std::string Get_String_Text_Sec() const;
  // Fixed colours and widget sprites.
  Color Get_Color_Gray() const;
  Color Get_Color_Gray_Dark() const;
  Color Get_Color_Gray_Text() const;
  Color Get_Color_Green() const;
  Color Get_Color_Green_Dark() const;
  Color Get_Color_Orange() const;
  Color Get_Color_Brown() const;
  Color Get_Color_Btn_On() const;
  Color Get_Color_Btn_Off() const;
  Color Get_Color_Elemental_By_Numb(int32_t numb) const;
  std::string Get_String_Sprite_Btn_ONOFF_Orange(bool bool_on) const;
  // Numbers in the current culture: whole, grouped by three ("0" for anything that rounds to 0).
  std::string Get_String_Number_Gold(double x) const;
  // Time texts of a number of seconds.
  std::string SecondToTime(int32_t getsec) const;
  std::string SecondToTime_2_Min_Sec(int32_t getsec) const;
  std::string SecondToTime_3(int32_t getsec) const;
  std::string SecondToTime_Min(int32_t getsec) const;
  std::string SecondToTime_Min_View(int32_t getsec) const;
  // Percent views.
  float Persent_10000_to_100(float getpersent) const;
  float View_Persent_Exp(float getfloat) const;
  std::string View_Persent_Exp_String(float getfloat) const;
  std::string View_Persent_String(float now_value, float max_value) const;
  int32_t Get_Persent_Float_To_Int(float value) const;
  // Effect quality 0 to 2 into the stored settings "Ef_Slash", "Ef_Weather", "Ef_UI_Glow".
  void Set_Quality_Setting(int32_t quality_numb) const;

  // ==== Hero stat totals and combat power ====


  // ==== Stat components by source ====


  // ==== Upgrades, plus levels and orbs ====


  // ==== Hero, skill and ability formulas ====


  // ==== Experience, enemy scaling and mitigation ====


  // ==== Collections and books ====


  // ==== Prices, packs, break yields and drop tables ====


  // ==== Recipes, draw odds and magic shop ====


  // ==== Quests, mine, stones and best items ====


 private:
  // ==== Private helpers, by topic (same order as above) ====


};
