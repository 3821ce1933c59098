#pragma once
// One pair of shoes (slot type 8).
// Fields in column order; column 0, the row id, is the dictionary key and is not stored.

#include <cstdint>
#include <tuple>

#include "data/TableColumn.h"
#include "data/TableText.h"

class Ref8Shoes {
 public:
  TableText ITEM_NAME{};        // name text of the row
  int32_t ITEM_NAME_INT = 0;    // id of the displayed name in the name table
  int32_t ITEM_RARE = 0;        // rarity 1 to 7
  int32_t ITEM_DEFENSE = 0;     // main stat of the slot (defence value)
  int32_t ITME_SP_1_INDEX = 0;  // first ability: sp_index
  int32_t ITME_SP_1_VAL = 0;    // first ability: value
  int32_t ITME_SP_2_INDEX = 0;  // second ability: sp_index
  int32_t ITME_SP_2_VAL = 0;    // second ability: value
  int32_t EQ_DAM_PASSIVE = 0;   // passive damage percent

  static constexpr auto Columns() {
    return std::make_tuple(
        Column("ITEM_NAME", &Ref8Shoes::ITEM_NAME), Column("ITEM_NAME_INT", &Ref8Shoes::ITEM_NAME_INT),
        Column("ITEM_RARE", &Ref8Shoes::ITEM_RARE), Column("ITEM_DEFENSE", &Ref8Shoes::ITEM_DEFENSE),
        Column("ITME_SP_1_INDEX", &Ref8Shoes::ITME_SP_1_INDEX), Column("ITME_SP_1_VAL", &Ref8Shoes::ITME_SP_1_VAL),
        Column("ITME_SP_2_INDEX", &Ref8Shoes::ITME_SP_2_INDEX), Column("ITME_SP_2_VAL", &Ref8Shoes::ITME_SP_2_VAL),
        Column("EQ_DAM_PASSIVE", &Ref8Shoes::EQ_DAM_PASSIVE));
  }
};
