#pragma once
// One artifact (slot type 21).
// Fields in column order; column 0, the row id, is the dictionary key and is not stored.

#include <cstdint>
#include <tuple>

#include "data/TableColumn.h"
#include "data/TableText.h"

class RefArtipact {
 public:
  TableText ITEM_NAME{};        // name text of the row
  int32_t ITEM_NAME_INT = 0;    // id of the displayed name in the name table
  int32_t ITEM_RARE = 0;        // rarity 1 to 7
  int32_t ITEM_DAM_UP = 0;      // damage bonus
  int32_t ITME_SP_1_INDEX = 0;  // first ability: sp_index
  int32_t ITME_SP_1_VAL = 0;    // first ability: value

  static constexpr auto Columns() {
    return std::make_tuple(
        Column("ITEM_NAME", &RefArtipact::ITEM_NAME), Column("ITEM_NAME_INT", &RefArtipact::ITEM_NAME_INT),
        Column("ITEM_RARE", &RefArtipact::ITEM_RARE), Column("ITEM_DAM_UP", &RefArtipact::ITEM_DAM_UP),
        Column("ITME_SP_1_INDEX", &RefArtipact::ITME_SP_1_INDEX), Column("ITME_SP_1_VAL", &RefArtipact::ITME_SP_1_VAL));
  }
};
