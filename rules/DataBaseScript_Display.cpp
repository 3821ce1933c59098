// Display helpers of the rule book: looks of rarities, items and materials, ability labels,
// names, fixed colours, numbers, times and percents.

#include "rules/DataBaseScript.h"

#include <cmath>

#include "core/ServiceLookup.h"
#include "core/tables/TableOf.h"
#include "core/text/DisplayNumber.h"
#include "core/text/NumberFormat.h"
#include "data/RefSkill.h"
#include "engine/Numbers.h"
#include "engine/Settings.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/RulesTables.h"
#include "rules/RulesText.h"
#include "rules/Vocabulary.h"

namespace {

using V = Vocabulary;

// Pads to two digits but does not shorten: 5 becomes "05" and 120 stays "120". A negative number
// would come out as "0-5", so the time methods return early for zero and below.
std::string TwoDigits(int32_t n) { return (n < 10 ? "0" : "") + engine::IntToText(n); }

struct Clock {
  int32_t h, m, s;
  std::string hour;  // the hour part: a leading "0" below ten hours, else as it is
};

// Splits seconds into clock parts: 3725 becomes 1, 2 and 5 with the hour text "01". The padding
// test uses the raw seconds, 36000 being ten hours, so 37230 gives "10".
Clock Split(int32_t t) {
  Clock c{t / 3600, (t % 3600) / 60, t % 60, {}};
  c.hour = (t < 36000 ? "0" : "") + engine::IntToText(c.h);
  return c;
}

int32_t AdventurerBase(int32_t grade) {
  // Grades repeat in rounds of eleven: 12 folds to 1, 22 to 11 and 23 to 1 again. A remainder of 0
  // is the last grade of a round, hence the 11. Values below 1 pass through unchanged and reach
  // the callers' fallback.
  if (grade < 12) return grade;
  int32_t b = grade % 11;
  return b == 0 ? 11 : b;
}

}  // namespace

// ---- Rarity looks ----

Color DataBaseScript::Get_Color_By_Star(int32_t rare) const { return V::RareColor(rare); }

Color DataBaseScript::Get_Color_Star(int32_t star_numb) const { return V::RareColor(star_numb); }

std::string DataBaseScript::Get_String_Rare_Name(int32_t rare) const {
  int32_t id = V::RareNameText(rare);
  // Text id 0 marks a rarity without a name, and it gives an empty string instead of a text
  // lookup.
  return id ? RulesText::Ui(id) : std::string();
}

std::string DataBaseScript::Get_String_Sprite_Bg_By_Rare(int32_t rare) const {
  // The rarity is put into the name without a range check, so a sprite has to exist for each
  // rarity passed in. The star sprite below is named the same way.
  return "Flame_bg_" + engine::IntToText(rare);
}

std::string DataBaseScript::Get_String_Sprite_Star_Name_By_Rare(int32_t rare) const {
  return "star_full_" + engine::IntToText(rare);
}

std::string DataBaseScript::Get_String_Star_Send(int32_t rare) const {
  // Rarities 3 to 5 have names of their own; all others share the plain one.
  switch (rare) {
    case 3:
      return "SetStar_Rare";
    case 4:
      return "SetStar_Unique";
    case 5:
      return "SetStar_Legend";
    default:
      return "SetStar";
  }
}

int32_t DataBaseScript::Get_Gem_Book_by_Rare(int32_t rare) const { return V::RareBookGems(rare); }

// ---- Item-type and material looks ----

std::string DataBaseScript::Get_Item_Sprite_Name(int32_t item_type, int32_t item_etc_index) const {
  switch (item_type) {
    case V::ItemMaterial:
      // Index 0 under the material type is not a numbered material: it has its own icon here and
      // its own colour in Get_Color_Items. Other indices become "m" plus the number, so 12 gives
      // "m12".
      return item_etc_index == 0 ? "Icon_Sp" : Get_Sprite_Name_Material(item_etc_index);
    case V::ItemGold:
      return "Icon_Gold";
    case V::ItemGem:
      return "Icon_Gem";
    case V::ItemRuby:
      return "Icon_Ruby";
    case V::ItemBossCoin:
      return "Icon_Bosscoin";
    case V::ItemBox:
      return "box_" + engine::IntToText(item_etc_index);
    case V::ItemWeaponPiece:
    case V::ItemShieldPiece:
    case V::ItemAvatarPiece:
      // The three kinds of pieces share one icon. Get_Color_Items tells them apart by the colour
      // of the item they belong to.
      return "Icon_Piece";
    case V::ItemMagicStone:
      return "Icon_Magicstone";
    default:
      return "";
  }
}

