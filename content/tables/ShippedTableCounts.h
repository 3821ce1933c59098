#pragma once
// Row counts of the shipped tables, for the scene data that bounds its loops by them
// (written by scripts/make_tables.py together with the tables).

#include <cstdint>

struct ShippedTableCounts {
  // Items per equipment kind (eq_type 0 to 21; kind 20 has no table).
  static constexpr int32_t MAX_EQ_INDEX[22] = {113, 35, 35,  21, 21, 21, 21, 21, 21, 21, 21,
                                               21,  21, 300, 21, 40, 29, 21, 25, 33, 0,  21};
  static constexpr int32_t MAX_CHAPTER = 6;
  static constexpr int32_t MAX_MODE_0_MISSION = 60;
  static constexpr int32_t MAX_MODE_1_DARKCASTLE = 20;
  static constexpr int32_t MAX_MODE_2_BEAST = 20;
  static constexpr int32_t MAX_MODE_4_NAZARIC = 100;
  static constexpr int32_t MAX_MODE_5 = 100;
  static constexpr int32_t MAX_MODE_6 = 10;
  static constexpr int32_t MAX_MODE_7 = 10;
  static constexpr int32_t MAX_MODE_8 = 8;
  static constexpr int32_t MAX_MODE_9 = 10;
  static constexpr int32_t MAX_MODE_10_BONG_GOLEM = 10;
  static constexpr int32_t MAX_MODE_11_SUNKENCITY = 15;
  static constexpr int32_t MAX_MAGICSHOP_INDEX = 20;
  static constexpr int32_t MAX_INDEX_QUEST = 99;  // last step of the guided chain
  static constexpr int32_t SKILLS = 5;
  static constexpr int32_t PASSIVE_SKILLS = 40;
  static constexpr int32_t MAGICSHOP2 = 12;
  static constexpr int32_t SKINCOLLECT = 8;
  static constexpr int32_t MONCOLLECT = 40;
  static constexpr int32_t EQCOLLECT = 21;
  static constexpr int32_t EQ2COLLECT = 21;
  static constexpr int32_t MATCOLLECT = 20;
  static constexpr int32_t WPCOLLECT = 35;
  static constexpr int32_t SDCOLLECT = 35;
  static constexpr int32_t SKINPCOLLECT = 28;
  // Numbers the stage rows use for monsters, bosses and maps.
  static constexpr int32_t MONSTERS = 60;  // wave monsters 1..MONSTERS
  static constexpr int32_t FIRST_BOSS = 201, LAST_BOSS = 230;
  static constexpr int32_t BACKGROUNDS = 12;  // 1..BACKGROUNDS
  static constexpr int32_t WEATHERS = 4;      // 0..WEATHERS-1
  static constexpr int32_t OBSTACLES = 3;     // 0..OBSTACLES-1
  static constexpr int32_t MUSIC = 5;         // 1..MUSIC
  // The treasure chest's map, fixed by the rules beyond the rows' ranges.
  static constexpr int32_t TREASURE_BACKGROUND = 51, TREASURE_WEATHER = 15;
  // Every id 1..TEXT_IDS_UP_TO exists in both text tables.
  static constexpr int32_t TEXT_IDS_UP_TO = 1300;
};
