// Collection rows whose ability has no slot in the bonus vectors are refused at load.

#include <gtest/gtest.h>

#include "core/tables/CollectionTableCheck.h"
#include "core/tables/DataTables.h"
#include "core/tables/TableLoadError.h"
#include "core/tables/TableOf.h"
#include "data/CountCollectionRow.h"
#include "data/EquipmentCollectionRow.h"
#include "data/RefSkill_Passive.h"

namespace {

// Puts both ends of the accepted range, 1 and 24, in one table, so a bound moved inwards by one on
// either side makes Run throw.
TEST(CollectionTableCheck, AcceptsAbilitiesOneToTwentyFour) {
  DataTables t;
  RefMonCollect row;
  row.S_SCO_SP_INDEX = 1;
  TableOf<RefMonCollect>(t).Add(1, row);
  row.S_SCO_SP_INDEX = 24;
  TableOf<RefMonCollect>(t).Add(2, row);
  EXPECT_NO_THROW(CollectionTableCheck::Run(t));
}

TEST(CollectionTableCheck, NamesTableLineAndRowOfAnAbilityWithoutASlot) {
  // The values 0 and 25 lie just outside the range; passive picks which table, and so which index
  // field, carries the bad value.
  struct Case {
    int ability;
    bool passive;
  } cases[] = {{0, false}, {25, false}, {26, false}, {-1, false}, {25, true}};
  for (const Case& c : cases) {
    DataTables t;
    if (c.passive) {
      RefSkill_Passive ok, bad;
      ok.SP_INDEX = 5;
      bad.SP_INDEX = c.ability;
      TableOf<RefSkill_Passive>(t).Add(1, ok);
      TableOf<RefSkill_Passive>(t).Add(7, bad);
    } else {
      RefEq2Collect ok, bad;
      ok.S_SCO_SP_INDEX = 3;
      bad.S_SCO_SP_INDEX = c.ability;
      TableOf<RefEq2Collect>(t).Add(1, ok);
      TableOf<RefEq2Collect>(t).Add(7, bad);
    }
    try {
      CollectionTableCheck::Run(t);
      // Records the failure without leaving the loop, so the remaining abilities are still tried.
      ADD_FAILURE() << "ability " << c.ability << " was accepted";
    } catch (const TableLoadError& e) {
      EXPECT_EQ(e.Table(), c.passive ? "refSkillPassive" : "refEq2Collect");
      EXPECT_EQ(e.Line(), 3u);  // the second data row
      EXPECT_NE(std::string(e.what()).find("row 7"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
