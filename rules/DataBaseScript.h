#pragma once
// The game's rule book: every number the game shows or applies is computed here,
// from the save record, the data tables and the design constants below, and is
// recomputed on every call (nothing is cached). One class for the whole rule book;
// its member functions are defined in one file per topic (DataBaseScript_<Topic>.cpp).
//
// Each topic owns one section of this class. Keep additions inside your topic's
// section so the sections stay easy to find.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>
#include "core/HookSlot.h"
#include "engine/Component.h"
#include "engine/InstanceClaim.h"

#include "rules/CollectionSlots.h"
#include "rules/Color.h"
#include "rules/QuestArrays.h"
#include "rules/RewardCell.h"
#include "rules/RuleArrays.h"
#include "rules/RulesConfig.h"
#include "rules/SceneArray.h"
#include "rules/ShopArrays.h"
#include "rules/UpgradeArrays.h"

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
  // Stages of a mode (0 for the treasure chest, 1 for an unknown mode).
  int32_t Get_Max_Stage_by_GameMode(int32_t mode) const;
  // Battles the repeat-battle option runs in a row.
  int32_t Get_AutoBattle_Numb() const;
  // Seconds before the once-a-day cloud action is offered again.
  float Get_Delay_Time_Cloud() const;
  // Gold of the treasure-chest boss for the damage dealt to it, in a fight and in a sweep.
  int32_t Get_Gold_Mimic_Damage(double Dam_All) const;
  int32_t Get_Gold_Mimic_Damage_pass(double Dam_All) const;
  // TB figures sent with the ranking: the highest owned TB and the copies held.
  int32_t Get_Tracking_TB_Max() const;
  int32_t Get_Tracking_TB_Total_Have() const;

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
  // Every total is summed afresh on each call; float sums keep the order written here
  // because a different order can end on another integer once truncated.
  int32_t Get_Total_Power() const;
  int32_t Get_Total_Damage(int32_t minium_, int32_t Primary_) const;
  int32_t Get_Total_Damage_End(int32_t minium_, int32_t Primary_) const;
  int32_t Get_Total_Damage_Persent() const;
  float Get_Total_Damage_Persent_float() const;
  int32_t Get_Total_Passive_Eq_Dam_Persent() const;
  float Get_Total_Attack_Speed_Up() const;
  float Get_Total_Cri_Per(int32_t Primary_) const;
  float Get_Total_Cri_Dam(int32_t Primary_) const;
  float Get_Total_Double_Per(int32_t Primary_) const;
  float Get_Total_Hit_Success(int32_t PRIMARY_) const;
  float Get_Total_Magic_Hit_Success() const;
  double Get_Total_Hp() const;
  int32_t Get_Total_Defense() const;
  int32_t Get_Total_Reduction() const;
  float Get_Total_Block() const;
  float Get_Total_Miss() const;
  float Get_Total_Regist() const;
  float Get_Total_Potion_Ability() const;
  int32_t Get_Total_Red_Potion_Heal() const;
  float Get_Total_Reduce_Coldtime() const;
  int32_t Get_Total_Weight() const;
  float Get_Total_Get_Item() const;
  float Get_Total_Get_Gold() const;
  int32_t Get_Total_Exp_Up() const;
  int32_t Get_Total_AntiMagic() const;
  float Get_Data_Hero_by_Stats_Sp(int32_t numb_) const;
  float Get_Persent_Int_To_Float(int32_t value_) const;

  // ==== Stat components by source ====
  // Equipment ability sum E(k): worn shield and pieces, every owned charm and sword soul,
  // and the five artifact slots.
  int32_t Get_Data_Total_Equipments_ab_by_index(int32_t sp_index_) const;
  int32_t Get_Data_Shield_ab_by_index(int32_t numb_) const;
  int32_t Get_Data_3_Helmet_ab_by_index(int32_t numb_) const;
  int32_t Get_Data_4_Glove_ab_by_index(int32_t numb_) const;
  int32_t Get_Data_5_EQ_ab_by_index(int32_t numb_) const;
  int32_t Get_Data_6_EQ_ab_by_index(int32_t numb_) const;
  int32_t Get_Data_7_EQ_ab_by_index(int32_t numb_) const;
  int32_t Get_Data_8_EQ_ab_by_index(int32_t numb_) const;
  int32_t Get_Data_9_EQ_ab_by_index(int32_t numb_) const;
  int32_t Get_Data_10_EQ_ab_by_index(int32_t numb_) const;
  int32_t Get_Data_11_EQ_ab_by_index(int32_t numb_) const;
  int32_t Get_Data_12_EQ_ab_by_index(int32_t numb_) const;
  int32_t Get_Data_13_EQ_ab_by_index(int32_t numb_) const;
  int32_t Get_Data_14_EQ_ab_by_index(int32_t numb_) const;
  int32_t Get_Data_15_EQ_ab_by_index(int32_t numb_) const;
  int32_t Get_Data_21_EQ_ab_by_index(int32_t sp_index_) const;
  int32_t Get_Data_17_EQ_Swordsoul_Damup() const;
  int32_t Get_Data_21_EQ_Artifact_Hp_up() const;
  int32_t Get_HP_Equipments() const;
  int32_t Get_Def_Equipments() const;
  int32_t Get_Defense_With_Shield(int32_t sd_index_, int32_t sd_plus_) const;
  int32_t Get_Miss_With_Shield(int32_t sd_index_, int32_t sd_plus_) const;
  float Get_Block_With_Shield(int32_t sd_index_, int32_t sd_plus_) const;
  int32_t Get_Max_Block() const;
  int32_t Get_Max_Miss() const;
  int32_t Get_Damage_With_Weapon(int32_t weapon_index_, int32_t weapon_plus_) const;
  int32_t Get_Damage_With_Weapon_Min(int32_t weapon_index_, int32_t weapon_plus_) const;
  int32_t Plus_Hit_Success_Weapon(int32_t item_plus_) const;
  int32_t Get_Equipment_Default_Ability_Plus(int32_t eq_type_, int32_t item_plus_, int32_t default_ability) const;

  // One slot of the skin collection vector and of the passive skill vector (one entry a line).
