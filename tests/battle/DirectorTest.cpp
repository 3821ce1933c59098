#include <string>
#include <vector>

#include "battle/EnemyManager.h"
#include "battle/GameScript_BKH.h"
#include "core/audio/InGameBgm.h"
#include "core/save/DataManager.h"
#include "core/tables/TableOf.h"
#include "data/StageEquipmentDropRow.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "rules/DataBaseScript.h"
#include "tests/battle/BattleFixture.h"

namespace battletest {
namespace {

class DirectorTest : public BattleTest {
 protected:
  // Plays the stage as a hero who kills every monster at once: each Fight ends in a kill (the
  // boss's when a boss is on the field), each WaveCleared is left by the next-wave button. The
  // states the battle passes through, each once per stay, until a final state.
  std::vector<int> PlayThrough(bool dieAtBoss = false) {
    std::vector<int> trace{Director().UI_STATE};
    for (int frame = 0; frame < 60 * 60; ++frame) {
      GameScript_BKH& d = Director();
      if (d.State() == BattleState::Fight) {
        const bool boss = StandInMonster::LastIsBoss();
        if (boss && dieAtBoss) {
          d.Player_Die();
          d.Enemy_Die_Boss();
        } else if (boss) {
          d.Enemy_Die_Boss();
        } else {
          d.Enemy_Die();
        }
      } else if (d.State() == BattleState::WaveCleared) {
        d.tonext_wave_btn();
      }
      if (d.UI_STATE != trace.back()) trace.push_back(d.UI_STATE);
      if (d.State() == BattleState::ClearEnd || d.State() == BattleState::DefeatEnd) break;
      Frames(1);
      if (Director().UI_STATE != trace.back()) trace.push_back(Director().UI_STATE);
    }
    return trace;
  }

  static std::vector<std::string> Spawned() {
    std::vector<std::string> names;
    for (auto& [name, level] : StandInMonster::made) names.push_back(name);
    return names;
  }
};

TEST_F(DirectorTest, OpeningSpawnsTheFirstMonsterAfterTheWalkInAndFightsTwoTenthsLater) {
  // Level 8 has no battle tutorial: 1.5 s of walk-in, 0.2 s of set-up, the spawn, 0.2 s more.
  struct Case {
    int play15x;
    float fightScale;  // set by the options panel on its first frame, before the director's
  };
  for (Case c : {Case{0, 1.0f}, Case{2, 1.5f}}) {
    SCOPED_TRACE(c.play15x);
    StandInMonster::made.clear();
    engine::Settings::SetInt("play15x", c.play15x);
    LoadBattle(0, kStage4WavesBoss);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), c.fightScale);
    const double game0 = engine::Time::SinceStartPrecise();
    const double real0 = engine::Time::RealSinceStartPrecise();
    EXPECT_EQ(Director().State(), BattleState::Opening);
    while (StandInMonster::made.empty() && engine::Time::SinceStartPrecise() - game0 < 5) Frames(1);
    const double spawnGame = engine::Time::SinceStartPrecise() - game0;
    const double spawnReal = engine::Time::RealSinceStartPrecise() - real0;
    EXPECT_EQ(Director().State(), BattleState::Opening);
    ASSERT_TRUE(RunUntil(BattleState::Fight, 5));
    const double fightGame = engine::Time::SinceStartPrecise() - game0;
    const double frame = c.fightScale / 60.0 + 1e-4;
    EXPECT_NEAR(spawnGame, 1.7, frame);
    EXPECT_NEAR(fightGame, 1.9, frame);
    EXPECT_NEAR(spawnReal, 1.7 / c.fightScale, 1.0 / 60 + 1e-4);
    ASSERT_EQ(StandInMonster::made.size(), 1u);
    EXPECT_EQ(StandInMonster::made[0].first, "EnemyOb_1");
    EXPECT_EQ(StandInMonster::made[0].second, Director().Lv_Normal);
  }
}

