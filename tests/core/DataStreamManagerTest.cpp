#include "core/services/DataStreamManager.h"

#include <gtest/gtest.h>

#include <array>

#include "core/State_Manager.h"
#include "core/save/DataManager.h"
#include "core/save/PlayerPrefsPro2.h"
#include "core/services/CoreUpHooks.h"
#include "core/services/TimeSaveText.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "tests/core/CoreScenes.h"
#include "tests/support/core/SaveService.h"

namespace {

using coretest::CoreTest;
using coretest::LobbyDouble;
using coretest::SaveCount;
using coretest::StoredRecord;

using testsupport::Record;
using testsupport::Service;
DataStreamManager& Keeper() { return *DataStreamManager::instance; }

std::string LocalText(double secondsFromNow) {
  return TimeSaveText::Write(engine::Clock::LocalNow().AddSeconds(secondsFromNow));
}

class DataStreamManagerTest : public CoreTest {
 protected:
  // A new game in the start scene, then the scene under test.
  void StartIn(const char* scene) {
    // A restart registers the content's own scenes again: put the doubles back.
    coretest::RegisterScenes();
    LobbyDouble::saves = LobbyDouble::refreshes = 0;
    LoadScene("0_Logo");
    Seconds(1);  // past the start's catch-up
    if (std::string_view(scene) != "0_Logo") LoadScene(scene);
    ASSERT_NE(DataStreamManager::instance, nullptr);
  }
};

TEST_F(DataStreamManagerTest, CatchUpGrantsOneTicketPerWholePeriodAwayUpToTheMaximum) {
  struct Case {
    const char* scene;
    float left;
    int away, held, most;
    int heldAfter;
    float leftAfter;
  };
  const Case cases[] = {
      {"7_Select", 600, 599, 0, 2, 0, 1},     // one second short of a ticket
      {"7_Select", 600, 600, 0, 2, 1, 600},   // a whole period
      {"7_Select", 100, 1000, 0, 2, 2, 600},  // two tickets fill it: full period
      {"7_Select", 100, 1000, 0, 3, 2, 300},  // two tickets, 300 seconds to the third
      {"7_Select", 600, 5000, 1, 2, 2, 600},  // one ticket of room
      {"7_Select", 250, 0, 0, 2, 0, 250},     // no time away
      {"7_Select", 250, -50, 0, 2, 0, 250},   // the clock set back
      {"7_Select", 17, 100, 2, 2, 2, 600},    // at the maximum: the full period
      {"Gameplay_BKH", 100, 1000, 0, 3, 2, 300},
      // Elsewhere the timer advances as if granted, and the tickets wait for a scene that grants them.
      {"5_Loading_togame", 100, 1000, 0, 3, 0, 300},
  };
  StartIn("0_Logo");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.scene << " left " << c.left << " away " << c.away);
    LoadScene(c.scene);
    Record().Now_Ticket[1] = c.held;
    Keeper().max_ticket_ins[1] = c.most;
    Keeper().Time_Ticket_T[1] = c.left;
    Keeper().Plus_Ticket_Time_Added(c.away);
    EXPECT_EQ(Record().Now_Ticket[1], c.heldAfter);
    EXPECT_EQ(Keeper().Time_Ticket_T[1], c.leftAfter);
  }
}

TEST_F(DataStreamManagerTest, AKindWithoutAPeriodIsHeldAtZero) {
  StartIn("7_Select");
  int owner = 0;
  HookLeases hooks;
  hooks += CoreUpHooks::Max_Ticket_Time.Hold(&owner, [](int kind) { return kind == 2 ? 0.0f : 600.0f; });
  Keeper().Time_Ticket_T[2] = 30;
  Keeper().Plus_Ticket_Time_Added(10);
  EXPECT_EQ(Keeper().Time_Ticket_T[2], 0);
}

