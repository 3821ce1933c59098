// Collections and books: completed (and levelled) entries of the collection screens
// become ability vectors that the stat totals read, plus the costs, red-dot counts and
// texts of those screens. Everything is recomputed from the record and the tables on
// every call; completing and levelling entries is the screens' business.

#include "rules/DataBaseScript.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ServiceLookup.h"
#include "core/save/GameData.h"
#include "core/tables/TableOf.h"
#include "data/CountCollectionRow.h"
#include "data/EquipmentCollectionRow.h"
#include "data/RefMatCollect.h"
#include "data/RefSkill_Passive.h"
#include "data/RefSkinCollect.h"
#include "engine/Numbers.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/Database_Sp.h"
#include "rules/RulesArithmetic.h"
#include "rules/RulesRecord.h"
#include "rules/RulesTables.h"

namespace {

// The shared bounds for every vector in these collections: AddToSlot accepts slots 1 to 24, so
// slot 0 exists in the numbering but is never written through it.
constexpr int32_t kSlots = 25;  // sp_index 0..24; abilities 25 and 26 have no slot

using rules_arithmetic::Wrap;

// Adds a bonus to its ability slot. A row naming another ability is refused when the
// tables load; one that slips through is an error here, never a write past the vector.
void AddToSlot(AbilityVector& vec, int32_t slot, int64_t bonus, const std::string& table, int32_t key) {
  // Slot 0 is refused too, so a row with no ability set raises the error instead of quietly adding
  // to an unused place. The exception leaves the vector function that was running, so no partly
  // filled vector reaches the caller; the message carries the table name and row key needed to
  // find the bad row.
  if (slot < 1 || slot >= kSlots)
    throw std::out_of_range(table + " row " + engine::IntToText(key) + ": ability " + engine::IntToText(slot) +
                            " has no collection slot");
  // Bonuses accumulate: two completed rows naming the same ability both count, and the sum goes
  // through Wrap before it is stored.
  vec[static_cast<size_t>(slot)] = Wrap(vec[static_cast<size_t>(slot)] + bonus);
}

// Monster, weapon soul, shield soul, skin piece and material entries: value plus value
// per level, once completed.
template <typename Dict, typename Flags, typename Levels>
AbilityVector LevelledVector(const Dict& dict, int32_t count, const Flags& done, const Levels& levels) {
  // Starts from zeros, so abilities that no completed entry names read as 0.
  AbilityVector vec{};
  for (int32_t key = 1; key <= count; ++key) {
    // The flag decides alone. A level stored for an entry that is not completed adds nothing, and
    // that entry's row is not looked up at all.
    if (!done[key]) continue;
    const auto& row = dict.at(key);
    // Held in 64 bits so that the multiplication by the level below cannot overflow a 32-bit int
    // before AddToSlot wraps the sum.
    int64_t v = row.S_SCO_SP_VALUE;
    // Level 0 gives the plain value. A value of 5 at level 3 gives 5 + 5 * 3 = 20. ByLevel returns
    // just the second part of this sum, so the two formulas must change together or the screens
    // will disagree with the stat totals.
    AddToSlot(vec, row.S_SCO_SP_INDEX, v + v * levels[key], dict.Name(), key);
  }
  return vec;
}

// Equipment entries: the plain value once completed.
template <typename Dict, typename Flags>
AbilityVector FlatVector(const Dict& dict, int32_t count, const Flags& done) {
  AbilityVector vec{};
  for (int32_t key = 1; key <= count; ++key) {
    if (!done[key]) continue;
    const auto& row = dict.at(key);
    // No level takes part here, which is why the equipment text functions further down have no
    // plus value either.
    AddToSlot(vec, row.S_SCO_SP_INDEX, row.S_SCO_SP_VALUE, dict.Name(), key);
  }
  return vec;
}

template <typename Flags>
int32_t CountSet(const Flags& done, int32_t count) {
  // Keys start at 1, so a flag stored at index 0 is not counted.
  int32_t n = 0;
  for (int32_t key = 1; key <= count; ++key)
    if (done[key]) ++n;
  return n;
}

// Entries of the count kinds not yet completed whose one holding meets its need.
template <typename Dict, typename Flags, typename Rarity, typename Holding>
int32_t ReadyCount(const Dict& dict, int32_t count, const Flags& done, int32_t star_, Rarity rarity, Holding holding) {
  int32_t n = 0;
  for (int32_t key = 1; key <= count; ++key) {
    if (done[key]) continue;
    const auto& row = dict.at(key);
    // Rarity is tested first, so holdings are read just for rows of the requested rarity. Meeting
    // the need exactly is enough: a need of 10 with 10 held counts, with 9 it does not.
    if (rarity(row) == star_ && holding(row.S_SCO_MON_INDEX) >= row.S_SCO_MON_NUM) ++n;
  }
  return n;
}

// Equipment entries not yet completed whose four holdings all meet their needs.
template <typename Dict, typename Flags, typename H1, typename H2, typename H3, typename H4>
int32_t ReadyEqCount(const Dict& dict, int32_t count, const Flags& done, int32_t star_, const H1& h1, const H2& h2,
                     const H3& h3, const H4& h4) {
  // Each holding array is paired with one equipment column of the row: h1 with EQ1, up to h4 with
  // EQ4. The caller's argument order is therefore part of the rule; swapping two arrays would
  // still compile and count the wrong items.
  int32_t n = 0;
  for (int32_t key = 1; key <= count; ++key) {
    if (done[key]) continue;
    const auto& row = dict.at(key);
    if (row.S_SCO_RARE != star_) continue;
    // All four columns are tested, with no special case for index 0: such a column reads element 0
    // of its array and passes if that is at least the need, as with 0 held and 0 needed.
    if (h1[row.S_SCO_EQ1_INDEX] >= row.S_SCO_EQ1_NUM && h2[row.S_SCO_EQ2_INDEX] >= row.S_SCO_EQ2_NUM &&
        h3[row.S_SCO_EQ3_INDEX] >= row.S_SCO_EQ3_NUM && h4[row.S_SCO_EQ4_INDEX] >= row.S_SCO_EQ4_NUM)
      ++n;
  }
  return n;
}

}  // namespace

