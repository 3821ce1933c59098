#pragma once
// One interface text in the ten languages (the language table).
// Fields in column order; column 0, the row id, is the dictionary key and is not stored.

#include <cstdint>
#include <string>
#include <tuple>

#include "data/TableColumn.h"

class RefLanguage {
 public:
  std::string EN;      // English
  std::string KO;      // Korean
  std::string JP;      // Japanese
  std::string CN;      // Chinese (simplified)
  std::string CHA2;    // Chinese (traditional)
  std::string FRANCE;  // French
  std::string SPAIN;   // Spanish
  std::string GER;     // German
  std::string POR;     // Portuguese
  std::string RUA;     // Russian

  static constexpr auto Columns() {
    return std::make_tuple(Column("EN", &RefLanguage::EN), Column("KO", &RefLanguage::KO),
                           Column("JP", &RefLanguage::JP), Column("CN", &RefLanguage::CN),
                           Column("CHA2", &RefLanguage::CHA2), Column("FRANCE", &RefLanguage::FRANCE),
                           Column("SPAIN", &RefLanguage::SPAIN), Column("GER", &RefLanguage::GER),
                           Column("POR", &RefLanguage::POR), Column("RUA", &RefLanguage::RUA));
  }
};