std::string DataBaseScript::Get_Sprite_Name_Material(int32_t material_index) const {
  return "m" + engine::IntToText(material_index);
}

Color DataBaseScript::Get_Color_Items(int32_t item_type, int32_t item_etc_index) const {
  switch (item_type) {
    case V::ItemMaterial:
      return item_etc_index != 0 ? Get_Color_Material(item_etc_index) : V::Magenta;
    case V::ItemBossCoin:
    case V::ItemMagicStone:
      return V::Magenta;
    case V::ItemGold:
      return V::Yellow;
    case V::ItemGem:
    case V::ItemBox:
      return V::Cyan;
    case V::ItemRuby:
      return V::Red;
    case V::ItemWeaponPiece:
      // For pieces, item_etc_index is the index of the weapon, shield or avatar, and the equipment
      // manager supplies its colour. The item type passed in has to match that index.
      return RequiredService<DB_Equipment_Manager>().Get_Color_Equipment(V::Weapon, item_etc_index);
    case V::ItemShieldPiece:
      return RequiredService<DB_Equipment_Manager>().Get_Color_Equipment(V::Shield, item_etc_index);
    case V::ItemAvatarPiece:
      return RequiredService<DB_Equipment_Manager>().Get_Color_Equipment(V::Avatar, item_etc_index);
    default:
      return V::White;
  }
}

Color DataBaseScript::Get_Color_Material(int32_t i) const {
  // Materials 1 to 45 use the plain named colours (cyan, not the rarity-3 blue, for the third step).
  static constexpr Color kSteps[] = {V::White, V::Green, V::Cyan, V::Red, V::Magenta};
  if ((i >= 1 && i <= 6) || (i >= 21 && i <= 26)) return V::White;
  // The offset makes 7 to 10 run through green, cyan, red and magenta, since white is already
  // covered by 1 to 6. The next line does the same for 27 to 30.
  if (i >= 7 && i <= 10) return kSteps[i - 6];
  if (i >= 27 && i <= 30) return kSteps[i - 26];
  // Groups of five repeat the steps: 11 is white and 15 magenta, then 16 is white again. The
  // second range fits the same formula because 31 - 11 is a multiple of five.
  if ((i >= 11 && i <= 20) || (i >= 31 && i <= 45)) return kSteps[(i - 11) % 5];
  // The same cycle of five, but on rarity colours 1 to 5: 66 gives 1, 70 gives 5 and 71 starts
  // again at 1.
  if (i >= 66 && i <= 80) return V::RareColor((i - 66) % 5 + 1);
  if ((i >= 47 && i <= 50) || i == 54 || i == 55 || i == 99) return V::RareColor(5);
  if (i == 46 || (i >= 81 && i <= 97)) return V::RareColor(6);
  if (i >= 51 && i <= 53) return V::RareColor(7);
  // Reached by indices in no range above, such as 0, 56 to 65 and 98.
  return V::Grey;
}

// ---- Adventurer grades ----

std::string DataBaseScript::Get_String_Advanturer_Grade(int32_t index) const {
  static constexpr int32_t kBaseText[] = {1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 424, 710, 709};
  int32_t b = AdventurerBase(index);
  // kBaseText is ordered by folded grade, so grade 1 is element 0. Grades below 1 fail the range
  // test and show text 41.
  std::string text = RulesText::Ui(b >= 1 && b <= 11 ? kBaseText[b - 1] : 41);
  // The second and third rounds reuse the base name and add a suffix: grade 25 folds to 3 and
  // shows text 1022 followed by text 116 in brackets. The bounds must match the rounds of eleven
  // in AdventurerBase.
  if (index >= 12 && index <= 22) return text + "(" + RulesText::Ui(99) + ")";
  if (index >= 23 && index <= 33) return text + "(" + RulesText::Ui(116) + ")";
  return text;
}

