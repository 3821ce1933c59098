// The world map "7_Select" on the shipped content: chapters and mode locks, the stage hand-over,
// tickets and the ticket shop, sweeps and star rewards, the dungeon panels and stage buttons.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/save/DataManager.h"
#include "core/services/DataStreamManager.h"
#include "core/tables/DataTableManager.h"
#include "core/tables/TableOf.h"
#include "data/RefStage.h"
#include "engine/EventLog.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "rules/DB_Dungeon_Manager.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/Unlock_Lv_Manager.h"
#include "tests/support/EngineHarness.h"
#include "world/Btn_Dg.h"
#include "world/Btn_Dungeon_0.h"
#include "world/Frame_Dg_0.h"
#include "world/Open_Dungeon_Mode.h"
#include "world/Select_Map.h"
#include "world/Unlock_Map_Select.h"

namespace {

GameData& Record() { return Singleton<DataManager>::Instance()->gameData; }
DB_Dungeon_Manager& Dungeons() { return *DB_Dungeon_Manager::instance; }
DataBaseScript& Rules() { return *DataBaseScript::instance; }
Select_Map& Map() { return *Select_Map::instance; }

class SelectMapTest : public EngineTest {
 protected:
  // A new game's record, changed by `prepare`, then the map opened on it.
  template <class F>
  void Open(F prepare) {
    LoadScene("0_Logo");
    prepare(Record());
    LoadScene("7_Select");
    ASSERT_NE(Select_Map::instance, nullptr);
  }
  void Open() {
    Open([](GameData&) {});
  }

