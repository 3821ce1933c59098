#pragma once
// One skin (slot type 0).
// Fields in column order; column 0, the row id, is the dictionary key and is not stored.

#include <cstdint>
#include <tuple>

#include "data/TableColumn.h"
#include "data/TableText.h"

class RefSkin {
 public:
  TableText S_NAME_STRING{};       // name text of the row
  int32_t S_NAME = 0;              // id of the displayed name in the name table
  int32_t S_RARE = 0;              // rarity 1 to 7
  int32_t S_A_ATTACK_SPEED = 0;    // attack speed bonus
  int32_t S_A_HIT_SUCCESS = 0;     // hit bonus
  int32_t S_A_MISS = 0;            // evasion bonus
  int32_t S_A_DAMAGE = 0;          // damage bonus
  int32_t S_A_REDUCTION = 0;       // damage reduction bonus
  int32_t S_A_HP = 0;              // HP bonus
  int32_t S_A_POTION = 0;          // potion bonus
  int32_t S_A_SKILL_COLDTIME = 0;  // skill cooldown bonus
  int32_t S_ETC = 0;               // spare column

  static constexpr auto Columns() {
    return std::make_tuple(Column("S_NAME_STRING", &RefSkin::S_NAME_STRING), Column("S_NAME", &RefSkin::S_NAME),
                           Column("S_RARE", &RefSkin::S_RARE), Column("S_A_ATTACK_SPEED", &RefSkin::S_A_ATTACK_SPEED),
                           Column("S_A_HIT_SUCCESS", &RefSkin::S_A_HIT_SUCCESS), Column("S_A_MISS", &RefSkin::S_A_MISS),
                           Column("S_A_DAMAGE", &RefSkin::S_A_DAMAGE), Column("S_A_REDUCTION", &RefSkin::S_A_REDUCTION),
                           Column("S_A_HP", &RefSkin::S_A_HP), Column("S_A_POTION", &RefSkin::S_A_POTION),
                           Column("S_A_SKILL_COLDTIME", &RefSkin::S_A_SKILL_COLDTIME),
                           Column("S_ETC", &RefSkin::S_ETC));
  }
};