Color DataBaseScript::Get_Color_Advanturer_Grade(int32_t index) const {
  // The colour follows the folded grade and ignores the round, so grades 3, 14 and 25 look the
  // same.
  switch (AdventurerBase(index)) {
    case 1:
      return Color::Rgb255(217, 144, 127);
    case 2:
      return Color::Rgb255(115, 115, 115);
    case 3:
      return Color::Rgb255(140, 140, 148);
    case 4:
      return Color::Rgb255(217, 184, 140);
    case 5:
      return Color::Rgb255(154, 179, 196);
    case 6:
      return Color::Rgb255(103, 176, 135);
    case 7:
      return Color::Rgb255(206, 206, 206);
    case 8:
      return Color::Rgb255(121, 154, 181);
    case 9:
      return V::RareColor(5);
    case 10:
      return V::RareColor(6);
    case 11:
      return V::RareColor(7);
    default:
      return V::White;
  }
}

// ---- Abilities ----

TextTriple DataBaseScript::Get_String_Sp_Data(int32_t index_sp) const {
  // The check comes before the label and percent lookups, so a number that is no ability does not
  // reach them. The three parts are label, prefix and unit.
  if (!V::IsAbility(index_sp)) return {RulesText::Ui(1), "", ""};
  return {RulesText::Ui(V::AbilityEquipLabel(index_sp)), "+", V::AbilityIsPercent(index_sp) ? "%" : ""};
}

// ---- Other names ----

std::string DataBaseScript::Get_String_Wolrd_Name(int32_t world) const {
  switch (world) {
    case 0:
      return RulesText::Ui(995) + " - 1";
    case 1:  // the event dungeons' page: not a second world of chapters
      return RulesText::Ui(994);
    case 2:
      return RulesText::Ui(996);
    case 3:
      return RulesText::UiOrEmpty(536);
    default:
      return "World";
  }
}

Color DataBaseScript::Get_Color_Wolrd(int32_t world) const {
  if (world == 2) return V::Magenta;
  if (world == 3) return V::Green;
  return V::White;
}

std::string DataBaseScript::Get_String_Skill_Name(int32_t skill_index) const {
  // Index 0 means no skill and returns before the table is asked for that row.
  if (skill_index == 0) return "";
  return RulesText::Name(TableOf<RefSkill>(RulesTables::Get()).at(skill_index).S_NAME);
}

std::string DataBaseScript::Get_String_Potion_Ability_Name(int32_t index) const {
  // Potions 0 to 2 use three consecutive text ids, 827 to 829, which must stay in that order.
  // Other indices show text 1.
  return RulesText::Ui(index >= 0 && index <= 2 ? 827 + index : 1);
}

std::string DataBaseScript::Get_String_Attack_Speed_Name(float speed) const {
  // The tests run upwards and each limit includes its own value, so their order matters: a speed
  // of 0.15 fails the first test and gets text 733.
  if (speed <= 0.1f) return RulesText::Ui(734);
  if (speed <= 0.2f) return RulesText::Ui(733);
  if (speed <= 0.3f) return RulesText::Ui(732);
  if (speed <= 0.4f) return RulesText::Ui(731);
  return RulesText::Ui(730);
}

std::string DataBaseScript::Get_String_Text_Sec() const { return RulesText::Ui(250); }

// ---- Fixed colours and widget sprites ----

Color DataBaseScript::Get_Color_Gray() const { return Color::Rgb255(109, 109, 109); }
Color DataBaseScript::Get_Color_Gray_Dark() const { return Color::Rgb255(68, 68, 68); }
Color DataBaseScript::Get_Color_Gray_Text() const { return Color::Rgb255(193, 193, 193); }
Color DataBaseScript::Get_Color_Green() const { return Color::Rgb255(0, 219, 74); }
Color DataBaseScript::Get_Color_Green_Dark() const { return Color::Rgb255(32, 131, 0); }
Color DataBaseScript::Get_Color_Orange() const { return Color::Rgb255(199, 119, 0); }
Color DataBaseScript::Get_Color_Brown() const { return Color::Rgb255(181, 112, 82); }
Color DataBaseScript::Get_Color_Btn_On() const { return Color::Rgb255(255, 164, 0); }
Color DataBaseScript::Get_Color_Btn_Off() const { return Color::Rgb255(120, 77, 0); }

Color DataBaseScript::Get_Color_Elemental_By_Numb(int32_t numb) const {
  switch (numb) {
    case 1:
      return Color::Rgb255(255, 100, 0);
    case 2:
      return Color::Rgb255(0, 160, 255);
    case 3:
      return Color::Rgb255(0, 255, 12);
    case 4:
      return Color::Rgb255(201, 0, 170);
    case 5:
      return Color::Rgb255(255, 248, 0);
    default:
      return V::White;
  }
}

