/*
 * Checks how gameplay events and the repairs of older records change the live record, and whether
 * they store it. Each test starts in the start scene, writes the record directly, calls one
 * service and reads the fields back. Saving is judged by the difference in SaveCount around the
 * call, because the start-up itself may already have saved.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/save/GameData.h"
#include "core/services/CoreUpHooks.h"
#include "core/services/Main_Check_Update.h"
#include "core/services/TrackingManager.h"
#include "tests/core/CoreScenes.h"
#include "tests/support/core/SaveService.h"

namespace {

using coretest::CoreTest;
using coretest::SaveCount;

using testsupport::Record;

class CountersTest : public CoreTest {
 protected:
  // The wait keeps the start-up repairs from changing a record that a test has just filled. The
  // assertion guards the event table, which dereferences the instance.
  void SetUp() override {
    CoreTest::SetUp();
    LoadScene("0_Logo");
    Seconds(2.5);  // past the start-up repairs
    ASSERT_NE(TrackingManager::instance, nullptr);
  }
};

// What one event adds, read back from a fresh record.
struct Counts {
  // One element more than the seven daily values, so indices match the record's, which are read
  // from 1; element 0 stays 0 on both sides. The fast values are sized the same way.
  std::vector<int> daily = std::vector<int>(8);
  std::vector<int> fast = std::vector<int>(5);
  int kills = 0, clears = 0, videos = 0, upgrades = 0, draws = 0, crafts = 0, breaks = 0, bought = 0;
  // Compares every field, so an event that also raises a counter it should leave alone fails its
  // case.
  bool operator==(const Counts&) const = default;
};

Counts Read(const GameData& r) {
  Counts c;
  for (int k = 1; k <= 7; ++k) c.daily[k] = r.Quest_Daily_Value[k];
  for (int k = 1; k <= 4; ++k) c.fast[k] = r.Fast_Quest_Now_Value[k];
  c.kills = r.Infor_KillMonster;
  c.clears = r.Infor_ClearNumber;
  c.videos = r.Infor_ViewVideo;
  c.upgrades = r.Infor_Upgrade_Eq;
  c.draws = r.Infor_Draw_Eq;
  c.crafts = r.Infor_Craft_Eq;
  c.breaks = r.Infor_Break_Eq;
  c.bought = r.INAPP_BUY;
  return c;
}

TEST_F(CountersTest, EachEventRaisesItsCountersAndNothingSaves) {
  using Event = std::function<void(TrackingManager&)>;
  struct Case {
    const char* name;
    Event event;
    std::function<void(Counts&)> expect;
  };
  // Each expectation starts from all zeros and names only what the event raises. A boss kill
  // counts in fast[2] and kills but not in daily[1] or fast[1], a draw of 11 adds 11 rather than
  // 1, and the forest event leaves every counter read here at zero.
  const Case cases[] = {
      {"clear", [](TrackingManager& t) { t.TRK_CLEAR_STAGE(3, 40); }, [](Counts& c) { c.clears = 1; }},
      {"kills", [](TrackingManager& t) { t.TRK_KILL_ENEMY(12); },
       [](Counts& c) { c.daily[1] = c.fast[1] = c.kills = 12; }},
      {"boss", [](TrackingManager& t) { t.TRK_KILL_ENEMY_BOSS(1); }, [](Counts& c) { c.fast[2] = c.kills = 1; }},
      {"upgrade", [](TrackingManager& t) { t.TRK_UPGRADE(); }, [](Counts& c) { c.daily[2] = c.upgrades = 1; }},
      {"skin draw", [](TrackingManager& t) { t.TRK_DRAW_SKIN(); }, [](Counts& c) { c.daily[3] = c.fast[3] = 1; }},
      {"draw 11", [](TrackingManager& t) { t.TRK_DRAW_EQUIPMENT(11); }, [](Counts& c) { c.fast[3] = c.draws = 11; }},
      {"break", [](TrackingManager& t) { t.TRK_BREAK_EQUIPMENT(4); }, [](Counts& c) { c.breaks = 4; }},
      {"merge", [](TrackingManager& t) { t.TRK_MERGE_SKIN(); }, [](Counts& c) { c.daily[4] = 1; }},
      {"craft", [](TrackingManager& t) { t.TRK_CRAFT_EQ(); }, [](Counts& c) { c.daily[5] = c.crafts = 1; }},
      {"raid", [](TrackingManager& t) { t.TRK_CLEAR_BOSSRAID(); }, [](Counts& c) { c.daily[6] = 1; }},
      {"forest", [](TrackingManager& t) { t.TRK_CLEAR_BEASTDUNGEON(); }, [](Counts&) {}},
      {"video", [](TrackingManager& t) { t.TRK_ADS_VIEW(); }, [](Counts& c) { c.daily[7] = c.fast[4] = c.videos = 1; }},
      {"bought", [](TrackingManager& t) { t.TRK_INAPP_BUY(); }, [](Counts& c) { c.bought = 1; }},
  };
  const int saves = SaveCount();
  for (const Case& c : cases) {
    // A new record for each case keeps amounts from adding up: after the 12 kills, the boss case
    // would otherwise read 13.
    Record() = GameData();
    c.event(*TrackingManager::instance);
    Counts expected;
    c.expect(expected);
    EXPECT_TRUE(Read(Record()) == expected) << c.name;
  }
  // Checked once after the loop, so a save by any of the events shows up here.
  EXPECT_EQ(SaveCount(), saves);
}

TEST_F(CountersTest, CharmMigrationMovesTheOlderSetOnceAndStoresOnlyWhenItMoved) {
  Main_Check_Update repair;  // its operations need no scene object
  Record() = GameData();
  // Slot 3 has only its Bool flag and slot 7 has Book and Plus as well, which shows that Book is
  // carried over per slot and not set for every moved one.
  Record().Eq_13_Jewel_Bool[3] = true;
  Record().Eq_13_Jewel_Bool[7] = true;
  Record().Eq_13_Jewel_Book[7] = true;
  Record().Eq_13_Jewel_Plus[7] = 5;
  const int saves = SaveCount();
  repair.Data_Change_Charm_20251011();
  const GameData& r = Record();
  EXPECT_TRUE(r.Eq_13_Charm_Bool[3] && r.Eq_13_Charm_Bool[7]);
  EXPECT_FALSE(r.Eq_13_Charm_Book[3]);
  EXPECT_TRUE(r.Eq_13_Charm_Book[7]);
  EXPECT_EQ(std::count(r.Eq_13_Jewel_Bool.begin(), r.Eq_13_Jewel_Bool.end(), true), 0);
  EXPECT_EQ(std::count(r.Eq_13_Jewel_Book.begin(), r.Eq_13_Jewel_Book.end(), true), 0);
  EXPECT_EQ(r.Eq_13_Charm_Plus[7], 0);  // plus levels stay behind
  EXPECT_EQ(SaveCount(), saves + 1);
  // The first run cleared the older flags, so this one finds nothing to move and must not save
  // again.
  repair.Data_Change_Charm_20251011();
  EXPECT_EQ(SaveCount(), saves + 1);
}

TEST_F(CountersTest, CharmMigrationOfAShortStoredArrayMovesWhatItReachesAndStores) {
  Main_Check_Update repair;
  Record() = GameData();
  Record().Eq_13_Jewel_Bool[3] = true;
  Record().Eq_13_Jewel_Bool[7] = true;
  // Only this array is cut to five elements, indices 0 to 4. Slot 3 fits and moves; slot 7 does
  // not, so its older Bool flag stays although the Bool array itself is long enough.
  Record().Eq_13_Charm_Book.Replace(5);  // as an older or cloud record stored it
  const int saves = SaveCount();
  EXPECT_NO_THROW(repair.Data_Change_Charm_20251011());
  EXPECT_TRUE(Record().Eq_13_Charm_Bool[3]);
  EXPECT_FALSE(Record().Eq_13_Jewel_Bool[3]);
  EXPECT_TRUE(Record().Eq_13_Jewel_Bool[7]) << "past the short array: left as it was";
  EXPECT_EQ(SaveCount(), saves + 1);
}

TEST_F(CountersTest, IceStoneRepairResetsOnlyWhenMoreWereUsedThanTheStagesGave) {
  Main_Check_Update repair;
  int held = 10, given = 8, resets = 0;
  int owner = 0;
  const int saves = SaveCount();
  repair.Data_Change_Icestone();  // no rules in the scene: nothing to compare
  EXPECT_EQ(SaveCount(), saves);

  HookLeases hooks;
  // The lambdas capture by reference, so a later change to held or given is seen by the next
  // repair without holding the hooks again.
  hooks += CoreUpHooks::Now_Player_Total_Icestone.Hold(&owner, [&] { return held; });
  hooks += CoreUpHooks::Get_Total_Icestone_This.Hold(&owner, [&] { return given; });
  hooks += CoreUpHooks::Reset_Icestone_Upgrade.Hold(&owner, [&] { ++resets; });
  // Goes through the full check this time: 10 used against 8 given causes one reset, and the
  // single save shows that nothing else in it stored this record.
  repair.Check_Update();
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(SaveCount(), saves + 1);
  // Equal amounts, 8 and 8, are in order: the repair needs strictly more used than given.
  held = 8;
  repair.Data_Change_Icestone();
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(SaveCount(), saves + 1);
}

}  // namespace