TEST_F(DataStreamManagerTest, TicketMaximaComeFromTheStageRules) {
  StartIn("7_Select");
  Record().Ability_Lv[21] = 3;
  Record().Ability_Lv[22] = 1;
  Keeper().SetTimeData_Chanage_data();
  const int rules[10] = {1, 5, 2, 2, 1, 1, 1, 1, 1, 1};
  for (int k = 0; k < 10; ++k) EXPECT_EQ(Keeper().max_ticket_ins[k], rules[k]) << k;
  Record().INAPP[14] = 1;  // the ticket pack
  Keeper().SetTimeData_Chanage_data();
  EXPECT_EQ(Keeper().max_ticket_ins[1], 7);
  EXPECT_EQ(Keeper().max_ticket_ins[3], 4);

  int owner = 0;
  HookLeases hooks;
  hooks += CoreUpHooks::Max_Dungeon_Ticekt.Hold(&owner, [](int mode) { return 10 + mode; });
  Keeper().SetTimeData_Chanage_data();
  EXPECT_EQ(Keeper().max_ticket_ins[0], 10);
  EXPECT_EQ(Keeper().max_ticket_ins[3], 13);
  EXPECT_EQ(Keeper().max_ticket_ins[4], 1);
}

TEST_F(DataStreamManagerTest, AnEndingBuffTimerSavesOnlyInTheBattleAndTheLobby) {
  struct Case {
    const char* scene;
    int saves, lobbySaves;
  };
  for (const Case c :
       {Case{"Gameplay_BKH", 1, 0}, Case{"4_Lobby", 1, 1}, Case{"7_Select", 0, 0}, Case{"5_Loading_togame", 0, 0}}) {
    SCOPED_TRACE(c.scene);
    Start();
    StartIn(c.scene);
    Keeper().TimeBuff[2] = 0.05f;
    Keeper().BuffBool[2] = true;
    const int saves = SaveCount();
    Frames(10);
    EXPECT_FALSE(Keeper().BuffBool[2]);
    EXPECT_EQ(Keeper().TimeBuff[2], 0);
    EXPECT_EQ(SaveCount() - saves, c.saves);
    EXPECT_EQ(LobbyDouble::saves, c.lobbySaves);
    if (c.saves) {
      EXPECT_EQ(StoredRecord().LastTime_Buff[2], 0);
    }
  }
}

TEST_F(DataStreamManagerTest, AnEndingTicketPeriodGrantsInTheBattleTheLobbyAndTheMapAndIsHeldElsewhere) {
  struct Case {
    const char* scene;
    int granted, refreshes;
  };
  for (const Case c : {Case{"Gameplay_BKH", 1, 0}, Case{"4_Lobby", 1, 1}, Case{"7_Select", 1, 0},
                       Case{"5_Loading_togame", 0, 0}, Case{"0_Logo", 0, 0}}) {
    SCOPED_TRACE(c.scene);
    Start();
    StartIn(c.scene);
    Record().Now_Ticket[1] = 0;
    Keeper().Held_Ticket.Fill(0);
    Keeper().Time_Ticket_T[1] = 0.05f;
    LobbyDouble::refreshes = 0;
    const int saves = SaveCount();
    Frames(10);
    EXPECT_EQ(Record().Now_Ticket[1], c.granted);
    EXPECT_NEAR(Keeper().Time_Ticket_T[1], 600, 0.2);  // a new period either way
    EXPECT_EQ(SaveCount() - saves, c.granted);
    EXPECT_EQ(LobbyDouble::refreshes, c.refreshes);
    EXPECT_EQ(Keeper().Held_Ticket[1], 1 - c.granted);
    if (!c.granted) {
      // Held, not lost: the lobby credits it, and the period that restarted keeps counting.
      LoadScene("4_Lobby");
      EXPECT_EQ(Record().Now_Ticket[1], 1);
      EXPECT_EQ(Keeper().Held_Ticket[1], 0);
    }
    EXPECT_EQ(StoredRecord().Now_Ticket[1], 1);
  }
}

TEST_F(DataStreamManagerTest, AKindAtItsMaximumNeverCountsDown) {
  StartIn("4_Lobby");
  ASSERT_EQ(Record().Now_Ticket[0], 1);
  ASSERT_EQ(Keeper().max_ticket_ins[0], 1);
  Keeper().Time_Ticket_T[0] = 600;
  Seconds(3);
  EXPECT_EQ(Keeper().Time_Ticket_T[0], 600);
}