TEST_F(DirectorTest, FirstBattleAtATutorialLevelWaitsOnItsPageOnce) {
  struct Case {
    int level;
    int autoMove, autoPotion;  // the switches the page turns on
  };
  for (Case c : {Case{1, 1, 0}, Case{4, 0, 1}, Case{20, 0, 0}}) {
    SCOPED_TRACE(c.level);
    record.Start();
    DataManager::BuildStartingRecord(Record());
    Record().playerLevel = c.level;
    engine::Settings::DeleteAll();
    StandInMonster::made.clear();
    LoadBattle(0, kStage4WavesBoss);
    ASSERT_TRUE(RunUntil(BattleState::Tutorial, 3));
    EXPECT_TRUE(Record().Tutorial_Unlock_InGame[c.level]);
    EXPECT_EQ(record.Saves(), 1);
    EXPECT_EQ(engine::Settings::GetInt("auto_move"), c.autoMove);
    EXPECT_EQ(engine::Settings::GetInt("auto_potion"), c.autoPotion);
    Seconds(3);
    EXPECT_EQ(Director().State(), BattleState::Tutorial);
    EXPECT_TRUE(StandInMonster::made.empty());

    Director().tox_tutorial();
    EXPECT_EQ(Director().State(), BattleState::Opening);
    ASSERT_TRUE(RunUntil(BattleState::Fight, 1));

    // The next battle at that level goes straight to the fight.
    LoadBattle(0, kStage4WavesBoss);
    ASSERT_TRUE(RunUntil(BattleState::Fight, 3));
    EXPECT_EQ(record.Saves(), 1);
  }
}

TEST_F(DirectorTest, WavesLeadToTheClearWithOrWithoutABoss) {
  struct Case {
    const char* name;
    int stage;
    std::vector<int> trace;
    std::vector<std::string> spawned;
    int endWave;
    int kills, bossKills;
  };
  const std::vector<Case> cases = {
      {"four waves and a boss",
       kStage4WavesBoss,
       {4, 0, 5, 3, 0, 5, 3, 0, 5, 3, 0, 5, 3, 0, 2, 9, 10},
       {"EnemyOb_1", "EnemyOb_4", "EnemyOb_7", "EnemyOb_10", "EnemyOb_Boss_201"},
       5,
       4,
       1},
      {"three waves and a boss",
       kStage3WavesBoss,
       {4, 0, 5, 3, 0, 5, 3, 0, 5, 3, 0, 2, 9, 10},
       {"EnemyOb_1", "EnemyOb_4", "EnemyOb_7", "EnemyOb_Boss_201"},
       4,
       3,
       1},
      // The last kill of a stage without a boss walks straight on into the clear: no WaveCleared
      // stop, and the walk gives way to the clear sequence within the kill.
      {"two waves, no boss", kStage2WavesNoBoss, {4, 0, 5, 3, 0, 2, 9, 10}, {"EnemyOb_1", "EnemyOb_4"}, 2, 2, 0},
      {"one wave and a boss", kStage1WaveBoss, {4, 0, 5, 3, 0, 2, 9, 10}, {"EnemyOb_1", "EnemyOb_Boss_201"}, 2, 1, 1},
      {"one wave, no boss", kStage1WaveNoBoss, {4, 0, 2, 9, 10}, {"EnemyOb_1"}, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StandInMonster::made.clear();
    LoadBattle(0, c.stage);
    EXPECT_EQ(PlayThrough(), c.trace);
    EXPECT_EQ(Spawned(), c.spawned);
    EXPECT_EQ(Director().NOW_WAVE, c.endWave);
    EXPECT_EQ(Director().KILL_ENEMY, c.kills);
    EXPECT_EQ(Director().KILL_ENEMY_BOSS, c.bossKills);
    EXPECT_TRUE(Director().Player_Alive);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    // ClearEnd is final.
    Seconds(10);
    EXPECT_EQ(Director().State(), BattleState::ClearEnd);
  }
}

TEST_F(DirectorTest, TheGameSpeedFollowsTheWalkAndTheFight) {
  engine::Settings::SetInt("play15x", 1);
  LoadBattle(0, kStage4WavesBoss);
  ASSERT_TRUE(RunUntil(BattleState::Fight));
  Director().Enemy_Die();
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.25f);
  Director().tonext_wave();
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 2.0f);
  // Walking to the next monster takes 1 + 1 + 2 game seconds, then the fight speed is back.
  const double walk0 = engine::Time::SinceStartPrecise();
  ASSERT_TRUE(RunUntil(BattleState::Fight));
  EXPECT_NEAR(engine::Time::SinceStartPrecise() - walk0, 4.0, 2.0 / 60 + 1e-4);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.25f);
}