// clang-format off
#define SW_SLOT_GETTERS(X)   \
  X(Dam, 1)                  \
  X(Def, 3)                  \
  X(Hp, 5)                   \
  X(Miss, 7)                 \
  X(Hit_Success, 8)          \
  X(Reduction, 9)            \
  X(Get_Gold, 10)            \
  X(Get_Item, 11)            \
  X(Potion_Ability, 12)      \
  X(Weight, 13)              \
  X(Magic_Regist, 14)        \
  X(Magic_Hit_Success, 15)   \
  X(Skill_Coldtime_Down, 16) \
  X(Attack_Speed, 17)        \
  X(Cri_Per, 18)             \
  X(Cri_Dam, 19)             \
  X(Double_Per, 20)
// clang-format on
#define SW_DECLARE_SLOT_GETTERS(name, slot)    \
  int32_t GetData_SkinCL_Added_##name() const; \
  int32_t GetData_P_SKILL_Added_##name() const;
  SW_SLOT_GETTERS(SW_DECLARE_SLOT_GETTERS)
#undef SW_DECLARE_SLOT_GETTERS

  // Abilities bought with fire and ice stones.
  int32_t GetData_Passive_Firestone_Added_Dam() const;
  int32_t GetData_Passive_Firestone_Added_Def() const;
  int32_t GetData_Passive_Firestone_Added_Hp() const;
  int32_t GetData_Passive_Firestone_Added_PotionAbility() const;
  int32_t GetData_Passive_Icestone_Added_Dam() const;
  float GetData_Passive_Icestone_Added_Hit_Success() const;
  float GetData_Passive_Icestone_Added_Magic_Hit_Success() const;
  float GetData_Passive_Icestone_Added_Regist() const;
  int32_t GetData_Passive_Icestone_Added_Hp() const;
  // Abilities bought with gold and materials.
  int32_t GetData_Ability_Added_Dam_Gold_Now() const;
  int32_t GetData_Ability_Added_Hp_Gold_Now() const;
  int32_t GetData_Ability_Added_Hp_Material_Now_All() const;
  int32_t GetData_Ability_Added_POTIONUP_Gold_Now() const;
  int32_t Get_Total_Advanturer_Hp_Plus_up() const;
  int32_t Get_Total_Advanturer_Potion_Plus_up() const;
  int32_t Get_Total_Hp_Plus_by_eq_upgrade() const;
  int32_t Get_Gold_By_All_Passive(int32_t Default_gold_) const;

  // Potions: kinds 0 (red), 1, 2 and further kinds up to 5.
  int32_t Get_Max_Rare_Potion() const;
  std::array<float, 4> Get_Potion_Default_Value_Data(int32_t index_) const;
  std::array<float, 2> Get_Potion_Final_Value_Data(int32_t potion_index_) const;
  int32_t Default_Heal_Red_Potion() const;
  int32_t Get_Red_Potion_Heal_Plus() const;
  int32_t Get_Red_Potion_Recovery() const;
  int32_t Get_Value_by_Plus_Persent(int32_t default_data_, float plus_persent_) const;
  double Get_Value_Data_by_MaxHp_Persent(double max_hp_, float persent_) const;
  int32_t Get_Potion_Weight(int32_t index_) const;
  int32_t Get_Now_Weight() const;
  int32_t Get_Now_Weight_Potion(int32_t index_) const;
  int32_t Get_Potion_Can_Move(int32_t index_) const;
  bool Can_Buy_Full_Charge_Potion() const;
  int32_t Get_Potion_Coldtime(int32_t index_) const;
  int32_t Get_Price_Potion(int32_t index_potion_) const;
  int32_t Get_One_use_Red_Potion_Numb(int32_t prebs_numb_) const;
  std::array<std::string, 10> Get_String_Name_Potions_Data(int32_t potion_index_) const;

  // ==== Upgrades, plus levels and orbs ====

  // Plus-level bonuses of weapons, shields and armour pieces.
  int32_t Plus_Damage_Weapon(int32_t index_, int32_t item_plus_) const;
  int32_t Plus_Sp_Persent_Weapon(int32_t item_plus_) const;
  int32_t Plus_Miss_Shield(int32_t item_plus_) const;
  int32_t Plus_Defense_Shield(int32_t item_plus_) const;
  int32_t Plus_Hp_Equipment(int32_t item_plus_, int32_t default_hp) const;
  // Upgrade odds: safe below the safe level, one fresh roll at it, the saved pool above.
  int32_t Get_Safe_Plus_Sword() const;
  int32_t MAX_SAFE_UPGRADE_SWORD() const;
  int32_t Get_Safe_Plus_Shield() const;
  int32_t MAX_SAFE_UPGRADE_SHIELD() const;
  bool Get_Success_Upgrade_Sword(int32_t now_plus) const;
  bool Get_Success_Upgrade_Shield(int32_t now_plus) const;
  // Caps and prices.
  int32_t MAX_UPGRADE_SWORD(int32_t rare_) const;
  int32_t MAX_UPGRADE_SHIELD() const;
  int32_t MAX_BREAK_SWORD() const;
  int32_t MAX_BREAK_SHIELD() const;
  int32_t Get_Max_Plus_Equipment() const;
  int32_t Get_Max_Plus_Equipment_by_Type(int32_t eq_type_) const;
  int32_t Get_Price_Upgrade_Eq(int32_t plus_) const;
  int32_t MIN_DAMAGE_With_Status(int32_t dam_) const;
  // Skill and potion orbs: {material 1..3, count 1..3, gold}.
  int32_t Get_Price_Skill_Advance(int32_t rare_) const;
  int32_t Get_Price_Potion_Advance(int32_t rare_) const;
  OrbMaterial GetData_Skill_Orbs_Material(int32_t index_skill, int32_t index_orbs, int32_t rare_) const;
  OrbMaterial GetData_Potion_Orbs_Material(int32_t index_skill, int32_t index_orbs, int32_t rare_in_) const;
  bool Can_Skill_Advance(int32_t index_) const;
  bool Can_Potion_Advance(int32_t index_) const;
  bool Check_Redon_Potion_Orbs_Upgrade(int32_t potion_index_, int32_t orbs_index_) const;
  // TB.
  int32_t Get_Data_TB_Merge_numb() const;
  int32_t Get_Plus_Passive_TB_DAMUP_PER() const;
  int32_t Get_Plus_Passive_TB_ATK() const;
  int32_t Get_Plus_Passive_TB_DEF() const;
  int32_t Get_Plus_Passive_TB_HP() const;
  int32_t Get_Max_Lv_TB(int32_t RARE_) const;
  int32_t Get_Price_Upgrade_TB(int32_t lv_) const;
  int32_t Max_Draw_Lv_Tb() const;
  float Get_Draw_Tb_Persent(int32_t index_) const;
  int32_t Get_TB_INDEX_By_Rare(int32_t rare_, int32_t draw_lv) const;
  int32_t Get_Draw_TB_Index() const;
  MagicShop2Row Get_Data_Magicshop_2(int32_t numb_) const;
  // Sword-soul passives.
  int32_t Get_Data_17_EQ_ab_by_index_passive(int32_t numb_) const;
  int32_t Plus_Exp_Passive(int32_t default_exp) const;
  int32_t Get_Antimagic_Ability_Down_Persent(int32_t map_antimagic) const;
  float Get_Antimagic_Ab_Down_float(int32_t map_antimagic) const;
  // Second passive skill list (index 1 is the parry).
  PassiveSkill2Data Get_Passive_Skill2_Default_Data(int32_t index_) const;
  ParryData GetData_Parry() const;
  TextPair Get_String_PSkill2_Name_Infor(int32_t index_) const;
  bool Bool_Can_Buy_Skill_Passive2(int32_t index_) const;
  // Pet and sword-soul strikes.
  int32_t Plus_Pet_Dam(int32_t item_plus_, int32_t default_dam, int32_t item_lv_) const;
  int32_t Plus_Soul_Dam(int32_t item_plus_, int32_t default_dam, int32_t item_lv_) const;
  int32_t Get_Total_Pet_Dam(int32_t index_pet_, int32_t hero_dam) const;
  int32_t Get_Total_Soul_Dam(int32_t index_soul_, int32_t hero_dam) const;
  int32_t Get_Total_Pet_Damage_by_Index(int32_t pet_index_) const;
  int32_t Get_Total_Soul_Damage_by_Index(int32_t pet_index_) const;

  // ==== Hero, skill and ability formulas ====
  // The four stats (STR, DEX, INT, VIT) and the values derived from them.
  int32_t Get_Hero_Str() const;
  int32_t Get_Hero_Dex() const;
  int32_t Get_Hero_Int() const;
  int32_t Get_Hero_Vit() const;
  int32_t Get_Total_Stat_Status(int32_t index_) const;
  int32_t Max_Hero_Status(int32_t index_) const;
  float Get_Data_Hero_by_Stats(int32_t numb_) const;

  // Skills.
  int32_t Get_Plus_Staic_Skill_Dam(int32_t default_dam_) const;
  int32_t Get_Plus_Skill_Dam_by_Lv(int32_t default_dam, int32_t lv_) const;
  int32_t Get_Plus_Skill_Heal_by_Lv(int32_t default_heal, int32_t lv_) const;
  int32_t Get_Plus_Skill_Buff_by_Lv(int32_t default_bufftime, int32_t lv_) const;
  int32_t Get_Skill_Dam_Lv(int32_t default_dam_, int32_t lv_) const;
  int32_t Get_Plus_Passive_Skill_Sp_By_Lv(int32_t sp_index_, int32_t sp_value_, int32_t lv_) const;
  float Get_Skill_Dam_by_index(int32_t index_) const;
  int32_t Get_Skill_Coldtime_By_Index(int32_t index_sk_) const;
  int32_t MAX_UPGRADE_SKILL() const;
  int32_t Get_Unlock_Skill_Lv(int32_t numb_) const;
  int32_t Get_Unlock_Artifact_Lv(int32_t numb_) const;
  // Artifact slots open at the hero's level, 1 to 5.
  int32_t Get_Numb_Unlocked_Artifact() const;
  int32_t Get_Need_Mat_Skill_Buy(int32_t star_) const;
  std::array<int32_t, 6> Get_Skill_Unlock_Text(int32_t index_skill_) const;

  // Pets, sword souls and skins.
  int32_t Get_Max_Lv_Pet(int32_t rare_) const;
  int32_t Get_Max_Lv_Soul(int32_t rare_) const;
  int32_t Get_Max_Lv_Skin(int32_t index_) const;
  int32_t Need_Exp_Pet(int32_t lv_now) const;
  int32_t Need_Exp_Soul(int32_t lv_now) const;
  // The experience that levels a pet or a sword soul up, whatever its level (what the bars show).
  int32_t NeedExpLvupPet() const;
  int32_t NeedExpLvupSoul() const;
  bool Check_Lvup_Pet_by_Index(int32_t index_pet_) const;
  bool Check_Lvup_Soul_by_Index(int32_t index_) const;
  bool Check_Bool_Max_Lv_Pet(int32_t index_pet_) const;
  bool Check_Bool_Max_Lv_Soul(int32_t index_) const;
  int32_t Get_Check_Pet_MaxLv_Damup(int32_t index_) const;
  int32_t Get_Check_Soul_MaxLv_Damup(int32_t index_) const;
  int32_t Get_Pet_MaxLv_Damup_by_Rare(int32_t rare_) const;
  int32_t Get_Soul_MaxLv_Damup_by_Rare(int32_t rare_) const;
  int32_t Get_Price_Skin_Upgrade(int32_t nowlv_) const;
  int32_t Get_Total_Data_Skin_Passive_Data() const;
  int32_t Get_Data_Skin_Passive_Default(int32_t skin_index_) const;
  int32_t Get_Data_Skin_Passive_Plus(int32_t skin_lv_) const;
  int32_t Get_Data_Skin_ab_by_index(int32_t numb_) const;

  // Avatars, adventurer grade and plus-level HP.
  int32_t Get_Total_Data_Avator_Dam_Plus_Passive_Data() const;
  int32_t Plus_Damup_by_Avator_Up(int32_t item_plus_, int32_t default_dam) const;
  int32_t Get_Total_Data_Avator_Hp_Plus_Passive_Data() const;
  int32_t GetData_Avator_UpgradePrice(int32_t default_price_, int32_t lv_) const;
  int32_t Get_Total_Advanturer_Dam_Per_up() const;
  int32_t Get_Eq_Upgrade_Hp_up_by_type(int32_t eq_type_) const;
  int32_t Get_Eq_Upgrade_Hp_by_lv(int32_t lv_) const;
  double Get_Hp_Player_by_Lv(int32_t lv_) const;

  // Hero abilities 0 to 23, bought level by level.
  int32_t Get_Type_Ability_Need_Index(int32_t ab_numb_) const;
  int32_t GetData_Ability_UpgradePrice(int32_t ab_numb_) const;
  int32_t MAXLV_HERO_ABILITY(int32_t numb_) const;
  float GetData_Ability(int32_t ab_numb_, int32_t ab_lv) const;
  std::array<std::string, 2> GetData_Ability_String_FB(int32_t ab_numb_) const;
  int32_t GetData_Ability_Added_Sp_Ruby(int32_t lv_) const;
  int32_t GetData_Ability_Added_Sp_Gold(int32_t lv_) const;
  int32_t GetData_Ability_Added_Sp_Gem(int32_t lv_) const;
  int32_t GetData_Ability_Added_Dam_Gold(int32_t lv_) const;
  int32_t GetData_Ability_Added_POTIONUP_Gold(int32_t lv_) const;
  int32_t GetData_Ability_Added_Hp_Gold(int32_t lv_) const;
  int32_t GetData_Ability_Added_Hp_Material(int32_t lv_) const;
  int32_t GetData_Ability_Added_Sp_Gold_Now() const;
  int32_t GetData_Ability_Added_Sp_Gem_Now() const;
  int32_t GetData_Ability_UpgradePrice_Icestone(int32_t lv_) const;
  int32_t GetData_Total_Max_Key_Mode_1() const;
  int32_t GetData_Total_Max_Key_Mode_2() const;
  int32_t GetData_Total_Max_Key_Mode_3() const;

  // ==== Experience, enemy scaling and mitigation ====

  // Experience curves.
  int32_t Need_Exp(int32_t lv_now) const;
  int32_t Need_Exp_DRAW_TB(int32_t lv_now) const;
  int32_t Get_Exp_by_PlayerLv(int32_t getexp_) const;
  // Monster rewards and scaling by level.
  int32_t Get_Exp_by_enemy(int32_t lv_enemy_) const;
  int32_t Get_Exp_by_enemy_boss(int32_t lv_enemy_) const;
  int32_t Get_Gold_by_enemy(int32_t lv_enemy_) const;
  double Enemy_Hp_By_Lv(double default_hp, int32_t lv_) const;
  int32_t Enemy_Damage_By_Lv(int32_t default_dam, int32_t lv_) const;
  int32_t Enemy_Defense_By_Lv(int32_t default_def, int32_t lv_) const;
  int32_t Enemy_Dex_By_Lv(int32_t lv_) const;
  int32_t Enemy_Magic_Dex_By_Lv(int32_t lv_) const;
  // Condition strikes, in terms of the hit taken or the struck side's maximum HP.
  double Get_Sp_2_Ice_Hit(double full_dam_) const;
  double Get_Sp_3_Fire_Dot(double full_hp_) const;
  double Get_Sp_4_Elect_Yello_Hit(double full_dam_) const;
  double Get_Sp_5_Elect_Blue_Hit(double full_dam_) const;
  double Get_Sp_7_Bloody_Dot(double full_hp_) const;
  double Get_Sp_7_Bloody_Hit(double full_dam_) const;
  double Get_Sp_8_Poison_Green_Dot(double full_hp_) const;
  double Get_Sp_8_Poison_Pupple_Dot(double full_hp_) const;
  double Get_Sp_11_Dark_Hit(double full_dam_) const;
  double Get_Sp_13_Sleep_Hit(double full_dam_) const;
  double Get_Sp_14_Target_Hit(double full_dam_) const;
  // Mitigation: every result is at least 1.
  int32_t Get_Damage_By_Defense_Player(int32_t damage_, int32_t defense_) const;
  int32_t Get_Damage_By_Reduction_Player(int32_t damage_, int32_t reduction_) const;
  int32_t Get_Damage_By_Defense_Reduction_Player(int32_t damage_, int32_t defense_, int32_t reduction_) const;
  float Get_Total_Defense_Float_by_Def(int32_t Def_) const;
  float Get_Total_Reduction_Float_by_Reduct(int32_t Reduct_) const;
  int32_t Get_Damage_With_Defense_float(int32_t damage_, float defense_float) const;
  int32_t Get_Damage_With_Defense_Enemy(int32_t damage_, int32_t defense_, int32_t reduction_) const;

  // ==== Collections and books ====

  // Ability vectors (25 slots by sp_index), built anew on every call.
  AbilityVector Get_Data_Mon_Collection_Data_All() const;
  AbilityVector Get_Data_Wp_Collection_Data_All() const;
  AbilityVector Get_Data_Sd_Collection_Data_All() const;
  AbilityVector Get_Data_Skin_P_Collection_Data_All() const;
  AbilityVector Get_Data_Mat_Collection_Data_All() const;
  AbilityVector Get_Data_Eq_Collection_Data_All() const;
  AbilityVector Get_Data_Eq2_Collection_Data_All() const;
  AbilityVector Get_Data_Skin_Collection_Data_All() const;
  AbilityVector Get_Data_Passive_Data_Data_All() const;
  // Completed entries.
  bool Check_Mon_Collection_Have(int32_t numb_) const;
  bool Check_Wp_Collection_Have(int32_t numb_) const;
  bool Check_Sd_Collection_Have(int32_t numb_) const;
  bool Check_Skin_Piece_Collection_Have(int32_t numb_) const;
  bool Check_Mat_Collection_Have(int32_t numb_) const;
  bool Check_Eq_Collection_Have(int32_t numb_) const;
  bool Check_Eq2_Collection_Have(int32_t numb_) const;
  bool Check_Skin_Collection_Have(int32_t numb_) const;
  int32_t Check_Mon_Collection_Now_On() const;
  int32_t Check_Mat_Collection_Now_On() const;
  int32_t Check_Eq_Collection_Now_On() const;
  int32_t Check_Eq2_Collection_Now_On() const;
  int32_t Check_Skin_Collection_Now_On() const;
  // One slot of a vector each (GetData_MonCL_Added_Dam() and the rest, see CollectionSlots.h).
