// Quests and the guided chain on the shipped lobby: the red dots of each family, what a claim
// pays and refuses, the doubled claims' callbacks, and the chain step by step.

#include <gtest/gtest.h>

#include <string>

#include "core/State_Manager.h"
#include "core/save/DataManager.h"
#include "core/save/GameData.h"
#include "core/tables/DataTableManager.h"
#include "core/tables/TableOf.h"
#include "data/RefFastquest.h"
#include "engine/EventLog.h"
#include "engine/Settings.h"
#include "engine/ui/Label.h"
#include "lobby/Lobby_Wallet.h"
#include "rules/DataBaseScript.h"
#include "rules/Unlock_Lv_Manager.h"
#include "tests/support/lobby/LobbyFixture.h"
#include "world/FastQuest.h"
#include "world/Quest_Script.h"

namespace {

class QuestTest : public LobbyTest {
 protected:
  Quest_Script& Quests() {
    Enter();
    EXPECT_NE(Quest_Script::instance, nullptr);
    return *Quest_Script::instance;
  }
  // The dots as flags: any, special, level, gift, daily, normal, repeat.
  std::string Dots(Quest_Script& q) {
    q.Check_Red_Icon();
    std::string s;
    for (bool b : {q.Check_Bool_Quest, q.check_bool_q_1_speacial, q.check_bool_q_1_1_level, q.check_bool_q_1_2_gift,
                   q.check_bool_q_2_daily, q.check_bool_q_3_normal, q.check_bool_q_4_repeat})
      s += b ? '1' : '0';
    return s;
  }
  // A record where nothing is claimable: both watched gifts taken, every normal quest at its cap.
  void NothingToClaim() {
    Record().Quest_Gift[1] = Record().Quest_Gift[2] = true;
    for (int q = 1; q <= 6; q++) Record().QuestLv_Normal[q] = 1000;
  }
};

TEST_F(QuestTest, RedDotsOfEachFamily) {
  struct Case {
    const char* what;
    void (*set)(GameData&);
    const char* dots;  // any, special, level, gift, daily, normal, repeat
  } cases[] = {
      {"nothing", [](GameData&) {}, "0000000"},
      {"level 9", [](GameData& g) { g.playerLevel = 9; }, "0000000"},
      {"level 10", [](GameData& g) { g.playerLevel = 10; }, "1110000"},
      {"level 10 claimed", [](GameData& g) { g.Quest_LV_Quest_End_Level[10] = true; }, "0000000"},
      {"gift 1 open", [](GameData& g) { g.Quest_Gift[1] = false; }, "1101000"},
      {"gift 1 taken", [](GameData& g) { g.Quest_Gift[1] = true; }, "0000000"},
      {"99 kills", [](GameData& g) { g.Quest_Daily_Value[1] = 99; }, "0000000"},
      {"100 kills", [](GameData& g) { g.Quest_Daily_Value[1] = 100; }, "1000100"},
      {"daily 1 claimed", [](GameData& g) { g.Quest_Daily_End[1] = true; }, "0000000"},
      {"stage 5 cleared, quest 1 at level 0",
       [](GameData& g) {
         g.QuestLv_Normal[1] = 0;
         g.Max_stageclear[0] = 5;
       },
       "1000010"},
      {"quest 1 at its cap", [](GameData& g) { g.QuestLv_Normal[1] = 20; }, "0000000"},
      {"650 kills in a lifetime", [](GameData& g) { g.Infor_KillMonster = 650; }, "1000001"},
  };
  Record().playerLevel = 5;
  NothingToClaim();
  Quest_Script& quests = Quests();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.set(Record());
    EXPECT_EQ(Dots(quests), c.dots);
    if (std::string(c.dots) == "1000100") {
      EXPECT_TRUE(quests.Red_Icon_2_Daily->ActiveSelf());
    }
    // Reset what lit the dot for the next case.
    Record().Infor_KillMonster = 0;
  }
}

TEST_F(QuestTest, BelowTheQuestButtonsLevelNoDotShows) {
  Record().playerLevel = 3;
  Record().Quest_Daily_Value[1] = 500;
  Quest_Script& quests = Quests();
  ASSERT_EQ(Unlock_Lv_Manager::instance->LV_Quest_BTN, 4);
  EXPECT_EQ(Dots(quests), "0000000");
  EXPECT_FALSE(quests.Red_Icon->ActiveSelf());
}