// ---- Ability vectors

AbilityVector DataBaseScript::Get_Data_Mon_Collection_Data_All() const {
  auto& rec = RulesRecord::Get();
  return LevelledVector(TableOf<RefMonCollect>(RulesTables::Get()), MAX_MONCL_INDEX, rec.MONSTER_COLLECTION,
                        rec.MONSTER_COLLECTION_LV);
}

// Uses the WP_Break flags with their matching levels. WP_COLLECTION looks similar but holds the
// flags of the second equipment collection, so the two must not be exchanged.
AbilityVector DataBaseScript::Get_Data_Wp_Collection_Data_All() const {
  auto& rec = RulesRecord::Get();
  return LevelledVector(TableOf<RefWpCollect>(RulesTables::Get()), MAX_WP_CL_INDEX, rec.WP_Break_COLLECTION,
                        rec.WP_Break_COLLECTION_LV);
}

AbilityVector DataBaseScript::Get_Data_Sd_Collection_Data_All() const {
  auto& rec = RulesRecord::Get();
  return LevelledVector(TableOf<RefSdCollect>(RulesTables::Get()), MAX_SD_CL_INDEX, rec.SD_Break_COLLECTION,
                        rec.SD_Break_COLLECTION_LV);
}

AbilityVector DataBaseScript::Get_Data_Skin_P_Collection_Data_All() const {
  auto& rec = RulesRecord::Get();
  return LevelledVector(TableOf<RefSkinPCollect>(RulesTables::Get()), MAX_SKIN_PIECE_CL_INDEX,
                        rec.Skin_Piece_COLLECTION, rec.Skin_Piece_COLLECTION_LV);
}