  bool Shown(std::string_view path) const {
    engine::SceneObject* o = Find(path);
    return o && o->ActiveInHierarchy();
  }
  std::string LabelText(std::string_view path) const {
    engine::SceneObject* o = Find(path);
    return o && o->GetComponent<engine::Label>() ? o->GetComponent<engine::Label>()->Text() : "<none>";
  }
  engine::Sprite* SpriteAt(std::string_view path) const {
    engine::SceneObject* o = Find(path);
    return o ? o->GetComponent<engine::Sprite>() : nullptr;
  }
  size_t Sounds() const { return engine::EventLog::OfKind("sound").size(); }
  template <class T>
  T& Panel(std::string_view path) const {
    engine::SceneObject* o = Find(path);
    if (!o || !o->GetComponent<T>()) throw std::runtime_error("no panel at " + std::string(path));
    return *o->GetComponent<T>();
  }
  // Shown by its own flag, whatever its page.
  bool On(std::string_view path) const {
    engine::SceneObject* o = Find(path);
    return o && o->ActiveSelf();
  }
};

TEST_F(SelectMapTest, ChaptersOpenOnePerTenStagesClearedWithinTheRulesRange) {
  struct Case {
    int cleared, open;
  } cases[] = {{0, 1}, {9, 1}, {10, 2}, {35, 4}, {500, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cleared);
    Open([&](GameData& r) { r.Max_stageclear[0] = c.cleared; });
    for (int i = 1; i <= 6; i++) {
      const std::string icon = "Canvas/World/World_0/Chapter_" + std::to_string(i);
      EXPECT_EQ(Find(icon)->GetComponent<engine::Collider>()->Enabled(), i <= c.open) << i;
      EXPECT_EQ(Shown(icon + "/Lock"), i > c.open) << i;
    }
  }
}

// The lobby's Dungeons button asks for mode 8, each row of its dungeon board for its own mode: the
// map opens the page holding the mode and, from the mode's level on, its panel.
TEST_F(SelectMapTest, TheLobbysModeRequestOpensItsPageAndPanelAndIsCleared) {
  struct Case {
    int request, level, world, view, mode;
  } cases[] = {{8, 1, 2, 0, 0},    {8, 99, 2, 1, 8}, {3, 99, 2, 1, 3}, {3, 1, 2, 0, 0},
               {10, 99, 1, 1, 10}, {0, 99, 0, 0, 0}, {12, 99, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.request << " at level " << c.level);
    LoadScene("0_Logo");
    engine::Settings::SetInt("LOBBY_MODE_SELECT", c.request);
    Record().playerLevel = c.level;
    LoadScene("7_Select");
    EXPECT_EQ(Map().State_UI_World, c.world);
    EXPECT_EQ(Map().State_UI_All, c.view);
    EXPECT_EQ(Map().State_UI_Mode, c.mode);
    EXPECT_EQ(engine::Settings::GetInt("LOBBY_MODE_SELECT", -1), 0);
  }
}

TEST_F(SelectMapTest, ModeButtonsUnlockByLevelWithTheirDotsAndArrows) {
  const int level = 14;  // the treasure chest's level in the shipped content
  Open([&](GameData& r) {
    r.playerLevel = level;
    r.Now_Ticket[1] = 0;
    r.Now_Ticket[2] = 1;
    r.Max_stageclear[1] = 3;
  });
  ASSERT_EQ(Unlock_Lv_Manager::instance->LV_MODE_3_CHEST, level);
  const std::string page = "Canvas/World/World_2/";
  EXPECT_FALSE(On(page + "Mode_1/Lock"));
  EXPECT_FALSE(On(page + "Mode_3/Lock"));
  EXPECT_TRUE(On(page + "Mode_4/Lock"));
  EXPECT_FALSE(Find(page + "Mode_4")->GetComponent<engine::Collider>()->Enabled());
  EXPECT_EQ(LabelText(page + "Mode_4/Lock/Level"),
            "Lv." + std::to_string(Unlock_Lv_Manager::instance->LV_MODE_4_NAZARIC));
  EXPECT_FALSE(On(page + "Mode_1/Red"));  // no ticket
  EXPECT_TRUE(On(page + "Mode_2/Red"));
  // Mode 1 was cleared once: its arrow is gone; mode 2 never was.
  EXPECT_FALSE(On(page + "Mode_1/Arrow"));
  EXPECT_TRUE(On(page + "Mode_2/Arrow"));
  EXPECT_TRUE(Unlock_Map_Select::instance->Bool_Sp_Dungeon_Redon);
}

// A summary dot sends the player only toward the page of the modes that lit it: the special
// dungeons (tab "Dungeons", the events page's ">"), the event dungeons (tab "Events", the special
// page's "<"), or either (the chapters page's ">", which passes both).
TEST_F(SelectMapTest, EachSummaryDotStandsOnTheWayToThePageOfTheModesThatLitIt) {
  struct Case {
    const char* what;
    int level;
    bool spendSpecial, spendEvents;
    bool special, events;
  } cases[] = {
      {"below every lock", 4, false, false, false, false},
      {"only the event dungeon open", 9, false, false, false, true},
      {"the event entries spent, a special ticket left", 10, false, true, true, false},
      {"both pages with something to play", 24, false, false, true, true},
      {"everything spent", 24, true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open([&](GameData& r) {
      r.playerLevel = c.level;
      r.Now_Ticket[1] = r.Now_Ticket[2] = c.spendSpecial ? 0 : 1;
      for (int mode : {3, 5, 6, 7}) r.TICKET_DAILY_USED[mode] = c.spendSpecial ? 99 : 0;
      for (int mode : {9, 10, 11}) r.TICKET_DAILY_USED[mode] = c.spendEvents ? 99 : 0;
    });
    EXPECT_EQ(On("Canvas/World/Tabs/Dungeons/Red"), c.special);
    EXPECT_EQ(On("Canvas/World/World_1/Right/Red"), c.special);
    EXPECT_EQ(On("Canvas/World/Tabs/Events/Red"), c.events);
    EXPECT_EQ(On("Canvas/World/World_2/Left/Red"), c.events);
    EXPECT_EQ(On("Canvas/World/World_0/Right/Red"), c.special || c.events);
    EXPECT_EQ(Unlock_Map_Select::instance->Bool_Sp_Dungeon_Redon, c.special || c.events);
  }
}

TEST_F(SelectMapTest, TheMapArrowShowsAfterASecondUntilTheFirstDungeonLevel) {
  for (const bool below : {true, false}) {
    SCOPED_TRACE(below);
    Open([&](GameData& r) { r.playerLevel = below ? 1 : 10; });
    const std::string arrow = "Canvas/World/World_0/Arrow";
    EXPECT_FALSE(On(arrow));
    Seconds(1.1);
    EXPECT_EQ(On(arrow), below);
  }
}

TEST_F(SelectMapTest, TicketLabelsCountDownOnlyBelowTheMaximum) {
  Open([](GameData& r) { r.Now_Ticket[1] = 0; });
  const int most = Dungeons().Max_Dungeon_Ticekt(1);
  DataStreamManager::instance->Time_Ticket_T[1] = 125.7f;
  Frames(1);
  EXPECT_EQ(LabelText("Canvas/World/World_2/Mode_1/Ticket"), "0 / " + std::to_string(most) + " (02:05)");
  Record().Now_Ticket[1] = most;
  Frames(1);
  EXPECT_EQ(LabelText("Canvas/World/World_2/Mode_1/Ticket"), std::to_string(most) + " / " + std::to_string(most));
}

TEST_F(SelectMapTest, BuyingATicketSpendsExactlyAHundredGemsAndMayPassTheMaximum) {
  Open([](GameData& r) {
    r.gem = 100;
    r.Now_Ticket[1] = 2;
  });
  Map().toticketshop();
  ASSERT_TRUE(Tap("Canvas/TicketShop/Dark_Castle/Buy"));
  EXPECT_EQ(Record().gem, 0);
  EXPECT_EQ(Record().Now_Ticket[1], 3);
  EXPECT_FLOAT_EQ(SpriteAt("Canvas/TicketShop/Dark_Castle/Buy")->Alpha(), 0.5f);
  EXPECT_FLOAT_EQ(SpriteAt("Canvas/TicketShop/Beast_Forest/Buy")->Alpha(), 0.5f);
  // Too few gems (one short of the price), or a kind outside the record: nothing at all.
  Map().tobuy_ticket(1);
  EXPECT_EQ(Record().Now_Ticket[1], 3);
  Record().gem = 99;
  Map().tobuy_ticket(1);
  EXPECT_EQ(Record().gem, 99);
  EXPECT_EQ(Record().Now_Ticket[1], 3);
  Record().gem = 500;
  Map().tobuy_ticket(10);
  EXPECT_EQ(Record().gem, 500);
  EXPECT_TRUE(engine::EventLog::Contains("log", "no ticket kind 10"));
}

TEST_F(SelectMapTest, TappingTheFirstStageWritesTheHandoverAndLoadsTheBattle) {
  Open();
  engine::Settings::SetInt("STAGE_TYPE", 7);
  ASSERT_TRUE(Tap("Canvas/World/World_0/Chapter_1"));
  // Only the next stage is open on a new save.
  EXPECT_FALSE(WhyNotTappable("Canvas/Modes/Mode_0/Chapter_1/Stages/Stage_2").empty());
  ASSERT_TRUE(Tap("Canvas/Modes/Mode_0/Chapter_1/Stages/Stage_1"));
  EXPECT_EQ(engine::Scenes::Current(), "5_Loading_togame");
  EXPECT_EQ(engine::Settings::GetInt("MODE", -1), 0);
  EXPECT_EQ(engine::Settings::GetInt("STAGE", -1), 1);
  EXPECT_EQ(engine::Settings::GetInt("STAGE_TYPE", -1), 7);  // left as it was
}

TEST_F(SelectMapTest, ExhaustedOrFinishedModesAreNotEntered) {
  Open([](GameData& r) {
    r.Now_Ticket[1] = 0;
    r.Max_stageclear[4] = 100;
    r.TICKET_DAILY_USED[5] = 99;
  });
  engine::Settings::SetInt("MODE", -1);
  Map().togo_mode_1(1);
  Map().togo_mode_4();  // past the last floor
  Map().togo_mode_5();  // no entry left today
  Map().togo_mode_dungeon(1, 1, 0);
  Frames(1);
  EXPECT_EQ(engine::Scenes::Current(), "7_Select");
  EXPECT_EQ(engine::Settings::GetInt("MODE", 0), -1);
  EXPECT_FALSE(Shown("Canvas/Modes/Mode_4/Go"));
  EXPECT_TRUE(Shown("Canvas/Modes/Mode_4/Lock") || !Shown("Canvas/Modes/Mode_4"));
  EXPECT_EQ(LabelText("Canvas/Modes/Mode_4/Number"), "101 / 100");
  Map().togo_mode_dungeon(9, 2, 3);
  Frames(1);
  EXPECT_EQ(engine::Scenes::Current(), "5_Loading_togame");
  EXPECT_EQ(engine::Settings::GetInt("STAGE_TYPE", 0), 3);
}

TEST_F(SelectMapTest, ASweepGrantsTheRolledRewardInOrderAndSpendsOneTicket) {
  Open([](GameData& r) {
    r.Max_stageclear[1] = 5;
    r.Now_Ticket[1] = 2;
  });
  // The same draws twice: once to know the reward, once for the sweep.
  const GameData before = Record();
  engine::Random::Seed(77);
  const SweepReward r = Dungeons().Get_Drop_Item_Dungeon_Final(1, 4, 0);
  const int gold = Dungeons().Get_Gold_In_Dungeon_Pass(1, 4);
  Record() = before;
  GameData expected = before;
  DataManager& save = *Singleton<DataManager>::Instance();
  {
    save.gameData = expected;
    save.PLUS_GOLD(gold);
    save.PLUS_ITEM(r[0], r[1], r[2]);
    save.PLUS_ITEM(0, r[3], r[4]);
    save.PLUS_ITEM(0, r[5], r[6]);
    DB_Equipment_Manager::instance->Get_Equipment_Get(r[7], r[8]);
    expected = save.gameData;
    save.gameData = before;
  }
  engine::Random::Seed(77);
  Map().togo_mode_dungeon_pass(1, 4, 0);
  EXPECT_EQ(Record().Now_Ticket[1], 1);
  EXPECT_EQ(Record().gold, expected.gold);
  EXPECT_EQ(Record().gem, expected.gem);
  EXPECT_EQ(Record().Material_Have[r[3]], expected.Material_Have[r[3]]);
  EXPECT_EQ(Record().Material_Have[r[5]], expected.Material_Have[r[5]]);
  EXPECT_TRUE(engine::EventLog::Contains("save", ""));

  // Above the best cleared stage a sweep pays nothing and spends nothing.
  const double goldNow = Record().gold;
  Map().togo_mode_dungeon_pass(1, 6, 0);
  EXPECT_EQ(Record().Now_Ticket[1], 1);
  EXPECT_EQ(Record().gold, goldNow);
}

TEST_F(SelectMapTest, AnEventSweepAddsAvatarPiecesInPlaceOfTheSecondMaterial) {
  Open([](GameData& r) { r.Max_stageclear[9] = 3; });
  const GameData before = Record();
  engine::Random::Seed(5);
  const SweepReward r = Dungeons().Get_Drop_Item_Dungeon_Final(9, 2, 3);
  Record() = before;
  engine::Random::Seed(5);
  Map().togo_mode_dungeon_pass_m9(2, 3);
  EXPECT_EQ(Record().TICKET_DAILY_USED[9], 1);
  EXPECT_EQ(Record().Avator_Piece[r[5]], before.Avator_Piece[r[5]] + r[6]);
  if (r[5] != r[3]) {
    EXPECT_EQ(Record().Material_Have[r[5]], before.Material_Have[r[5]]);
  }
}

TEST_F(SelectMapTest, TheTreasureSweepNeedsABestScoreAndPaysGoldOnly) {
  Open();
  const double gold = Record().gold;
  Map().togo_mode_3_pass();
  EXPECT_EQ(Record().gold, gold);
  EXPECT_EQ(Record().TICKET_DAILY_USED[3], 0);
  Record().Max_stageclear[3] = 5000;
  engine::Random::Seed(9);
  const int pay = Rules().Get_Gold_Mimic_Damage_pass(5000);
  engine::Random::Seed(9);
  Map().togo_mode_3_pass();
  EXPECT_EQ(Record().gold, gold + pay);
  EXPECT_EQ(Record().TICKET_DAILY_USED[3], 1);
}

TEST_F(SelectMapTest, StarRewardsNeedTheStarsAndAreClaimedOnce) {
  Open([](GameData& r) {
    for (int s = 11; s <= 17; s++) r.Star_Dungeon_0_Normal[s] = 3;  // 21 stars in chapter 2
  });
  const auto [box, count] = Rules().Get_Reward_Star_Clear(2, 1);
  const int boxes = Record().Box_Have[box];
  Map().reward_star_30(2);  // short of thirty
  EXPECT_FALSE(Record().Star_Reward_Star_30_Normal[2]);
  Map().toselect_chapter(2);
  ASSERT_TRUE(Tap("Canvas/Modes/Mode_0/Chapter_2/Rewards/Reward_20/Claim"));
  EXPECT_TRUE(Record().Star_Reward_Star_20_Normal[2]);
  EXPECT_FALSE(Record().Star_Reward_Star_10_Normal[2]);
  EXPECT_EQ(Record().Box_Have[box], boxes + count);
  // The panel redrew: the mark shows, the claim button is gone; a second claim gives nothing.
  EXPECT_TRUE(Shown("Canvas/Modes/Mode_0/Chapter_2/Rewards/Reward_20/Claimed"));
  EXPECT_FALSE(Shown("Canvas/Modes/Mode_0/Chapter_2/Rewards/Reward_20/Claim"));
  Map().reward_star_20(2);
  EXPECT_EQ(Record().Box_Have[box], boxes + count);
}

// A chapter's stars are its ten stages', the tenth's included and the neighbours' not: chapter
// 2 has exactly twenty with its tenth stage's two, and its reward of twenty shows and is paid;
// chapter 3 has nineteen beside them, and its reward of twenty stays out of reach.
TEST_F(SelectMapTest, AStarRewardAtExactlyItsThresholdCountsTheChaptersTenStagesOnly) {
  Open([](GameData& r) {
    for (int s = 11; s <= 16; s++) r.Star_Dungeon_0_Normal[s] = 3;  // chapter 2: 18,
    r.Star_Dungeon_0_Normal[20] = 2;                                // and 20 with its tenth stage
    for (int s = 21; s <= 26; s++) r.Star_Dungeon_0_Normal[s] = 3;  // chapter 3: 18,
    r.Star_Dungeon_0_Normal[27] = 1;                                // 19
    r.Star_Dungeon_0_Normal[10] = 3;                                // chapter 1's tenth
    r.Star_Dungeon_0_Normal[31] = 3;                                // chapter 4's first
  });
  const auto [box, count] = Rules().Get_Reward_Star_Clear(2, 1);
  const int boxes = Record().Box_Have[box];
  Map().toselect_chapter(2);
  EXPECT_FALSE(Shown("Canvas/Modes/Mode_0/Chapter_2/Rewards/Reward_30/Claim"));
  ASSERT_TRUE(Tap("Canvas/Modes/Mode_0/Chapter_2/Rewards/Reward_20/Claim"));
  EXPECT_TRUE(Record().Star_Reward_Star_20_Normal[2]);
  EXPECT_EQ(Record().Box_Have[box], boxes + count);
  Map().reward_star_30(2);
  EXPECT_FALSE(Record().Star_Reward_Star_30_Normal[2]);

  Map().toback();
  Map().toselect_chapter(3);
  EXPECT_TRUE(Shown("Canvas/Modes/Mode_0/Chapter_3/Rewards/Reward_10/Claim"));
  EXPECT_FALSE(Shown("Canvas/Modes/Mode_0/Chapter_3/Rewards/Reward_20/Claim"));
  Map().reward_star_20(3);
  EXPECT_FALSE(Record().Star_Reward_Star_20_Normal[3]);
}

TEST_F(SelectMapTest, TheChapterPanelShowsItsStagesStarsAndTheCharmOfTheDifficulty) {
  Open([](GameData& r) {
    for (int s = 21; s <= 26; s++) r.Star_Dungeon_0_Normal[s] = 3;
    r.Star_Dungeon_0_Normal[27] = 1;  // 19 stars in chapter 3
    r.Star_Reward_Star_10_Normal[3] = true;
  });
  Map().toselect_chapter(3);
  Frame_Dg_0& frame = Panel<Frame_Dg_0>("Canvas/Modes/Mode_0/Chapter_3");
  EXPECT_EQ(frame.Now_Star, 19);
  EXPECT_EQ(frame.actived_reward, (std::array<bool, 3>{true, false, false}));
  EXPECT_TRUE(Shown("Canvas/Modes/Mode_0/Chapter_3/Rewards/Reward_10/Claimed"));
  EXPECT_FALSE(Shown("Canvas/Modes/Mode_0/Chapter_3/Rewards/Reward_20/Claim"));
  const auto& row = TableOf<RefStage>(DataTableManager::Instance->Tables())[21];
  EXPECT_EQ(LabelText("Canvas/Modes/Mode_0/Chapter_3/Drops/Drop_1/Charm"), "no." + std::to_string(row.EQ_2_INDEX));
  ASSERT_TRUE(Tap("Canvas/Modes/Mode_0/Chapter_3/Difficulty/Hell"));
  EXPECT_EQ(engine::Settings::GetInt("STAGE_DIFFICULT", -1), 2);
  EXPECT_EQ(LabelText("Canvas/Modes/Mode_0/Chapter_3/Drops/Drop_1/Charm"),
            "no." + std::to_string(Dungeons().Get_Stage_M0_Drop_Charm_Index_by_Csv(21, 2)));
  EXPECT_EQ(SpriteAt("Canvas/Modes/Mode_0/Chapter_3/Difficulty/Hell")->SpriteName(), "Btn_Orange_On");
  EXPECT_EQ(engine::Scenes::Current(), "7_Select");
}

TEST_F(SelectMapTest, StageButtonsShowEnterableClearedAndLockedFacesWithStars) {
  Open([](GameData& r) {
    r.Max_stageclear[0] = 12;
    r.Star_Dungeon_0_Normal[12] = 3;
  });
  Map().toselect_chapter(2);
  const std::string stages = "Canvas/Modes/Mode_0/Chapter_2/Stages/";
  EXPECT_TRUE(Shown(stages + "Stage_3/Enter"));
  EXPECT_TRUE(Shown(stages + "Stage_2/Cleared"));
  EXPECT_TRUE(Shown(stages + "Stage_4/Locked"));
  EXPECT_FALSE(Find(stages + "Stage_4")->GetComponent<engine::Collider>()->Enabled());
  // n stars show n + 1 star objects: the first is always there.
  EXPECT_TRUE(Shown(stages + "Stage_2/Stars/Star_3"));
  EXPECT_TRUE(Shown(stages + "Stage_1/Stars/Star_0"));
  EXPECT_FALSE(Shown(stages + "Stage_1/Stars/Star_1"));
}

TEST_F(SelectMapTest, ADungeonPanelOpensOnTheNextStageAndLocksBeyondIt) {
  Open([](GameData& r) { r.playerLevel = 99; });
  Map().toselect_bossraid();
  Frames(1);  // the panel's first frame
  const std::string p = "Canvas/Modes/Mode_1/Page_0/";
  Open_Dungeon_Mode& panel = Panel<Open_Dungeon_Mode>("Canvas/Modes/Mode_1/Page_0");
  EXPECT_EQ(panel.Now_Stage, 1);
  EXPECT_TRUE(Shown(p + "Go/Enter"));
  EXPECT_FALSE(Shown(p + "Go/Sweep"));
  EXPECT_TRUE(Shown(p + "Go/Sweep_Lock"));
  EXPECT_EQ(SpriteAt(p + "Boss")->GetColor(), engine::Color::White());
  ASSERT_TRUE(Tap(p + "Right"));
  EXPECT_EQ(panel.Now_Stage, 2);
  EXPECT_FALSE(Shown(p + "Go"));
  EXPECT_TRUE(Shown(p + "Lock"));
  EXPECT_EQ(SpriteAt(p + "Boss")->GetColor(), engine::Color::Black());
  // Without tickets the open stage is dimmed and neither enter nor sweep calls the map.
  Record().Now_Ticket[1] = 0;
  panel.toleft_mode();
  EXPECT_FLOAT_EQ(SpriteAt(p + "Go/Enter")->Alpha(), 0.4f);
  panel.togo_mode();
  Frames(1);
  EXPECT_EQ(engine::Scenes::Current(), "7_Select");
}

TEST_F(SelectMapTest, PanelSteppersClampByFiveOrTenAndSingleStepsStopSilently) {
  Open([](GameData& r) {
    r.Max_stageclear[1] = 20;
    r.playerLevel = 99;
  });
  Map().toselect_bossraid();
  Frames(1);
  Open_Dungeon_Mode& panel = *Map().Mode_1;
  EXPECT_EQ(panel.Now_Stage, 20);  // capped at the last stage, not past it
  EXPECT_FALSE(Shown("Canvas/Modes/Mode_1/Page_0/Right"));
  struct Case {
    int from;
    void (Open_Dungeon_Mode::*step)();
    int to;
  } cases[] = {{3, &Open_Dungeon_Mode::toright_mode_10, 8},
               {18, &Open_Dungeon_Mode::toright_mode_10, 20},
               {3, &Open_Dungeon_Mode::toleft_mode_10, 1},
               {1, &Open_Dungeon_Mode::toleft_mode, 1},
               {20, &Open_Dungeon_Mode::toright_mode, 20}};
  for (const Case& c : cases) {
    panel.Now_Stage = c.from;
    const size_t sounds = Sounds();
    (panel.*c.step)();
    EXPECT_EQ(panel.Now_Stage, c.to) << c.from;
    // Only the single steps at an end are silent.
    EXPECT_EQ(Sounds() > sounds, c.from != c.to || c.step == &Open_Dungeon_Mode::toright_mode_10) << c.from;
  }
  Map().CloseUI();
  Map().toselect_10();
  Frames(1);
  Open_Dungeon_Mode10& golem = Panel<Open_Dungeon_Mode10>("Canvas/Modes/Mode_10");
  golem.Now_Stage = 1;
  golem.toright_mode_10();
  EXPECT_EQ(golem.Now_Stage, 10);
  // The drop cell shows the stage's second drop as an item cell: its picture and number.
  const StageDescriptor d = Dungeons().Get_Dungeon_Csv_Data(10, 10, 0);
  const int kind = static_cast<int>(d[18]);
  const int index = static_cast<int>(d[19]);
  ASSERT_GT(index, 0);
  engine::Sprite* icon = SpriteAt("Canvas/Modes/Mode_10/Drop/Icon");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->SpriteName(), DB_Equipment_Manager::instance->Get_Sprite_Name_Equipment(kind, index));
  EXPECT_NE(LabelText("Canvas/Modes/Mode_10/Drop/No").find(std::to_string(index)), std::string::npos);
}

TEST_F(SelectMapTest, TrialSteppersGiveTheErrorSoundAtTheEndsAndLockUnclearedStages) {
  Open([](GameData& r) { r.Max_stageclear[6] = 3; });
  EXPECT_EQ(Map().State_UI_All, 0);
  Map().toselect_6();
  EXPECT_EQ(Map().State_Mode_6, 4);
  EXPECT_TRUE(Shown("Canvas/Modes/Mode_6/Go"));
  EXPECT_FALSE(Shown("Canvas/Modes/Mode_6/Sweep"));
  Map().toleft_mode_6();
  EXPECT_TRUE(Shown("Canvas/Modes/Mode_6/Sweep"));
  Map().toright_mode_6_10();
  EXPECT_EQ(Map().State_Mode_6, 8);
  EXPECT_TRUE(Shown("Canvas/Modes/Mode_6/Lock"));
  EXPECT_FALSE(Shown("Canvas/Modes/Mode_6/Sweep"));
  Map().toright_mode_6_10();
  const size_t errors = engine::EventLog::OfKind("sound").size();
  Map().toright_mode_6();
  EXPECT_EQ(Map().State_Mode_6, 10);
  EXPECT_GT(engine::EventLog::OfKind("sound").size(), errors);
  // A by-name sweep of the locked stage pays nothing.
  Map().togo_mode_6_pass();
  EXPECT_EQ(Record().TICKET_DAILY_USED[6], 0);
}

// Every arrow of the trial panels as the player taps it, at both ends and between: "<" and ">"
// step one stage and stay with the error sound at the first and the last stage, "<<" and ">>"
// step five and stop at the ends.
TEST_F(SelectMapTest, TrialArrowsStepTheirWayAndHoldAtBothEnds) {
  Open([](GameData& r) { r.playerLevel = 99; });
  struct Mode {
    int mode;
    void (Select_Map::*open)();
    int32_t Select_Map::*stage;
    int last;
  };
  const Mode modes[] = {{6, &Select_Map::toselect_6, &Select_Map::State_Mode_6, Rules().MAX_MODE_6},
                        {7, &Select_Map::toselect_7, &Select_Map::State_Mode_7, Rules().MAX_MODE_7},
                        {8, &Select_Map::toselect_8, &Select_Map::State_Mode_8, Rules().MAX_MODE_8}};
  for (const Mode& m : modes) {
    SCOPED_TRACE(m.mode);
    ASSERT_GT(m.last, 6);
    Map().CloseUI();
    (Map().*m.open)();
    Frames(1);
    const std::string panel = "Canvas/Modes/Mode_" + std::to_string(m.mode) + "/";
    // From a stage counted from the first (positive) or from the last (0 is the last).
    const struct {
      const char* arrow;
      int from, to;
      bool error;
    } steps[] = {{"Left", 1, 1, true},     {"Left", 2, 1, false},     {"Right", 1, 2, false},
                 {"Right", 0, 0, true},    {"Right", -1, 0, false},   {"Left", 0, -1, false},
                 {"Left_5", 1, 1, false},  {"Left_5", 3, 1, false},   {"Left_5", 6, 1, false},
                 {"Right_5", 0, 0, false}, {"Right_5", -2, 0, false}, {"Right_5", 1, 6, false}};
    const auto stage = [&](int n) { return n > 0 ? n : m.last + n; };
    for (const auto& s : steps) {
      Map().*m.stage = stage(s.from);
      const size_t sounds = Sounds();
      ASSERT_TRUE(Tap(panel + s.arrow));
      EXPECT_EQ(Map().*m.stage, stage(s.to)) << s.arrow << " from " << stage(s.from);
      ASSERT_GT(Sounds(), sounds) << s.arrow;
      EXPECT_EQ(engine::EventLog::OfKind("sound").back().text.find("sfx_error") != std::string::npos, s.error)
          << s.arrow << " from " << stage(s.from);
    }
  }
}

// The world pages' arrows as the player taps them: "<" one page back, ">" one page on, and no
// "<" on the first page nor ">" on the last.
TEST_F(SelectMapTest, WorldArrowsTurnOnePageEachWay) {
  Open();
  ASSERT_EQ(Map().State_UI_World, 0);
  EXPECT_EQ(Find("Canvas/World/World_0/Left"), nullptr);
  EXPECT_EQ(Find("Canvas/World/World_2/Right"), nullptr);
  ASSERT_TRUE(Tap("Canvas/World/World_0/Right"));
  EXPECT_EQ(Map().State_UI_World, 1);
  ASSERT_TRUE(Tap("Canvas/World/World_1/Right"));
  EXPECT_EQ(Map().State_UI_World, 2);
  EXPECT_TRUE(Shown("Canvas/World/World_2"));
  EXPECT_FALSE(Shown("Canvas/World/World_1"));
  ASSERT_TRUE(Tap("Canvas/World/World_2/Left"));
  EXPECT_EQ(Map().State_UI_World, 1);
  ASSERT_TRUE(Tap("Canvas/World/World_1/Left"));
  EXPECT_EQ(Map().State_UI_World, 0);
  EXPECT_TRUE(Shown("Canvas/World/World_0"));
}

// The sweep of the highest stage cleared, through the panel's own arrow and button: it pays
// that stage's gold and counts one of the day's entries; the next stage, not yet cleared, pays
// nothing. Trial 6's third stage (level 84 in the shipped table; trial 7's is 94) pays 1,685
// for its foes' level and 3 x 1,000 as the sweep's gold item.
TEST_F(SelectMapTest, TheTrialSweepOfTheHighestClearedStagePaysItsOwnGold) {
  Open([](GameData& r) {
    r.playerLevel = 99;
    r.Max_stageclear[6] = 3;
  });
  Map().toselect_6();
  Frames(1);
  ASSERT_EQ(Map().State_Mode_6, 4);
  EXPECT_FALSE(Shown("Canvas/Modes/Mode_6/Sweep"));
  ASSERT_TRUE(Tap("Canvas/Modes/Mode_6/Left"));
  ASSERT_EQ(Map().State_Mode_6, 3);
  const double gold = Record().gold;
  ASSERT_TRUE(Tap("Canvas/Modes/Mode_6/Sweep"));
  EXPECT_EQ(Record().gold - gold, 1685 + 3000);
  EXPECT_EQ(Record().TICKET_DAILY_USED[6], 1);
  EXPECT_EQ(LabelText("Canvas/Popups/SMSG_GET_ITEMS_4/Cells/Gold/Numb"), "+1,685");

  Map().State_Mode_6 = 4;
  const double paid = Record().gold;
  Map().togo_mode_6_pass();
  EXPECT_EQ(Record().gold, paid);
  EXPECT_EQ(Record().TICKET_DAILY_USED[6], 1);
}

TEST_F(SelectMapTest, TheEventPanelFollowsTheMonsterTypeAndRefusesUnknownTypes) {
  Open([](GameData& r) { r.playerLevel = 99; });
  Map().toselect_9();
  Frames(1);
  Open_Dungeon_Mode9& panel = Panel<Open_Dungeon_Mode9>("Canvas/Modes/Mode_9");
  const int avatar3 = Dungeons().Get_Mode_9_Monster_Data(3)[0];
  panel.totap(3);
  EXPECT_EQ(panel.Index_Avt, avatar3);
  EXPECT_EQ(SpriteAt("Canvas/Modes/Mode_9/Types/Type_3")->SpriteName(), "Btn_Green_On");
  EXPECT_EQ(SpriteAt("Canvas/Modes/Mode_9/Types/Type_1")->SpriteName(), "Btn_Gray_Off");
  EXPECT_EQ(LabelText("Canvas/Modes/Mode_9/Avatar/Pieces"), std::to_string(panel.Now_Stage));
  EXPECT_EQ(LabelText("Canvas/Modes/Mode_9/Held/Count"), "0");
  panel.totap(7);
  EXPECT_EQ(panel.MODE_ETC_STAGE, 3);
  EXPECT_TRUE(engine::EventLog::Contains("log", "no monster type 7"));
}

TEST_F(SelectMapTest, TheBackKeyStepsBackAViewAndLeavesFromTheWorldPage) {
  Open();
  Map().toticketshop();
  Back();
  EXPECT_EQ(Map().State_UI_All, 2);
  Map().CloseUI_ticketshop();
  Back();
  EXPECT_EQ(Map().State_UI_All, 0);
  Back();
  EXPECT_EQ(engine::Scenes::Current(), "9_Loading_tolobby");
}

TEST_F(SelectMapTest, TheChapterStageButtonHandsItsNumberOnAndColoursTheEquipmentByRarity) {
  Open([](GameData& r) { r.Max_stageclear[0] = 4; });
  auto& cell = engine::SceneObject::Create("Cell");
  auto& enter = engine::SceneObject::Create("Enter", &cell);
  auto& frameObject = engine::SceneObject::Create("Frame", &cell);
  auto& frame = frameObject.AddComponent<engine::Sprite>();
  auto& lock = engine::SceneObject::Create("Lock", &cell);
  struct Holder : engine::Component {
    int32_t got = 0;
    void GetNumb_(int32_t n) { got = n; }
    const engine::MethodTable* Methods() const override {
      static const auto table = engine::MethodTable::Of<Holder>({{"GetNumb_", &Holder::GetNumb_}});
      return &table;
    }
  };
  auto& holder = enter.AddComponent<Holder>();
  auto& button = cell.AddComponent<Btn_Dungeon_0>([&](Btn_Dungeon_0& b) {
    b.stage = 5;
    b.BTN_ENTER = &enter;
    b.BTN_LOCKED = &lock;
    b.Sprite_Flame_Mat_2.Add(&frame);
    for (int i = 0; i < 3; i++) b.Label_No.Add(nullptr);
  });
  button.SetUI();
  EXPECT_EQ(holder.got, 5);
  const auto& row = TableOf<RefStage>(DataTableManager::Instance->Tables())[5];
  EXPECT_EQ(frame.GetColor(),
            Rules().Get_Color_Star(DB_Equipment_Manager::instance->Get_Rare_Equipments(row.EQ_1_TYPE, row.EQ_1_INDEX)));
  button.stage = 4;
  button.SetUI();
  EXPECT_EQ(holder.got, 4);  // the cleared stage too
  button.stage = 6;
  button.SetUI();
  EXPECT_FALSE(enter.ActiveSelf());
  EXPECT_TRUE(lock.ActiveSelf());
}

}  // namespace

