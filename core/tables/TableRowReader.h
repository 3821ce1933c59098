#pragma once
// The one row reader behind every table: the key from cell 0, then each field of the
// record from the next cell by the field's type, in the record's column order. Cells after
// the last field are ignored. A short row, a bad number or a repeated key is refused with
// the reason, before anything is added.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

#include "core/tables/RefTableCsv.h"
#include "core/tables/TableLoadError.h"
#include "data/TableDictionary.h"
#include "data/TableRecords.h"

template <typename Record>
constexpr std::size_t RecordFieldCount() {
  return std::tuple_size_v<decltype(Record::Columns())>;
}

// One cell into one field: a text cell is kept in the table's store, a number is parsed.
template <typename Field>
void ReadField(std::string_view cell, Field& field, std::string_view column, TableTextStore&) {
  RefTableCsv::ReadCell(cell, field, column);
}
inline void ReadField(std::string_view cell, TableText& field, std::string_view, TableTextStore& texts) {
  texts.Keep(cell, field);
}

template <typename Record>
void ReadTableRow(std::span<const std::string_view> cells, TableDictionary<Record>& table) {
  constexpr std::size_t needed = RecordFieldCount<Record>() + 1;
  if (cells.size() < needed) {
    throw CsvRowError("short row: " + std::to_string(cells.size()) + " cells, " + std::to_string(needed) + " needed");
  }
  int32_t key = 0;
  RefTableCsv::ReadCell(cells[0], key, "key");
  if (table.ContainsKey(key)) throw CsvRowError("key " + std::to_string(key) + " appears twice");

  Record& record = table.Append(key);
  std::size_t cell = 1;
  try {
    std::apply(
        [&](auto... column) { ((ReadField(cells[cell++], record.*(column.field), column.name, table.Texts())), ...); },
        Record::Columns());
  } catch (...) {
    table.RemoveLast();  // no half-read row stays behind
    throw;
  }
}

// The reader of every shipped table is compiled once, in the DataTables_*Rows.cpp files.
extern template void ReadTableRow<RefLanguage>(std::span<const std::string_view>, TableDictionary<RefLanguage>&);
extern template void ReadTableRow<RefInforText>(std::span<const std::string_view>, TableDictionary<RefInforText>&);
extern template void ReadTableRow<RefWeapon>(std::span<const std::string_view>, TableDictionary<RefWeapon>&);
extern template void ReadTableRow<RefShield>(std::span<const std::string_view>, TableDictionary<RefShield>&);
extern template void ReadTableRow<Ref3Helmet>(std::span<const std::string_view>, TableDictionary<Ref3Helmet>&);
extern template void ReadTableRow<Ref4Glove>(std::span<const std::string_view>, TableDictionary<Ref4Glove>&);
extern template void ReadTableRow<Ref5Armor>(std::span<const std::string_view>, TableDictionary<Ref5Armor>&);
extern template void ReadTableRow<Ref6Belt>(std::span<const std::string_view>, TableDictionary<Ref6Belt>&);
extern template void ReadTableRow<Ref7Wing>(std::span<const std::string_view>, TableDictionary<Ref7Wing>&);
extern template void ReadTableRow<Ref8Shoes>(std::span<const std::string_view>, TableDictionary<Ref8Shoes>&);
extern template void ReadTableRow<Ref9Neckless>(std::span<const std::string_view>, TableDictionary<Ref9Neckless>&);
extern template void ReadTableRow<Ref10Earring>(std::span<const std::string_view>, TableDictionary<Ref10Earring>&);
extern template void ReadTableRow<Ref11Ring>(std::span<const std::string_view>, TableDictionary<Ref11Ring>&);
extern template void ReadTableRow<Ref12Guarder>(std::span<const std::string_view>, TableDictionary<Ref12Guarder>&);
extern template void ReadTableRow<Ref13Jewel>(std::span<const std::string_view>, TableDictionary<Ref13Jewel>&);
extern template void ReadTableRow<Ref14Book>(std::span<const std::string_view>, TableDictionary<Ref14Book>&);
extern template void ReadTableRow<Ref15Pet>(std::span<const std::string_view>, TableDictionary<Ref15Pet>&);
extern template void ReadTableRow<Ref16Honor>(std::span<const std::string_view>, TableDictionary<Ref16Honor>&);
extern template void ReadTableRow<RefSwordsoul>(std::span<const std::string_view>, TableDictionary<RefSwordsoul>&);
extern template void ReadTableRow<RefTB>(std::span<const std::string_view>, TableDictionary<RefTB>&);
extern template void ReadTableRow<Ref19Adv>(std::span<const std::string_view>, TableDictionary<Ref19Adv>&);
extern template void ReadTableRow<RefArtipact>(std::span<const std::string_view>, TableDictionary<RefArtipact>&);
extern template void ReadTableRow<RefSkin>(std::span<const std::string_view>, TableDictionary<RefSkin>&);
extern template void ReadTableRow<RefSkinCollect>(std::span<const std::string_view>, TableDictionary<RefSkinCollect>&);
extern template void ReadTableRow<RefMonCollect>(std::span<const std::string_view>, TableDictionary<RefMonCollect>&);
extern template void ReadTableRow<RefEqCollect>(std::span<const std::string_view>, TableDictionary<RefEqCollect>&);
extern template void ReadTableRow<RefEq2Collect>(std::span<const std::string_view>, TableDictionary<RefEq2Collect>&);
extern template void ReadTableRow<RefMatCollect>(std::span<const std::string_view>, TableDictionary<RefMatCollect>&);
extern template void ReadTableRow<RefWpCollect>(std::span<const std::string_view>, TableDictionary<RefWpCollect>&);
extern template void ReadTableRow<RefSdCollect>(std::span<const std::string_view>, TableDictionary<RefSdCollect>&);
extern template void ReadTableRow<RefSkinPCollect>(std::span<const std::string_view>,
                                                   TableDictionary<RefSkinPCollect>&);