TEST_F(DataStreamManagerTest, PauseAndResumeCatchUpOnTheTimeAway) {
  StartIn("4_Lobby");
  Record().Now_Ticket[1] = 0;  // room for two
  Keeper().Time_Ticket_T[1] = 100;
  Keeper().TimeBuff[5] = 1500;
  Keeper().BuffBool[5] = true;
  engine::Application::SetPaused(true);
  EXPECT_EQ(engine::Settings::GetString("TIME_SAVE"), LocalText(0));
  EXPECT_EQ(Flushed().count("TIME_SAVE"), 1u);  // on disk before the game may be killed

  Clock().Advance(1000);
  const int saves = SaveCount();
  engine::Application::SetPaused(false);
  EXPECT_EQ(Record().Now_Ticket[1], 2);
  EXPECT_EQ(Keeper().Time_Ticket_T[1], 600);
  EXPECT_NEAR(Keeper().TimeBuff[5], 500, 1e-3);
  EXPECT_NEAR(Keeper().Time_Diffence, 1000, 1);  // "TIME_SAVE" keeps whole seconds
  EXPECT_GE(SaveCount() - saves, 1);
  EXPECT_EQ(StoredRecord().Now_Ticket[1], 2);
  EXPECT_GE(LobbyDouble::refreshes, 1);
}

// A clock set back lengthens a running cooldown by as much, but never past its own length (the
// shop's table): a day back once left the five-minute pot chest at twelve hours and the
// magic-shop reroll at fourteen. Tickets grant nothing for it.
TEST_F(DataStreamManagerTest, ResumingWithTheClockSetBackHoldsEveryTimerToItsOwnLength) {
  StartIn("4_Lobby");
  struct Case {
    int timer;
    double left, back, leftAfter;
  };
  const Case cases[] = {
      {14, 100, 86400, 300},        // the pot chest
      {15, 100, 86400, 900},        // the free gift
      {18, 7000, 7 * 86400, 7200},  // the magic-shop reroll, a week back
      {13, 100, 3600, 3700},        // the 55 draws: an hour back still fits in its five hours
      {1, 10, 30, 40},              // a little back lengthens by as much
      {4, 100, 7200, 0},            // nothing arms it: no length to run to
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "timer " << c.timer << " set back " << c.back << " s");
    Record().Now_Ticket[1] = 0;
    Keeper().Time_Ticket_T[1] = 100;
    Keeper().TimeBuff[c.timer] = c.left;
    Keeper().BuffBool[c.timer] = true;
    engine::Application::SetPaused(true);
    engine::Settings::SetString("TIME_SAVE", LocalText(c.back));  // written when the clock was ahead
    engine::Application::SetPaused(false);
    EXPECT_EQ(Record().Now_Ticket[1], 0);
    EXPECT_EQ(Keeper().Time_Ticket_T[1], 100);
    EXPECT_NEAR(Keeper().TimeBuff[c.timer], c.leftAfter, 1);
    Keeper().BuffBool[c.timer] = false;
  }
}

TEST_F(DataStreamManagerTest, LongTimersCountEveryFrameWhole) {
  StartIn("7_Select");
  // A cooldown of a record from elsewhere, twelve days long, and a day's cooldown.
  Keeper().TimeBuff[3] = (1 << 20) + 900;
  Keeper().BuffBool[3] = true;
  Keeper().TimeBuff[2] = 86400;
  Keeper().BuffBool[2] = true;
  Seconds(60);
  EXPECT_NEAR(Keeper().TimeBuff[2], 86400 - 60, 0.01);
  EXPECT_NEAR(Keeper().TimeBuff[3], (1 << 20) + 900 - 60, 0.01);
  // The record keeps its float copies.
  Keeper().Save_Time_Data_no_Save();
  EXPECT_EQ(Record().LastTime_Buff[3], static_cast<float>(Keeper().TimeBuff[3]));
}

// "TIME_SAVE" is local wall time; the zone it was written in is kept beside it, so five real
// minutes away are five minutes whatever zone the device is in when the game comes back: Berlin
// to Tokyo once freed every cooldown, and Tokyo to Berlin lengthened every one by eight hours.
TEST_F(DataStreamManagerTest, AZoneChangedWhileAwayCountsTheRealTimeAway) {
  StartIn("4_Lobby");
  const auto zone = [&](std::int64_t offset) { Clock().ChangeOffsetAt(engine::DateTime{0}, offset); };
  struct Case {
    std::int64_t from, to;
    bool written_before_zones;  // a "TIME_SAVE" of an older game: read in the zone in force now
    double leftAfter;
  };
  const Case cases[] = {
      {3600, 9 * 3600, false, 600},
      {9 * 3600, 3600, false, 600},
      {-5 * 3600, 5 * 3600 + 1800, false, 600},
      {3600, 3600, true, 600},
      {3600, 9 * 3600, true, -8 * 3600 + 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.from << " to " << c.to
                                    << (c.written_before_zones ? " (older)" : ""));
    zone(c.from);
    Keeper().TimeBuff[16] = 900;
    Keeper().BuffBool[16] = true;
    engine::Application::SetPaused(true);
    if (c.written_before_zones) engine::Settings::DeleteKey("TIME_SAVE_ZONE");
    zone(c.to);
    Clock().Advance(300);
    engine::Application::SetPaused(false);
    EXPECT_NEAR(Keeper().TimeBuff[16], c.leftAfter, 1);
  }
  zone(0);
}

