#pragma once
// Material collection: five material indices, then their five counts in the same order.
// Fields in column order; column 0, the row id, is the dictionary key and is not stored.

#include <cstdint>
#include <tuple>

#include "data/TableColumn.h"
#include "data/TableText.h"

class RefMatCollect {
 public:
  TableText S_SCO_NAME_STRING;  // name text of the row
  int32_t S_SCO_NAME_INT = 0;   // id of the collection name
  int32_t S_SCO_RARE = 0;       // rarity 1 to 7
  int32_t S_SCO_M1_INDEX = 0;   // material 1: index
  int32_t S_SCO_M2_INDEX = 0;   // material 2: index
  int32_t S_SCO_M3_INDEX = 0;   // material 3: index
  int32_t S_SCO_M4_INDEX = 0;   // material 4: index
  int32_t S_SCO_M5_INDEX = 0;   // material 5: index
  int32_t S_SCO_M1_NUM = 0;     // material 1: count
  int32_t S_SCO_M2_NUM = 0;     // material 2: count
  int32_t S_SCO_M3_NUM = 0;     // material 3: count
  int32_t S_SCO_M4_NUM = 0;     // material 4: count
  int32_t S_SCO_M5_NUM = 0;     // material 5: count
  int32_t S_SCO_SP_INDEX = 0;   // bonus ability: sp_index
  int32_t S_SCO_SP_VALUE = 0;   // bonus ability: value
  TableText S_SCO_ETC;          // spare text

  static constexpr auto Columns() {
    return std::make_tuple(
        Column("S_SCO_NAME_STRING", &RefMatCollect::S_SCO_NAME_STRING),
        Column("S_SCO_NAME_INT", &RefMatCollect::S_SCO_NAME_INT), Column("S_SCO_RARE", &RefMatCollect::S_SCO_RARE),
        Column("S_SCO_M1_INDEX", &RefMatCollect::S_SCO_M1_INDEX),
        Column("S_SCO_M2_INDEX", &RefMatCollect::S_SCO_M2_INDEX),
        Column("S_SCO_M3_INDEX", &RefMatCollect::S_SCO_M3_INDEX),
        Column("S_SCO_M4_INDEX", &RefMatCollect::S_SCO_M4_INDEX),
        Column("S_SCO_M5_INDEX", &RefMatCollect::S_SCO_M5_INDEX), Column("S_SCO_M1_NUM", &RefMatCollect::S_SCO_M1_NUM),
        Column("S_SCO_M2_NUM", &RefMatCollect::S_SCO_M2_NUM), Column("S_SCO_M3_NUM", &RefMatCollect::S_SCO_M3_NUM),
        Column("S_SCO_M4_NUM", &RefMatCollect::S_SCO_M4_NUM), Column("S_SCO_M5_NUM", &RefMatCollect::S_SCO_M5_NUM),
        Column("S_SCO_SP_INDEX", &RefMatCollect::S_SCO_SP_INDEX),
        Column("S_SCO_SP_VALUE", &RefMatCollect::S_SCO_SP_VALUE), Column("S_SCO_ETC", &RefMatCollect::S_SCO_ETC));
  }
};