AbilityVector DataBaseScript::Get_Data_Mat_Collection_Data_All() const {
  auto& rec = RulesRecord::Get();
  return LevelledVector(TableOf<RefMatCollect>(RulesTables::Get()), MAX_MATCL_INDEX, rec.MATERIAL_COLLECTION,
                        rec.MATERIAL_COLLECTION_LV);
}

AbilityVector DataBaseScript::Get_Data_Eq_Collection_Data_All() const {
  return FlatVector(TableOf<RefEqCollect>(RulesTables::Get()), MAX_EQCL_INDEX, RulesRecord::Get().EQ_COLLECTION);
}

AbilityVector DataBaseScript::Get_Data_Eq2_Collection_Data_All() const {
  // The second equipment collection keeps its flags in WP_COLLECTION.
  return FlatVector(TableOf<RefEq2Collect>(RulesTables::Get()), MAX_EQCL2_INDEX, RulesRecord::Get().WP_COLLECTION);
}

// Skin sets have no completed flag in use here: completion is worked out from the owned skins on
// each call. The bonus therefore follows ownership directly, with no completing step in between.
AbilityVector DataBaseScript::Get_Data_Skin_Collection_Data_All() const {
  AbilityVector vec{};
  const auto& dict = TableOf<RefSkinCollect>(RulesTables::Get());
  for (int32_t key = 1; key <= MAX_SKINCL_INDEX; ++key) {
    // The check looks up the row itself, so every key from 1 to MAX_SKINCL_INDEX is looked up, not
    // just the completed ones as in FlatVector.
    if (!Check_Skin_Collection_Have(key)) continue;
    const auto& row = dict.at(key);
    AddToSlot(vec, row.S_SCO_SP_INDEX, row.S_SCO_SP_VALUE, dict.Name(), key);
  }
  return vec;
}

AbilityVector DataBaseScript::Get_Data_Passive_Data_Data_All() const {
  AbilityVector vec{};
  auto& rec = RulesRecord::Get();
  const auto& dict = TableOf<RefSkill_Passive>(RulesTables::Get());
  for (int32_t key = 1; key <= MAX_P_SKILL_INDEX; ++key) {
    // Passives not yet bought add nothing, whatever level is stored for them.
    if (!rec.Skill_Passive[key]) continue;
    const auto& row = dict.at(key);
    int32_t v = row.SP_VALUE;
    // The level works differently from LevelledVector, where it multiplies the whole value. With a
    // value of 25 at level 3, ability 5 gets 25 * 3 = 75, a tenth is 7.5, cut to 7, so 32 in
    // total; another ability gets 25 + 3 = 28. The cut is made on the finished product, so single
    // levels may appear to add unequal steps.
    int32_t lv = rec.Skill_Lv_Passive[key];
    // HP grows by a tenth of the value per level, worked in single precision; the
    // other abilities by one point per level.
    int64_t bonus = row.SP_INDEX == 5
                        ? int64_t{v} + engine::TruncToInt(static_cast<float>(Wrap(int64_t{v} * lv)) * 0.1f)
                        : int64_t{v} + lv;
    AddToSlot(vec, row.SP_INDEX, bonus, dict.Name(), key);
  }
  return vec;
}

// ---- Completed entries

bool DataBaseScript::Check_Mon_Collection_Have(int32_t numb_) const {
  // Reads the flag at the given index without a range check here, as do the other flag checks
  // below, so callers must pass a valid entry number.
  return RulesRecord::Get().MONSTER_COLLECTION[numb_];
}
bool DataBaseScript::Check_Wp_Collection_Have(int32_t numb_) const {
  return RulesRecord::Get().WP_Break_COLLECTION[numb_];
}
bool DataBaseScript::Check_Sd_Collection_Have(int32_t numb_) const {
  return RulesRecord::Get().SD_Break_COLLECTION[numb_];
}
bool DataBaseScript::Check_Skin_Piece_Collection_Have(int32_t numb_) const {
  return RulesRecord::Get().Skin_Piece_COLLECTION[numb_];
}
bool DataBaseScript::Check_Mat_Collection_Have(int32_t numb_) const {
  return RulesRecord::Get().MATERIAL_COLLECTION[numb_];
}
bool DataBaseScript::Check_Eq_Collection_Have(int32_t numb_) const { return RulesRecord::Get().EQ_COLLECTION[numb_]; }
bool DataBaseScript::Check_Eq2_Collection_Have(int32_t numb_) const { return RulesRecord::Get().WP_COLLECTION[numb_]; }

