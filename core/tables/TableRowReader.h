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

#include "core/tables/DataTableList.h"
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
#define SW_DECLARE_COMPILED_READER(member, Record, file, reader, phase, compiled) \
  extern template void ReadTableRow<Record>(std::span<const std::string_view>, TableDictionary<Record>&);
SW_DATA_TABLES(SW_DECLARE_COMPILED_READER)
#undef SW_DECLARE_COMPILED_READER

// The dictionary and the reader of each table a DataTables_<compiled>Rows.cpp compiles: the file
// defines SW_COMPILE_<compiled> as SW_COMPILE_TABLE and includes core/tables/CompileTableUnit.h.
#define SW_COMPILE_TABLE(Record)          \
  template class TableDictionary<Record>; \
  template void ReadTableRow<Record>(std::span<const std::string_view>, TableDictionary<Record>&);
#define SW_COMPILE_LISTED_TABLE(member, Record, file, reader, phase, compiled) SW_COMPILE_##compiled(Record)
