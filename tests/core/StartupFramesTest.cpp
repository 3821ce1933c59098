// The first seconds of a run over an existing saved game: the managers load it, count their
// timers and run their repairs, and nothing stores over the record unless a repair changes it.

#include <gtest/gtest.h>

#include <cmath>

#include "core/save/GameData.h"
#include "core/services/DataStreamManager.h"
#include "core/services/TimeSaveText.h"
#include "engine/Clock.h"
#include "engine/Settings.h"
#include "tests/core/CoreScenes.h"
#include "tests/support/core/SampleRecords.h"

namespace {

using coretest::CoreTest;
using coretest::FlushedEntry;
using coretest::SaveCount;

// A saved game in the middle of play: timers about to end, a ticket period about to end,
// "TIME_SAVE" an hour ago, and no repair due.
GameData PlayedRecord() {
  GameData record = testsupport::FullyPopulatedRecord();
  record.Magic_Shop_Index[0] = 4;
  record.INAPP[7] = 1;
  record.Eq_17_Swordsoul_Bool[17] = true;
  record.Eq_13_Jewel_Bool.Fill(false);
  record.LastTime_Buff[0] = 1.0f;
  record.LastTime_Buff[1] = 7200.0f;
  record.Now_Ticket[2] = 0;
  record.Ticket_Time[2] = 0.5f;
  return record;
}

void StoreWithTimeSave(const GameData& record) {
  coretest::StoreRecord(record);
  engine::Settings::SetString("TIME_SAVE", TimeSaveText::Write(engine::Clock::LocalNow().AddSeconds(-3600)));
  engine::Settings::Flush();
}

class StartupFramesTest : public CoreTest {};

TEST_F(StartupFramesTest, TheStoredRecordIsUnchangedOverTheFirstThreeSeconds) {
  StoreWithTimeSave(PlayedRecord());
  const std::string before = FlushedEntry(*this);
  ASSERT_FALSE(before.empty());

  LoadScene("0_Logo");
  Seconds(3);
  // The keeper did count: its timers ran out and caught up, but the start scene saves nothing.
  ASSERT_NE(DataStreamManager::instance, nullptr);
  EXPECT_FALSE(DataStreamManager::instance->BuffBool[0]);
  EXPECT_NEAR(DataStreamManager::instance->TimeBuff[1], 7200 - 3600 - 3, 1);
  EXPECT_EQ(SaveCount(), 0);
  EXPECT_EQ(FlushedEntry(*this), before);
}

TEST_F(StartupFramesTest, OnlyTheCharmRepairStoresTheRecordAndChangesOnlyWhatItMoves) {
  GameData record = PlayedRecord();
  record.Eq_13_Jewel_Bool[3] = true;
  record.Eq_13_Jewel_Book[3] = false;
  record.Eq_13_Jewel_Bool[7] = true;
  record.Eq_13_Jewel_Book[7] = true;
  StoreWithTimeSave(record);

  LoadScene("0_Logo");
  Seconds(1.9);
  EXPECT_EQ(SaveCount(), 0);  // the repairs wait two seconds
  Seconds(1.1);
  EXPECT_EQ(SaveCount(), 1);

  GameData expected = record;
  expected.Eq_13_Charm_Bool[3] = expected.Eq_13_Charm_Bool[7] = true;
  expected.Eq_13_Charm_Book[3] = false;
  expected.Eq_13_Charm_Book[7] = true;
  for (int i : {3, 7}) expected.Eq_13_Jewel_Bool[i] = expected.Eq_13_Jewel_Book[i] = false;
  GameData stored = coretest::StoredRecord();
  // The play-time counters went on for the two seconds before the repair stored the record.
  EXPECT_NEAR(stored.Infor_PlayTime - record.Infor_PlayTime, 2, 0.05);
  EXPECT_NEAR(stored.Delay_Stream_7Day - record.Delay_Stream_7Day, 2, 0.05 + std::abs(record.Delay_Stream_7Day) * 1e-6);
  stored.Infor_PlayTime = expected.Infor_PlayTime;
  stored.Infor_Total_PlayTime = expected.Infor_Total_PlayTime;
  stored.Delay_Stream_7Day = expected.Delay_Stream_7Day;
  stored.Delay_Stream_Mine = expected.Delay_Stream_Mine;
  stored.Delay_Stream_Cloud = expected.Delay_Stream_Cloud;
  EXPECT_TRUE(stored == expected);
}

}  // namespace
