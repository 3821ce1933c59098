#pragma once
// An equipment collection (sets 1 and 2): up to four items, each with a required count; one
// layout for both tables, each its own record type.
// Fields in column order; column 0, the row id, is the dictionary key and is not stored.
// Each table's own name for this layout is given in data/TableRecordsFwd.h.

#include <cstdint>
#include <tuple>

#include "data/TableColumn.h"
#include "data/TableRecordsFwd.h"
#include "data/TableText.h"

template <int Set>
class EquipmentCollectionRow {
 public:
  TableText S_SCO_NAME_STRING;  // name text of the row
  int32_t S_SCO_NAME_INT = 0;   // id of the collection name
  int32_t S_SCO_RARE = 0;       // rarity 1 to 7
  int32_t S_SCO_EQ1_INDEX = 0;  // item 1: index
  int32_t S_SCO_EQ1_NUM = 0;    // item 1: count
  int32_t S_SCO_EQ2_INDEX = 0;  // item 2: index
  int32_t S_SCO_EQ2_NUM = 0;    // item 2: count
  int32_t S_SCO_EQ3_INDEX = 0;  // item 3: index
  int32_t S_SCO_EQ3_NUM = 0;    // item 3: count
  int32_t S_SCO_EQ4_INDEX = 0;  // item 4: index
  int32_t S_SCO_EQ4_NUM = 0;    // item 4: count
  int32_t S_SCO_SP_INDEX = 0;   // bonus ability: sp_index
  int32_t S_SCO_SP_VALUE = 0;   // bonus ability: value
  TableText S_SCO_ETC;          // spare text

  static constexpr auto Columns() {
    return std::make_tuple(Column("S_SCO_NAME_STRING", &EquipmentCollectionRow::S_SCO_NAME_STRING),
                           Column("S_SCO_NAME_INT", &EquipmentCollectionRow::S_SCO_NAME_INT),
                           Column("S_SCO_RARE", &EquipmentCollectionRow::S_SCO_RARE),
                           Column("S_SCO_EQ1_INDEX", &EquipmentCollectionRow::S_SCO_EQ1_INDEX),
                           Column("S_SCO_EQ1_NUM", &EquipmentCollectionRow::S_SCO_EQ1_NUM),
                           Column("S_SCO_EQ2_INDEX", &EquipmentCollectionRow::S_SCO_EQ2_INDEX),
                           Column("S_SCO_EQ2_NUM", &EquipmentCollectionRow::S_SCO_EQ2_NUM),
                           Column("S_SCO_EQ3_INDEX", &EquipmentCollectionRow::S_SCO_EQ3_INDEX),
                           Column("S_SCO_EQ3_NUM", &EquipmentCollectionRow::S_SCO_EQ3_NUM),
                           Column("S_SCO_EQ4_INDEX", &EquipmentCollectionRow::S_SCO_EQ4_INDEX),
                           Column("S_SCO_EQ4_NUM", &EquipmentCollectionRow::S_SCO_EQ4_NUM),
                           Column("S_SCO_SP_INDEX", &EquipmentCollectionRow::S_SCO_SP_INDEX),
                           Column("S_SCO_SP_VALUE", &EquipmentCollectionRow::S_SCO_SP_VALUE),
                           Column("S_SCO_ETC", &EquipmentCollectionRow::S_SCO_ETC));
  }
};
