#pragma once
// What a stage row of the chapters (mode 0), the boss raid (1), the beast forest (2) and modes 4,
// 5, 10 and 11 holds alike: columns 1 to 18 and the last one. Each row type adds its own drops,
// columns 19 to 23, and lists its columns through ColumnsAround, so the shared ones are written
// here once and every table keeps its column order.

#include <cstdint>
#include <tuple>

#include "data/TableColumn.h"
#include "data/TableText.h"

struct StageRowHead {
  TableText STRING_NAME{};        // name text of the row
  int32_t INT_NAME = 0;           // id of the stage name
  int32_t BOSS_LV = 0;            // boss level
  int32_t NORMAL_LV = 0;          // normal level
  int32_t STAGE_M1 = 0;           // monster kind 1
  int32_t STAGE_M2 = 0;           // monster kind 2
  int32_t STAGE_M3 = 0;           // monster kind 3
  int32_t STAGE_M4 = 0;           // monster kind 4
  int32_t BOSS_INDEX = 0;         // boss kind
  int32_t BG_INDEX = 0;           // background
  int32_t WEATHER_INDEX = 0;      // weather
  int32_t OBSTACLE_INDEX = 0;     // obstacle set
  int32_t BGM_INDEX = 0;          // music
  int32_t GET_RUBY = 0;           // rubies for a clear
  int32_t GET_GOLD = 0;           // gold for a clear
  int32_t GET_EXP = 0;            // experience for a clear
  int32_t MATERIAL_INDEX = 0;     // material drop: index
  float MATERIAL_PERSENT = 0.0f;  // material drop: chance, percent
  int32_t ETC = 0;                // spare value, the last column

  // A row's columns in table order: columns 1 to 18, the row's own drops, ETC.
  template <typename Drops>
  static constexpr auto ColumnsAround(Drops drops) {
    return std::tuple_cat(
        std::make_tuple(Column("STRING_NAME", &StageRowHead::STRING_NAME), Column("INT_NAME", &StageRowHead::INT_NAME),
                        Column("BOSS_LV", &StageRowHead::BOSS_LV), Column("NORMAL_LV", &StageRowHead::NORMAL_LV),
                        Column("STAGE_M1", &StageRowHead::STAGE_M1), Column("STAGE_M2", &StageRowHead::STAGE_M2),
                        Column("STAGE_M3", &StageRowHead::STAGE_M3), Column("STAGE_M4", &StageRowHead::STAGE_M4),
                        Column("BOSS_INDEX", &StageRowHead::BOSS_INDEX), Column("BG_INDEX", &StageRowHead::BG_INDEX),
                        Column("WEATHER_INDEX", &StageRowHead::WEATHER_INDEX),
                        Column("OBSTACLE_INDEX", &StageRowHead::OBSTACLE_INDEX),
                        Column("BGM_INDEX", &StageRowHead::BGM_INDEX), Column("GET_RUBY", &StageRowHead::GET_RUBY),
                        Column("GET_GOLD", &StageRowHead::GET_GOLD), Column("GET_EXP", &StageRowHead::GET_EXP),
                        Column("MATERIAL_INDEX", &StageRowHead::MATERIAL_INDEX),
                        Column("MATERIAL_PERSENT", &StageRowHead::MATERIAL_PERSENT)),
        drops, std::make_tuple(Column("ETC", &StageRowHead::ETC)));
  }
};
