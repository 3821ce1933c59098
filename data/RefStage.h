#pragma once
// One stage of the normal chapters (mode 0).
// Fields in column order; column 0, the row id, is the dictionary key and is not stored.

#include <cstdint>
#include <tuple>

#include "data/TableColumn.h"
#include "data/TableText.h"

class RefStage {
 public:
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
  int32_t EQ_1_TYPE = 0;          // equipment drop: slot type (eq_type)
  int32_t EQ_1_INDEX = 0;         // equipment drop 1: item index
  float EQ_1_PERSENT = 0.0f;      // equipment drop 1: chance, percent
  int32_t EQ_2_INDEX = 0;         // equipment drop 2: item index
  float EQ_2_PERSENT = 0.0f;      // equipment drop 2: chance, percent
  int32_t ETC = 0;                // spare value

  static constexpr auto Columns() {
    return std::make_tuple(
        Column("STRING_NAME", &RefStage::STRING_NAME), Column("INT_NAME", &RefStage::INT_NAME),
        Column("BOSS_LV", &RefStage::BOSS_LV), Column("NORMAL_LV", &RefStage::NORMAL_LV),
        Column("STAGE_M1", &RefStage::STAGE_M1), Column("STAGE_M2", &RefStage::STAGE_M2),
        Column("STAGE_M3", &RefStage::STAGE_M3), Column("STAGE_M4", &RefStage::STAGE_M4),
        Column("BOSS_INDEX", &RefStage::BOSS_INDEX), Column("BG_INDEX", &RefStage::BG_INDEX),
        Column("WEATHER_INDEX", &RefStage::WEATHER_INDEX), Column("OBSTACLE_INDEX", &RefStage::OBSTACLE_INDEX),
        Column("BGM_INDEX", &RefStage::BGM_INDEX), Column("GET_RUBY", &RefStage::GET_RUBY),
        Column("GET_GOLD", &RefStage::GET_GOLD), Column("GET_EXP", &RefStage::GET_EXP),
        Column("MATERIAL_INDEX", &RefStage::MATERIAL_INDEX), Column("MATERIAL_PERSENT", &RefStage::MATERIAL_PERSENT),
        Column("EQ_1_TYPE", &RefStage::EQ_1_TYPE), Column("EQ_1_INDEX", &RefStage::EQ_1_INDEX),
        Column("EQ_1_PERSENT", &RefStage::EQ_1_PERSENT), Column("EQ_2_INDEX", &RefStage::EQ_2_INDEX),
        Column("EQ_2_PERSENT", &RefStage::EQ_2_PERSENT), Column("ETC", &RefStage::ETC));
  }
};