std::string DataBaseScript::Get_String_Sprite_Btn_ONOFF_Orange(bool bool_on) const {
  return bool_on ? "Btn_Orange_On" : "Btn_Gray_Off";
}

// ---- Numbers ----

// The grouping pattern shows nothing for amounts that round to 0; the screens want "0" there.
std::string DataBaseScript::Get_String_Number_Gold(double x) const { return DisplayNumber::Gold(x); }

// ---- Time texts ----

// Minutes and seconds; the hours before them when there are any, never dropped ("18:25" for a
// wait of 156 hours would tell the player a lie).
std::string DataBaseScript::SecondToTime(int32_t getsec) const {
  if (getsec <= 0) return "0:00";
  // From one hour on the version with hours takes over. Below that the hour part is 0 and can be
  // left out: 65 gives "01:05" and 3725 gives "01:02:05".
  if (getsec >= 3600) return SecondToTime_3(getsec);
  Clock c = Split(getsec);
  return TwoDigits(c.m) + ":" + TwoDigits(c.s);
}

std::string DataBaseScript::SecondToTime_2_Min_Sec(int32_t getsec) const { return SecondToTime(getsec); }

std::string DataBaseScript::SecondToTime_3(int32_t getsec) const {
  // Zero and negative times stop here, because their remainders would otherwise print minus signs
  // inside the clock.
  if (getsec <= 0) return "0:00";
  Clock c = Split(getsec);
  return c.hour + ":" + TwoDigits(c.m) + ":" + TwoDigits(c.s);
}

std::string DataBaseScript::SecondToTime_Min(int32_t getsec) const {
  if (getsec <= 0) return "00:00";
  Clock c = Split(getsec);
  // Seconds are dropped, not rounded: 3725 gives "01:02M" and 59 gives "00:00M". The early return
  // for zero carries no "M".
  return c.hour + ":" + TwoDigits(c.m) + "M";
}

std::string DataBaseScript::SecondToTime_Min_View(int32_t getsec) const { return SecondToTime_Min(getsec); }

// ---- Percent views ----

float DataBaseScript::Persent_10000_to_100(float getpersent) const { return getpersent * 0.01f; }

float DataBaseScript::View_Persent_Exp(float getfloat) const {
  // Scaling to ten-thousandths and truncating keeps two decimals of the percentage without
  // rounding up: 0.12345 becomes 1234 and then 12.34.
  return static_cast<float>(engine::TruncToInt(getfloat * 10000.0f)) * 0.01f;
}

std::string DataBaseScript::View_Persent_Exp_String(float getfloat) const {
  float v = getfloat * 100.0f;
  // Fractional percentages get two decimals, so 0.125 prints 12.5 with two places. Whole values go
  // to the general format, as do infinities and NaN, which the finite test keeps away from the
  // fixed one.
  if (std::isfinite(v) && v != std::trunc(v)) return NumberFormat::Fixed(v, 2);
  return NumberFormat::General(v);
}

std::string DataBaseScript::View_Persent_String(float now_value, float max_value) const {
  float fraction = now_value / max_value;
  // 0 / 0 has no share at all: show 0 rather than "NaN".
  if (std::isnan(fraction)) return "0";
  // The share is clamped after the NaN test, since comparisons with NaN are false and would let it
  // through. A positive value over a maximum of 0 is infinite and ends as a full share; 3 of 8
  // stays 0.375.
  if (fraction < 0) fraction = 0;
  if (fraction > 1) fraction = 1;
  return View_Persent_Exp_String(fraction);
}

// The fraction of a percent is cut off, so 0.257 gives 25.
int32_t DataBaseScript::Get_Persent_Float_To_Int(float value) const { return engine::TruncToInt(value * 100.0f); }

// ---- Effect quality ----

void DataBaseScript::Set_Quality_Setting(int32_t quality_numb) const {
  // Rows are quality levels 0 to 2; columns are slash, weather and interface glow, in the order of
  // the calls below. The middle level switches off weather alone.
  static constexpr int32_t kLevels[3][3] = {{0, 0, 0}, {1, 0, 1}, {1, 1, 1}};
  // An unknown quality leaves all three stored settings as they were, and the check keeps the row
  // index inside the table.
  if (quality_numb < 0 || quality_numb > 2) return;
  const int32_t* level = kLevels[quality_numb];
  engine::Settings::SetInt("Ef_Slash", level[0]);
  engine::Settings::SetInt("Ef_Weather", level[1]);
  engine::Settings::SetInt("Ef_UI_Glow", level[2]);
}