TEST_F(DataStreamManagerTest, AnAbsenceAcrossASummerTimeChangeCountsTheRealTimeAway) {
  StartIn("4_Lobby");
  // Ten minutes away, the local clock going forward an hour, and then back, a minute in.
  for (const std::int64_t offsetAfter : {3600, 0}) {
    Keeper().TimeBuff[15] = 900;
    Keeper().BuffBool[15] = true;
    engine::Application::SetPaused(true);
    Clock().ChangeOffsetAt(Clock().UtcNow().AddSeconds(60), offsetAfter);
    Clock().Advance(600);
    engine::Application::SetPaused(false);
    EXPECT_NEAR(Keeper().TimeBuff[15], 300, 1) << "to an offset of " << offsetAfter << " s";
  }
}

TEST_F(DataStreamManagerTest, PausingInTheBattleOpensItsPauseScreen) {
  StartIn("Gameplay_BKH");
  int pauses = 0;
  HookLeases hooks;
  hooks += CoreUpHooks::topause_ingame.Hold(this, [&] { ++pauses; });
  State_Manager::instance->State_Scene_This = State_Manager::STATE_SCENE::LOBBY;
  engine::Application::SetPaused(true);
  engine::Application::SetPaused(false);
  EXPECT_EQ(pauses, 0);
  State_Manager::instance->State_Scene_This = State_Manager::STATE_SCENE::GAME_BATTLE;
  engine::Application::SetPaused(true);
  EXPECT_EQ(pauses, 1);
  engine::Application::SetPaused(false);
}

TEST_F(DataStreamManagerTest, AGameClosedWhilePausedStartsFromTheTimersAndTheTimeOfThePause) {
  StartIn("4_Lobby");
  Keeper().TimeBuff[6] = 5000;
  Keeper().BuffBool[6] = true;
  Keeper().TimeBuff[7] = 1500;
  Keeper().BuffBool[7] = true;
  Keeper().Time_Ticket_T[1] = 700;
  Record().Now_Ticket[1] = 0;
  Service().SaveData();
  // Ten minutes of play without a save, then the pause: it stores the timers with its time, on
  // disk before the game may be killed.
  Seconds(600);
  engine::Application::SetPaused(true);
  coretest::InitStore();
  const GameData flushed =
      PlayerPrefsPro2::GetClass_String<GameData>(DataManager::SaveKey, coretest::FlushedEntry(*this));
  EXPECT_NEAR(flushed.LastTime_Buff[6], 4400, 0.5);
  EXPECT_NEAR(flushed.Ticket_Time[1], 100, 0.5);
  const auto time = Flushed().find("TIME_SAVE");
  ASSERT_NE(time, Flushed().end());
  EXPECT_EQ(std::get<std::string>(time->second), LocalText(0));

  // Closed while paused, started again 3000 seconds later.
  Clock().Advance(3000);
  Restart();
  coretest::RegisterScenes();
  LoadScene("0_Logo");
  EXPECT_NEAR(Keeper().TimeBuff[6], 4400, 0.5);  // as at the pause
  Seconds(0.6);                                  // the catch-up, half a second in
  EXPECT_NEAR(Keeper().Time_Diffence, 3000.5, 1);
  EXPECT_NEAR(Keeper().TimeBuff[6], 4400 - 3000 - 0.6, 1);
  EXPECT_LE(Keeper().TimeBuff[7], 0);  // stops on the next frame, without a save here
  // The start scene grants no tickets: the two due (room for two) are held, the timer full.
  EXPECT_EQ(Record().Now_Ticket[1], 0);
  EXPECT_EQ(Keeper().Held_Ticket[1], 2);
  EXPECT_NEAR(Keeper().Time_Ticket_T[1], 600, 0.2);
  Frames(1);
  EXPECT_FALSE(Keeper().BuffBool[7]);

  // The first scene that grants tickets gets them, and they are stored.
  LoadScene("4_Lobby");
  EXPECT_EQ(Record().Now_Ticket[1], 2);
  EXPECT_EQ(Keeper().Held_Ticket[1], 0);
  EXPECT_EQ(StoredRecord().Now_Ticket[1], 2);
  EXPECT_GE(LobbyDouble::refreshes, 1);
}

