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

#include "core/RefTableCsv.h"
#include "core/TableLoadError.h"
#include "data/TableDictionary.h"

template <typename Record>
constexpr std::size_t RecordFieldCount() {
  return std::tuple_size_v<decltype(Record::Columns())>;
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
        [&](auto... column) { ((RefTableCsv::ReadCell(cells[cell++], record.*(column.field), column.name)), ...); },
        Record::Columns());
  } catch (...) {
    table.RemoveLast();  // no half-read row stays behind
    throw;
  }
}
