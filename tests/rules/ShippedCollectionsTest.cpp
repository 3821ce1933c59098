// The shipped tables and rules configuration against the collection rules: with every entry
// completed at its top level and every holding full, each vector, count, red dot and text is
// computed without a missing row or an index beyond the record's arrays.

#include <gtest/gtest.h>

#include "core/tables/DataTables.h"
#include "rules/RulesTables.h"
#include "tests/rules/RulesTestBed13.h"

namespace {

class ShippedTableSet : public DataTables {
 public:
  ShippedTableSet() {
    BindShippedTables();
    LoadTablesBeforeStage();
    LoadShippedStage();
    LoadTablesAfterStage();
  }
};

class ShippedCollections : public RulesTestBed {
 protected:
  void SetUp() override {
    RulesTestBed::SetUp();
    RulesTables::Use(&shipped_);
    tables.AllTexts(1300);  // texts are looked up through the table manager itself
  }
  void TearDown() override {
    RulesTables::Use(nullptr);
    RulesTestBed::TearDown();
  }
  template <typename Flags>
  static void SetAll(Flags& flags) {
    for (auto& f : flags) f = true;
  }
  template <typename Values, typename V>
  static void FillAll(Values& values, V v) {
    for (auto& x : values) x = v;
  }
  ShippedTableSet shipped_;
};

TEST_F(ShippedCollections, EverythingComputesWithEveryEntryDone) {
  GameData& r = rec();
  // First with nothing done: every entry's requirement is looked up for the red dots.
  for (int32_t star = 1; star <= 7; ++star) {
    db->Check_Red_On_MonCL_Numb(star), db->Check_Red_On_WpCL_Numb(star), db->Check_Red_On_SdCL_Numb(star);
    db->Check_Red_On_SkinPCL_Numb(star), db->Check_Red_On_MatCL_Numb(star);
    db->Check_Red_On_EqCL_Numb(star), db->Check_Red_On_Eq2CL_Numb(star);
  }
  SetAll(r.MONSTER_COLLECTION), SetAll(r.WP_Break_COLLECTION), SetAll(r.SD_Break_COLLECTION);
  SetAll(r.Skin_Piece_COLLECTION), SetAll(r.MATERIAL_COLLECTION), SetAll(r.EQ_COLLECTION);
  SetAll(r.WP_COLLECTION), SetAll(r.Skin_Bool), SetAll(r.Skill_Passive);
  FillAll(r.MONSTER_COLLECTION_LV, 10), FillAll(r.WP_Break_COLLECTION_LV, 10), FillAll(r.SD_Break_COLLECTION_LV, 10);
  FillAll(r.Skin_Piece_COLLECTION_LV, 10), FillAll(r.MATERIAL_COLLECTION_LV, 20), FillAll(r.Skill_Lv_Passive, 15);

  const AbilityVector vectors[] = {db->Get_Data_Mon_Collection_Data_All(), db->Get_Data_Wp_Collection_Data_All(),
                                   db->Get_Data_Sd_Collection_Data_All(),  db->Get_Data_Skin_P_Collection_Data_All(),
                                   db->Get_Data_Mat_Collection_Data_All(), db->Get_Data_Eq_Collection_Data_All(),
                                   db->Get_Data_Eq2_Collection_Data_All(), db->Get_Data_Skin_Collection_Data_All(),
                                   db->Get_Data_Passive_Data_Data_All()};
  for (const AbilityVector& v : vectors) {
    EXPECT_EQ(v[0], 0);
    int64_t sum = 0;
    for (int32_t x : v) sum += x;
    EXPECT_GT(sum, 0);
  }
  EXPECT_EQ(db->Check_Mon_Collection_Now_On(), db->MAX_MONCL_INDEX);
  EXPECT_EQ(db->Check_Skin_Collection_Now_On(), db->MAX_SKINCL_INDEX);
  for (int32_t k = 1; k <= 24; ++k) EXPECT_FALSE(db->Get_String_Collection_Text(k)[0].empty()) << k;
}

}  // namespace