// Unlike its neighbours this reads the table and the owned skins, not a completed flag. A row
// whose six slots are all 0 counts as complete, because nothing in it can fail.
bool DataBaseScript::Check_Skin_Collection_Have(int32_t numb_) const {
  // A set is complete when every skin it names is owned; an empty slot (0) names none.
  const auto& row = TableOf<RefSkinCollect>(RulesTables::Get()).at(numb_);
  const auto& owned = RulesRecord::Get().Skin_Bool;
  // The first missing skin ends the search. The same skin named twice is simply tested twice and
  // does not require two copies.
  for (int32_t skin : {row.S_SCO_S1, row.S_SCO_S2, row.S_SCO_S3, row.S_SCO_S4, row.S_SCO_S5, row.S_SCO_S6})
    if (skin != 0 && !owned[skin]) return false;
  return true;
}

int32_t DataBaseScript::Check_Mon_Collection_Now_On() const {
  return CountSet(RulesRecord::Get().MONSTER_COLLECTION, MAX_MONCL_INDEX);
}
int32_t DataBaseScript::Check_Mat_Collection_Now_On() const {
  return CountSet(RulesRecord::Get().MATERIAL_COLLECTION, MAX_MATCL_INDEX);
}
int32_t DataBaseScript::Check_Eq_Collection_Now_On() const {
  return CountSet(RulesRecord::Get().EQ_COLLECTION, MAX_EQCL_INDEX);
}
int32_t DataBaseScript::Check_Eq2_Collection_Now_On() const {
  return CountSet(RulesRecord::Get().WP_COLLECTION, MAX_EQCL2_INDEX);
}
int32_t DataBaseScript::Check_Skin_Collection_Now_On() const {
  int32_t n = 0;
  for (int32_t key = 1; key <= MAX_SKINCL_INDEX; ++key)
    if (Check_Skin_Collection_Have(key)) ++n;
  return n;
}

// ---- One slot of a vector (the families of CollectionSlots.h)

#define DBS_DEFINE_SLOT_GETTER(P, V, S, N) \
  int32_t DataBaseScript::P##S() const { return V().at(N); }
// Each getter made from the list is named P followed by S, builds the whole vector through V() and
// returns slot N of it. Code that needs several abilities of one collection does less work by
// taking the vector once and reading the slots itself.
DBS_COLLECTION_GETTERS(DBS_DEFINE_SLOT_GETTER)
#undef DBS_DEFINE_SLOT_GETTER

// ---- Levels and their costs

int32_t DataBaseScript::Get_Max_Lv_MonCL(int32_t) const { return 10; }
int32_t DataBaseScript::Get_Max_Lv_WpSdSoulCL(int32_t) const { return 10; }
int32_t DataBaseScript::Get_Max_Lv_SkinPCL(int32_t) const { return 10; }
// The argument is ignored in all four limits, so every entry of a kind shares one cap. Materials
// go to 20 where the other kinds stop at 10.
int32_t DataBaseScript::Get_Max_Lv_MatCL(int32_t) const { return 20; }

namespace {
// Gives only the part added by levels, not the total: 5 at level 3 gives 15, and the caller adds
// the base 5. Widening before the multiplication keeps it from overflowing before Wrap.
int32_t ByLevel(int32_t default_sp, int32_t plus_lv_) { return Wrap(int64_t{default_sp} * plus_lv_); }
// Takes the current level and prices the step to the next one: a base of 100 costs 100 at level 0
// and 400 at level 3. The level is widened before 1 is added, so even the largest int does not
// overflow.
int32_t NextLevelCost(int32_t default_data, int32_t lv_) { return Wrap(int64_t{default_data} * (int64_t{lv_} + 1)); }
}  // namespace

