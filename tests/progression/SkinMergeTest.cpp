// The skin merge of the shipped lobby. Skins 1-4 are of star 1, 5-8 star 2, 9-12 star 3, 13-16
// star 4, and so on in fours up to star 7.

#include <gtest/gtest.h>

#include <string>

#include "core/State_Manager.h"
#include "core/popups/EffectManager.h"
#include "core/save/GameData.h"
#include "core/social/SocialManager.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/platform/GameServices.h"
#include "engine/ui/Label.h"
#include "progression/Lobby_Hero.h"
#include "progression/Lobby_Skin_Merge.h"
#include "rules/DataBaseScript.h"
#include "tests/support/lobby/LobbyFixture.h"

namespace {

const std::string kMerge = "Canvas/All/Page/Pages/Page1/HeroTabs/Panels/Panel2/";
const std::string kFour = kMerge + "MergeTabs/Panels/Panel2/";
const std::string kForty = kMerge + "MergeTabs/Panels/Panel0/";

class SkinMergeTest : public LobbyTest {
 protected:
  // Every page of the lobby open: a hero past every unlock level.
  void SetUp() override {
    LobbyTest::SetUp();
    Record().playerLevel = 100;
  }
  Lobby_Skin_Merge& Merge() { return *Lobby_Skin_Merge::instance; }
  void Open(int star) {
    ASSERT_TRUE(Tap("Canvas/Bottom/Hero"));
    ASSERT_TRUE(Tap("Canvas/All/Page/Pages/Page1/HeroTabs/Tabs/Tab2"));
    ASSERT_TRUE(Tap(kMerge + "SkinMerge/Stars/Star" + std::to_string(star)));
  }
  std::string Message() {
    engine::SceneObject* popup = EffectManager::instance ? EffectManager::instance->UI_ON_EXIST_TEXT.Get() : nullptr;
    if (!popup) return "";
    for (engine::Label* l : popup->GetComponentsInChildren<engine::Label>(true))
      if (!l->Text().empty()) return l->Text();
    return "";
  }
  // The result card holds the input until the player closes it.
  void CloseResult() {
    Frames(1);
    for (const char* card : {"Canvas/Popups/SMSG_GET_SKIN_1X", "Canvas/Popups/SMSG_GET_SKIN_11X"})
      if (engine::SceneObject* shown = Find(card)) shown->SendMessage("Desthis");
    Frames(1);
    ASSERT_TRUE(State_Manager::instance->UI_ACTIVE);
  }
  int Spare(int from, int to) {
    int n = 0;
    for (int k = from; k <= to; k++) n += Record().Skin_Have[k];
    return n;
  }
};

TEST_F(SkinMergeTest, TooFewCopiesLeaveTheFourSlotsOpen) {
  Record().Skin_Have[2] = 1;
  Record().Skin_Have[3] = 2;
  Record().Skin_Have[5] = 4;  // star 2: not counted for star 1
  Enter();
  Open(1);
  ASSERT_TRUE(Tap(kFour + "Fill"));
  EXPECT_EQ(Merge().Index_Skin_Mix_4x_Array, (std::vector<std::int32_t>{2, 3, 3, 0}));
  EXPECT_FALSE(Merge().Can_Mix_Skin_4x);
  EXPECT_EQ(Message(), "Not available yet.");
  EXPECT_TRUE(Shown((kFour + "Slot4/Empty").c_str()));
  const int saves = Saves();
  ASSERT_TRUE(Tap(kFour + "Merge"));
  EXPECT_EQ(Saves(), saves);
  EXPECT_EQ(Record().Skin_Have[3], 2);
}

TEST_F(SkinMergeTest, AStarThreeMergeTakesItsRollFromTheSavedPool) {
  // One skin with five copies fills all four slots; pool number 5 <= 10: a star-4 skin.
  Record().Skin_Have[10] = 5;
  Record().Random_Numb[0] = 5.0f;
  Record().Random_Numb_Num = 0;
  Enter();
  SocialManager::instance->Bool_Login_Activity = true;
  Open(3);
  ASSERT_TRUE(Tap(kFour + "Fill"));
  EXPECT_EQ(Merge().Index_Skin_Mix_4x_Array, (std::vector<std::int32_t>{10, 10, 10, 10}));
  ASSERT_TRUE(Tap(kFour + "Merge"));
  const GameData s = Stored();
  EXPECT_EQ(s.Skin_Have[10], 1);
  EXPECT_EQ(s.MERGE_NUM, 1);
  EXPECT_EQ(s.Random_Numb_Num, 1);
  int won = 0;
  for (int k = 13; k <= 16; k++) won += s.Skin_Bool[k] ? 1 : 0;
  EXPECT_EQ(won, 1) << "one new star-4 skin, owned and with no spare copy";
  EXPECT_EQ(Spare(13, 16), 0);
  EXPECT_EQ(engine::Settings::GetInt("GETSKIN_IN", 0), 1);
  EXPECT_EQ(Merge().Index_Skin_Mix_4x_Array, (std::vector<std::int32_t>{0, 0, 0, 0}));
  CloseResult();

  // Pool number 50: no success, a star-3 skin.
  Record().Skin_Have[9] = 4;
  Record().Random_Numb[1] = 50.0f;
  ASSERT_TRUE(Tap(kFour + "Fill"));
  ASSERT_TRUE(Tap(kFour + "Merge"));
  EXPECT_EQ(Record().Skin_Have[9], 0);
  int star3 = 0;
  for (int k = 9; k <= 12; k++) star3 += Record().Skin_Bool[k] ? 1 : 0;
  EXPECT_EQ(star3 + Spare(9, 12) - 1, 1) << "skin 10 kept one copy; one star-3 skin came out";
}

TEST_F(SkinMergeTest, FromStarThreeTheMergeNeedsTheSignIn) {
  Record().Skin_Have[9] = 4;
  Enter();
  engine::GameServices::SignOut();
  Open(3);
  ASSERT_TRUE(Tap(kFour + "Fill"));
  ASSERT_TRUE(Tap(kFour + "Merge"));
  EXPECT_EQ(Message(), "Please sign in first.");
  EXPECT_EQ(Record().Skin_Have[9], 4);
  EXPECT_TRUE(Merge().Can_Mix_Skin_4x) << "the slots stay filled";
}

// The slots keep what they were filled with while the copies can be spent on other pages: the
// merge counts them again, fills again when it can, and otherwise merges nothing.
TEST_F(SkinMergeTest, CopiesSpentAfterTheFillAreCountedAgain) {
  Record().Skin_Have[2] = 4;
  Record().Skin_Have[4] = 4;
  Enter();
  Open(1);
  ASSERT_TRUE(Tap(kFour + "Fill"));
  EXPECT_EQ(Merge().Index_Skin_Mix_4x_Array, (std::vector<std::int32_t>{2, 2, 2, 2}));
  // Three of skin 2's copies go elsewhere: the merge fills again, skin 2's last copy first,
  // then three of skin 4.
  Record().Skin_Have[2] = 1;
  ASSERT_TRUE(Tap(kFour + "Merge"));
  EXPECT_EQ(Record().Skin_Have[2], 0);
  EXPECT_EQ(Record().MERGE_NUM, 1);
  EXPECT_GE(Record().Skin_Have[4], 1);
  EXPECT_LE(Record().Skin_Have[4], 2);
  CloseResult();

  // Now too few in all: refused with text 218, nothing spent, no count below 0.
  Record().Skin_Have[2] = 3;
  Record().Skin_Have[4] = 1;
  ASSERT_TRUE(Tap(kFour + "Fill"));
  ASSERT_TRUE(Merge().Can_Mix_Skin_4x);
  Record().Skin_Have[2] = 0;
  const int saves = Saves();
  ASSERT_TRUE(Tap(kFour + "Merge"));
  EXPECT_EQ(Message(), "Not available yet.");
  EXPECT_EQ(Saves(), saves);
  EXPECT_EQ(Record().Skin_Have[2], 0);
  EXPECT_EQ(Record().Skin_Have[4], 1);
  EXPECT_EQ(Record().MERGE_NUM, 1);
  EXPECT_FALSE(Merge().Can_Mix_Skin_4x);
}

// Counted on from what the counters held: a player with merges behind him gains eleven more.
TEST_F(SkinMergeTest, FortyFourCopiesGiveElevenSkinsAndOneDailyCount) {
  for (int merged : {0, 7}) {
    SCOPED_TRACE(std::to_string(merged) + " merges before");
    Record().MERGE_NUM = merged;
    for (int k = 2; k <= 8; k++) Record().Skin_Bool[k] = false;
    Record().Skin_Have.Fill(0);
    Record().Skin_Have[1] = 20;
    Record().Skin_Have[3] = 24;
    Enter();
    Open(1);
    ASSERT_TRUE(Tap(kMerge + "MergeTabs/Tabs/Tab0"));
    ASSERT_TRUE(Tap(kForty + "Fill"));
    EXPECT_EQ(Find(kForty + "Count")->GetComponent<engine::Label>()->Text(), "44 / 44");
    const int daily = Record().Quest_Daily_Value[4];
    ASSERT_TRUE(Tap(kForty + "Merge"));
    const GameData s = Stored();
    EXPECT_EQ(s.MERGE_NUM, merged + 11);
    EXPECT_EQ(s.Quest_Daily_Value[4], daily + 1);
    // Every one of the eleven is a star-1 or star-2 skin, never skin 1.
    int gained = 0;
    for (int k = 2; k <= 8; k++) gained += (s.Skin_Bool[k] ? 1 : 0) + s.Skin_Have[k];
    EXPECT_EQ(gained, 11);
    EXPECT_EQ(s.Skin_Have[1], 0);
    CloseResult();
  }
}

TEST_F(SkinMergeTest, FromStarFourOnlyTheFourCopyModeIsOffered) {
  Enter();
  Open(4);
  const std::string tabs = kMerge + "MergeTabs/Tabs/Tab";
  EXPECT_FALSE(Shown((tabs + "0").c_str()));
  EXPECT_FALSE(Shown((tabs + "1").c_str()));
  EXPECT_TRUE(Shown((tabs + "2").c_str()));
  EXPECT_EQ(Lobby_Hero::instance->UI_STATE_1_2_MERGE, 2);
  EXPECT_EQ(Find(kMerge + "SkinMerge/Chance")->GetComponent<engine::Label>()->Text(), "5%");
  ASSERT_TRUE(Tap(kMerge + "SkinMerge/Stars/Star1"));
  EXPECT_TRUE(Shown((tabs + "0").c_str()));
}

}  // namespace
