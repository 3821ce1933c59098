#pragma once
// One avatar (slot type 16) with its price and upgrade price.
// Fields in column order; column 0, the row id, is the dictionary key and is not stored.

#include <cstdint>
#include <tuple>

#include "data/TableColumn.h"
#include "data/TableText.h"

class Ref16Honor {
 public:
  TableText ITEM_NAME{};                          // name text of the row
  int32_t ITEM_NAME_INT = 0;                      // id of the displayed name in the name table
  int32_t ITEM_RARE = 0;                          // rarity 1 to 7
  int32_t ITEM_DAM_UP = 0;                        // damage bonus
  int32_t ITEM_HP_UP = 0;                         // HP bonus
  int32_t ITEM_BUY_TYPE = 0;                      // price to obtain it: kind (item_type)
  int32_t ITEM_BUY_NEED_MATERIAL_INDEX = 0;       // price to obtain it: index within that kind
  int32_t ITEM_BUY_NEED_MATERIAL_NUMBER = 0;      // price to obtain it: amount
  int32_t ITEM_UPGRADE_TYPE = 0;                  // price per upgrade: kind (item_type)
  int32_t ITEM_UPGRADE_NEED_MATERIAL_INDEX = 0;   // price per upgrade: index within that kind
  int32_t ITEM_UPGRADE_NEED_MATERIAL_NUMBER = 0;  // price per upgrade: amount

  static constexpr auto Columns() {
    return std::make_tuple(
        Column("ITEM_NAME", &Ref16Honor::ITEM_NAME), Column("ITEM_NAME_INT", &Ref16Honor::ITEM_NAME_INT),
        Column("ITEM_RARE", &Ref16Honor::ITEM_RARE), Column("ITEM_DAM_UP", &Ref16Honor::ITEM_DAM_UP),
        Column("ITEM_HP_UP", &Ref16Honor::ITEM_HP_UP), Column("ITEM_BUY_TYPE", &Ref16Honor::ITEM_BUY_TYPE),
        Column("ITEM_BUY_NEED_MATERIAL_INDEX", &Ref16Honor::ITEM_BUY_NEED_MATERIAL_INDEX),
        Column("ITEM_BUY_NEED_MATERIAL_NUMBER", &Ref16Honor::ITEM_BUY_NEED_MATERIAL_NUMBER),
        Column("ITEM_UPGRADE_TYPE", &Ref16Honor::ITEM_UPGRADE_TYPE),
        Column("ITEM_UPGRADE_NEED_MATERIAL_INDEX", &Ref16Honor::ITEM_UPGRADE_NEED_MATERIAL_INDEX),
        Column("ITEM_UPGRADE_NEED_MATERIAL_NUMBER", &Ref16Honor::ITEM_UPGRADE_NEED_MATERIAL_NUMBER));
  }
};