int32_t DataBaseScript::Get_Data_Mon_Collection_Plus_By_Lv(int32_t default_sp, int32_t plus_lv_) const {
  return ByLevel(default_sp, plus_lv_);
}
int32_t DataBaseScript::Get_Data_WpSd_Collection_Plus_By_Lv(int32_t default_sp, int32_t plus_lv_) const {
  return ByLevel(default_sp, plus_lv_);
}
int32_t DataBaseScript::Get_Data_Skin_Piece_Collection_Plus_By_Lv(int32_t default_sp, int32_t plus_lv_) const {
  return ByLevel(default_sp, plus_lv_);
}
int32_t DataBaseScript::Get_Data_Mat_Collection_Plus_By_Lv(int32_t default_sp, int32_t plus_lv_) const {
  return ByLevel(default_sp, plus_lv_);
}

int32_t DataBaseScript::Get_Data_Need_Material_MonCL_upgrade(int32_t default_data, int32_t lv_) const {
  return NextLevelCost(default_data, lv_);
}
int32_t DataBaseScript::Get_Data_Need_Monster_MonCL_upgrade(int32_t default_data, int32_t lv_) const {
  return NextLevelCost(default_data, lv_);
}
int32_t DataBaseScript::Get_Data_Need_Material_WpSdCL_upgrade(int32_t default_data, int32_t lv_) const {
  return NextLevelCost(default_data, lv_);
}
int32_t DataBaseScript::Get_Data_Need_Soul_WpSdCL_upgrade(int32_t default_data, int32_t lv_) const {
  return NextLevelCost(default_data, lv_);
}
int32_t DataBaseScript::Get_Data_Need_Material_SkinPCL_upgrade(int32_t default_data, int32_t lv_) const {
  return NextLevelCost(default_data, lv_);
}
int32_t DataBaseScript::Get_Data_Need_Soul_SkinPCL_upgrade(int32_t default_data, int32_t lv_) const {
  return NextLevelCost(default_data, lv_);
}

// Takes the current level, like NextLevelCost, but grows much faster: a base of 100 costs 100 * (1
// + 0) = 100 at level 0 and 100 * (1 + 9) = 1000 at level 3, where the linear rule would ask 400.
int32_t DataBaseScript::Get_Data_Need_Material_MatCL_upgrade(int32_t default_data, int32_t lv_) const {
  // Material entries climb with the square of the level.
  return Wrap(int64_t{default_data} * (1 + int64_t{lv_} * lv_));
}

// ---- Red dots: entries of a rarity ready to be completed

int32_t DataBaseScript::Check_Red_On_MonCL_Numb(int32_t star_) const {
  // For monsters the holding compared with the need is the kill count, and the rarity is the row's
  // own column.
  auto& rec = RulesRecord::Get();
  return ReadyCount(
      TableOf<RefMonCollect>(RulesTables::Get()), MAX_MONCL_INDEX, rec.MONSTER_COLLECTION, star_,
      [](const auto& row) { return row.S_SCO_RARE; }, [&rec](int32_t i) { return rec.KILL_MON[i]; });
}

int32_t DataBaseScript::Check_Red_On_WpCL_Numb(int32_t star_) const {
  // Soul entries go by the rarity of their weapon, whatever their own column says.
  auto& rec = RulesRecord::Get();
  return ReadyCount(
      TableOf<RefWpCollect>(RulesTables::Get()), MAX_WP_CL_INDEX, rec.WP_Break_COLLECTION, star_,
      [](const auto& row) {
        // S_SCO_MON_INDEX serves twice here: as the weapon number for the rarity lookup and as the
        // index into the held souls. The first argument picks the equipment kind, 1 for weapons
        // and 2 in the shield count below.
        return RequiredService<DB_Equipment_Manager>().Get_Rare_Equipments(1, row.S_SCO_MON_INDEX);
      },
      [&rec](int32_t i) { return rec.Wp_Break_Soul[i]; });
}

