#pragma once
// One text in the ten languages: an interface text (the language table) or a name or
// information text (the name table). One layout for both tables, each its own record type.
// Fields in column order; column 0, the row id, is the dictionary key and is not stored.
// Each table's own name for this layout is given in data/TableRecordsFwd.h.

#include <cstdint>
#include <tuple>

#include "data/TableColumn.h"
#include "data/TableRecordsFwd.h"
#include "data/TableText.h"

template <TextTable Table>
class TextRow {
 public:
  TableText EN;      // English
  TableText KO;      // Korean
  TableText JP;      // Japanese
  TableText CN;      // Chinese (simplified)
  TableText CHA2;    // Chinese (traditional)
  TableText FRANCE;  // French
  TableText SPAIN;   // Spanish
  TableText GER;     // German
  TableText POR;     // Portuguese
  TableText RUA;     // Russian

  static constexpr auto Columns() {
    return std::make_tuple(Column("EN", &TextRow::EN), Column("KO", &TextRow::KO), Column("JP", &TextRow::JP),
                           Column("CN", &TextRow::CN), Column("CHA2", &TextRow::CHA2),
                           Column("FRANCE", &TextRow::FRANCE), Column("SPAIN", &TextRow::SPAIN),
                           Column("GER", &TextRow::GER), Column("POR", &TextRow::POR), Column("RUA", &TextRow::RUA));
  }
};
