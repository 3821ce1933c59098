#pragma once
// One sword soul (slot type 17).
// Fields in column order; column 0, the row id, is the dictionary key and is not stored.

#include <cstdint>
#include <tuple>

#include "data/TableColumn.h"
#include "data/TableText.h"

class RefSwordsoul {
 public:
  TableText ITEM_NAME{};            // name text of the row
  int32_t ITEM_NAME_INT = 0;        // id of the displayed name in the name table
  int32_t ITEM_RARE = 0;            // rarity 1 to 7
  int32_t ITME_DAM_UP = 0;          // damage bonus, percent
  int32_t ITME_SP_1_INDEX = 0;      // first ability: sp_index
  int32_t ITME_SP_1_VAL = 0;        // first ability: value
  int32_t ITME_SP_2_INDEX = 0;      // second ability: sp_index
  int32_t ITME_SP_2_VAL = 0;        // second ability: value
  int32_t BUY_TYPE = 0;             // price: kind (item_type)
  int32_t BUY_PRICE = 0;            // price: amount
  int32_t SOUL_DAMAGE_PERSENT = 0;  // the sword soul's own strike damage, percent

  static constexpr auto Columns() {
    return std::make_tuple(
        Column("ITEM_NAME", &RefSwordsoul::ITEM_NAME), Column("ITEM_NAME_INT", &RefSwordsoul::ITEM_NAME_INT),
        Column("ITEM_RARE", &RefSwordsoul::ITEM_RARE), Column("ITME_DAM_UP", &RefSwordsoul::ITME_DAM_UP),
        Column("ITME_SP_1_INDEX", &RefSwordsoul::ITME_SP_1_INDEX),
        Column("ITME_SP_1_VAL", &RefSwordsoul::ITME_SP_1_VAL),
        Column("ITME_SP_2_INDEX", &RefSwordsoul::ITME_SP_2_INDEX),
        Column("ITME_SP_2_VAL", &RefSwordsoul::ITME_SP_2_VAL), Column("BUY_TYPE", &RefSwordsoul::BUY_TYPE),
        Column("BUY_PRICE", &RefSwordsoul::BUY_PRICE),
        Column("SOUL_DAMAGE_PERSENT", &RefSwordsoul::SOUL_DAMAGE_PERSENT));
  }
};