TEST_F(QuestTest, ClaimsPayOnceAndRefuseWhatIsNotClaimable) {
  Record().playerLevel = 12;
  Record().Quest_Daily_Value[2] = 10;
  Record().Max_stageclear[0] = 25;
  Quest_Script& quests = Quests();
  Lobby_Wallet& lobby = *Lobby_Wallet::instance;

  // Level 15 not reached; level 10 pays its two weapon boxes once.
  const int boxes4 = lobby.Now_Box(4);
  quests.QuestEnd_Level(15);
  EXPECT_FALSE(Record().Quest_LV_Quest_End_Level[15]);
  quests.QuestEnd_Level(10);
  quests.QuestEnd_Level(10);
  EXPECT_EQ(lobby.Now_Box(4), boxes4 + 2);
  EXPECT_TRUE(Stored().Quest_LV_Quest_End_Level[10]);

  // Daily 2 (ten upgrades): one shield box, once a day.
  const int boxes5 = lobby.Now_Box(5);
  quests.QuestEnd_Daily(2);
  quests.QuestEnd_Daily(2);
  EXPECT_EQ(lobby.Now_Box(5), boxes5 + 1);
  EXPECT_TRUE(Stored().Quest_Daily_End[2]);

  // Normal quest 1 up to its cap of 20, then refused.
  Record().QuestLv_Normal[1] = 19;
  Record().Max_stageclear[0] = 200;
  const int gems = lobby.Now_Gem();
  quests.QuestEnd_Normal(1);
  quests.QuestEnd_Normal(1);
  EXPECT_EQ(Record().QuestLv_Normal[1], 20);
  EXPECT_EQ(lobby.Now_Gem(), gems + 100);

  // With the input lock closed nothing is claimed.
  Record().Infor_KillMonster = 650;
  State_Manager::instance->UI_ACTIVE = false;
  quests.QuestEnd(3);
  EXPECT_EQ(Record().QuestLv[3], 0);
  State_Manager::instance->UI_ACTIVE = true;
  // Repeat quest 3 at 650 kills: 3 gems, one level, 350 left and claimable again.
  quests.QuestEnd(3);
  EXPECT_EQ(Record().QuestLv[3], 1);
  EXPECT_EQ(Stored().Infor_KillMonster, 350);
  EXPECT_TRUE(quests.CanClaimRepeat(3));
}

TEST_F(QuestTest, ADoubledClaimTestsTheQuestAgainWhenTheVideoEnds) {
  Record().Infor_KillMonster = 300;
  Record().Max_stageclear[0] = 5;
  Quest_Script& quests = Quests();
  Lobby_Wallet& lobby = *Lobby_Wallet::instance;
  const int gems = lobby.Now_Gem();
  quests.Quest_End_VideoView(3);
  EXPECT_EQ(lobby.Now_Gem(), gems + 6);
  EXPECT_EQ(Record().Infor_KillMonster, 0);
  // A second completion: no longer reached, nothing paid, the counter stays at 0.
  quests.Quest_End_VideoView(3);
  EXPECT_EQ(lobby.Now_Gem(), gems + 6);
  EXPECT_EQ(Record().Infor_KillMonster, 0);
  EXPECT_EQ(Record().QuestLv[3], 1);
  // The normal quest pays twice its level's gems once.
  quests.Quest_End_Normal_VideoView(1);
  quests.Quest_End_Normal_VideoView(1);
  EXPECT_EQ(lobby.Now_Gem(), gems + 6 + 200);
  EXPECT_EQ(Stored().QuestLv_Normal[1], 1);
}

TEST_F(QuestTest, GiftsAndTheProductBonusDaily) {
  Record().INAPP_BUY = 1;
  Quest_Script& quests = Quests();
  Lobby_Wallet& lobby = *Lobby_Wallet::instance;
  // Gift 4 needs two purchases.
  const int rubies = static_cast<int>(lobby.Now_Ruby());
  quests.QuestEnd_Gift(4);
  EXPECT_FALSE(Record().Quest_Gift[4]);
  EXPECT_EQ(static_cast<int>(lobby.Now_Ruby()), rubies);
  // Gift 2: 200 gems, then the video channel's page.
  const int gems = lobby.Now_Gem();
  const size_t pages = engine::EventLog::OfKind("url").size();
  quests.QuestEnd_Gift(2);
  quests.QuestEnd_Gift(2);
  EXPECT_EQ(lobby.Now_Gem(), gems + 200);
  EXPECT_TRUE(Stored().Quest_Gift[2]);
  EXPECT_EQ(engine::EventLog::OfKind("url").size(), pages + 1);
  // Daily 8 with product 4 owned: 100 gems once a day; without it, nothing to claim.
  quests.QuestEnd_Daily(8);
  EXPECT_EQ(lobby.Now_Gem(), gems + 200);
  Record().INAPP[4] = 1;
  quests.QuestEnd_Daily(8);
  quests.QuestEnd_Daily(8);
  EXPECT_EQ(lobby.Now_Gem(), gems + 300);
  DataManager::Instance()->Reset_All_Daily_Quest();
  EXPECT_TRUE(quests.CanClaimDaily(8));
}

class GuidedQuestTest : public QuestTest {
 protected:
  FastQuest& Chain() {
    Enter();
    EXPECT_NE(FastQuest::instance, nullptr);
    return *FastQuest::instance;
  }
  static constexpr const char* kWidget = "Canvas/All/LobbyView/GuidedQuest";
};

