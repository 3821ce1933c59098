#pragma once
// A set of six skins that grants one ability bonus.
// Fields in column order; column 0, the row id, is the dictionary key and is not stored.

#include <cstdint>
#include <tuple>

#include "data/TableColumn.h"
#include "data/TableText.h"

class RefSkinCollect {
 public:
  TableText S_SCO_NAME_STRING;  // name text of the row
  int32_t S_SCO_NAME_INT = 0;   // id of the collection name
  int32_t S_SCO_S1 = 0;         // skin index 1 of the set
  int32_t S_SCO_S2 = 0;         // skin index 2 of the set
  int32_t S_SCO_S3 = 0;         // skin index 3 of the set
  int32_t S_SCO_S4 = 0;         // skin index 4 of the set
  int32_t S_SCO_S5 = 0;         // skin index 5 of the set
  int32_t S_SCO_S6 = 0;         // skin index 6 of the set
  int32_t S_SCO_SP_INDEX = 0;   // bonus ability: sp_index
  int32_t S_SCO_SP_VALUE = 0;   // bonus ability: value
  TableText S_SCO_ETC;          // spare text

  static constexpr auto Columns() {
    return std::make_tuple(
        Column("S_SCO_NAME_STRING", &RefSkinCollect::S_SCO_NAME_STRING),
        Column("S_SCO_NAME_INT", &RefSkinCollect::S_SCO_NAME_INT), Column("S_SCO_S1", &RefSkinCollect::S_SCO_S1),
        Column("S_SCO_S2", &RefSkinCollect::S_SCO_S2), Column("S_SCO_S3", &RefSkinCollect::S_SCO_S3),
        Column("S_SCO_S4", &RefSkinCollect::S_SCO_S4), Column("S_SCO_S5", &RefSkinCollect::S_SCO_S5),
        Column("S_SCO_S6", &RefSkinCollect::S_SCO_S6), Column("S_SCO_SP_INDEX", &RefSkinCollect::S_SCO_SP_INDEX),
        Column("S_SCO_SP_VALUE", &RefSkinCollect::S_SCO_SP_VALUE), Column("S_SCO_ETC", &RefSkinCollect::S_SCO_ETC));
  }
};
