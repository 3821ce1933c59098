#include "core/tables/DataTables.h"
#include "core/tables/TableRowReader.h"

// The table dictionaries and row readers of the stages of every mode, compiled
// here once (DataTables.h and TableRowReader.h declare them extern); split over a few files so
// they compile side by side.

template class TableDictionary<RefStage>;
template class TableDictionary<RefStageBoss>;
template class TableDictionary<RefStagePet>;
template class TableDictionary<RefStage4Nazaric>;
template class TableDictionary<RefStage5>;
template class TableDictionary<RefStage6>;
template class TableDictionary<RefStage7>;
template class TableDictionary<RefStage8>;
template class TableDictionary<RefStage9>;
template class TableDictionary<RefStage10>;
template class TableDictionary<RefStage11>;

template void ReadTableRow<RefStage>(std::span<const std::string_view>, TableDictionary<RefStage>&);
template void ReadTableRow<RefStageBoss>(std::span<const std::string_view>, TableDictionary<RefStageBoss>&);
template void ReadTableRow<RefStagePet>(std::span<const std::string_view>, TableDictionary<RefStagePet>&);
template void ReadTableRow<RefStage4Nazaric>(std::span<const std::string_view>, TableDictionary<RefStage4Nazaric>&);
template void ReadTableRow<RefStage5>(std::span<const std::string_view>, TableDictionary<RefStage5>&);
template void ReadTableRow<RefStage6>(std::span<const std::string_view>, TableDictionary<RefStage6>&);
template void ReadTableRow<RefStage7>(std::span<const std::string_view>, TableDictionary<RefStage7>&);
template void ReadTableRow<RefStage8>(std::span<const std::string_view>, TableDictionary<RefStage8>&);
template void ReadTableRow<RefStage9>(std::span<const std::string_view>, TableDictionary<RefStage9>&);
template void ReadTableRow<RefStage10>(std::span<const std::string_view>, TableDictionary<RefStage10>&);
template void ReadTableRow<RefStage11>(std::span<const std::string_view>, TableDictionary<RefStage11>&);
