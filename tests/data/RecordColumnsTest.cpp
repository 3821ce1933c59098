// Each record must have exactly one field per table column after the key, or every
// column after the first mismatch would land in the wrong field.

#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <tuple>

#include "data/TableRecords.h"

namespace {

// The count comes from the tuple's type alone: Columns() stands inside decltype, so it is not run,
// and the result is a compile-time constant.
template <typename Record>
std::size_t FieldCount() {
  return std::tuple_size_v<decltype(Record::Columns())>;
}

// Unpacks the column tuple and puts each name into a set while counting every column. A repeated
// name is dropped by the set but still counted, so 10 columns with one repeat give 9 against 10
// and the answer is false.
template <typename Record>
bool NamesAreUnique() {
  std::set<std::string_view> names;
  std::size_t count = 0;
  std::apply([&](auto... column) { ((names.insert(column.name), ++count), ...); }, Record::Columns());
  return names.size() == count;
}

}  // namespace

TEST(RecordColumns, EveryRecordHasTheTablesColumnCount) {
// withKey is the width of the table including its key, which Columns() leaves out, hence the + 1:
// RefWeapon passes with 18 columns against 19u. EXPECT lets the run go on after a mismatch, and
// #Record names the record at fault, so one run reports all of them.
#define COLUMNS(Record, withKey)                           \
  EXPECT_EQ(FieldCount<Record>() + 1, withKey) << #Record; \
  EXPECT_TRUE(NamesAreUnique<Record>()) << #Record
  COLUMNS(RefLanguage, 11u);
  COLUMNS(RefInforText, 11u);
  COLUMNS(RefWeapon, 19u);
  COLUMNS(RefShield, 11u);
  COLUMNS(Ref3Helmet, 10u);
  COLUMNS(Ref4Glove, 10u);
  COLUMNS(Ref5Armor, 10u);
  COLUMNS(Ref6Belt, 10u);
  COLUMNS(Ref7Wing, 10u);
  COLUMNS(Ref8Shoes, 10u);
  COLUMNS(Ref9Neckless, 10u);
  COLUMNS(Ref10Earring, 10u);
  COLUMNS(Ref11Ring, 10u);
  COLUMNS(Ref12Guarder, 10u);
  COLUMNS(Ref13Jewel, 9u);
  COLUMNS(Ref14Book, 10u);
  COLUMNS(Ref15Pet, 10u);
  COLUMNS(Ref16Honor, 12u);
  COLUMNS(RefSwordsoul, 12u);
  COLUMNS(RefTB, 9u);
  COLUMNS(Ref19Adv, 8u);
  COLUMNS(RefArtipact, 7u);
  COLUMNS(RefSkin, 13u);
  COLUMNS(RefSkinCollect, 12u);
  COLUMNS(RefMonCollect, 11u);
  COLUMNS(RefEqCollect, 15u);
  COLUMNS(RefEq2Collect, 15u);
  COLUMNS(RefMatCollect, 17u);
  COLUMNS(RefWpCollect, 11u);
  COLUMNS(RefSdCollect, 11u);
  COLUMNS(RefSkinPCollect, 11u);
  COLUMNS(RefWpPro, 11u);
  COLUMNS(RefSdPro, 11u);
  COLUMNS(RefItem, 9u);
  COLUMNS(RefSkill, 15u);
  COLUMNS(RefSkill_Passive, 11u);
  COLUMNS(RefFastquest, 10u);
  COLUMNS(RefMagicshop, 10u);
  COLUMNS(RefMagicshop2, 9u);
  COLUMNS(RefStage, 25u);
  COLUMNS(RefStageBoss, 25u);
  COLUMNS(RefStagePet, 25u);
  COLUMNS(RefStage4Nazaric, 25u);
  COLUMNS(RefStage5, 25u);
  COLUMNS(RefStage6, 19u);
  COLUMNS(RefStage7, 19u);
  COLUMNS(RefStage8, 18u);
  COLUMNS(RefStage9, 18u);
  COLUMNS(RefStage10, 25u);
  COLUMNS(RefStage11, 25u);
#undef COLUMNS
}
