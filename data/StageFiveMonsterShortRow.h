#pragma once
// A stage of modes 8 and 9 (adventurer grades, event dungeon): the modes 6 and 7 layout
// without the second material count; one layout for both tables, each its own record type.
// Fields in column order; column 0, the row id, is the dictionary key and is not stored.

#include <cstdint>
#include <tuple>

#include "data/TableColumn.h"
#include "data/TableText.h"

template <int Mode>
class StageFiveMonsterShortRow {
 public:
  TableText STAGE_NAME{};              // name text of the row
  int32_t STAGE_LV = 0;                // stage level
  int32_t STAGE_BOSS_LV = 0;           // boss level
  int32_t STAGE_M1 = 0;                // monster kind 1
  int32_t STAGE_M2 = 0;                // monster kind 2
  int32_t STAGE_M3 = 0;                // monster kind 3
  int32_t STAGE_M4 = 0;                // monster kind 4
  int32_t STAGE_M5_BOSS = 0;           // boss kind
  int32_t STAGE_MAP_BG = 0;            // background
  int32_t STAGE_MAP_BGM = 0;           // music
  int32_t STAGE_MAP_OBSTACLE = 0;      // obstacle set
  int32_t STAGE_MAP_WEATHER = 0;       // weather
  int32_t STAGE_DROP_MAT1_INDEX = 0;   // material drop: index
  float STAGE_DROP_MAT1_PER = 0.0f;    // material drop: chance, percent
  int32_t STAGE_DROP_EQ_RARE_MIN = 0;  // equipment drop: lowest rarity
  int32_t STAGE_DROP_EQ_RARE = 0;      // equipment drop: highest rarity
  float STAGE_DROP_EQ_PER = 0.0f;      // equipment drop: chance, percent

  static constexpr auto Columns() {
    return std::make_tuple(Column("STAGE_NAME", &StageFiveMonsterShortRow::STAGE_NAME),
                           Column("STAGE_LV", &StageFiveMonsterShortRow::STAGE_LV),
                           Column("STAGE_BOSS_LV", &StageFiveMonsterShortRow::STAGE_BOSS_LV),
                           Column("STAGE_M1", &StageFiveMonsterShortRow::STAGE_M1),
                           Column("STAGE_M2", &StageFiveMonsterShortRow::STAGE_M2),
                           Column("STAGE_M3", &StageFiveMonsterShortRow::STAGE_M3),
                           Column("STAGE_M4", &StageFiveMonsterShortRow::STAGE_M4),
                           Column("STAGE_M5_BOSS", &StageFiveMonsterShortRow::STAGE_M5_BOSS),
                           Column("STAGE_MAP_BG", &StageFiveMonsterShortRow::STAGE_MAP_BG),
                           Column("STAGE_MAP_BGM", &StageFiveMonsterShortRow::STAGE_MAP_BGM),
                           Column("STAGE_MAP_OBSTACLE", &StageFiveMonsterShortRow::STAGE_MAP_OBSTACLE),
                           Column("STAGE_MAP_WEATHER", &StageFiveMonsterShortRow::STAGE_MAP_WEATHER),
                           Column("STAGE_DROP_MAT1_INDEX", &StageFiveMonsterShortRow::STAGE_DROP_MAT1_INDEX),
                           Column("STAGE_DROP_MAT1_PER", &StageFiveMonsterShortRow::STAGE_DROP_MAT1_PER),
                           Column("STAGE_DROP_EQ_RARE_MIN", &StageFiveMonsterShortRow::STAGE_DROP_EQ_RARE_MIN),
                           Column("STAGE_DROP_EQ_RARE", &StageFiveMonsterShortRow::STAGE_DROP_EQ_RARE),
                           Column("STAGE_DROP_EQ_PER", &StageFiveMonsterShortRow::STAGE_DROP_EQ_PER));
  }
};

using RefStage8 = StageFiveMonsterShortRow<8>;
using RefStage9 = StageFiveMonsterShortRow<9>;