TEST_F(GuidedQuestTest, ALevelStepIsClaimableAtOnceAndTheNextStepFollows) {
  // Step 1: reach level 10 for 500 gold; step 2: 3 kills.
  auto& table = TableOf<RefFastquest>(DataTableManager::Instance->Tables());
  table = TableDictionary<RefFastquest>("refFastquest");
  RefFastquest level;
  level.Q_QUEST_TYPE_1 = 6;
  level.Q_QUEST_VALUE = 10;
  level.Q_REWARD_TYPE_1 = 1;
  level.Q_REWARD_VALUE = 500;
  table.Add(1, level);
  RefFastquest kills;
  kills.Q_QUEST_TYPE_1 = 1;
  kills.Q_QUEST_VALUE = 3;
  kills.Q_REWARD_TYPE_1 = 9;
  kills.Q_REWARD_TYPE_2 = 4;
  kills.Q_REWARD_VALUE = 2;
  table.Add(2, kills);
  Record().playerLevel = 12;
  Record().Fast_Quest_Now_Value[1] = 7;
  Record().Fast_Quest_Now_Value[4] = 2;
  FastQuest& chain = Chain();
  EXPECT_EQ(chain.now_quest, 1);
  EXPECT_TRUE(chain.Bool_Clear_This_Quest);
  EXPECT_TRUE(Shown("Canvas/All/LobbyView/GuidedQuest/Open/Claim"));
  const double gold = Lobby_Wallet::instance->Now_Gold();
  EXPECT_TRUE(Tap("Canvas/All/LobbyView/GuidedQuest/Open/Claim"));
  EXPECT_EQ(Lobby_Wallet::instance->Now_Gold(), gold + 500);
  EXPECT_TRUE(Stored().Fast_Quest[1]);
  for (int k = 0; k < 10; k++) EXPECT_EQ(Record().Fast_Quest_Now_Value[k], 0) << k;
  // Step 2 counts only what comes after the claim.
  EXPECT_EQ(chain.now_quest, 2);
  EXPECT_FALSE(chain.Bool_Clear_This_Quest);
  EXPECT_FALSE(Shown("Canvas/All/LobbyView/GuidedQuest/Open/Claim"));
  Record().Fast_Quest_Now_Value[1] = 3;
  chain.Check_Fast_Quest_Clear();
  const int boxes = Lobby_Wallet::instance->Now_Box(4);
  chain.toget_reward();
  EXPECT_EQ(Lobby_Wallet::instance->Now_Box(4), boxes + 2);
  // Step 3 is not in the table: the chain is finished and the widget goes.
  EXPECT_TRUE(chain.Bool_All_Clear);
  EXPECT_FALSE(Shown("Canvas/All/LobbyView/GuidedQuest/Open"));
  EXPECT_FALSE(Shown("Canvas/All/LobbyView/GuidedQuest/Folded"));
  Lobby_Wallet::instance->SAVE_DATA(false);  // a lobby save redraws it without a lookup failing
  EXPECT_TRUE(chain.Bool_All_Clear);
}

TEST_F(GuidedQuestTest, TheFoldedOrHiddenChoiceIsKeptAndAFinishedChainStaysHidden) {
  struct Case {
    int stored;
    bool allDone;
    bool open, folded, bringBack;
  } cases[] = {{0, false, true, false, false},
               {1, false, false, true, false},
               {2, false, false, false, true},
               {0, true, false, false, false},
               {2, true, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    engine::Settings::SetInt(FastQuest::kStateKey, c.stored);
    Record().Fast_Quest.Fill(c.allDone);
    Chain();
    EXPECT_EQ(Shown("Canvas/All/LobbyView/GuidedQuest/Open"), c.open);
    EXPECT_EQ(Shown("Canvas/All/LobbyView/GuidedQuest/Folded"), c.folded);
    EXPECT_EQ(Shown("Canvas/All/LobbyView/GuidedQuest/Hidden"), c.bringBack);
    EXPECT_FALSE(Shown("Canvas/All/LobbyView/GuidedQuest/Open/Ready") && c.allDone);
  }
  // A tap on Fold is remembered.
  Record().Fast_Quest.Fill(false);
  engine::Settings::SetInt(FastQuest::kStateKey, 0);
  Chain();
  EXPECT_TRUE(Tap("Canvas/All/LobbyView/GuidedQuest/Open/Fold"));
  EXPECT_EQ(engine::Settings::GetInt(FastQuest::kStateKey, -1), 1);
  EXPECT_TRUE(Shown("Canvas/All/LobbyView/GuidedQuest/Folded"));
}

TEST_F(GuidedQuestTest, ABoundPastTheTableEndsTheChainInsteadOfFailing) {
  Record().Fast_Quest.Fill(true);
  Record().Fast_Quest[0] = false;
  Enter();
  FastQuest& chain = *FastQuest::instance;
  chain.MAX_INDEX_QUEST = 150;
  chain.Check_Fast_Quest_Clear();
  EXPECT_TRUE(chain.Bool_All_Clear);
  EXPECT_FALSE(chain.OB_RED_ICON->ActiveSelf());
}

}  // namespace
