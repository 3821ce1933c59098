#pragma once
// One name or information text in the ten languages (the name table).
// Fields in column order; column 0, the row id, is the dictionary key and is not stored.

#include <cstdint>
#include <string>
#include <tuple>

#include "data/TableColumn.h"

class RefInforText {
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
    return std::make_tuple(Column("EN", &RefInforText::EN), Column("KO", &RefInforText::KO),
                           Column("JP", &RefInforText::JP), Column("CN", &RefInforText::CN),
                           Column("CHA2", &RefInforText::CHA2), Column("FRANCE", &RefInforText::FRANCE),
                           Column("SPAIN", &RefInforText::SPAIN), Column("GER", &RefInforText::GER),
                           Column("POR", &RefInforText::POR), Column("RUA", &RefInforText::RUA));
  }
};
