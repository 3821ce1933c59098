#pragma once
// One active skill.
// Fields in column order; column 0, the row id, is the dictionary key and is not stored.

#include <cstdint>
#include <tuple>

#include "data/TableColumn.h"
#include "data/TableText.h"

class RefSkill {
 public:
  TableText S_NAME_STRING{};        // name text of the row
  int32_t S_NAME = 0;               // id of the displayed name in the name table
  int32_t S_INFOR = 0;              // id of the description text
  int32_t S_RARE = 0;               // rarity 1 to 7
  int32_t S_TYPE = 0;               // skill kind
  int32_t PRICE_BUY = 0;            // price: amount
  int32_t PRICE_UPGRADE = 0;        // price per upgrade
  int32_t DAMAGE_VALUE = 0;         // damage, percent
  int32_t DAMAGE_STATIC_VALUE = 0;  // fixed damage
  int32_t S_COOLTIME = 0;           // cooldown
  int32_t SP_INDEX = 0;             // effect carried by the skill: index
  int32_t SP_VALUE = 0;             // effect: percent value
  int32_t SP_TIME = 0;              // effect: duration
  TableText S_ETC{};                // spare column

  static constexpr auto Columns() {
    return std::make_tuple(
        Column("S_NAME_STRING", &RefSkill::S_NAME_STRING), Column("S_NAME", &RefSkill::S_NAME),
        Column("S_INFOR", &RefSkill::S_INFOR), Column("S_RARE", &RefSkill::S_RARE), Column("S_TYPE", &RefSkill::S_TYPE),
        Column("PRICE_BUY", &RefSkill::PRICE_BUY), Column("PRICE_UPGRADE", &RefSkill::PRICE_UPGRADE),
        Column("DAMAGE_VALUE", &RefSkill::DAMAGE_VALUE), Column("DAMAGE_STATIC_VALUE", &RefSkill::DAMAGE_STATIC_VALUE),
        Column("S_COOLTIME", &RefSkill::S_COOLTIME), Column("SP_INDEX", &RefSkill::SP_INDEX),
        Column("SP_VALUE", &RefSkill::SP_VALUE), Column("SP_TIME", &RefSkill::SP_TIME),
        Column("S_ETC", &RefSkill::S_ETC));
  }
};
