/*
 * Holds the shipped values of the four configured rules classes once, as code, and hands them out
 * in two ways. AddTo runs the Set overloads on components being added to a scene object. Text runs
 * the same overloads on temporary objects and writes the result as JSON, which Config parses into
 * a RulesConfig. A number changed in a Set overload therefore reaches both the scene and the
 * configuration text.
 */
#include "content/rules/RulesContent.h"

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/Numbers.h"
#include "engine/SceneObject.h"
#include "rules/DB_Dungeon_Manager.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/Database_Etc.h"
#include "rules/Database_Sp.h"
#include "rules/Random_Manager.h"
#include "rules/Unlock_Lv_Manager.h"

namespace {

// The first entries of a scene array, as the scene data lists them; the rest stay 0.
template <std::size_t N>
void Fill(SceneArray<int32_t, N>& array, std::initializer_list<int32_t> values) {
  // Checked before the first write, so a list that is too long leaves the array as it was.
  if (values.size() > N) throw std::length_error(std::string(array.Name()) + ": more entries than the array holds");
  // One pass over the whole array, so every index is visibly inside it.
  const int32_t* given = values.begin();
  // Entries past the list are written as 0, not skipped, so earlier values don't survive a second
  // call.
  for (std::size_t k = 0; k < N; ++k) array[static_cast<std::ptrdiff_t>(k)] = k < values.size() ? given[k] : 0;
}

}  // namespace

// Item and stage counts follow the shipped tables (content/tables/ShippedTableCounts.h); the
// content tests hold the two together.
void RulesContent::Set(DataBaseScript& d) {
  d.MAX_HERO_LV = 100;
  d.SKILL_UPGRADE_MAX_LV = 30;
  d.MAX_CHAPTER = 6;
  d.MAX_MODE_0_MISSION = 60;
  d.MAX_MODE_1_DARKCASTLE = 20;
  d.MAX_MODE_2_BEAST = 20;
  d.MAX_MODE_4_NAZARIC = 100;
  d.MAX_MODE_5 = 100;
  d.MAX_MODE_6 = 10;
  d.MAX_MODE_7 = 10;
  d.MAX_MODE_8 = 8;
  d.MAX_MODE_9 = 10;
  d.MAX_MODE_9_TYPE = 3;
  d.MAX_MODE_10_BONG_GOLEM = 10;
  d.MAX_MODE_11_SUNKENCITY = 15;
  d.MAX_MAGICSHOP_INDEX = 20;
  d.MAX_SKINCL_INDEX = 8;
  d.MAX_MONCL_INDEX = 40;
  d.MAX_EQCL_INDEX = 21;
  d.MAX_EQCL2_INDEX = 21;
  d.MAX_MATCL_INDEX = 20;
  d.MAX_WP_CL_INDEX = 35;
  d.MAX_SD_CL_INDEX = 35;
  d.MAX_SKIN_PIECE_CL_INDEX = 28;
  d.MAX_P_SKILL_INDEX = 26;
  // The goal lists have twenty entries each and repeat 100, the value of MAX_HERO_LV, once they
  // reach it. GOAL_LV_4 gets there at index 9 and holds it to index 19; an entry left out would
  // become 0 instead.
  Fill(d.GOAL_LV_1, {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100});
  Fill(d.GOAL_LV_2, {10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100, 100});
  Fill(d.GOAL_LV_3, {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100});
  Fill(d.GOAL_LV_4, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100});
  Fill(d.GOAL_LV_5, {20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100, 100, 100, 100});
  Fill(d.GOAL_LV_6, {30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100, 100, 100, 100, 100, 100});
}

void RulesContent::Set(DB_Equipment_Manager& e) {
  // The position is the equipment kind, so the 0 at index 20 must stay: without it the last 21
  // would move from kind 21 to kind 20.
  Fill(e.MAX_EQ_INDEX, {113, 35, 35, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 300, 21, 40, 29, 21, 25, 33, 0, 21});
}

