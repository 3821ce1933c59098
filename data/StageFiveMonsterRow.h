#pragma once
// A stage of modes 6 and 7, and of modes 8 and 9 (adventurer grades, event dungeon): one layout
// for the four tables, each its own record type. No name id and no ruby, gold or experience; a
// fifth monster column holds the boss. Modes 8 and 9 have no second material count (their rows
// keep it at 0).
// Fields in column order; column 0, the row id, is the dictionary key and is not stored.
// Each table's own name for this layout is given in data/TableRecordsFwd.h.

#include <cstdint>
#include <tuple>

#include "data/TableColumn.h"
#include "data/TableRecordsFwd.h"
#include "data/TableText.h"

template <int Mode>
class StageFiveMonsterRow {
 public:
  // Whether the table has the second material count column.
  static constexpr bool kSecondMaterialCount = Mode == 6 || Mode == 7;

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
  int32_t STAGE_DROP_MAT2_NUM = 0;     // second material drop: count (modes 6 and 7)
  int32_t STAGE_DROP_EQ_RARE_MIN = 0;  // equipment drop: lowest rarity
  int32_t STAGE_DROP_EQ_RARE = 0;      // equipment drop: highest rarity
  float STAGE_DROP_EQ_PER = 0.0f;      // equipment drop: chance, percent

  static constexpr auto Columns() {
    constexpr auto head = std::make_tuple(
        Column("STAGE_NAME", &StageFiveMonsterRow::STAGE_NAME), Column("STAGE_LV", &StageFiveMonsterRow::STAGE_LV),
        Column("STAGE_BOSS_LV", &StageFiveMonsterRow::STAGE_BOSS_LV),
        Column("STAGE_M1", &StageFiveMonsterRow::STAGE_M1), Column("STAGE_M2", &StageFiveMonsterRow::STAGE_M2),
        Column("STAGE_M3", &StageFiveMonsterRow::STAGE_M3), Column("STAGE_M4", &StageFiveMonsterRow::STAGE_M4),
        Column("STAGE_M5_BOSS", &StageFiveMonsterRow::STAGE_M5_BOSS),
        Column("STAGE_MAP_BG", &StageFiveMonsterRow::STAGE_MAP_BG),
        Column("STAGE_MAP_BGM", &StageFiveMonsterRow::STAGE_MAP_BGM),
        Column("STAGE_MAP_OBSTACLE", &StageFiveMonsterRow::STAGE_MAP_OBSTACLE),
        Column("STAGE_MAP_WEATHER", &StageFiveMonsterRow::STAGE_MAP_WEATHER),
        Column("STAGE_DROP_MAT1_INDEX", &StageFiveMonsterRow::STAGE_DROP_MAT1_INDEX),
        Column("STAGE_DROP_MAT1_PER", &StageFiveMonsterRow::STAGE_DROP_MAT1_PER));
    constexpr auto secondCount =
        std::make_tuple(Column("STAGE_DROP_MAT2_NUM", &StageFiveMonsterRow::STAGE_DROP_MAT2_NUM));
    constexpr auto equipment =
        std::make_tuple(Column("STAGE_DROP_EQ_RARE_MIN", &StageFiveMonsterRow::STAGE_DROP_EQ_RARE_MIN),
                        Column("STAGE_DROP_EQ_RARE", &StageFiveMonsterRow::STAGE_DROP_EQ_RARE),
                        Column("STAGE_DROP_EQ_PER", &StageFiveMonsterRow::STAGE_DROP_EQ_PER));
    if constexpr (kSecondMaterialCount)
      return std::tuple_cat(head, secondCount, equipment);
    else
      return std::tuple_cat(head, equipment);
  }
};
