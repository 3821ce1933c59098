#pragma once
// A stage of modes 4, 5, 10 and 11: one layout for the four tables, each its own record type.
// Columns 19 to 23 hold a second and a third drop instead of the equipment drop.
// Fields in column order; column 0, the row id, is the dictionary key and is not stored.

#include <cstdint>
#include <tuple>

#include "data/TableColumn.h"
#include "data/TableText.h"

template <int Mode>
class StageExtraDropsRow {
 public:
  TableText STRING_NAME{};          // name text of the row
  int32_t INT_NAME = 0;             // id of the stage name
  int32_t BOSS_LV = 0;              // boss level
  int32_t NORMAL_LV = 0;            // normal level
  int32_t STAGE_M1 = 0;             // monster kind 1
  int32_t STAGE_M2 = 0;             // monster kind 2
  int32_t STAGE_M3 = 0;             // monster kind 3
  int32_t STAGE_M4 = 0;             // monster kind 4
  int32_t BOSS_INDEX = 0;           // boss kind
  int32_t BG_INDEX = 0;             // background
  int32_t WEATHER_INDEX = 0;        // weather
  int32_t OBSTACLE_INDEX = 0;       // obstacle set
  int32_t BGM_INDEX = 0;            // music
  int32_t GET_RUBY = 0;             // rubies for a clear
  int32_t GET_GOLD = 0;             // gold for a clear
  int32_t GET_EXP = 0;              // experience for a clear
  int32_t MATERIAL_INDEX = 0;       // material drop: index
  float MATERIAL_PERSENT = 0.0f;    // material drop: chance, percent
  int32_t MATERIAL_2_TYPE = 0;      // second drop: kind
  int32_t MATERIAL_2_INDEX = 0;     // second drop: index
  float MATERIAL_2_PERSENT = 0.0f;  // second drop: chance, percent
  int32_t MATERIAL_3_INDEX = 0;     // third drop: index
  float MATERIAL_3_PERSENT = 0.0f;  // third drop: chance, percent
  int32_t ETC = 0;                  // spare value

  static constexpr auto Columns() {
    return std::make_tuple(
        Column("STRING_NAME", &StageExtraDropsRow::STRING_NAME), Column("INT_NAME", &StageExtraDropsRow::INT_NAME),
        Column("BOSS_LV", &StageExtraDropsRow::BOSS_LV), Column("NORMAL_LV", &StageExtraDropsRow::NORMAL_LV),
        Column("STAGE_M1", &StageExtraDropsRow::STAGE_M1), Column("STAGE_M2", &StageExtraDropsRow::STAGE_M2),
        Column("STAGE_M3", &StageExtraDropsRow::STAGE_M3), Column("STAGE_M4", &StageExtraDropsRow::STAGE_M4),
        Column("BOSS_INDEX", &StageExtraDropsRow::BOSS_INDEX), Column("BG_INDEX", &StageExtraDropsRow::BG_INDEX),
        Column("WEATHER_INDEX", &StageExtraDropsRow::WEATHER_INDEX),
        Column("OBSTACLE_INDEX", &StageExtraDropsRow::OBSTACLE_INDEX),
        Column("BGM_INDEX", &StageExtraDropsRow::BGM_INDEX), Column("GET_RUBY", &StageExtraDropsRow::GET_RUBY),
        Column("GET_GOLD", &StageExtraDropsRow::GET_GOLD), Column("GET_EXP", &StageExtraDropsRow::GET_EXP),
        Column("MATERIAL_INDEX", &StageExtraDropsRow::MATERIAL_INDEX),
        Column("MATERIAL_PERSENT", &StageExtraDropsRow::MATERIAL_PERSENT),
        Column("MATERIAL_2_TYPE", &StageExtraDropsRow::MATERIAL_2_TYPE),
        Column("MATERIAL_2_INDEX", &StageExtraDropsRow::MATERIAL_2_INDEX),
        Column("MATERIAL_2_PERSENT", &StageExtraDropsRow::MATERIAL_2_PERSENT),
        Column("MATERIAL_3_INDEX", &StageExtraDropsRow::MATERIAL_3_INDEX),
        Column("MATERIAL_3_PERSENT", &StageExtraDropsRow::MATERIAL_3_PERSENT), Column("ETC", &StageExtraDropsRow::ETC));
  }
};

using RefStage4Nazaric = StageExtraDropsRow<4>;
using RefStage5 = StageExtraDropsRow<5>;
using RefStage10 = StageExtraDropsRow<10>;
using RefStage11 = StageExtraDropsRow<11>;
