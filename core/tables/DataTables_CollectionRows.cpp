/*
 * Generates the code for one group of records: the whole dictionary class of each, then the reader
 * that fills it from a split row. Other sources see these as extern template declarations, so they
 * leave the definitions to this one and find them when the program is linked. Each record
 * therefore stands in both lists, and no other source may explicitly instantiate it again.
 */
#include "core/tables/DataTables.h"
#include "core/tables/TableRowReader.h"

// The table dictionaries and row readers of the skins, the collections, the promotions, the items, the skills, the fast
// quests and the magic shops, compiled here once (DataTables.h and TableRowReader.h declare them extern); split over a
// few files so they compile side by side.

template class TableDictionary<RefSkin>;
template class TableDictionary<RefSkinCollect>;
template class TableDictionary<RefMonCollect>;
template class TableDictionary<RefEqCollect>;
template class TableDictionary<RefEq2Collect>;
template class TableDictionary<RefMatCollect>;
template class TableDictionary<RefWpCollect>;
template class TableDictionary<RefSdCollect>;
template class TableDictionary<RefSkinPCollect>;
// Two tables hold rows of this record, the weapon's proficiency steps and the set's refSkinPro, so
// this one instantiation serves both; a second one for the skin's table would define the same
// class twice.
template class TableDictionary<RefWpPro>;
template class TableDictionary<RefSdPro>;
template class TableDictionary<RefItem>;
template class TableDictionary<RefSkill>;
template class TableDictionary<RefSkill_Passive>;
template class TableDictionary<RefFastquest>;
template class TableDictionary<RefMagicshop>;
template class TableDictionary<RefMagicshop2>;

// The reader checks the cell count and the key before it appends, and removes the appended record
// if a later cell fails, so a refused row leaves the dictionary without it.
template void ReadTableRow<RefSkin>(std::span<const std::string_view>, TableDictionary<RefSkin>&);
template void ReadTableRow<RefSkinCollect>(std::span<const std::string_view>, TableDictionary<RefSkinCollect>&);
template void ReadTableRow<RefMonCollect>(std::span<const std::string_view>, TableDictionary<RefMonCollect>&);
template void ReadTableRow<RefEqCollect>(std::span<const std::string_view>, TableDictionary<RefEqCollect>&);
template void ReadTableRow<RefEq2Collect>(std::span<const std::string_view>, TableDictionary<RefEq2Collect>&);
template void ReadTableRow<RefMatCollect>(std::span<const std::string_view>, TableDictionary<RefMatCollect>&);
template void ReadTableRow<RefWpCollect>(std::span<const std::string_view>, TableDictionary<RefWpCollect>&);
template void ReadTableRow<RefSdCollect>(std::span<const std::string_view>, TableDictionary<RefSdCollect>&);
template void ReadTableRow<RefSkinPCollect>(std::span<const std::string_view>, TableDictionary<RefSkinPCollect>&);
template void ReadTableRow<RefWpPro>(std::span<const std::string_view>, TableDictionary<RefWpPro>&);
template void ReadTableRow<RefSdPro>(std::span<const std::string_view>, TableDictionary<RefSdPro>&);
template void ReadTableRow<RefItem>(std::span<const std::string_view>, TableDictionary<RefItem>&);
template void ReadTableRow<RefSkill>(std::span<const std::string_view>, TableDictionary<RefSkill>&);
template void ReadTableRow<RefSkill_Passive>(std::span<const std::string_view>, TableDictionary<RefSkill_Passive>&);
template void ReadTableRow<RefFastquest>(std::span<const std::string_view>, TableDictionary<RefFastquest>&);
template void ReadTableRow<RefMagicshop>(std::span<const std::string_view>, TableDictionary<RefMagicshop>&);
// Repeated keys are looked for only in the dictionary passed in, so key 5 may stand in both magic
// shop tables but not twice in one.
template void ReadTableRow<RefMagicshop2>(std::span<const std::string_view>, TableDictionary<RefMagicshop2>&);
