#pragma once
// One dark castle stage (mode 1).
// Fields in column order; column 0, the row id, is the dictionary key and is not stored.

#include <cstdint>
#include <string>
#include <tuple>

#include "data/TableColumn.h"

class RefStageBoss {
 public:
  std::string STRING_NAME;         // name text of the row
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
        Column("STRING_NAME", &RefStageBoss::STRING_NAME),
        Column("INT_NAME", &RefStageBoss::INT_NAME),
        Column("BOSS_LV", &RefStageBoss::BOSS_LV),
        Column("NORMAL_LV", &RefStageBoss::NORMAL_LV),
        Column("STAGE_M1", &RefStageBoss::STAGE_M1),
        Column("STAGE_M2", &RefStageBoss::STAGE_M2),
        Column("STAGE_M3", &RefStageBoss::STAGE_M3),
        Column("STAGE_M4", &RefStageBoss::STAGE_M4),
        Column("BOSS_INDEX", &RefStageBoss::BOSS_INDEX),
        Column("BG_INDEX", &RefStageBoss::BG_INDEX),
        Column("WEATHER_INDEX", &RefStageBoss::WEATHER_INDEX),
        Column("OBSTACLE_INDEX", &RefStageBoss::OBSTACLE_INDEX),
        Column("BGM_INDEX", &RefStageBoss::BGM_INDEX),
        Column("GET_RUBY", &RefStageBoss::GET_RUBY),
        Column("GET_GOLD", &RefStageBoss::GET_GOLD),
        Column("GET_EXP", &RefStageBoss::GET_EXP),
        Column("MATERIAL_INDEX", &RefStageBoss::MATERIAL_INDEX),
        Column("MATERIAL_PERSENT", &RefStageBoss::MATERIAL_PERSENT),
        Column("MATERIAL_NUMB", &RefStageBoss::MATERIAL_NUMB),
        Column("EQ_1_TYPE", &RefStageBoss::EQ_1_TYPE),
        Column("EQ_1_MIN_RARE", &RefStageBoss::EQ_1_MIN_RARE),
        Column("EQ_1_MAX_RARE", &RefStageBoss::EQ_1_MAX_RARE),
        Column("EQ_1_PERSENT_RARE", &RefStageBoss::EQ_1_PERSENT_RARE),
        Column("ETC", &RefStageBoss::ETC));
  }
};