int32_t DataBaseScript::Check_Red_On_SdCL_Numb(int32_t star_) const {
  auto& rec = RulesRecord::Get();
  return ReadyCount(
      TableOf<RefSdCollect>(RulesTables::Get()), MAX_SD_CL_INDEX, rec.SD_Break_COLLECTION, star_,
      [](const auto& row) {
        return RequiredService<DB_Equipment_Manager>().Get_Rare_Equipments(2, row.S_SCO_MON_INDEX);
      },
      [&rec](int32_t i) { return rec.Sd_Break_Soul[i]; });
}

int32_t DataBaseScript::Check_Red_On_SkinPCL_Numb(int32_t star_) const {
  auto& rec = RulesRecord::Get();
  // Get_Rare_Skin answers 1 for an index of 0 or less, so a row without a skin index would be
  // considered under rarity 1 rather than looked up in the skin table.
  return ReadyCount(
      TableOf<RefSkinPCollect>(RulesTables::Get()), MAX_SKIN_PIECE_CL_INDEX, rec.Skin_Piece_COLLECTION, star_,
      [this](const auto& row) { return Get_Rare_Skin(row.S_SCO_MON_INDEX); },
      [&rec](int32_t i) { return rec.Skin_Have[i]; });
}

int32_t DataBaseScript::Check_Red_On_MatCL_Numb(int32_t star_) const {
  auto& rec = RulesRecord::Get();
  int32_t n = 0;
  const auto& dict = TableOf<RefMatCollect>(RulesTables::Get());
  for (int32_t key = 1; key <= MAX_MATCL_INDEX; ++key) {
    // Completed entries are skipped before the row lookup, so a dot disappears as soon as the flag
    // is set, even if the materials are still held.
    if (rec.MATERIAL_COLLECTION[key]) continue;
    const auto& row = dict.at(key);
    if (row.S_SCO_RARE != star_) continue;
    // index and need are paired by position, so both lists must keep the order M1 to M5.
    const int32_t index[5] = {row.S_SCO_M1_INDEX, row.S_SCO_M2_INDEX, row.S_SCO_M3_INDEX, row.S_SCO_M4_INDEX,
                              row.S_SCO_M5_INDEX};
    const int32_t need[5] = {row.S_SCO_M1_NUM, row.S_SCO_M2_NUM, row.S_SCO_M3_NUM, row.S_SCO_M4_NUM, row.S_SCO_M5_NUM};
    // Stays true only while each material so far meets its need; the loop stops at the first
    // shortfall.
    bool ready = true;
    // Holdings are fractional; only whole units count (4.9 does not meet 5).
    for (int i = 0; i < 5 && ready; ++i) ready = engine::TruncToInt(rec.Material_Have[index[i]]) >= need[i];
    if (ready) ++n;
  }
  return n;
}

int32_t DataBaseScript::Check_Red_On_EqCL_Numb(int32_t star_) const {
  auto& rec = RulesRecord::Get();
  // The holdings are passed in the order of the row's EQ1 to EQ4 columns, which ReadyEqCount
  // relies on.
  return ReadyEqCount(TableOf<RefEqCollect>(RulesTables::Get()), MAX_EQCL_INDEX, rec.EQ_COLLECTION, star_,
                      rec.Eq_3_Have, rec.Eq_4_Have, rec.Eq_5_Have, rec.Eq_6_Have);
}

int32_t DataBaseScript::Check_Red_On_Eq2CL_Numb(int32_t star_) const {
  auto& rec = RulesRecord::Get();
  // Here the four columns stand for Eq_7, Eq_8, Eq_11 and Eq_15. The numbers are not consecutive,
  // so the list cannot be derived from the first one.
  return ReadyEqCount(TableOf<RefEq2Collect>(RulesTables::Get()), MAX_EQCL2_INDEX, rec.WP_COLLECTION, star_,
                      rec.Eq_7_Have, rec.Eq_8_Have, rec.Eq_11_Have, rec.Eq_15_Have);
}

// ---- Texts

