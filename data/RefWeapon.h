#pragma once
// One weapon (slot type 1).
// Fields in column order; column 0, the row id, is the dictionary key and is not stored.

#include <cstdint>
#include <tuple>

#include "data/TableColumn.h"
#include "data/TableText.h"

class RefWeapon {
 public:
  TableText ITEM_NAME{};           // name text of the row
  int32_t ITEM_NAME_INT = 0;       // id of the displayed name in the name table
  int32_t ITEM_RARE = 0;           // rarity 1 to 7
  int32_t ITEM_ADD_DAM = 0;        // added damage
  int32_t ITME_TYPE = 0;           // weapon type
  int32_t ITEM_MIN_DAM = 0;        // minimum damage
  int32_t ITME_DAMAGE = 0;         // base damage
  float ITME_ATTACK_SPEED = 0.0f;  // attack speed
  int32_t ITME_DEX = 0;            // accuracy (dexterity)
  int32_t ITME_CRI_PER = 0;        // critical chance, percent
  int32_t ITME_CRI_DAM = 0;        // critical damage, percent
  int32_t ITME_DOUBLE_PER = 0;     // double-attack chance, percent
  float ITME_DPS = 0.0f;           // damage-per-second figure
  int32_t ITEM_SLASH = 0;          // index of the slash effect shown on strikes
  int32_t ITEM_SKILL_INDEX = 0;    // weapon skill: skill index
  int32_t ITEM_SKILL_PERSENT = 0;  // weapon skill: trigger chance, percent
  int32_t ITEM_SKILL_DAM = 0;      // weapon skill: damage, percent (applied times 0.01)
  TableText ITEM_ETC{};            // spare text

  static constexpr auto Columns() {
    return std::make_tuple(
        Column("ITEM_NAME", &RefWeapon::ITEM_NAME), Column("ITEM_NAME_INT", &RefWeapon::ITEM_NAME_INT),
        Column("ITEM_RARE", &RefWeapon::ITEM_RARE), Column("ITEM_ADD_DAM", &RefWeapon::ITEM_ADD_DAM),
        Column("ITME_TYPE", &RefWeapon::ITME_TYPE), Column("ITEM_MIN_DAM", &RefWeapon::ITEM_MIN_DAM),
        Column("ITME_DAMAGE", &RefWeapon::ITME_DAMAGE), Column("ITME_ATTACK_SPEED", &RefWeapon::ITME_ATTACK_SPEED),
        Column("ITME_DEX", &RefWeapon::ITME_DEX), Column("ITME_CRI_PER", &RefWeapon::ITME_CRI_PER),
        Column("ITME_CRI_DAM", &RefWeapon::ITME_CRI_DAM), Column("ITME_DOUBLE_PER", &RefWeapon::ITME_DOUBLE_PER),
        Column("ITME_DPS", &RefWeapon::ITME_DPS), Column("ITEM_SLASH", &RefWeapon::ITEM_SLASH),
        Column("ITEM_SKILL_INDEX", &RefWeapon::ITEM_SKILL_INDEX),
        Column("ITEM_SKILL_PERSENT", &RefWeapon::ITEM_SKILL_PERSENT),
        Column("ITEM_SKILL_DAM", &RefWeapon::ITEM_SKILL_DAM), Column("ITEM_ETC", &RefWeapon::ITEM_ETC));
  }
};
