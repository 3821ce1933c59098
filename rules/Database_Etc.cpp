/*
 * Turns flags, types, chances and amounts into sprite names, colours and marked-up text. The
 * drop-chance code works in two steps: a percentage becomes a band from 1 to 6, and the band picks
 * the wording and the colour, so both change at the same limits. The counters choose a colour tag
 * by comparing the raw amounts and then let DataBaseScript format the numbers. Nothing here keeps
 * state between calls, but the counters need the DataBaseScript service to be present.
 */
#include "rules/Database_Etc.h"

#include "core/SceneService.h"
#include "engine/SceneObject.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesText.h"
#include "rules/Vocabulary.h"

Database_Etc* Database_Etc::instance = nullptr;

namespace {

using V = Vocabulary;

std::string Amount(double value) { return RequiredService<DataBaseScript>().Get_String_Number_Gold(value); }

// The "[-]" ends the colour tag, so only the first amount is tinted and the slash and the needed
// amount keep the label's own colour.
std::string Counter(const char* colour, double now, double need) {
  return colour + Amount(now) + "[-] / " + Amount(need);
}

}  // namespace

std::string Database_Etc::Get_String_Sprite_Btn_ONOFF_Green(bool bool_on) const {
  return bool_on ? "Btn_Green_On" : "Btn_Gray_Off";
}

std::string Database_Etc::Get_Sprite_Name_CheckMark(bool bool_on) const {
  return bool_on ? "checkmark_on" : "checkmark_off";
}

float Database_Etc::Get_Alpha_Deactive() const { return 0.5f; }

std::string Database_Etc::Get_Sprite_Skill_Icon_Type(int32_t type) const {
  switch (type) {
    case 0:
      return "Icon_Skill_Attack";
    case 1:
      return "Icon_Skill_Buff";
    case 2:
      return "Icon_Skill_Heal";
    default:
      return "";
  }
}

Color Database_Etc::Get_Color_Skill_Icon_Type(int32_t type) const {
  switch (type) {
    case 0:
      return Color::Rgb255(199, 119, 0);  // the orange of DataBaseScript::Get_Color_Orange
    case 1:
      return V::Cyan;
    case 2:
      return V::Green;
    default:
      return V::White;
  }
}

// ---- Drop chances ----

int32_t Database_Etc::Get_Drop_Text_Type(float p) const {
  // The tests run from the rarest band upwards and each limit belongs to the rarer band: 5 gives
  // band 4, while 5.1 falls through to band 3. Reordering them would let a wide band swallow the
  // narrow ones.
  if (p <= 0.1f) return 6;
  if (p <= 1) return 5;
  if (p <= 5) return 4;
  if (p <= 15) return 3;
  if (p <= 50) return 2;
  return 1;
}

std::string Database_Etc::Get_String_Drop_Persent_Text(float drop_persent) const {
  // Bands 1 to 6 have the texts 1289 to 1294.
  return RulesText::UiOrEmpty(1288 + Get_Drop_Text_Type(drop_persent));
}

Color Database_Etc::Get_Color_Drop_Persent_Text(float drop_persent) const {
  switch (Get_Drop_Text_Type(drop_persent)) {
    case 6:
      return V::Red;
    case 5:
      return Color{1, 140 / 255.0f, 140 / 255.0f};
    case 4:
      return Color{1, 65 / 255.0f, 65 / 255.0f};
    case 3:
      return V::White;
    case 2:
      return Color{160 / 255.0f, 1, 160 / 255.0f};
    default:
      return Color{100 / 255.0f, 1, 88 / 255.0f};
  }
}

// Gives the width of each band, not its upper limit: band 4 covers 1 to 5 and returns 4, band 3
// covers 5 to 15 and returns 10. The six widths add up to 100, so a change to the limits in
// Get_Drop_Text_Type has to be repeated here.
float Database_Etc::Get_Persent_Drop_Text_Type(int32_t type) const {
  switch (type) {
    case 6:
      return 0.1f;
    case 5:
      return 0.9f;
    case 4:
      return 4;
    case 3:
      return 10;
    case 2:
      return 35;
    case 1:
      return 50;
    default:
      return 0;
  }
}

// ---- Have / need counters (the comparisons use the amounts, not their texts) ----

std::string Database_Etc::Get_String_Craft_Numbers(int32_t now_numb, int32_t need_numb) const {
  return Counter(now_numb < need_numb ? "[FF0000]" : "[99FF66]", now_numb, need_numb);
}

std::string Database_Etc::Get_String_Txt_Now_Need_Full_Green(double now_have, double need) const {
  return Counter(now_have >= need ? "[99ff00]" : "[FF0000]", now_have, need);
}

std::string Database_Etc::Get_String_Txt_Now_Need_Full_Craft(double now_have, double need) const {
  return Get_String_Txt_Now_Need_Full_Green(now_have, need);
}

std::string Database_Etc::Get_String_Txt_Now_Need_Full_Quest(double now_have, double need) const {
  return Counter(now_have >= need ? "[99ff00]" : "[00DDFF]", now_have, need);
}

std::string Database_Etc::Get_String_Txt_Now_Need_Full_Green_White(double now_have, double need) const {
  // Only a met need is coloured; a shortfall carries no tag at all and shows in the label's own
  // colour.
  if (now_have >= need) return Counter("[99ff00]", now_have, need);
  return Amount(now_have) + " / " + Amount(need);
}

std::string Database_Etc::Get_String_Txt_Now_Need_Full_Potion(double now_have, double need) const {
  // The test for less than 1 comes first, so an amount of 0 is red even when the need is 0; 3 of 5
  // is blue and 5 of 5 green.
  const char* colour = now_have < 1 ? "[FF0000]" : now_have >= need ? "[99ff00]" : "[00DDFF]";
  return Counter(colour, now_have, need);
}

std::string Database_Etc::Get_String_Txt_Now_Need_Full_Material_Craft(double now_have, double need,
                                                                      bool bool_jump) const {
  // Red for none at all, even when nothing is needed.
  const char* colour = now_have == 0 ? "[FF0000]" : now_have >= need ? "[99ff00]" : "[00DDFF]";
  // With bool_jump the text has the same spacing as Counter, "3[-] / 5"; without it the slash
  // stands tight, "3[-]/5".
  std::string gap = bool_jump ? " " : "";
  return colour + Amount(now_have) + "[-]" + gap + "/" + gap + Amount(need);
}

SW_SCENE_SERVICE(Database_Etc);
