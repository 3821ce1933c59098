/*
 * Holds the single compiled copy of the dictionary and the row reader for another group of
 * records. The two lists go together: a loader needs the dictionary to store rows and the reader
 * to fill it, and both are declared extern in the headers. A record dropped from either list would
 * still compile wherever it is used, but the link would fail for want of its definition.
 */
#include "core/tables/DataTables.h"
#include "core/tables/TableRowReader.h"

// The table dictionaries and row readers of the texts, the weapons and the equipment of every slot, the advanturers and
// the artipacts, compiled here once (DataTables.h and TableRowReader.h declare them extern); split over a few files so
// they compile side by side.

template class TableDictionary<RefLanguage>;
template class TableDictionary<RefInforText>;
// Instantiating the class explicitly generates its ordinary member functions whether or not they
// are called, so the record must be a complete type here and meet the needs of each of them.
template class TableDictionary<RefWeapon>;
template class TableDictionary<RefShield>;
template class TableDictionary<Ref3Helmet>;
template class TableDictionary<Ref4Glove>;
template class TableDictionary<Ref5Armor>;
template class TableDictionary<Ref6Belt>;
template class TableDictionary<Ref7Wing>;
template class TableDictionary<Ref8Shoes>;
template class TableDictionary<Ref9Neckless>;
template class TableDictionary<Ref10Earring>;
template class TableDictionary<Ref11Ring>;
template class TableDictionary<Ref12Guarder>;
template class TableDictionary<Ref13Jewel>;
template class TableDictionary<Ref14Book>;
template class TableDictionary<Ref15Pet>;
template class TableDictionary<Ref16Honor>;
template class TableDictionary<RefSwordsoul>;
template class TableDictionary<RefTB>;
template class TableDictionary<Ref19Adv>;
template class TableDictionary<RefArtipact>;

// The splitter knows no quoting, so a comma inside a text ends the cell there and moves what
// follows one column on; the reader cannot tell this from a row with extra cells.
template void ReadTableRow<RefLanguage>(std::span<const std::string_view>, TableDictionary<RefLanguage>&);
template void ReadTableRow<RefInforText>(std::span<const std::string_view>, TableDictionary<RefInforText>&);
// The cells needed are the record's columns plus one for the key: a record of 4 columns needs 5
// cells, so a row of 3 is refused as "short row: 3 cells, 5 needed", while a sixth cell is
// ignored.
template void ReadTableRow<RefWeapon>(std::span<const std::string_view>, TableDictionary<RefWeapon>&);
template void ReadTableRow<RefShield>(std::span<const std::string_view>, TableDictionary<RefShield>&);
template void ReadTableRow<Ref3Helmet>(std::span<const std::string_view>, TableDictionary<Ref3Helmet>&);
template void ReadTableRow<Ref4Glove>(std::span<const std::string_view>, TableDictionary<Ref4Glove>&);
template void ReadTableRow<Ref5Armor>(std::span<const std::string_view>, TableDictionary<Ref5Armor>&);
template void ReadTableRow<Ref6Belt>(std::span<const std::string_view>, TableDictionary<Ref6Belt>&);
template void ReadTableRow<Ref7Wing>(std::span<const std::string_view>, TableDictionary<Ref7Wing>&);
template void ReadTableRow<Ref8Shoes>(std::span<const std::string_view>, TableDictionary<Ref8Shoes>&);
template void ReadTableRow<Ref9Neckless>(std::span<const std::string_view>, TableDictionary<Ref9Neckless>&);
template void ReadTableRow<Ref10Earring>(std::span<const std::string_view>, TableDictionary<Ref10Earring>&);
template void ReadTableRow<Ref11Ring>(std::span<const std::string_view>, TableDictionary<Ref11Ring>&);
template void ReadTableRow<Ref12Guarder>(std::span<const std::string_view>, TableDictionary<Ref12Guarder>&);
template void ReadTableRow<Ref13Jewel>(std::span<const std::string_view>, TableDictionary<Ref13Jewel>&);
template void ReadTableRow<Ref14Book>(std::span<const std::string_view>, TableDictionary<Ref14Book>&);
template void ReadTableRow<Ref15Pet>(std::span<const std::string_view>, TableDictionary<Ref15Pet>&);
template void ReadTableRow<Ref16Honor>(std::span<const std::string_view>, TableDictionary<Ref16Honor>&);
template void ReadTableRow<RefSwordsoul>(std::span<const std::string_view>, TableDictionary<RefSwordsoul>&);
template void ReadTableRow<RefTB>(std::span<const std::string_view>, TableDictionary<RefTB>&);
template void ReadTableRow<Ref19Adv>(std::span<const std::string_view>, TableDictionary<Ref19Adv>&);
// The key is parsed as an integer under the column name "key", so a bad first cell is reported
// like any other column.
template void ReadTableRow<RefArtipact>(std::span<const std::string_view>, TableDictionary<RefArtipact>&);