TEST_F(DataStreamManagerTest, EveryEndAndPauseStoresTheTimersAndThePlayTimeInEveryScene) {
  for (const char* scene : {"4_Lobby", "7_Select", "Gameplay_BKH", "5_Loading_togame"}) {
    for (const bool pause : {false, true}) {
      SCOPED_TRACE(testing::Message() << scene << (pause ? " paused" : " ended"));
      Start();
      StartIn(scene);
      Keeper().TimeBuff[15] = 900;
      Keeper().BuffBool[15] = true;
      Service().SaveData();
      const float played = Record().Infor_PlayTime;
      Seconds(60);
      if (pause) {
        engine::Application::SetPaused(true);
        engine::Application::SetPaused(false);
      } else {
        Restart();
      }
      coretest::InitStore();
      const GameData stored =
          PlayerPrefsPro2::GetClass_String<GameData>(DataManager::SaveKey, coretest::FlushedEntry(*this));
      EXPECT_NEAR(stored.LastTime_Buff[15], 840, 0.5);
      EXPECT_NEAR(stored.Infor_PlayTime, played + 60, 0.5);
    }
  }
}

TEST_F(DataStreamManagerTest, TicketsHeldInAStartUpSceneGoWithTheNextSaveOrPause) {
  for (const bool pause : {false, true}) {
    SCOPED_TRACE(pause ? "pause" : "save");
    StartIn("5_Loading_togame");
    Record().Now_Ticket[1] = 0;
    Keeper().max_ticket_ins[1] = 3;
    Keeper().Time_Ticket_T[1] = 100;
    Keeper().Plus_Ticket_Time_Added(700);  // due: two
    EXPECT_EQ(Record().Now_Ticket[1], 0);
    if (pause) {
      engine::Application::SetPaused(true);
      engine::Application::SetPaused(false);
    } else {
      Service().SaveData();
    }
    EXPECT_EQ(StoredRecord().Now_Ticket[1], 2);
    EXPECT_EQ(Keeper().Held_Ticket[1], 0);
    Restart();
  }
}

TEST_F(DataStreamManagerTest, TimeSaveIsOneFixedFormAndAnythingElseMeansNoCatchUp) {
  const engine::DateTime moment = engine::DateTime::FromCivil(2026, 2, 3, 4, 5, 6);
  EXPECT_EQ(TimeSaveText::Write(moment), "02/03/2026 04:05:06");
  EXPECT_EQ(TimeSaveText::Read("02/03/2026 04:05:06"), moment);
  EXPECT_EQ(TimeSaveText::Read("12/31/9999 23:59:59"), engine::DateTime::FromCivil(9999, 12, 31, 23, 59, 59));
  for (const char* bad : {"", "garbage", "2026-02-03 04:05:06", "2/3/2026 4:05:06 AM", "02/30/2026 04:05:06",
                          "13/01/2026 00:00:00", "02/03/2026 24:00:00", "02/03/2026 04:05:06 ", "02.03.2026 04:05:06"})
    EXPECT_FALSE(TimeSaveText::Read(bad).has_value()) << bad;

  StartIn("7_Select");
  Keeper().TimeBuff[1] = 100;
  Keeper().BuffBool[1] = true;
  engine::Settings::SetString("TIME_SAVE", "2/3/2026 4:05:06 AM");
  Keeper().GetTimeDiff();
  EXPECT_EQ(Keeper().TimeBuff[1], 100);
  engine::Settings::SetString("TIME_SAVE", "");
  Keeper().GetTimeDiff();
  EXPECT_EQ(Keeper().TimeBuff[1], 100);
}

