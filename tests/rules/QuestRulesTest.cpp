/*
 * Checks the rules for quests, mine gold, ability stones, better gear, avatar purchases and
 * inventory counts. The tests write counters and levels into the GameData that Record() returns by
 * reference and then ask `db` for the result, so a change to the record shows in the next call
 * without a save or a reload. Quest rules are tested in layers: a record with goal and progress,
 * then the yes-or-no answer, the gem reward and the text built for it. Claims and resets change
 * the record in memory only, which the save counter confirms.
 */
#include <gtest/gtest.h>

#include "core/services/CoreUpHooks.h"
#include "core/tables/TableOf.h"
#include "data/Ref16Honor.h"
#include "data/RefShield.h"
#include "data/RefWeapon.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "tests/support/rules/RulesFixture.h"

namespace {

class QuestRulesTest : public RulesFixture {
 protected:
  void SetUp() override {
    RulesFixture::SetUp();
    // The expected texts have the form "ui" plus a number, so a test can see which text a rule
    // picked without depending on any wording. The count has to stay above the highest number
    // expected below, 998.
    tables.AllTexts(1300);
  }
};

// A QuestRecord lists goal, progress, gems, a flag that is 1 while the goal is still ahead, and a
// text number. Quest 2 stands at 29 of 30, so its flag is 1 and Quest_Bool says no.
TEST_F(QuestRulesTest, AchievementRecordsAndClaims) {
  GameData& g = Record();
  g.Infor_PlayTime = 905.75;
  g.Infor_ClearNumber = 29;
  g.Infor_KillMonster = 300;
  g.Infor_Break_Eq = 47;
  // The play time of 905.75 is shown as 905, with the fraction cut off.
  EXPECT_EQ(db->Quest_Data(1), (QuestRecord{900, 905, 3, 0, 60}));
  EXPECT_EQ(db->Quest_Data(2), (QuestRecord{30, 29, 3, 1, 493}));
  EXPECT_EQ(db->Quest_Data(3), (QuestRecord{300, 300, 3, 0, 492}));
  EXPECT_EQ(db->Quest_Data(7), (QuestRecord{30, 47, 3, 0, 168}));
  // A number past the last quest gives an empty record with text 15.
  EXPECT_EQ(db->Quest_Data(8), (QuestRecord{0, 0, 0, 0, 15}));
  EXPECT_FALSE(db->Quest_Bool(2));
  EXPECT_TRUE(db->Quest_Bool(3));
  EXPECT_EQ(db->Quest_Get_Gem(5), 3);
  // Claiming takes the goal off the counter, so the quest comes round again.
  db->Quest_Minus(7);
  EXPECT_EQ(g.Infor_Break_Eq, 17);
  EXPECT_FALSE(db->Quest_Bool(7));
  db->Quest_Minus(1);
  // The claim subtracts the goal from the stored value, not from the truncated one, so the
  // fraction survives: 905.75 - 900 = 5.75.
  EXPECT_DOUBLE_EQ(g.Infor_PlayTime, 5.75);
  db->Quest_Minus(0);
  EXPECT_EQ(record.Saves(), 0);
}

// Some quests add a second text in brackets, and quest 1 has none. Numbers outside 1 to 7 give an
// empty string, although the record of quest 8 does carry a text number.
TEST_F(QuestRulesTest, AchievementTexts) {
  EXPECT_EQ(db->Quest_Text(1), "ui60");
  EXPECT_EQ(db->Quest_Text(2), "ui493 (ui113)");
  EXPECT_EQ(db->Quest_Text(4), "ui544 (ui80)");
  EXPECT_EQ(db->Quest_Text(6), "ui23 (ui113)");
  EXPECT_EQ(db->Quest_Text(7), "ui168 (ui80)");
  EXPECT_EQ(db->Quest_Text(0), "");
  EXPECT_EQ(db->Quest_Text(8), "");
}

// Here the goal depends on the quest and on its level. Quest 1 asks for 5 * (level + 1) stages, so
// 25 cleared stages meet level 4 and miss level 5, which asks for 30. Quest 4 asks for 6000 *
// (level + 1) up to level 50, which gives 306000 there.
TEST_F(QuestRulesTest, StageProgressGoals) {
  GameData& g = Record();
  g.Max_stageclear[0] = 25;
  g.Max_stageclear[4] = 7;
  struct Case {
    int32_t quest, level;
    QuestRecord record;
  } cases[] = {
      {0, 9, {10, 100, 3, 0, 110}},
      {1, 4, {25, 25, 100, 0, 497}},
      {1, 5, {30, 25, 100, 1, 497}},
      {2, 3, {4, 0, 200, 1, 497}},
      {4, 0, {6000, 0, 50, 1, 497}},
      // The chest quest switches formula after level 50 and keeps rising across the switch.
      {4, 50, {306000, 0, 50, 1, 497}},
      {4, 51, {363255, 0, 50, 1, 497}},
      {4, 500, {624700000, 0, 50, 1, 497}},
      {5, 6, {7, 7, 100, 0, 497}},
      {6, 0, {1, 0, 100, 1, 497}},
      {7, 1, {0, 0, 0, 0, 15}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(db->Quest_Data_Normal(c.quest, c.level), c.record) << c.quest << " at " << c.level;
  // Quest_Bool_Normal takes no level. It reads the level from the record, so raising it from 4 to
  // 5 turns a met goal into an open one with the progress unchanged.
  g.QuestLv_Normal[1] = 4;
  EXPECT_TRUE(db->Quest_Bool_Normal(1));
  EXPECT_EQ(db->Quest_Get_Gem_Normal(1), 100);
  g.QuestLv_Normal[1] = 5;
  EXPECT_FALSE(db->Quest_Bool_Normal(1));
  // The mode quests are compared with the maxima held by `db`, so a change to those limits needs
  // no change here. The unknown quest 9 has a last level of 1.
  struct Last {
    int32_t quest, level;
  } last[] = {{0, 1},
              {1, 20},
              {2, db->MAX_MODE_1_DARKCASTLE},
              {3, db->MAX_MODE_2_BEAST},
              {4, 500},
              {5, db->MAX_MODE_4_NAZARIC},
              {6, db->MAX_MODE_5},
              {9, 1}};
  for (const Last& l : last) EXPECT_EQ(db->Quest_Normal_Max_Level(l.quest), l.level) << l.quest;
}

TEST_F(QuestRulesTest, StageProgressTextsShowTheLevelUntilTheLast) {
  GameData& g = Record();
  g.QuestLv_Normal[1] = 3;
  EXPECT_EQ(db->Quest_Text_Normal(1), "ui995 3 (ui573)");
  // Level 20 is the last one for quest 1, so the number drops out of the text.
  g.QuestLv_Normal[1] = 20;
  EXPECT_EQ(db->Quest_Text_Normal(1), "ui995 (ui573)");
  g.QuestLv_Normal[2] = 4;
  EXPECT_EQ(db->Quest_Text_Normal(2), "ui863 4 (ui573)");
  g.QuestLv_Normal[4] = 2;
  EXPECT_EQ(db->Quest_Text_Normal(4), "ui922 2 (ui15)");
  g.QuestLv_Normal[6] = db->MAX_MODE_5;
  EXPECT_EQ(db->Quest_Text_Normal(6), "ui998 (ui573)");
  // Quest 0 has a record but no text here, and quest 7 has neither.
  EXPECT_EQ(db->Quest_Text_Normal(0), "");
  EXPECT_EQ(db->Quest_Text_Normal(7), "");
}

// Daily quests 1 and 5 take their progress from Quest_Daily_Value, while quest 9 is met by the
// entry INAPP[16]. The records have the same layout as those of the achievements.
TEST_F(QuestRulesTest, DailyAndGiftQuests) {
  GameData& g = Record();
  g.Quest_Daily_Value[1] = 99;
  g.Quest_Daily_Value[5] = 5;
  g.INAPP[16] = 1;
  EXPECT_EQ(db->Quest_Data_Daily(1), (QuestRecord{100, 99, 1, 1, 492}));
  EXPECT_EQ(db->Quest_Data_Daily(5), (QuestRecord{5, 5, 1, 0, 324}));
  EXPECT_EQ(db->Quest_Data_Daily(7), (QuestRecord{10, 0, 1, 1, 806}));
  EXPECT_EQ(db->Quest_Data_Daily(8), (QuestRecord{1, 0, 100, 1, 470}));
  EXPECT_EQ(db->Quest_Data_Daily(9), (QuestRecord{1, 1, 100, 0, 479}));
  EXPECT_EQ(db->Quest_Data_Daily(10), (QuestRecord{0, 0, 0, 0, 15}));
  EXPECT_FALSE(db->Quest_Bool_Daily(1));
  EXPECT_TRUE(db->Quest_Bool_Daily(9));
  EXPECT_EQ(db->Quest_Get_Gem_Daily(9), 100);
  EXPECT_EQ(db->Quest_Text_Daily(3), "ui811");

  EXPECT_EQ(db->Quest_Data_Gift(2), (GiftRecord{1, 1, 99, 2, 200}));
  // An unknown gift still reports 1 of 1, but its reward is all zeros. The first two numbers alone
  // therefore do not show that there is something to give.
  EXPECT_EQ(db->Quest_Data_Gift(6), (GiftRecord{1, 1, 0, 0, 0}));
  EXPECT_TRUE(db->Quest_Bool_Gift(1));
  // INAPP_BUY is the purchase count: 1 is enough for gift 3, and gift 4 needs 2.
  g.INAPP_BUY = 1;
  EXPECT_EQ(db->Quest_Data_Gift(3), (GiftRecord{1, 1, 99, 4, 500}));
  EXPECT_TRUE(db->Quest_Bool_Gift(3));
  EXPECT_FALSE(db->Quest_Bool_Gift(4));  // 1000 rubies after two purchases
  g.INAPP_BUY = 2;
  EXPECT_TRUE(db->Quest_Bool_Gift(4));
}

// Levels that are not a milestone give {101, 1, 1}. Level 0 does too, although it is a multiple of
// five like the milestones listed here.
TEST_F(QuestRulesTest, LevelMilestoneRewards) {
  struct Case {
    int32_t level;
    RewardCell cell;
  } cases[] = {{5, {101, 4, 1}},   {25, {101, 8, 5}},  {30, {101, 4, 11}}, {50, {101, 8, 11}},
               {55, {0, 112, 1}},  {65, {101, 2, 22}}, {70, {101, 2, 33}}, {95, {101, 2, 55}},
               {100, {0, 113, 1}}, {6, {101, 1, 1}},   {0, {101, 1, 1}}};
  for (const Case& c : cases) EXPECT_EQ(db->Get_Quest_Level_Item(c.level), c.cell) << c.level;
}

// Seconds are cut down to whole gold and held between 0 and 50000: 1234.9 gives 1234, a full day
// of 86400 gives the cap, and a negative time gives 0 rather than taking gold away.
TEST_F(QuestRulesTest, MineGoldIsOneASecondUpToTheCap) {
  EXPECT_EQ(db->Get_Gold_With_Time_Mine(86400), 50000);
  EXPECT_EQ(db->Get_Gold_With_Time_Mine(1234.9), 1234);
  EXPECT_EQ(db->Get_Gold_With_Time_Mine(50000), 50000);
  EXPECT_EQ(db->Get_Gold_With_Time_Mine(-0.5), 0);
  EXPECT_EQ(db->Get_Gold_With_Time_Mine(-30), 0);
  EXPECT_EQ(db->Get_Mine_Min_Time(), 600);
  EXPECT_EQ(db->Get_Mine_Max_Gold(), 50000);
  EXPECT_EQ(db->Default_Mine_Max(), 50000);
  EXPECT_EQ(db->Default_Mine_Ab(), 1.0f);
  EXPECT_EQ(db->Get_Mine_Ability_up(), 0.0f);
  EXPECT_EQ(db->Get_Mine_Max_up(), 0.0f);
}

TEST_F(QuestRulesTest, StoneTotalsAndTheIceStoneReset) {
  GameData& g = Record();
  g.playerLevel = 12;
  g.Ability_Lv[0] = 3;
  g.Ability_Lv[1] = 4;
  g.Ability_Lv[2] = 5;
  EXPECT_EQ(db->Get_Total_Sp_This(), 24);
  g.Max_stageclear[4] = 4;
  g.Max_stageclear[5] = -2;
  // The total is the sum of 1 up to the cleared stage: stage 4 gives 1 + 2 + 3 + 4 = 10. A
  // negative stage counts as none.
  EXPECT_EQ(db->Get_Total_Firestone_This(), 10);
  EXPECT_EQ(db->Get_Total_Icestone_This(), 0);
  g.Max_stageclear[5] = 10;
  EXPECT_EQ(db->Get_Total_Icestone_This(), 55);
  // Held stones plus 1 + 2 + 3 for an ability at level 3 and 1 for one at level 1; abilities
  // outside 15 to 19 are not bought with ice stones.
  g.Material_Have[48] = 7.9;
  g.Ability_Lv[14] = 9;
  g.Ability_Lv[15] = 3;
  g.Ability_Lv[19] = 1;
  g.Ability_Lv[20] = 9;
  // The 7.9 held stones count as 7, so the total is 14. That is less than the 55 earned by stage
  // 10.
  EXPECT_EQ(db->Now_Player_Total_Icestone(), 7 + 6 + 1);
  db->Reset_Icestone_Upgrade();
  for (int k = 15; k <= 19; ++k) EXPECT_EQ(g.Ability_Lv[k], 0) << k;
  EXPECT_EQ(g.Ability_Lv[14], 9);
  EXPECT_EQ(g.Ability_Lv[20], 9);
  // The reset sets the stones to the earned total and does not add to what is held. The 7.9 from
  // before is gone, and so are the levels that were bought.
  EXPECT_EQ(g.Material_Have[48], 55.0);
  EXPECT_EQ(record.Saves(), 0);
}

TEST_F(QuestRulesTest, SaveRepairHooksReachTheStoneRules) {
  GameData& g = Record();
  g.Max_stageclear[5] = 2;
  g.Ability_Lv[16] = 3;
  // ASSERT rather than EXPECT, so the test stops here instead of calling through a hook that was
  // never set.
  ASSERT_TRUE(CoreUpHooks::Now_Player_Total_Icestone.Filled());
  // No stones are held, so the 6 is only the cost of level 3: 1 + 2 + 3. The earned total for
  // stage 2 is 1 + 2 = 3, which is also what the reset leaves behind.
  EXPECT_EQ(CoreUpHooks::Now_Player_Total_Icestone(), 6);
  EXPECT_EQ(CoreUpHooks::Get_Total_Icestone_This(), 3);
  CoreUpHooks::Reset_Icestone_Upgrade();
  EXPECT_EQ(g.Ability_Lv[16], 0);
  EXPECT_EQ(g.Material_Have[48], 3.0);
  // The hooks must be empty once the object is gone, or a later caller would reach a dead object.
  // A frame is run before they are checked, and nothing goes through `db` after this line.
  engine::Destroy(db->Object());
  engine::Engine::Frame();
  EXPECT_FALSE(CoreUpHooks::Now_Player_Total_Icestone.Filled());
  EXPECT_FALSE(CoreUpHooks::Get_Total_Icestone_This.Filled());
  EXPECT_FALSE(CoreUpHooks::Reset_Icestone_Upgrade.Filled());
}

// The answer is yes when an owned index is higher than the equipped one. Owning 4 with 4 equipped
// is not enough, while owning 6 as well is. The adventurer grade follows the same comparison.
TEST_F(QuestRulesTest, BetterTbAndAdventurerGrade) {
  GameData& g = Record();
  EXPECT_FALSE(db->Check_Bool_Not_Best_Tb());
  g.Eq_18_Tb_Bool[0] = true;  // index 0 is "none" and never counts
  g.Equiped_18_Tb = 0;
  EXPECT_FALSE(db->Check_Bool_Not_Best_Tb());
  g.Eq_18_Tb_Bool[4] = true;
  g.Equiped_18_Tb = 4;
  EXPECT_FALSE(db->Check_Bool_Not_Best_Tb());
  g.Eq_18_Tb_Bool[6] = true;
  EXPECT_TRUE(db->Check_Bool_Not_Best_Tb());
  g.Bool_Advanturer[2] = true;
  g.Now_Advanturer = 1;
  EXPECT_TRUE(db->Check_Bool_Not_Best_Advanturer());
  g.Now_Advanturer = 2;
  EXPECT_FALSE(db->Check_Bool_Not_Best_Advanturer());
}

TEST_F(QuestRulesTest, AvatarCanBeBoughtWithItsMaterial) {
  tables.Add(TableOf<Ref16Honor>(tables.Tables()), 3,
             Ref16Honor{.ITEM_BUY_NEED_MATERIAL_INDEX = 30, .ITEM_BUY_NEED_MATERIAL_NUMBER = 50});
  GameData& g = Record();
  // Held amounts can be fractions and are not rounded up: 49.5 does not pay a price of 50, and
  // exactly 50 does.
  g.Material_Have[30] = 49.5;
  EXPECT_FALSE(db->Check_Bool_Can_Buy_Avator(3));
  g.Material_Have[30] = 50;
  EXPECT_TRUE(db->Check_Bool_Can_Buy_Avator(3));
  // An avatar already owned cannot be bought again, even with enough material.
  g.Eq_16_Honor_Bool[3] = true;
  EXPECT_FALSE(db->Check_Bool_Can_Buy_Avator(3));
  EXPECT_FALSE(db->Check_Bool_Can_Buy_Avator(0));
  EXPECT_FALSE(db->Check_Bool_Can_Buy_Avator(-1));
  // A row priced in avatar pieces (item type 8) counts the pieces, not the material of that number.
  tables.Add(TableOf<Ref16Honor>(tables.Tables()), 4,
             Ref16Honor{.ITEM_BUY_TYPE = 8, .ITEM_BUY_NEED_MATERIAL_INDEX = 4, .ITEM_BUY_NEED_MATERIAL_NUMBER = 10});
  g.Material_Have[4] = 100;
  EXPECT_FALSE(db->Check_Bool_Can_Buy_Avator(4));
  g.Avator_Piece[4] = 10;
  EXPECT_TRUE(db->Check_Bool_Can_Buy_Avator(4));
}

TEST_F(QuestRulesTest, InventoryCountsByRaritySkipWornSlots) {
  DataTables& t = tables.Tables();
  // A slot stores an item index, and the rarity comes from the table row of that index. Index and
  // rarity are equal in these rows, so a 5 in a slot stands for a rarity 5 item.
  tables.Add(TableOf<RefWeapon>(t), 1, RefWeapon{.ITEM_RARE = 1})
      .Add(TableOf<RefWeapon>(t), 5, RefWeapon{.ITEM_RARE = 5})
      .Add(TableOf<RefShield>(t), 1, RefShield{.ITEM_RARE = 1})
      .Add(TableOf<RefShield>(t), 5, RefShield{.ITEM_RARE = 5});
  GameData& g = Record();
  // Weapons: slots 0 and 1 worn, 2 and 4 held (4 locked), 3 empty.
  for (int slot : {0, 1, 2, 4}) g.Inven_Weapon_Index[slot] = 5;
  g.Inven_Weapon_Index[5] = 1;
  g.Inven_Weapon_Lock[4] = true;
  // The second argument includes worn slots and the third leaves out locked ones. Slots 2 and 4
  // give 2, without the locked slot 4 it is 1, and with the worn slots 0 and 1 it is 4.
  EXPECT_EQ(db->Get_Numb_Weapon_Numb(5, false, false), 2);
  EXPECT_EQ(db->Get_Numb_Weapon_Numb(5, false, true), 1);
  EXPECT_EQ(db->Get_Numb_Weapon_Numb(5, true, false), 4);
  EXPECT_EQ(db->Get_Numb_Weapon_Numb(1, true, false), 1);
  // Shields: only slot 0 is worn.
  g.Inven_Shield_Index[0] = 5;
  g.Inven_Shield_Index[1] = 5;
  g.Inven_Shield_Lock[1] = true;
  EXPECT_EQ(db->Get_Numb_Shield_Numb(5, false, false), 1);
  // The only shield not worn is locked, so nothing is left to count.
  EXPECT_EQ(db->Get_Numb_Shield_Numb(5, false, true), 0);
  EXPECT_EQ(db->Get_Numb_Shield_Numb(5, true, false), 2);
  EXPECT_EQ(db->Get_Minium_Locked_Eq_Rare(), 5);
}

}  // namespace