TEST_F(DirectorTest, AfterTheHerosDeathKillsCountForNothingAndTheDefeatRunsToItsEnd) {
  LoadBattle(0, kStage1WaveBoss);
  // The hero dies with the boss on the field, and the boss's death is reported after his.
  EXPECT_EQ(PlayThrough(true), (std::vector<int>{4, 0, 5, 3, 0, 2, 7, 8}));
  GameScript_BKH& d = Director();
  EXPECT_FALSE(d.Player_Alive);
  EXPECT_EQ(d.KILL_ENEMY_BOSS, 0);
  EXPECT_EQ(d.NOW_WAVE, 1);
  d.Enemy_Die();
  d.Enemy_Die_Boss();
  d.Player_Die();
  Seconds(8);
  EXPECT_EQ(d.State(), BattleState::DefeatEnd);
  EXPECT_EQ(d.KILL_ENEMY, 1);
  EXPECT_EQ(d.NOW_WAVE, 1);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(DirectorTest, KillsAndGainsAreCountedAsTheActorsReportThem) {
  LoadBattle(0, kStage4WavesBoss);
  GameScript_BKH& d = Director();
  // Experience: the stage keeps the last kill's (the clear pays it as it stands); the
  // companion gets a point per kill.
  d.Get_Exp(500);
  d.Get_Exp(7);
  EXPECT_EQ(d.GETEXP, DataBaseScript::instance->Get_Exp_by_PlayerLv(7));
  EXPECT_EQ(d.GETEXP_PET, 2);

  d.Enemy_Die_Index(0);
  d.Enemy_Die_Index(12);
  d.Enemy_Die_Index(12);
  EXPECT_EQ(d.KILL_MONSTER_INDEX[0], 0);
  EXPECT_EQ(d.KILL_MONSTER_INDEX[12], 2);

  d.Enemy_Die_Boss_Mimic(98765.99);
  EXPECT_EQ(d.Score_Mimic, 98765);

  d.GetGold(10);
  d.Bool_Gold_Event = true;
  d.GetGold(10);
  EXPECT_DOUBLE_EQ(d.GOLD, 30.0);

  d.Equiped_Sd_Index = 3;
  d.Get_Exp_Shield_Pro();
  EXPECT_EQ(d.SD_PRO_EXP[3], 1);
}

TEST_F(DirectorTest, TheHandOffPicksTheStageAndItsMusicAndWithoutOneItIsStageZeroOfTheChapters) {
  engine::Settings::SetInt("MODE", 2);
  engine::Settings::SetInt("STAGE", 3);
  engine::Settings::SetInt("STAGE_TYPE", 4);
  engine::Settings::SetInt("STAGE_DIFFICULT", 1);
  LoadScene("Gameplay_BKH");
  EXPECT_EQ(Director().MODE, 2);
  EXPECT_EQ(Director().STAGE, 3);
  EXPECT_EQ(Director().STAGE_TYPE, 4);
  EXPECT_EQ(Director().STAGE_DIFFICULT, 1);
  // The stage's map and music are chosen on the first frame.
  const RefStagePet& row = TableOf<RefStagePet>(Tables()).at(3);
  EXPECT_EQ(Director().MAP_BG, row.BG_INDEX);
  EXPECT_EQ(Director().MAP_BGM, row.BGM_INDEX);
  ASSERT_NE(InGameBgm::instance, nullptr);
  EXPECT_EQ(InGameBgm::instance->Audio_Num, row.BGM_INDEX);
  for (const char* key : {"MODE", "STAGE", "STAGE_TYPE", "STAGE_DIFFICULT"}) engine::Settings::DeleteKey(key);
  LoadScene("Gameplay_BKH");
  EXPECT_EQ(Director().MODE, 0);
  EXPECT_EQ(Director().STAGE, 0);
}

TEST_F(DirectorTest, EveryBattleLoadsAFreshSceneAndLeavesNoInstanceBehind) {
  LoadBattle(0, kStage4WavesBoss);
  ASSERT_TRUE(RunUntil(BattleState::Fight));
  Director().GetGold(50);
  Director().Enemy_Die();
  LoadBattle(0, kStage4WavesBoss);
  ASSERT_NE(GameScript_BKH::instance, nullptr);
  ASSERT_NE(EnemyManager::instance, nullptr);
  EXPECT_TRUE(Director().Object().ActiveInHierarchy());
  EXPECT_FALSE(Director().Object().IsDestroying());
  EXPECT_EQ(Director().State(), BattleState::Opening);
  EXPECT_EQ(Director().NOW_WAVE, 0);
  EXPECT_EQ(Director().KILL_ENEMY, 0);
  EXPECT_DOUBLE_EQ(Director().GOLD, 0.0);
  ASSERT_TRUE(RunUntil(BattleState::Fight));
  engine::Scenes::LoadNow("4_Lobby");
  Frames(1);
  EXPECT_EQ(GameScript_BKH::instance, nullptr);
  EXPECT_EQ(EnemyManager::instance, nullptr);
}

}  // namespace
}  // namespace battletest
