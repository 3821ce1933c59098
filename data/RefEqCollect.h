#pragma once
// Equipment collection: up to four items, each with a required count.
// Fields in column order; column 0, the row id, is the dictionary key and is not stored.

#include <cstdint>
#include <string>
#include <tuple>

#include "data/TableColumn.h"

class RefEqCollect {
 public:
  std::string S_SCO_NAME_STRING;  // name text of the row
  int32_t S_SCO_NAME_INT = 0;     // id of the collection name
  int32_t S_SCO_RARE = 0;         // rarity 1 to 7
  int32_t S_SCO_EQ1_INDEX = 0;    // item 1: index
  int32_t S_SCO_EQ1_NUM = 0;      // item 1: count
  int32_t S_SCO_EQ2_INDEX = 0;    // item 2: index
  int32_t S_SCO_EQ2_NUM = 0;      // item 2: count
  int32_t S_SCO_EQ3_INDEX = 0;    // item 3: index
  int32_t S_SCO_EQ3_NUM = 0;      // item 3: count
  int32_t S_SCO_EQ4_INDEX = 0;    // item 4: index
  int32_t S_SCO_EQ4_NUM = 0;      // item 4: count
  int32_t S_SCO_SP_INDEX = 0;     // bonus ability: sp_index
  int32_t S_SCO_SP_VALUE = 0;     // bonus ability: value
  std::string S_SCO_ETC;          // spare text

  static constexpr auto Columns() {
    return std::make_tuple(
        Column("S_SCO_NAME_STRING", &RefEqCollect::S_SCO_NAME_STRING),
        Column("S_SCO_NAME_INT", &RefEqCollect::S_SCO_NAME_INT),
        Column("S_SCO_RARE", &RefEqCollect::S_SCO_RARE),
        Column("S_SCO_EQ1_INDEX", &RefEqCollect::S_SCO_EQ1_INDEX),
        Column("S_SCO_EQ1_NUM", &RefEqCollect::S_SCO_EQ1_NUM),
        Column("S_SCO_EQ2_INDEX", &RefEqCollect::S_SCO_EQ2_INDEX),
        Column("S_SCO_EQ2_NUM", &RefEqCollect::S_SCO_EQ2_NUM),
        Column("S_SCO_EQ3_INDEX", &RefEqCollect::S_SCO_EQ3_INDEX),
        Column("S_SCO_EQ3_NUM", &RefEqCollect::S_SCO_EQ3_NUM),
        Column("S_SCO_EQ4_INDEX", &RefEqCollect::S_SCO_EQ4_INDEX),
        Column("S_SCO_EQ4_NUM", &RefEqCollect::S_SCO_EQ4_NUM),
        Column("S_SCO_SP_INDEX", &RefEqCollect::S_SCO_SP_INDEX),
        Column("S_SCO_SP_VALUE", &RefEqCollect::S_SCO_SP_VALUE),
        Column("S_SCO_ETC", &RefEqCollect::S_SCO_ETC));
  }
};