TextTriple DataBaseScript::Get_String_Collection_Text(int32_t ab_numb_) const {
  // Ability 0 means no ability: it gets a default triple and the name service is not asked.
  if (ab_numb_ == 0) return {};
  return RequiredService<Database_Sp>().Get_String_Ab_Name_Array(ab_numb_);
}

TextTriple DataBaseScript::Get_String_Mat_Collection_Text(int32_t ab_numb_) const {
  return Get_String_Collection_Text(ab_numb_);
}
TextTriple DataBaseScript::Get_String_Eq_Collection_Text(int32_t ab_numb_) const {
  return Get_String_Collection_Text(ab_numb_);
}
TextTriple DataBaseScript::Get_String_Eq2_Collection_Text(int32_t ab_numb_) const {
  return Get_String_Collection_Text(ab_numb_);
}
TextTriple DataBaseScript::Get_String_Skin_Collection_Text(int32_t ab_numb_) const {
  return Get_String_Collection_Text(ab_numb_);
}

std::string DataBaseScript::CollectionLine(int32_t ab_numb_, const std::string& value_text) const {
  TextTriple t = Get_String_Collection_Text(ab_numb_);
  // The single space goes between the first two parts only. Parts A, B and C with value 5 give "A
  // B5C", so any gap around the number has to come from the texts themselves.
  return t.at(0) + " " + t.at(1) + value_text + t.at(2);
}

std::string DataBaseScript::Get_String_Collection_Data(int32_t ab_numb_, int32_t ab_value_,
                                                       int32_t ab_plus_value_) const {
  std::string value = engine::IntToText(ab_value_);
  // The level bonus is shown beside the base value, not added to it: 20 with a bonus of 5 reads
  // "20([99ff00]+5[-])", where the bracketed codes open and close the green colour. A bonus of 0
  // or less leaves just the plain number.
  if (ab_plus_value_ > 0) value += "([99ff00]+" + engine::IntToText(ab_plus_value_) + "[-])";
  return CollectionLine(ab_numb_, value);
}

std::string DataBaseScript::Get_String_Mat_Collection_Data(int32_t ab_numb_, int32_t ab_value_,
                                                           int32_t ab_plus_value_) const {
  return Get_String_Collection_Data(ab_numb_, ab_value_, ab_plus_value_);
}

std::string DataBaseScript::Get_String_Eq_Collection_Data(int32_t ab_numb_, int32_t ab_value_) const {
  return CollectionLine(ab_numb_, engine::IntToText(ab_value_));
}
std::string DataBaseScript::Get_String_Eq2_Collection_Data(int32_t ab_numb_, int32_t ab_value_) const {
  return CollectionLine(ab_numb_, engine::IntToText(ab_value_));
}
std::string DataBaseScript::Get_String_Skin_Collection_Data(int32_t ab_numb_, int32_t ab_value_) const {
  return CollectionLine(ab_numb_, engine::IntToText(ab_value_));
}

std::string DataBaseScript::Get_String_Collection_Data_One(int32_t ab_numb_, int32_t ab_value_,
                                                           bool bool_color_green_) const {
  std::string value = engine::IntToText(ab_value_);
  // Colours the whole number, unlike Get_String_Collection_Data, which leaves the base value plain
  // and colours only the added part.
  if (bool_color_green_) value = "[99ff00]" + value + "[-]";
  return CollectionLine(ab_numb_, value);
}

// ---- Passive skills

bool DataBaseScript::Bool_Can_Buy_Skill_Passive(int32_t index_) const {
  // The lower bound is tested before the flag is read, so 0 and negative numbers never index the
  // array. A passive already bought is refused here, before its price matters.
  if (index_ < 1 || RulesRecord::Get().Skill_Passive[index_]) return false;
  // The answer is only whether the price can be met, with an exact match being enough; nothing is
  // spent or marked as bought.
  const auto& row = TableOf<RefSkill_Passive>(RulesTables::Get()).at(index_);
  // Type 0 with index 0 is the stat points.
  return row.PRICE_BUY <= Now_Item_By_Type(row.TYPE_BUY, 0);
}
