#pragma once
// One adventurer grade (slot type 19).
// Fields in column order; column 0, the row id, is the dictionary key and is not stored.

#include <cstdint>
#include <tuple>

#include "data/TableColumn.h"
#include "data/TableText.h"

class Ref19Adv {
 public:
  TableText EQ_NAME{};       // name text of the row
  int32_t EQ_NAME_INT = 0;   // name id
  int32_t EQ_RARE = 0;       // rarity 1 to 7
  int32_t EQ_DAM_UP = 0;     // damage bonus, percent
  int32_t EQ_HP_UP = 0;      // HP bonus
  int32_t EQ_POTION_UP = 0;  // potion bonus
  TableText EQ_ETC{};        // spare text

  static constexpr auto Columns() {
    return std::make_tuple(Column("EQ_NAME", &Ref19Adv::EQ_NAME), Column("EQ_NAME_INT", &Ref19Adv::EQ_NAME_INT),
                           Column("EQ_RARE", &Ref19Adv::EQ_RARE), Column("EQ_DAM_UP", &Ref19Adv::EQ_DAM_UP),
                           Column("EQ_HP_UP", &Ref19Adv::EQ_HP_UP), Column("EQ_POTION_UP", &Ref19Adv::EQ_POTION_UP),
                           Column("EQ_ETC", &Ref19Adv::EQ_ETC));
  }
};
