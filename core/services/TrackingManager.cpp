/*
 * Adds game events to counters in the live save record, reached through DataManager. Daily and
 * quest-chain progress sits in arrays indexed by the enum values, and the lifetime totals are
 * plain fields. One event may feed several of them, and the object keeps no progress itself.
 */
#include "core/services/TrackingManager.h"

#include "core/Amounts.h"
#include "core/SceneService.h"
#include "core/save/DataManager.h"
#include "engine/SceneObject.h"

TrackingManager* TrackingManager::instance = nullptr;

namespace {

// Looked up afresh for each addition, so no reference to the record is held between events.
GameData& LiveRecord() { return Singleton<DataManager>::Instance()->gameData; }

// A counter stops at its bound.
void Add(std::int32_t& counter, std::int32_t amount) { counter = amounts::Grow(counter, amount); }

// The kind is the array index itself, with no offset, so the array must reach index 7 here and 4
// for the quest chain.
void AddDaily(Daily_Quest_Kind kind, std::int32_t amount) { Add(LiveRecord().Quest_Daily_Value[kind], amount); }
void AddFast(Fast_Quest_Kind kind, std::int32_t amount) { Add(LiveRecord().Fast_Quest_Now_Value[kind], amount); }

}  // namespace

void TrackingManager::OnCreate() { claim_.emplace(instance, this, "TrackingManager"); }

void TrackingManager::TRK_CLEAR_STAGE(std::int32_t, std::int32_t) { Add(LiveRecord().Infor_ClearNumber, 1); }

void TrackingManager::TRK_KILL_ENEMY(std::int32_t kill_enemy) {
  AddDaily(DailyKillMonster, kill_enemy);
  AddFast(FastKillMonster, kill_enemy);
  Add(LiveRecord().Infor_KillMonster, kill_enemy);
}

// Boss kills share the lifetime kill total with TRK_KILL_ENEMY, so reporting one kill to both
// would count it twice there.
void TrackingManager::TRK_KILL_ENEMY_BOSS(std::int32_t kill_enemy) {
  AddFast(FastKillBoss, kill_enemy);
  Add(LiveRecord().Infor_KillMonster, kill_enemy);
}

void TrackingManager::TRK_UPGRADE() {
  AddDaily(DailyUpgrade, 1);
  Add(LiveRecord().Infor_Upgrade_Eq, 1);
}

void TrackingManager::TRK_DRAW_SKIN() {
  AddDaily(DailyDrawSkin, 1);
  AddFast(FastDraw, 1);
}

// Counts pieces, while a skin draw adds 1 to the same FastDraw slot: one skin draw and ten pieces
// make 11.
void TrackingManager::TRK_DRAW_EQUIPMENT(std::int32_t plus_numb) {
  AddFast(FastDraw, plus_numb);
  Add(LiveRecord().Infor_Draw_Eq, plus_numb);
}

void TrackingManager::TRK_BREAK_EQUIPMENT(std::int32_t plus_numb) { Add(LiveRecord().Infor_Break_Eq, plus_numb); }

void TrackingManager::TRK_MERGE_SKIN() { AddDaily(DailyMergeSkin, 1); }

void TrackingManager::TRK_CRAFT_EQ() {
  AddDaily(DailyCraft, 1);
  Add(LiveRecord().Infor_Craft_Eq, 1);
}

void TrackingManager::TRK_CLEAR_BOSSRAID() { AddDaily(DailyClearBossraid, 1); }

// Beast-forest clears count towards nothing.
void TrackingManager::TRK_CLEAR_BEASTDUNGEON() {}

void TrackingManager::TRK_ADS_VIEW() {
  AddDaily(DailyViewVideo, 1);
  AddFast(FastViewVideo, 1);
  Add(LiveRecord().Infor_ViewVideo, 1);
}

void TrackingManager::TRK_INAPP_BUY() { Add(LiveRecord().INAPP_BUY, 1); }

SW_SCENE_SERVICE(TrackingManager);
