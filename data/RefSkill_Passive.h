#pragma once
// One passive skill; its price is a double so whole prices up to 2^53 stay exact.
// Fields in column order; column 0, the row id, is the dictionary key and is not stored.

#include <cstdint>
#include <tuple>

#include "data/TableColumn.h"
#include "data/TableText.h"

class RefSkill_Passive {
 public:
  TableText S_NAME_STRING{};  // name text of the row
  int32_t S_NAME = 0;         // id of the displayed name in the name table
  int32_t S_INFOR = 0;        // id of the description text
  int32_t S_RARE = 0;         // rarity 1 to 7
  int32_t TYPE_BUY = 0;       // price: kind (item_type)
  double PRICE_BUY = 0.0;     // price: amount
  int32_t SP_INDEX = 0;       // raised ability: sp_index
  int32_t SP_VALUE = 0;       // raised ability: value
  int32_t MAX_LV = 0;         // highest level
  TableText S_ETC{};          // spare column

  static constexpr auto Columns() {
    return std::make_tuple(
        Column("S_NAME_STRING", &RefSkill_Passive::S_NAME_STRING), Column("S_NAME", &RefSkill_Passive::S_NAME),
        Column("S_INFOR", &RefSkill_Passive::S_INFOR), Column("S_RARE", &RefSkill_Passive::S_RARE),
        Column("TYPE_BUY", &RefSkill_Passive::TYPE_BUY), Column("PRICE_BUY", &RefSkill_Passive::PRICE_BUY),
        Column("SP_INDEX", &RefSkill_Passive::SP_INDEX), Column("SP_VALUE", &RefSkill_Passive::SP_VALUE),
        Column("MAX_LV", &RefSkill_Passive::MAX_LV), Column("S_ETC", &RefSkill_Passive::S_ETC));
  }
};