extern template void ReadTableRow<RefWpPro>(std::span<const std::string_view>, TableDictionary<RefWpPro>&);
extern template void ReadTableRow<RefSdPro>(std::span<const std::string_view>, TableDictionary<RefSdPro>&);
extern template void ReadTableRow<RefItem>(std::span<const std::string_view>, TableDictionary<RefItem>&);
extern template void ReadTableRow<RefSkill>(std::span<const std::string_view>, TableDictionary<RefSkill>&);
extern template void ReadTableRow<RefSkill_Passive>(std::span<const std::string_view>,
                                                    TableDictionary<RefSkill_Passive>&);
extern template void ReadTableRow<RefFastquest>(std::span<const std::string_view>, TableDictionary<RefFastquest>&);
extern template void ReadTableRow<RefMagicshop>(std::span<const std::string_view>, TableDictionary<RefMagicshop>&);
extern template void ReadTableRow<RefMagicshop2>(std::span<const std::string_view>, TableDictionary<RefMagicshop2>&);
extern template void ReadTableRow<RefStage>(std::span<const std::string_view>, TableDictionary<RefStage>&);
extern template void ReadTableRow<RefStageBoss>(std::span<const std::string_view>, TableDictionary<RefStageBoss>&);
extern template void ReadTableRow<RefStagePet>(std::span<const std::string_view>, TableDictionary<RefStagePet>&);
extern template void ReadTableRow<RefStage4Nazaric>(std::span<const std::string_view>,
                                                    TableDictionary<RefStage4Nazaric>&);
extern template void ReadTableRow<RefStage5>(std::span<const std::string_view>, TableDictionary<RefStage5>&);
extern template void ReadTableRow<RefStage6>(std::span<const std::string_view>, TableDictionary<RefStage6>&);
extern template void ReadTableRow<RefStage7>(std::span<const std::string_view>, TableDictionary<RefStage7>&);
extern template void ReadTableRow<RefStage8>(std::span<const std::string_view>, TableDictionary<RefStage8>&);
extern template void ReadTableRow<RefStage9>(std::span<const std::string_view>, TableDictionary<RefStage9>&);
extern template void ReadTableRow<RefStage10>(std::span<const std::string_view>, TableDictionary<RefStage10>&);
extern template void ReadTableRow<RefStage11>(std::span<const std::string_view>, TableDictionary<RefStage11>&);
