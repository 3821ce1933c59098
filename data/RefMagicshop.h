#pragma once
// One magic-shop offer.
// Fields in column order; column 0, the row id, is the dictionary key and is not stored.

#include <cstdint>
#include <tuple>

#include "data/TableColumn.h"
#include "data/TableText.h"

class RefMagicshop {
 public:
  TableText MGS_NAME{};       // name text of the row
  int32_t MGS_NAME_INT = 0;   // id of the offer name
  int32_t MGS_IMG_TYPE = 0;   // picture kind of the offer
  int32_t MGS_ITEM_TYPE = 0;  // kind of the goods
  int32_t MGS_INDEX = 0;      // index of the goods
  int32_t MGS_NUMB = 0;       // count of the goods
  int32_t MGS_RARE = 0;       // rarity 1 to 7
  int32_t PRICE_GOLD = 0;     // price in gold
  int32_t PRICE_GEM = 0;      // price in gems

  static constexpr auto Columns() {
    return std::make_tuple(
        Column("MGS_NAME", &RefMagicshop::MGS_NAME), Column("MGS_NAME_INT", &RefMagicshop::MGS_NAME_INT),
        Column("MGS_IMG_TYPE", &RefMagicshop::MGS_IMG_TYPE), Column("MGS_ITEM_TYPE", &RefMagicshop::MGS_ITEM_TYPE),
        Column("MGS_INDEX", &RefMagicshop::MGS_INDEX), Column("MGS_NUMB", &RefMagicshop::MGS_NUMB),
        Column("MGS_RARE", &RefMagicshop::MGS_RARE), Column("PRICE_GOLD", &RefMagicshop::PRICE_GOLD),
        Column("PRICE_GEM", &RefMagicshop::PRICE_GEM));
  }
};
