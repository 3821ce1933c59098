// The lines of the collection kinds.

#include "progression/CollectionKinds.h"

#include "core/Amounts.h"
#include "core/tables/TableOf.h"

#include "data/CountCollectionRow.h"
#include "data/EquipmentCollectionRow.h"
#include "data/RefMatCollect.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesTables.h"

namespace collections {

namespace {

// Fits the row types that share these column names. The values are placed by position, so their
// order must follow CountEntry's fields; those are all integers, and a swapped pair would still
// compile. The MON columns hold the thing handed in, whether that is a monster, a soul or a skin
// piece.
template <class Row>
CountEntry Count(const Row& r) {
  return {r.S_SCO_NAME_INT,  r.S_SCO_RARE,    r.S_SCO_MON_INDEX, r.S_SCO_MON_NUM,
          r.S_SCO_MAT_INDEX, r.S_SCO_MAT_NUM, r.S_SCO_SP_INDEX,  r.S_SCO_SP_VALUE};
}

// Item i and count i must stay in the same place of the two lists, because the row drawing reads
// them as a pair.
template <class Row>
EqEntry EqOf(const Row& r) {
  return {r.S_SCO_RARE,
          r.S_SCO_SP_INDEX,
          r.S_SCO_SP_VALUE,
          {r.S_SCO_EQ1_INDEX, r.S_SCO_EQ2_INDEX, r.S_SCO_EQ3_INDEX, r.S_SCO_EQ4_INDEX},
          {r.S_SCO_EQ1_NUM, r.S_SCO_EQ2_NUM, r.S_SCO_EQ3_NUM, r.S_SCO_EQ4_NUM}};
}

// Stocks kept as whole numbers or as fractions; each taken in its own type.
template <class T, SaveArray<T> GameData::*stock>
double Held(GameData& record, std::int32_t thing) {
  // The stock is a template argument, so each instance is a plain function that fits SingleKind's
  // pointer, while the result is a double for all kinds.
  return static_cast<double>((record.*stock)[thing]);
}
template <class T, SaveArray<T> GameData::*stock>
void Take(GameData& record, std::int32_t thing, double amount) {
  // Works on the record itself through the reference. The amount is converted to the stock's type
  // first, so for a whole-number stock 2.9 would be taken as 2.
  T& held = (record.*stock)[thing];
  held = amounts::Pay(held, static_cast<T>(amount));
}

using DB = DataBaseScript;

// Entries follow SingleKind's field order. Monsters and skin pieces are held as integers and souls
// as doubles, so the type given to Held and Take must match the record's array. The two soul kinds
// share one set of cap, need and bonus functions, and a change to those moves both.
const SingleKind kSingles[] = {
    {Monster, "monsters hunted", &GameData::MONSTER_COLLECTION, &GameData::MONSTER_COLLECTION_LV,
     [](std::int32_t n) { return Count(TableOf<RefMonCollect>(RulesTables::Get()).at(n)); },
     Held<std::int32_t, &GameData::KILL_MON>, Take<std::int32_t, &GameData::KILL_MON>,
     [](const DB& db, std::int32_t n) { return db.Get_Max_Lv_MonCL(n); }, &DB::Get_Data_Need_Monster_MonCL_upgrade,
     &DB::Get_Data_Need_Material_MonCL_upgrade, &DB::Get_Data_Mon_Collection_Plus_By_Lv},
    {WeaponSoul, "weapon souls", &GameData::WP_Break_COLLECTION, &GameData::WP_Break_COLLECTION_LV,
     [](std::int32_t n) { return Count(TableOf<RefWpCollect>(RulesTables::Get()).at(n)); },
     Held<double, &GameData::Wp_Break_Soul>, Take<double, &GameData::Wp_Break_Soul>,
     [](const DB& db, std::int32_t n) { return db.Get_Max_Lv_WpSdSoulCL(n); }, &DB::Get_Data_Need_Soul_WpSdCL_upgrade,
     &DB::Get_Data_Need_Material_WpSdCL_upgrade, &DB::Get_Data_WpSd_Collection_Plus_By_Lv},
    {ShieldSoul, "shield souls", &GameData::SD_Break_COLLECTION, &GameData::SD_Break_COLLECTION_LV,
     [](std::int32_t n) { return Count(TableOf<RefSdCollect>(RulesTables::Get()).at(n)); },
     Held<double, &GameData::Sd_Break_Soul>, Take<double, &GameData::Sd_Break_Soul>,
     [](const DB& db, std::int32_t n) { return db.Get_Max_Lv_WpSdSoulCL(n); }, &DB::Get_Data_Need_Soul_WpSdCL_upgrade,
     &DB::Get_Data_Need_Material_WpSdCL_upgrade, &DB::Get_Data_WpSd_Collection_Plus_By_Lv},
    {SkinPiece, "skin pieces", &GameData::Skin_Piece_COLLECTION, &GameData::Skin_Piece_COLLECTION_LV,
     [](std::int32_t n) { return Count(TableOf<RefSkinPCollect>(RulesTables::Get()).at(n)); },
     Held<std::int32_t, &GameData::Skin_Have>, Take<std::int32_t, &GameData::Skin_Have>,
     [](const DB& db, std::int32_t n) { return db.Get_Max_Lv_SkinPCL(n); }, &DB::Get_Data_Need_Soul_SkinPCL_upgrade,
     &DB::Get_Data_Need_Material_SkinPCL_upgrade, &DB::Get_Data_Skin_Piece_Collection_Plus_By_Lv},
};

// Eq picks by position, so the order of the two lines matters. Within a line, type i and stock i
// describe the same slot: type 11 sits third, and so does Eq_11_Have.
const EqKind kEqs[] = {
    {Equipment,
     &GameData::EQ_COLLECTION,
     [](std::int32_t n) { return EqOf(TableOf<RefEqCollect>(RulesTables::Get()).at(n)); },
     {3, 4, 5, 6},
     {&GameData::Eq_3_Have, &GameData::Eq_4_Have, &GameData::Eq_5_Have, &GameData::Eq_6_Have}},
    {Equipment2,
     &GameData::WP_COLLECTION,
     [](std::int32_t n) { return EqOf(TableOf<RefEq2Collect>(RulesTables::Get()).at(n)); },
     {7, 8, 11, 15},
     {&GameData::Eq_7_Have, &GameData::Eq_8_Have, &GameData::Eq_11_Have, &GameData::Eq_15_Have}},
};

}  // namespace

// Callers must handle null, which kinds 2 to 5 give. A pointer that is found refers to the
// constant table and stays valid for the whole run.
const SingleKind* Single(std::int32_t kind) {
  for (const SingleKind& k : kSingles)
    if (k.kind == kind) return &k;
  return nullptr;
}

const EqKind& Eq(bool second) { return kEqs[second ? 1 : 0]; }

// Unused slots are copied along with their 0, so slot positions stay the same as in the table.
MatEntry Mat(std::int32_t n) {
  const RefMatCollect& r = TableOf<RefMatCollect>(RulesTables::Get()).at(n);
  return {r.S_SCO_RARE,
          r.S_SCO_SP_INDEX,
          r.S_SCO_SP_VALUE,
          {r.S_SCO_M1_INDEX, r.S_SCO_M2_INDEX, r.S_SCO_M3_INDEX, r.S_SCO_M4_INDEX, r.S_SCO_M5_INDEX},
          {r.S_SCO_M1_NUM, r.S_SCO_M2_NUM, r.S_SCO_M3_NUM, r.S_SCO_M4_NUM, r.S_SCO_M5_NUM}};
}

// Each slot gets the sum over all slots naming the same material, itself included. Materials {5,
// 8, 5, 0, 0} with needs {10, 3, 20, 0, 0} give {30, 3, 30, 0, 0}, so both slots of material 5 are
// measured against 30.
std::array<std::int32_t, 5> Summed(const std::array<std::int32_t, 5>& mat, const std::array<std::int32_t, 5>& need) {
  std::array<std::int32_t, 5> total{};
  for (std::size_t i = 0; i < 5; i++)
    for (std::size_t j = 0; j < 5; j++)
      if (mat[j] == mat[i]) total[i] += need[j];
  return total;
}

}  // namespace collections
