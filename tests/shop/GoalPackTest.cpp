// Goal packs and level passes on the shipped lobby: what a claim pays and marks, what the rows
// offer, and the waiting-reward tests behind the red dots.

#include <gtest/gtest.h>

#include <string>

#include "core/State_Manager.h"
#include "core/save/GameData.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "lobby/Lobby_Wallet.h"
#include "rules/DataBaseScript.h"
#include "shop/Btn_Lvpacks_Pass.h"
#include "shop/Shop_Script.h"
#include "tests/support/lobby/LobbyFixture.h"

namespace {

class GoalPackTest : public LobbyTest {
 protected:
  Shop_Script& Shop() {
    Enter();
    EXPECT_NE(Shop_Script::instance, nullptr);
    return *Shop_Script::instance;
  }
  void StepLevels(SceneArray<std::int32_t, 20>& levels) {
    for (int i = 0; i < 10; i++) levels[i] = 10 * (i + 1);
  }
};

TEST_F(GoalPackTest, GoalPackTwoStepNinePaysItsRowOncePackIsOpen) {
  Record().playerLevel = 100;
  Shop_Script& shop = Shop();
  Lobby_Wallet& lobby = *Lobby_Wallet::instance;
  // Not opened: nothing.
  shop.get_reward_goalpack2(9);
  EXPECT_FALSE(Record().GOALPACK_2_END[9]);
  // Opened, but the input lock is closed: nothing.
  Record().INAPP[15] = 1;
  State_Manager::instance->UI_ACTIVE = false;
  shop.get_reward_goalpack2(9);
  EXPECT_FALSE(Record().GOALPACK_2_END[9]);
  State_Manager::instance->UI_ACTIVE = true;

  const double gold = lobby.Now_Gold();
  const int gems = lobby.Now_Gem(), boxes = lobby.Now_Box(6);
  const double material = lobby.Now_Material(20);
  shop.get_reward_goalpack2(9);
  EXPECT_TRUE(Stored().GOALPACK_2_END[9]);
  EXPECT_EQ(lobby.Now_Gem() - gems, 2000);
  EXPECT_EQ(lobby.Now_Gold() - gold, 1'000'000);
  EXPECT_EQ(lobby.Now_Box(6) - boxes, 110);
  EXPECT_EQ(lobby.Now_Material(20) - material, 50);
  // Pack 1 gives its boxes of kind 2: step 0 is 11 of them.
  Record().INAPP[7] = 1;
  const int kind2 = lobby.Now_Box(2);
  shop.get_reward_goalpack(0);
  EXPECT_EQ(lobby.Now_Box(2) - kind2, 11);
}

TEST_F(GoalPackTest, GoalPackRowsLockUnreachedStepsAndDimBeforeThePackIsOpen) {
  Record().playerLevel = 25;
  StepLevels(DataBaseScript::instance->GOAL_LV_1);
  Record().GOALPACK_END[0] = true;
  Shop_Script& shop = Shop();
  shop.Check_GoalPack_UI();
  EXPECT_EQ(shop.Label_Goalpack1_Name.At(2)->Text().substr(0, 8), "[Lv.30] ");
  EXPECT_FALSE(shop.BTN_GOALPACK_GET.At(0)->ActiveSelf());  // claimed
  EXPECT_TRUE(shop.BTN_GOALPACK_GET_END.At(0)->ActiveSelf());
  EXPECT_TRUE(shop.BTN_GOALPACK_GET.At(1)->ActiveSelf());  // reached, not claimed
  EXPECT_FALSE(shop.BTN_GOALPACK_LOCKED.At(1)->ActiveSelf());
  EXPECT_FALSE(shop.BTN_GOALPACK_GET.At(2)->ActiveSelf());  // level 30 not reached
  EXPECT_TRUE(shop.BTN_GOALPACK_LOCKED.At(2)->ActiveSelf());
  EXPECT_FLOAT_EQ(shop.SPRITE_BTN_GOALPACK_GET.At(1)->GetColor().a, 0.3f);
  Record().INAPP[7] = 1;
  shop.Check_GoalPack_UI();
  EXPECT_FLOAT_EQ(shop.SPRITE_BTN_GOALPACK_GET.At(1)->GetColor().a, 1.0f);
}

TEST_F(GoalPackTest, APassRowClaimsTheFreeTrackAlwaysAndThePaidOneOnceBought) {
  Record().playerLevel = 10;
  Shop_Script& shop = Shop();
  Btn_Lvpacks_Pass& row = *shop.Invens_Lvpack_3.At(0);
  row.SetUI();
  EXPECT_TRUE(row.Bool_Can_Get);
  EXPECT_FALSE(row.Bool_Buyed);
  EXPECT_TRUE(row.Btn_Locked->ActiveSelf());
  EXPECT_FALSE(row.Btn_Get->ActiveSelf());
  // The paid claim of an unbought pass does nothing; the free one pays 100 gems.
  const int gems = Lobby_Wallet::instance->Now_Gem();
  row.get_reward_goalpack();
  EXPECT_FALSE(Record().GOALPACK_3_END[0]);
  row.get_reward_goalpack_free();
  EXPECT_TRUE(Stored().GOALPACK_3_FREE_END[0]);
  EXPECT_EQ(Lobby_Wallet::instance->Now_Gem(), gems + 100);
  EXPECT_TRUE(row.Btn_Getted_Free->ActiveSelf());

  // Product 16 opens the paid track of every reached step: skin 27 on step 0.
  Record().INAPP[16] = 1;
  Record().Skin_Bool[27] = true;
  const int copies = Record().Skin_Have[27];
  row.SetUI();
  EXPECT_TRUE(row.Btn_Get->ActiveSelf());
  EXPECT_FALSE(row.Btn_Locked->ActiveSelf());
  row.get_reward_goalpack();
  EXPECT_TRUE(Stored().GOALPACK_3_END[0]);
  EXPECT_EQ(Stored().Skin_Have[27], copies + 1);  // owned already: one more copy
  EXPECT_TRUE(row.Btn_Getted->ActiveSelf());
}

TEST_F(GoalPackTest, WaitingRewardTests) {
  Shop_Script& shop = Shop();
  auto& rules = *DataBaseScript::instance;
  for (auto* levels : {&rules.GOAL_LV_1, &rules.GOAL_LV_2, &rules.GOAL_LV_3, &rules.GOAL_LV_4, &rules.GOAL_LV_5})
    StepLevels(*levels);
  struct Case {
    const char* what;
    int level;
    int product;  // set to 1 first (-1 none)
    bool pack1, pack2, pass3, pass4, pass5;
  } cases[] = {
      {"below every step", 5, -1, false, false, false, false, false},
      {"free pass steps reached", 10, -1, false, false, true, true, true},
      {"pack 1 open", 10, 7, true, false, true, true, true},
      {"pack 2 open", 10, 15, true, true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Record().playerLevel = c.level;
    if (c.product >= 0) Record().INAPP[c.product] = 1;
    EXPECT_EQ(shop.Check_Goal_Pack_Exist(), c.pack1);
    EXPECT_EQ(shop.Check_Goal_Pack_2_Exist(), c.pack2);
    EXPECT_EQ(shop.Check_Goal_Pack_3_Exist(), c.pass3);
    EXPECT_EQ(shop.Check_Goal_Pack_4_Exist(), c.pass4);
    EXPECT_EQ(shop.Check_Goal_Pack_5_Exist(), c.pass5);
  }
  // Pass 3 with its one reached free step claimed: waiting only once the pass is bought.
  Record().GOALPACK_3_FREE_END[0] = true;
  EXPECT_FALSE(shop.Check_Goal_Pack_3_Exist());
  Record().INAPP[16] = 1;
  EXPECT_TRUE(shop.Check_Goal_Pack_3_Exist());
  Record().GOALPACK_3_END[0] = true;
  EXPECT_FALSE(shop.Check_Goal_Pack_3_Exist());
}

}  // namespace