#define DBS_DECLARE_SLOT_GETTER(P, V, S, N) int32_t P##S() const;
  DBS_COLLECTION_GETTERS(DBS_DECLARE_SLOT_GETTER)
#undef DBS_DECLARE_SLOT_GETTER
  // Levels and their costs.
  int32_t Get_Max_Lv_MonCL(int32_t index_) const;
  int32_t Get_Max_Lv_WpSdSoulCL(int32_t index_) const;
  int32_t Get_Max_Lv_SkinPCL(int32_t index_) const;
  int32_t Get_Max_Lv_MatCL(int32_t index_) const;
  int32_t Get_Data_Mon_Collection_Plus_By_Lv(int32_t default_sp, int32_t plus_lv_) const;
  int32_t Get_Data_WpSd_Collection_Plus_By_Lv(int32_t default_sp, int32_t plus_lv_) const;
  int32_t Get_Data_Skin_Piece_Collection_Plus_By_Lv(int32_t default_sp, int32_t plus_lv_) const;
  int32_t Get_Data_Mat_Collection_Plus_By_Lv(int32_t default_sp, int32_t plus_lv_) const;
  int32_t Get_Data_Need_Material_MonCL_upgrade(int32_t default_data, int32_t lv_) const;
  int32_t Get_Data_Need_Monster_MonCL_upgrade(int32_t default_data, int32_t lv_) const;
  int32_t Get_Data_Need_Material_WpSdCL_upgrade(int32_t default_data, int32_t lv_) const;
  int32_t Get_Data_Need_Soul_WpSdCL_upgrade(int32_t default_data, int32_t lv_) const;
  int32_t Get_Data_Need_Material_SkinPCL_upgrade(int32_t default_data, int32_t lv_) const;
  int32_t Get_Data_Need_Soul_SkinPCL_upgrade(int32_t default_data, int32_t lv_) const;
  int32_t Get_Data_Need_Material_MatCL_upgrade(int32_t default_data, int32_t lv_) const;
  // Entries of a rarity that could be completed now (red dots).
  int32_t Check_Red_On_MonCL_Numb(int32_t star_) const;
  int32_t Check_Red_On_WpCL_Numb(int32_t star_) const;
  int32_t Check_Red_On_SdCL_Numb(int32_t star_) const;
  int32_t Check_Red_On_SkinPCL_Numb(int32_t star_) const;
  int32_t Check_Red_On_MatCL_Numb(int32_t star_) const;
  int32_t Check_Red_On_EqCL_Numb(int32_t star_) const;
  int32_t Check_Red_On_Eq2CL_Numb(int32_t star_) const;
  // Texts of the collection screens: {ability name, sign, unit} and ability lines.
  TextTriple Get_String_Collection_Text(int32_t ab_numb_) const;
  TextTriple Get_String_Mat_Collection_Text(int32_t ab_numb_) const;
  TextTriple Get_String_Eq_Collection_Text(int32_t ab_numb_) const;
  TextTriple Get_String_Eq2_Collection_Text(int32_t ab_numb_) const;
  TextTriple Get_String_Skin_Collection_Text(int32_t ab_numb_) const;
  std::string Get_String_Collection_Data(int32_t ab_numb_, int32_t ab_value_, int32_t ab_plus_value_) const;
  std::string Get_String_Mat_Collection_Data(int32_t ab_numb_, int32_t ab_value_, int32_t ab_plus_value_) const;
  std::string Get_String_Eq_Collection_Data(int32_t ab_numb_, int32_t ab_value_) const;
  std::string Get_String_Eq2_Collection_Data(int32_t ab_numb_, int32_t ab_value_) const;
  std::string Get_String_Skin_Collection_Data(int32_t ab_numb_, int32_t ab_value_) const;
  std::string Get_String_Collection_Data_One(int32_t ab_numb_, int32_t ab_value_, bool bool_color_green_) const;
  bool Bool_Can_Buy_Skill_Passive(int32_t index_) const;

  // ==== Prices, packs, break yields and drop tables ====
  // Level passes 3 to 5, steps 0 to 9, free or paid track ({0, 1, 1} for anything else).
  RewardCell Get_LVPACK_GET_ITEM_One(int32_t lvpack_type_, int32_t numb_, int32_t bool_free_) const;
  // Fixed prices and rewards.
  int32_t Get_Gold_Lobby_Pot() const;
  int32_t Get_Price_Reset_MagicShop() const;
  int32_t Get_Price_Reset_Stat() const;
  int32_t Get_Price_Reset_Firestone() const;
  int32_t Get_Price_Reset_IceStone() const;
  int32_t Get_Price_Potion_Full_Gem() const;
  int32_t Get_Price_Draw_Skin(int32_t type_) const;
  MaterialAmount Get_Reward_Star_Clear(int32_t chapter, int32_t clear_) const;
  MaterialAmount Get_Reward_Level_Up_mat(int32_t lv_) const;
  // Breaking or selling: weapons (1) and shields (2), then every other kind.
  BreakYield Get_Break_Items(int32_t type_eq, int32_t rare, int32_t plus) const;
  MaterialAmount Get_Mat_Break_Equipment(int32_t type_eq, int32_t rare) const;
  // Drop chance raised by the drop event and the item gain, and by the item gain alone.
  float Get_Total_Drop_Item_Persent_All_Passive(float Default_Drop_Persent_) const;
  float Plus_Persent_Drop_Item(float default_item_per) const;
  // Drop rolls and the drop tables of each mode.
  int32_t GET_DROP_ITEM_RARE() const;
  int32_t Get_Drop_Rare_Fail_Drop(int32_t max_rare_) const;
  MaterialAmount GET_DROP_ITEM(int32_t rare_) const;
  MaterialAmount GET_DROP_ITEM_BOSSRAID(int32_t rare_) const;
  MaterialAmount GET_DROP_ITEM_PETSTAGE(int32_t rare_) const;
  MaterialAmount GET_DROP_ITEM_4_NAZARIC(int32_t stage_) const;
  MaterialAmount GET_DROP_ITEM_5_BONING(int32_t stage_) const;
  // One uniform position of a non-empty list (select_numb_ at least as long as select_index_).
  MaterialAmount Random_Get_Select(std::span<const int32_t> select_index_, std::span<const int32_t> select_numb_) const;
  int32_t Random_Get_Select_One(std::span<const int32_t> select_index_) const;

  // ==== Recipes, draw odds and magic shop ====
  // Purchase-level bonus in percentage points, of the save record and of any number.
  float Get_Plus_Persent_Vip() const;
  float Plus_Persent_By_Vip(int32_t vip_num) const;
  // Workshop recipes.
  CardRecipe GetData_Craft_Card_By_Type(int32_t type_) const;
  MaterialRecipe GetData_Craft_Material(int32_t index_) const;
  EquipmentRecipe GetData_Craft_Weapon(int32_t rare_) const;
  EquipmentRecipe GetData_Craft_Shield(int32_t rare_) const;
  EquipmentRecipe GetData_Craft_Equipment(int32_t rare_) const;
  EquipmentRecipe GetData_Craft_Pet(int32_t rare_) const;
  EquipmentRecipe GetData_Craft_Ring(int32_t rare_) const;
  EquipmentRecipe GetData_Craft_Necklass(int32_t rare_) const;
  EquipmentRecipe GetData_Craft_Earing(int32_t rare_) const;
  EquipmentRecipe GetData_Craft_Guarder(int32_t rare_) const;
  EquipmentRecipe GetData_Craft_Eq_by_Type(int32_t eq_type_, int32_t rare_) const;
  // Rarity rolls of the draws, and the premium odds as shown.
  int32_t Get_Draw_Eq_Normal() const;
  int32_t Get_Draw_Wp_Rare() const;
  int32_t Get_Draw_estone_Rare() const;
  int32_t Get_Draw_estone_normal() const;
  float Get_Persent_Draw_Rare(int32_t star_) const;
  int32_t Get_estone_Index_By_Rare(int32_t RARE_INT_, int32_t TYPE_INT_) const;
  // A random catalogue index of a rarity.
  int32_t Get_WP_Index_By_Rare(int32_t RARE_INT_) const;
  int32_t Get_SD_Index_By_Rare(int32_t RARE_INT_) const;
  int32_t Get_Eq_Index_By_Rare(int32_t eq_type_, int32_t RARE_INT_) const;
  // Inventory room (the lists are packed from the front).
  int32_t Get_Empty_Wp_Inven_num_() const;
  int32_t Get_Empty_Sd_Inven_num_() const;
  bool Check_Can_Weapon() const;
  bool Check_Can_Weapon_11x() const;
  bool Check_Can_Weapon_55x() const;
  bool Check_Can_Shield() const;
  bool Check_Can_Shield_11x() const;
  bool Check_Can_Shield_55x() const;
  int32_t MAX_INVEN_WEAPON() const;
  int32_t MAX_INVEN_SHIELD() const;
  GoldPack Get_Data_GoldPack(int32_t index_) const;
  // Magic shop: a new offer's key, its two steps, and the rarity weights in ten thousandths.
  int32_t Get_Index_Draw_Magicshop() const;
  int32_t Get_Star_Draw_Magicshop() const;
  int32_t Get_Index_Magicshop_By_Star(int32_t getstar_) const;
  int32_t Get_Persent_Draw_Magicshop(int32_t star_) const;
  // Skin draws and merges.
  int32_t Get_Draw_Skin_Rare(int32_t type_) const;
  int32_t Draw_Skin(int32_t numb) const;
  float Get_Draw_Persent_Skin(int32_t rare_per, int32_t type_) const;
  int32_t Get_Index_Skin_By_Star(int32_t getstar_) const;
  float Get_Persent_Merge_Skin(int32_t rare_) const;
  // 1 when one merge succeeds, else 0.
  int32_t Get_Skin_Mix_Success(int32_t skin_star_) const;
  // Upgrade needs of weapons, shields and passive skills.
  UpgradeNeed Get_Upgrade_Wp_Need_Material(int32_t wp_index_, int32_t lv_) const;
  UpgradeNeed Get_Upgrade_Sd_Need_Material(int32_t sd_index_, int32_t lv_) const;
  int32_t Get_Upgrade_Wp_Need_Material_Number(int32_t wp_index_, int32_t lv_) const;
  int32_t Get_Upgrade_Sd_Need_Material_Number(int32_t sd_index_, int32_t lv_) const;
  int32_t Get_Index_Weapon_Upgrade_by_Rare(int32_t rare_) const;
  int32_t Get_Index_Shield_Upgrade_by_Rare(int32_t rare_) const;
  UpgradeNeed Get_Upgrade_Passive_Skill_Need_Material(int32_t psk_index_, int32_t lv_) const;
  // Picture names, the book badge and speed figures.
  std::string Get_Sprite_Name_Player_Skin_Avator() const;
  std::string Get_Sprite_Potion_Player(int32_t potion_index_) const;
  std::string Get_Sprite_Name_Potion(int32_t potion_index_, int32_t potion_rare_) const;
  int32_t Get_Book_Redon(int32_t type_, int32_t index_) const;
  int32_t Get_Hero_Honor() const;
  int32_t View_Number_Attackspeed(float attackspeed_) const;
  int32_t View_Number_Movespeed(float movespeed_) const;

  // ==== Quests, mine, stones and best items ====
  // Achievements 1 to 7: {goal, current, gems, not-done flag, text id}.
  QuestRecord Quest_Data(int32_t Quest_numb_) const;
  bool Quest_Bool(int32_t Quest_numb) const;
  int32_t Quest_Get_Gem(int32_t Quest_numb) const;
  std::string Quest_Text(int32_t Quest_numb) const;
  // Claims an achievement: its counter drops by the goal (no save; the caller saves).
  void Quest_Minus(int32_t Quest_numb_);
  // Stage-progress quests 0 to 6, at a level or at the saved level.
  QuestRecord Quest_Data_Normal(int32_t Quest_numb_, int32_t q_lv_) const;
  bool Quest_Bool_Normal(int32_t Quest_numb) const;
  int32_t Quest_Get_Gem_Normal(int32_t Quest_numb) const;
  std::string Quest_Text_Normal(int32_t Quest_numb) const;
  int32_t Quest_Normal_Max_Level(int32_t quest_index_) const;
  // Daily quests 1 to 9.
  QuestRecord Quest_Data_Daily(int32_t Quest_numb_) const;
  bool Quest_Bool_Daily(int32_t Quest_numb) const;
  int32_t Quest_Get_Gem_Daily(int32_t Quest_numb) const;
  std::string Quest_Text_Daily(int32_t Quest_numb) const;
  // Gift quests 1 to 5: {goal, current, kind code, index, count, 0...}.
  GiftRecord Quest_Data_Gift(int32_t Quest_numb) const;
  bool Quest_Bool_Gift(int32_t Quest_numb) const;
  // The reward of a hero-level milestone.
  RewardCell Get_Quest_Level_Item(int32_t get_lv_) const;
  // The gold mine.
  int32_t Get_Mine_Min_Time() const;
  int32_t Get_Mine_Max_Gold() const;
  int32_t Default_Mine_Max() const;
  float Default_Mine_Ab() const;
  float Get_Mine_Ability_up() const;
  float Get_Mine_Max_up() const;
  int32_t Get_Gold_With_Time_Mine(double time_diff_) const;
  // Stat points and stones.
  int32_t Get_Total_Sp_This() const;
  int32_t Get_Total_Firestone_This() const;
  int32_t Get_Total_Icestone_This() const;
  int32_t Now_Player_Total_Icestone() const;
  // Clears the ice-stone abilities and hands back the earned stones (no save; the caller saves).
  void Reset_Icestone_Upgrade();
  // Badges and inventory counts.
  bool Check_Bool_Not_Best_Tb() const;
  bool Check_Bool_Not_Best_Advanturer() const;
  bool Check_Bool_Can_Buy_Avator(int32_t index_) const;
  int32_t Get_Numb_Weapon_Numb(int32_t rare_, bool with_equiped_, bool without_locked_) const;
  int32_t Get_Numb_Shield_Numb(int32_t rare_, bool with_equiped_, bool without_locked_) const;
  int32_t Get_Minium_Locked_Eq_Rare() const;

 private:
  // ==== Private helpers, by topic (same order as above) ====
  // Hero stat totals and combat power
  int32_t CollectionSum(int32_t k) const;
  float WeaponChanceTotal(int32_t weapon_value, float base, int32_t slot, int32_t skin_cl, int32_t passive) const;
  float GainTotal(int32_t skin_cl, int32_t slot, int32_t passive) const;
  // Hero, skill and ability formulas
  int32_t HeroStat(int32_t slot, int32_t points_index) const;
  int32_t TicketPackBonus() const;

  // -- Upgrades: one upgrade roll against a chance, fresh at the safe level, pooled above.
  static bool RollUpgrade(int32_t now_plus, int32_t safe_plus, int32_t chance);
  static OrbMaterial OrbsMaterial(int32_t index_orbs, int32_t r);
  // -- Collections: the ability line every text operation builds.
  std::string CollectionLine(int32_t ab_numb_, const std::string& value_text) const;
  // -- Quests, mine, stones and best items: the save repairs' calls into the stone rules.
  void FillStoneHooks();

  engine::InstanceClaim<DataBaseScript> claim_{instance, this, "DataBaseScript"};
  HookLeases hooks_;
};
