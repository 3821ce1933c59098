#pragma once
// One TB item (slot type 18).
// Fields in column order; column 0, the row id, is the dictionary key and is not stored.

#include <cstdint>
#include <tuple>

#include "data/TableColumn.h"
#include "data/TableText.h"

class RefTB {
 public:
  TableText ITEM_NAME{};      // name text of the row
  int32_t ITEM_NAME_INT = 0;  // id of the displayed name in the name table
  int32_t ITEM_RARE = 0;      // rarity 1 to 7
  int32_t ITME_DAM_UP = 0;    // damage bonus, percent
  int32_t ITME_ATK = 0;       // attack value
  int32_t ITME_DEF = 0;       // defence value
  int32_t ITME_HP = 0;        // HP value
  int32_t ITME_HP_UP = 0;     // HP gained per level

  static constexpr auto Columns() {
    return std::make_tuple(Column("ITEM_NAME", &RefTB::ITEM_NAME), Column("ITEM_NAME_INT", &RefTB::ITEM_NAME_INT),
                           Column("ITEM_RARE", &RefTB::ITEM_RARE), Column("ITME_DAM_UP", &RefTB::ITME_DAM_UP),
                           Column("ITME_ATK", &RefTB::ITME_ATK), Column("ITME_DEF", &RefTB::ITME_DEF),
                           Column("ITME_HP", &RefTB::ITME_HP), Column("ITME_HP_UP", &RefTB::ITME_HP_UP));
  }
};
