#pragma once
// A row counted by one thing and a material: the monster, weapon, shield and skin-piece
// collections (kills or pieces of one thing, and a material, grant an ability bonus) and the
// weapon, skin and shield proficiency steps (the experience base, the material base and the
// ability raised per level). One layout for the six tables, each its own record type.
// Fields in column order; column 0, the row id, is the dictionary key and is not stored.
// Each table's own name for this layout is given in data/TableRecordsFwd.h.

#include <cstdint>
#include <tuple>

#include "data/TableColumn.h"
#include "data/TableRecordsFwd.h"
#include "data/TableText.h"

template <CountTable Table>
class CountCollectionRow {
 public:
  TableText S_SCO_NAME_STRING{};  // name text of the row
  int32_t S_SCO_NAME_INT = 0;     // id of the collection name
  int32_t S_SCO_RARE = 0;         // rarity 1 to 7
  int32_t S_SCO_MON_INDEX = 0;    // index of the collected thing
  int32_t S_SCO_MON_NUM = 0;      // count of it required
  int32_t S_SCO_MAT_INDEX = 0;    // material index
  int32_t S_SCO_MAT_NUM = 0;      // material count
  int32_t S_SCO_SP_INDEX = 0;     // bonus ability: sp_index
  int32_t S_SCO_SP_VALUE = 0;     // bonus ability: value
  TableText S_SCO_ETC{};          // spare text

  static constexpr auto Columns() {
    return std::make_tuple(Column("S_SCO_NAME_STRING", &CountCollectionRow::S_SCO_NAME_STRING),
                           Column("S_SCO_NAME_INT", &CountCollectionRow::S_SCO_NAME_INT),
                           Column("S_SCO_RARE", &CountCollectionRow::S_SCO_RARE),
                           Column("S_SCO_MON_INDEX", &CountCollectionRow::S_SCO_MON_INDEX),
                           Column("S_SCO_MON_NUM", &CountCollectionRow::S_SCO_MON_NUM),
                           Column("S_SCO_MAT_INDEX", &CountCollectionRow::S_SCO_MAT_INDEX),
                           Column("S_SCO_MAT_NUM", &CountCollectionRow::S_SCO_MAT_NUM),
                           Column("S_SCO_SP_INDEX", &CountCollectionRow::S_SCO_SP_INDEX),
                           Column("S_SCO_SP_VALUE", &CountCollectionRow::S_SCO_SP_VALUE),
                           Column("S_SCO_ETC", &CountCollectionRow::S_SCO_ETC));
  }
};