// A plain field without a line here keeps what its class gave it, whereas the array entries left
// out below become 0.
void RulesContent::Set(Unlock_Lv_Manager& u) {
  u.LV_Skill_On = 3;
  u.LV_Potion_On = 2;
  u.LV_Weapon_On = 7;
  u.LV_NEXT_BTN_On = 2;
  u.LV_AutoMove_On = 4;
  u.LV_Hero_BTN = 2;
  u.LV_Equipment_BTN = 1;
  u.LV_Skill_BTN = 5;
  u.LV_CRAFT_BTN = 6;
  u.LV_Shop_BTN = 8;
  u.LV_Mine_BTN = 9;
  u.LV_MODE_1_DARKTOWN = 10;
  u.LV_MODE_2_PET = 12;
  u.LV_MODE_3_CHEST = 14;
  u.LV_MODE_4_NAZARIC = 16;
  u.LV_MODE_5 = 18;
  u.LV_MODE_6 = 20;
  u.LV_MODE_7 = 22;
  u.LV_MODE_8 = 24;
  u.LV_Quest_BTN = 4;
  u.LV_Event_BTN = 10;
  u.LV_BTN_BREAK = 13;
  u.Tap_LV_Potion = 2;
  u.Tap_LV_Skin = 5;
  u.Tap_MagicShop = 15;
  Fill(u.UNLOCK_LV_SKILL, {1, 3, 8, 15, 25});
  Fill(u.UNLOCK_LV_ARTIFACT, {10, 20, 30, 40, 50});
}

void RulesContent::Set(Database_Sp& s) {
  // The two lists are matched by position, 31 entries each: index 3 pairs name 408 with text 527.
  // Insert or remove in both at the same place.
  Fill(s.Sp_Name_Int, {1,   406, 407, 408, 409, 410, 411, 412, 413, 414, 415, 416, 417, 418, 419, 420,
                       421, 422, 423, 424, 425, 426, 427, 428, 429, 430, 431, 432, 433, 434, 435});
  Fill(s.Sp_Infor_Int, {1,   161, 161, 527, 527, 528, 528, 301, 711, 718, 163, 109, 719, 715, 508, 717,
                        716, 16,  529, 530, 299, 870, 871, 872, 873, 344, 931, 932, 933, 934, 935});
}

namespace {

// One class's section of the configuration text: every field as a set object holds it, arrays
// up to their last entry the scene gave (never shorter than the class asks for). The object is
// made aside, never the scene's instance: its claim is put back as it was.
template <class T>
std::string Section(void (*set)(T&)) {
  // Vacates the claim while the temporary object exists, so that it doesn't meet the scene's
  // instance.
  T* const live = std::exchange(T::instance, nullptr);
  std::string out = "\"" + std::string(T::ConfigName()) + "\": {";
  {
    T values;
    set(values);
    bool first = true;
    for (const auto& field : T::ConfigFields()) {
      std::vector<int32_t> v = field.read(values);
      if (!first) out += ", ";
      first = false;
      out += "\"" + field.name + "\": ";
      if (!field.isArray) {
        out += engine::IntToText(v[0]);
        continue;
      }
      // Cuts only the zeros at the end: a 0 with a later non-zero entry stays, as at index 20 of
      // MAX_EQ_INDEX. The length test comes first, so an all-zero array with a minimum of 0 stops
      // before reading v[-1].
      std::size_t length = v.size();
      while (length > static_cast<std::size_t>(field.minLength) && v[length - 1] == 0) --length;
      out += "[";
      for (std::size_t i = 0; i < length; ++i) out += (i ? ", " : "") + engine::IntToText(v[i]);
      out += "]";
    }
  }
  // Comes after the inner block on purpose: the temporary object is destroyed by then, so its
  // destructor can't disturb the restored pointer.
  T::instance = live;
  return out + "}";
}

}  // namespace

std::string_view RulesContent::Text() {
  // Built on the first call and kept until the program ends, so the returned view stays valid. The
  // explicit class given to Section picks the matching Set overload.
  static const std::string text =
      "{" + Section<DataBaseScript>(&RulesContent::Set) + ", " + Section<DB_Equipment_Manager>(&RulesContent::Set) +
      ", " + Section<Unlock_Lv_Manager>(&RulesContent::Set) + ", " + Section<Database_Sp>(&RulesContent::Set) + "}";
  return text;
}

const RulesConfig& RulesContent::Config() {
  // If Parse throws, the static stays uninitialised and the next call parses again.
  static const RulesConfig config = RulesConfig::Parse(Text());
  return config;
}

void RulesContent::AddTo(engine::SceneObject& object) {
  // The lambda's parameter type selects the Set overload; the last three components below take no
  // values from here.
  object.AddComponent<DataBaseScript>([](DataBaseScript& d) { Set(d); });
  object.AddComponent<DB_Equipment_Manager>([](DB_Equipment_Manager& e) { Set(e); });
  object.AddComponent<Unlock_Lv_Manager>([](Unlock_Lv_Manager& u) { Set(u); });
  object.AddComponent<Database_Sp>([](Database_Sp& s) { Set(s); });
  object.AddComponent<DB_Dungeon_Manager>();
  object.AddComponent<Database_Etc>();
  object.AddComponent<Random_Manager>();
}
