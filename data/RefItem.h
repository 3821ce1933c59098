#pragma once
// One item row (loaded, read by nothing).
// Fields in column order; column 0, the row id, is the dictionary key and is not stored.

#include <cstdint>
#include <tuple>

#include "data/TableColumn.h"
#include "data/TableText.h"

class RefItem {
 public:
  TableText ITEM_NAME{};      // name text of the row
  int32_t ITEM_NAME_INT = 0;  // id of the displayed name in the name table
  int32_t ITEM_RARE = 0;      // rarity 1 to 7
  int32_t ITEM_DROP_1 = 0;    // drop value 1
  int32_t ITEM_DROP_2 = 0;    // drop value 2
  int32_t ITEM_DROP_3 = 0;    // drop value 3
  int32_t ITEM_DROP_4 = 0;    // drop value 4
  int32_t ITEM_ETC = 0;       // spare value

  static constexpr auto Columns() {
    return std::make_tuple(Column("ITEM_NAME", &RefItem::ITEM_NAME), Column("ITEM_NAME_INT", &RefItem::ITEM_NAME_INT),
                           Column("ITEM_RARE", &RefItem::ITEM_RARE), Column("ITEM_DROP_1", &RefItem::ITEM_DROP_1),
                           Column("ITEM_DROP_2", &RefItem::ITEM_DROP_2), Column("ITEM_DROP_3", &RefItem::ITEM_DROP_3),
                           Column("ITEM_DROP_4", &RefItem::ITEM_DROP_4), Column("ITEM_ETC", &RefItem::ITEM_ETC));
  }
};
