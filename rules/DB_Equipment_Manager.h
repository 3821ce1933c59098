#pragma once
// The switchboard between an equipment kind code (eq_type) and everything the game stores or
// shows about one item of that kind: its row summary, the save-record fields (equipped, owned,
// spare copies, plus level, book), its name, icon and colour, and the proficiency rules of
// skins, weapons and shields. Nothing is cached; only the setters write, and none of them saves.
// Per-scene singleton.

#include <cstdint>
#include <string>
#include <vector>
#include "engine/Component.h"
#include "engine/InstanceClaim.h"

#include "rules/Color.h"
#include "rules/RuleArrays.h"
#include "rules/RulesConfig.h"
#include "rules/SceneArray.h"

class DB_Equipment_Manager : public engine::Component {
 public:
  static DB_Equipment_Manager* instance;

  // Number of items of each kind (items 1 to that number exist); entries 0 to 21 are used.
  SceneArray<int32_t, 50> MAX_EQ_INDEX{"MAX_EQ_INDEX"};

  // ---- Summary and look ----
  EqSummary Get_Eq_Csv_Data(int32_t eq_type, int32_t eq_index) const;
  // Index 0 ("none") and below read the row of item 1.
  int32_t Get_Rare_Equipments(int32_t eq_type, int32_t eq_index) const;
  int32_t Get_Name_Int_Equipment(int32_t eq_type, int32_t eq_index) const;
  std::string Get_Sprite_Name_Equipment(int32_t type, int32_t index) const;
  std::string Get_Sprite_Name_Skin(int32_t index) const;
  std::string Get_String_Name_Equipment(int32_t eq_type, int32_t eq_index, bool bool_with_no) const;
  std::string Get_String_Name_Skin(int32_t index, bool bool_with_no) const;
  Color Get_Color_Equipment(int32_t eq_type, int32_t eq_index) const;

  // ---- Save-record switchboard: each returns the value before any change ----
  int32_t Get_Eq_Equiped_and_toEquip(int32_t eq_type, bool bool_to_equip, int32_t equip_index, int32_t slot);
  int32_t Get_Eq_Plus_and_toPlus(int32_t eq_type, int32_t eq_index, bool bool_with_plus, int32_t plus);
  int32_t Get_Eq_Have_and_toPlus(int32_t eq_type, int32_t eq_index, bool bool_with_plus, int32_t plus);
  bool Get_Equipment_Bool(int32_t type, int32_t index, bool bool_to_unlock);
  bool Get_Equipment_Booked(int32_t type, int32_t index) const;
  void Tofill_Equipment_Booked(int32_t type, int32_t index);
  bool Check_Equiped_Slot(int32_t eq_type, int32_t eq_index);
  // Gives one copy: 1 when the item is new (now owned), 0 when it became a spare copy.
  int32_t Get_Equipment_Get(int32_t eq_type, int32_t eq_index);

  // ---- Counts and the item book ----
  int32_t Get_Eq_Book_Number(int32_t eq_type) const;
  int32_t Get_Eq_Unlocked_Number(int32_t eq_type) const;
  int32_t Get_Now_Equiped_Number(int32_t type) const;
  int32_t toGet_Book_Gem_by_Eq_type(int32_t eq_type, bool bool_to_booked);

  // ---- Proficiency (kinds 0 skin, 1 weapon, 2 shield) ----
  int32_t Get_Max_Lv_WpSd_Pro(int32_t eq_type, int32_t index) const;
  int32_t Get_Data_WpSd_Pro_Plus_By_Lv(int32_t default_sp, int32_t plus_lv) const;
  int32_t Get_Data_Need_Material_WpSd_Pro_upgrade(int32_t default_data, int32_t lv) const;
  int32_t Get_Data_Need_Exp_WpSd_Pro_upgrade(int32_t default_data, int32_t lv) const;
  ProRow Get_Pro_Csv_Data(int32_t eq_type, int32_t pro_index) const;
  ProProgress Get_Now_Pro_Data(int32_t eq_type, int32_t pro_index) const;
  void toLvup_Pro(int32_t eq_type, int32_t pro_index);
  void toGet_Exp_Pro(int32_t eq_type, int32_t pro_index, float get_exp);
  AbilityVector Get_Data_Eq_Pro_Data_All(int32_t eq_type) const;
  bool Check_Red_On_Eq_Pro(int32_t eq_type, int32_t star) const;

  static const char* ConfigName() { return "DB_Equipment_Manager"; }
  static const std::vector<ConfigField<DB_Equipment_Manager>>& ConfigFields();
  // Largest item count each kind's save-record arrays can hold (index 0 is "none").
  static int32_t RecordCapacity(int32_t eq_type);

 private:
  engine::InstanceClaim<DB_Equipment_Manager> claim_{instance, this, "DB_Equipment_Manager"};
};
