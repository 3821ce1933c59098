#pragma once
// A stage of the boss raid (mode 1) and the beast forest (mode 2): one layout for both tables,
// each its own record type. Columns 19 to 23 hold a material count and the equipment drop.
// Fields in column order; column 0, the row id, is the dictionary key and is not stored.

#include <cstdint>
#include <tuple>

#include "data/TableColumn.h"
#include "data/TableText.h"

template <int Mode>
class StageEquipmentDropRow {
 public:
  TableText STRING_NAME{};         // name text of the row
  int32_t INT_NAME = 0;            // id of the stage name
  int32_t BOSS_LV = 0;             // boss level
  int32_t NORMAL_LV = 0;           // normal level
  int32_t STAGE_M1 = 0;            // monster kind 1
  int32_t STAGE_M2 = 0;            // monster kind 2
  int32_t STAGE_M3 = 0;            // monster kind 3
  int32_t STAGE_M4 = 0;            // monster kind 4
  int32_t BOSS_INDEX = 0;          // boss kind
  int32_t BG_INDEX = 0;            // background
  int32_t WEATHER_INDEX = 0;       // weather
  int32_t OBSTACLE_INDEX = 0;      // obstacle set
  int32_t BGM_INDEX = 0;           // music
  int32_t GET_RUBY = 0;            // rubies for a clear
  int32_t GET_GOLD = 0;            // gold for a clear
  int32_t GET_EXP = 0;             // experience for a clear
  int32_t MATERIAL_INDEX = 0;      // material drop: index
  float MATERIAL_PERSENT = 0.0f;   // material drop: chance, percent
  int32_t MATERIAL_NUMB = 0;       // material drop: count
  int32_t EQ_1_TYPE = 0;           // equipment drop: slot type (eq_type)
  int32_t EQ_1_MIN_RARE = 0;       // equipment drop: lowest rarity
  int32_t EQ_1_MAX_RARE = 0;       // equipment drop: highest rarity
  float EQ_1_PERSENT_RARE = 0.0f;  // equipment drop: rarity chance, percent
  int32_t ETC = 0;                 // spare value

  static constexpr auto Columns() {
    return std::make_tuple(
        Column("STRING_NAME", &StageEquipmentDropRow::STRING_NAME),
        Column("INT_NAME", &StageEquipmentDropRow::INT_NAME), Column("BOSS_LV", &StageEquipmentDropRow::BOSS_LV),
        Column("NORMAL_LV", &StageEquipmentDropRow::NORMAL_LV), Column("STAGE_M1", &StageEquipmentDropRow::STAGE_M1),
        Column("STAGE_M2", &StageEquipmentDropRow::STAGE_M2), Column("STAGE_M3", &StageEquipmentDropRow::STAGE_M3),
        Column("STAGE_M4", &StageEquipmentDropRow::STAGE_M4), Column("BOSS_INDEX", &StageEquipmentDropRow::BOSS_INDEX),
        Column("BG_INDEX", &StageEquipmentDropRow::BG_INDEX),
        Column("WEATHER_INDEX", &StageEquipmentDropRow::WEATHER_INDEX),
        Column("OBSTACLE_INDEX", &StageEquipmentDropRow::OBSTACLE_INDEX),
        Column("BGM_INDEX", &StageEquipmentDropRow::BGM_INDEX), Column("GET_RUBY", &StageEquipmentDropRow::GET_RUBY),
        Column("GET_GOLD", &StageEquipmentDropRow::GET_GOLD), Column("GET_EXP", &StageEquipmentDropRow::GET_EXP),
        Column("MATERIAL_INDEX", &StageEquipmentDropRow::MATERIAL_INDEX),
        Column("MATERIAL_PERSENT", &StageEquipmentDropRow::MATERIAL_PERSENT),
        Column("MATERIAL_NUMB", &StageEquipmentDropRow::MATERIAL_NUMB),
        Column("EQ_1_TYPE", &StageEquipmentDropRow::EQ_1_TYPE),
        Column("EQ_1_MIN_RARE", &StageEquipmentDropRow::EQ_1_MIN_RARE),
        Column("EQ_1_MAX_RARE", &StageEquipmentDropRow::EQ_1_MAX_RARE),
        Column("EQ_1_PERSENT_RARE", &StageEquipmentDropRow::EQ_1_PERSENT_RARE),
        Column("ETC", &StageEquipmentDropRow::ETC));
  }
};

using RefStageBoss = StageEquipmentDropRow<1>;
using RefStagePet = StageEquipmentDropRow<2>;