TEST_F(DataStreamManagerTest, OlderRecordsGetTheMagicShopSlotsAndTheSwordSoulOfProductSeven) {
  struct Case {
    std::array<int, 6> shelf, repaired;
    int product7;
    bool soul;
    int saves;
  };
  const std::array<int, 6> none{}, first{1, 2, 3, 4, 5, 11}, rolled{3, 9, 7, 12, 6, 8};
  // A shelf stored shorter than six (from elsewhere) loads its missing slots as 0.
  const std::array<int, 6> short3{3, 9, 7, 0, 0, 0}, short3Whole{3, 9, 7, 4, 5, 11};
  for (const Case c :
       {Case{none, first, 0, false, 1}, Case{rolled, rolled, 1, false, 1}, Case{none, first, 1, false, 2},
        Case{rolled, rolled, 1, true, 0}, Case{rolled, rolled, 0, false, 0}, Case{short3, short3Whole, 0, false, 1}}) {
    SCOPED_TRACE(testing::Message() << c.shelf[0] << "," << c.shelf[3] << " " << c.product7 << " " << c.soul);
    Start();
    GameData record;
    for (int i = 0; i < 6; ++i) record.Magic_Shop_Index[i] = c.shelf[static_cast<size_t>(i)];
    record.INAPP[7] = c.product7;
    record.Eq_17_Swordsoul_Bool[17] = c.soul;
    coretest::StoreRecord(record);
    LoadScene("0_Logo");
    EXPECT_EQ(SaveCount(), c.saves);
    const GameData stored = StoredRecord();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(stored.Magic_Shop_Index[i], c.repaired[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(stored.Eq_17_Swordsoul_Bool[17], c.soul || c.product7 > 0);
  }
}

TEST_F(DataStreamManagerTest, TimersOfAnOlderShorterRecordAreReadAndStoredAtTodaysLength) {
  GameData record;
  record.Magic_Shop_Index[0] = 1;
  record.Now_Ticket.Replace(5);
  record.Ticket_Time.Replace(5);
  record.Ticket_Time[4] = 321;
  record.LastTime_Buff.Replace(3);
  record.LastTime_Buff[2] = 9;
  coretest::StoreRecord(record);
  LoadScene("0_Logo");
  EXPECT_NEAR(Keeper().Time_Ticket_T[4], 321, 0.1);
  EXPECT_TRUE(Keeper().BuffBool[2]);
  LoadScene("4_Lobby");
  Seconds(2);
  Service().SaveData();
  EXPECT_EQ(StoredRecord().Ticket_Time.Length(), 10);
  EXPECT_EQ(StoredRecord().LastTime_Buff.Length(), 20);
  EXPECT_EQ(StoredRecord().LastTime_Buff[3], 0);
}

TEST_F(DataStreamManagerTest, CooldownsAndTicketsCountRealTimeWhateverTheGameSpeed) {
  StartIn("Gameplay_BKH");
  // The battle's pause screen stops the game's time; its speeds run it faster.
  for (const float scale : {0.0f, 2.5f}) {
    SCOPED_TRACE(scale);
    Record().Now_Ticket[1] = 0;
    Keeper().Time_Ticket_T[1] = 500;
    Keeper().TimeBuff[15] = 900;
    Keeper().BuffBool[15] = true;
    engine::Time::SetTimeScale(scale);
    Seconds(300);
    engine::Time::SetTimeScale(1);
    EXPECT_NEAR(Keeper().Time_Ticket_T[1], 200, 0.5);
    EXPECT_NEAR(Keeper().TimeBuff[15], 600, 0.5);
  }
}

TEST_F(DataStreamManagerTest, TheStartCatchesUpOnTheAbsenceBeforeTheRepairsOfAnOlderRecordSave) {
  // Two hours away, with room for two tickets; the older record lacks the magic-shop slots.
  for (const int slot0 : {0, 1}) {
    SCOPED_TRACE(slot0 ? "no repair" : "repaired");
    Start();
    GameData record;
    record.Magic_Shop_Index[0] = slot0;
    record.Now_Ticket[1] = 0;
    record.Ticket_Time[1] = 600;
    record.LastTime_Buff[15] = 900;
    coretest::StoreRecord(record);
    engine::Settings::SetString("TIME_SAVE", LocalText(-7200));
    coretest::RegisterScenes();
    LoadScene("0_Logo");
    Seconds(1);
    LoadScene("4_Lobby");
    EXPECT_EQ(Record().Now_Ticket[1], 2);
    EXPECT_EQ(StoredRecord().Now_Ticket[1], 2);
    EXPECT_FALSE(Keeper().BuffBool[15]);
    EXPECT_EQ(Record().Magic_Shop_Index[0], 1);
  }
}

}  // namespace