namespace {

// The shipped scene against its own content: every array the map and its panels index is long
// enough, and every stage and chapter they can show draws without an error.
TEST_F(SelectMapTest, EveryPanelDrawsEveryStageItCanShow) {
  Open([](GameData& r) { r.playerLevel = 99; });
  Select_Map& map = Map();
  EXPECT_EQ(map.UI_ALL.Length(), 3);
  EXPECT_EQ(map.UI_MODE.Length(), 12);
  EXPECT_EQ(map.UI_CHAPTER.Length(), Rules().MAX_CHAPTER + 1);
  EXPECT_EQ(map.Sprite_Chapter_Map.Length(), Rules().MAX_CHAPTER + 1);
  EXPECT_GE(map.Label_Ticket.Length(), 8);
  EXPECT_GE(map.Label_Ticket_inshop.Length(), 3);
  const size_t errors = engine::Log::ErrorCount();

  for (int mode : {1, 2, 9, 10, 11}) {
    SCOPED_TRACE(mode);
    map.CloseUI();
    map.SendMessage(mode == 1   ? "toselect_bossraid"
                    : mode == 2 ? "toselect_beastforest"
                                : ("toselect_" + std::to_string(mode)).c_str());
    if (mode == 1 || mode == 2) map.SendMessage(mode == 1 ? "totap_mode_1" : "totap_mode_2", engine::Arg(1));
    Frames(1);  // the panel's and the stage list's first frames
    const std::string path = "Canvas/Modes/Mode_" + std::to_string(mode) + (mode <= 2 ? "/Page_0" : "");
    Open_Dungeon_Mode& panel = Panel<Open_Dungeon_Mode>(path);
    for (int s = 1; s <= Rules().Get_Max_Stage_by_GameMode(mode); s++) {
      panel.Now_Stage = s;
      panel.SetUI_Mode();
    }
    if (mode == 9)
      for (int t = 1; t <= Rules().MAX_MODE_9_TYPE; t++) static_cast<Open_Dungeon_Mode9&>(panel).totap(t);
  }
  for (int mode : {6, 7, 8}) {
    map.CloseUI();
    map.SendMessage(("toselect_" + std::to_string(mode)).c_str());
    for (int s = 0; s < 12; s++) map.SendMessage(("toright_mode_" + std::to_string(mode)).c_str());
  }
  for (int c = 1; c <= Rules().MAX_CHAPTER; c++) {
    map.CloseUI();
    map.toselect_chapter(c);
    Frames(1);
    Frame_Dg_0& frame = Panel<Frame_Dg_0>("Canvas/Modes/Mode_0/Chapter_" + std::to_string(c));
    for (int d = 0; d < 3; d++) frame.todifficult(d);
  }
  EXPECT_EQ(engine::Log::ErrorCount(), errors) << ::testing::PrintToString(engine::Log::Recent(5));
}

}  // namespace
