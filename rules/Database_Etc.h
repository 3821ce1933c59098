#pragma once
// Small display helpers shared by the screens: button and check-mark sprites, skill type icons,
// drop-chance wording and the coloured "have / need" counters. Per-scene singleton.

#include <cstdint>
#include <string>
#include "engine/Component.h"
#include "engine/InstanceClaim.h"

#include "rules/Color.h"

class Database_Etc : public engine::Component {
 public:
  static Database_Etc* instance;

  std::string Get_String_Sprite_Btn_ONOFF_Green(bool bool_on) const;
  std::string Get_Sprite_Name_CheckMark(bool bool_on) const;
  float Get_Alpha_Deactive() const;
  std::string Get_Sprite_Skill_Icon_Type(int32_t type) const;
  Color Get_Color_Skill_Icon_Type(int32_t type) const;

  // Drop chances fall into six bands, 6 (0.1 % or less) up to 1 (above 50 %).
  int32_t Get_Drop_Text_Type(float drop_persent) const;
  std::string Get_String_Drop_Persent_Text(float drop_persent) const;
  Color Get_Color_Drop_Persent_Text(float drop_persent) const;
  float Get_Persent_Drop_Text_Type(int32_t type) const;

  // "now / need" counters with "now" coloured by how it compares.
  std::string Get_String_Craft_Numbers(int32_t now_numb, int32_t need_numb) const;
  std::string Get_String_Txt_Now_Need_Full_Green(double now_have, double need) const;
  std::string Get_String_Txt_Now_Need_Full_Craft(double now_have, double need) const;
  std::string Get_String_Txt_Now_Need_Full_Quest(double now_have, double need) const;
  std::string Get_String_Txt_Now_Need_Full_Green_White(double now_have, double need) const;
  std::string Get_String_Txt_Now_Need_Full_Potion(double now_have, double need) const;
  std::string Get_String_Txt_Now_Need_Full_Material_Craft(double now_have, double need, bool bool_jump) const;

 private:
  engine::InstanceClaim<Database_Etc> claim_{instance, this, "Database_Etc"};
};
