/*
 * Checks loaded tables by walking each one row by row and throwing at the first ability outside
 * the slot range. One template serves all the record types, and Run fixes the order in which the
 * tables are checked.
 */
#include "core/tables/CollectionTableCheck.h"

#include <cstddef>
#include <string>

#include "core/tables/DataTables.h"
#include "core/tables/TableLoadError.h"
#include "data/CountCollectionRow.h"
#include "data/EquipmentCollectionRow.h"
#include "data/RefMatCollect.h"
#include "data/RefSkill_Passive.h"
#include "data/RefSkinCollect.h"

namespace {

// The member pointer picks the field to test, so passive skills can pass SP_INDEX where the
// collections pass S_SCO_SP_INDEX. An empty table passes.
template <typename Record, typename Field>
void CheckAbilities(const TableDictionary<Record>& table, Field Record::*ability) {
  // Rows keep the order of the table text: row i stands on line i + 2 (the header is line 1).
  std::size_t line = 2;
  for (const auto& [key, row] : table) {
    const int k = row.*ability;
    if (k < CollectionTableCheck::kFirstSlot || k > CollectionTableCheck::kLastSlot)
      throw TableLoadError(table.Name(), line,
                           "row " + std::to_string(key) + " names ability " + std::to_string(k) +
                               ", which has no collection slot (1 to 24)");
    ++line;
  }
}

}  // namespace

// The tables must already be loaded; a throw leaves the later ones unchecked.
void CollectionTableCheck::Run(const DataTables& t) {
  CheckAbilities(t.refSkinCollect, &RefSkinCollect::S_SCO_SP_INDEX);
  CheckAbilities(t.refMonCollect, &RefMonCollect::S_SCO_SP_INDEX);
  CheckAbilities(t.refEqCollect, &RefEqCollect::S_SCO_SP_INDEX);
  CheckAbilities(t.refEq2Collect, &RefEq2Collect::S_SCO_SP_INDEX);
  CheckAbilities(t.refMatCollect, &RefMatCollect::S_SCO_SP_INDEX);
  CheckAbilities(t.refWpCollect, &RefWpCollect::S_SCO_SP_INDEX);
  CheckAbilities(t.refSdCollect, &RefSdCollect::S_SCO_SP_INDEX);
  CheckAbilities(t.refSkinPCollect, &RefSkinPCollect::S_SCO_SP_INDEX);
  CheckAbilities(t.refSkillPassive, &RefSkill_Passive::SP_INDEX);
}
