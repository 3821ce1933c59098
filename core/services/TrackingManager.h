#pragma once

#include <cstdint>
#include <optional>

#include "engine/Component.h"
#include "engine/InstanceClaim.h"

// Indexes of the daily-quest progress (`Quest_Daily_Value`, `Quest_Daily_End`).
enum Daily_Quest_Kind : std::int32_t {
  DailyKillMonster = 1,
  DailyUpgrade = 2,
  DailyDrawSkin = 3,
  DailyMergeSkin = 4,
  DailyCraft = 5,
  DailyClearBossraid = 6,
  DailyViewVideo = 7,
};

// Indexes of the guided-quest-chain progress (`Fast_Quest_Now_Value`).
enum Fast_Quest_Kind : std::int32_t {
  FastKillMonster = 1,
  FastKillBoss = 2,
  FastDraw = 3,
  FastViewVideo = 4,
};

// Turns game events into the daily-quest and quest-chain progress and the statistics of the
// save record. Nothing here saves: the caller saves after its own changes.
class TrackingManager : public engine::Component {
 public:
  static TrackingManager* instance;

  void OnCreate() override;

  void TRK_CLEAR_STAGE(std::int32_t mode, std::int32_t stage);
  void TRK_KILL_ENEMY(std::int32_t kill_enemy);
  void TRK_KILL_ENEMY_BOSS(std::int32_t kill_enemy);
  void TRK_UPGRADE();
  // Once per draw action, however many skins it gave.
  void TRK_DRAW_SKIN();
  void TRK_DRAW_EQUIPMENT(std::int32_t plus_numb);
  void TRK_BREAK_EQUIPMENT(std::int32_t plus_numb);
  void TRK_MERGE_SKIN();
  void TRK_CRAFT_EQ();
  void TRK_CLEAR_BOSSRAID();
  void TRK_CLEAR_BEASTDUNGEON();
  void TRK_ADS_VIEW();
  void TRK_INAPP_BUY();

 private:
  // Claimed when the object is made.
  std::optional<engine::InstanceClaim<TrackingManager>> claim_;
};
