// Drops: the coin split, coins that come to the bag and pay once (into the battle's gold, or the
// lobby's wallet), rubies that pay nothing, and chests that wait for their pull.

#include <vector>

#include "battle/BattleUpHooks.h"
#include "battle/Item_Chest.h"
#include "battle/Item_Gold.h"
#include "content/templates/BattleTemplates.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "tests/battle/BattleFixture.h"

namespace {

using battletest::PiecesTest;

// Makes coins and chests in a staged scene, runs game time forward and checks where their worth
// ends up. CoinSplit needs no scene and checks the arithmetic alone. Each Drops test calls Stage
// first, makes its pieces through ItemManager, then reads the live components, the director's GOLD
// and the recorded sounds, logs and effects. The last test compares the template names held by the
// item manager with the templates that exist.
class Drops : public PiecesTest {};

// The rows fit a count of gold / 5 held between 5 and 30, and a worth of gold / count, both in
// whole numbers. So 29 gold gives 5 coins of 5 and 4 gold is lost, while 1000 gives 30 coins of 33
// and 10 is lost. Below 5 gold the coins still appear but are worth 0.
TEST(CoinSplit, CountAndWorthOfEachCoin) {
  struct Case {
    int gold, count, value;
  } cases[] = {{0, 5, 0},  {3, 5, 0},    {10, 5, 2},   {20, 5, 4},   {29, 5, 5},
               {30, 6, 5}, {100, 20, 5}, {154, 30, 5}, {155, 30, 5}, {1000, 30, 33}};
  for (const auto& c : cases) {
    const auto split = ItemManager::SplitCoins(c.gold);
    EXPECT_EQ(split.count, c.count) << c.gold;
    EXPECT_EQ(split.value, c.value) << c.gold;
  }
}

// Searches the scene afresh on each call. Coins vanish once they pay, so call it again after time
// has run instead of keeping the pointers.
std::vector<Item_Gold*> Coins() { return engine::FindComponents<Item_Gold>(); }

TEST_F(Drops, CoinsComeToTheBagAndPayOnce) {
  Stage();
  ItemManager::MakeGoldCoins(BattleTemplateNames::Gold, 100, {0, 0, 0});
  // 100 / 5 = 20 coins of 5. The assert also stops the test before front() could be called on an
  // empty list.
  ASSERT_EQ(Coins().size(), 20u);
  Seconds(0.9);
  EXPECT_FALSE(Coins().front()->magnet) << "thrown first, pulled after a second";
  // 0.9 + 0.2 = 1.1 s, just past the second at which the pull begins.
  Seconds(0.2);
  EXPECT_TRUE(Coins().front()->magnet);
  Seconds(1.2);
  EXPECT_TRUE(Coins().empty()) << "every coin reached the bag";
  EXPECT_DOUBLE_EQ(director->GOLD, 100);
  // All coins are gone by 2.3 s; this extra second would show a payment that came late or twice.
  Seconds(1);
  EXPECT_DOUBLE_EQ(director->GOLD, 100) << "paid once";
  // One sound for each of the 20 coins, not one for the whole drop.
  EXPECT_EQ(Count("sound", "coin"), 20);
}

TEST_F(Drops, GoldEventDoublesAndRubiesPayNothing) {
  Stage();
  director->Bool_Gold_Event = true;
  ItemManager::MakeGoldCoins(BattleTemplateNames::Gold, 10, {0, 0, 0});
  // The ruby lies among the coins, so any worth it paid would push the total above 20.
  items->MakeAt(items->Item[1], {1, 0, 0});
  Seconds(2.5);
  EXPECT_TRUE(Coins().empty());
  // 10 gold splits into 5 coins of 2, and the event doubles the sum to 20.
  EXPECT_DOUBLE_EQ(director->GOLD, 20);
}

TEST_F(Drops, LobbyCoinsPayIntoTheWallet) {
  Stage(false);
  // Declared before the lease, so it is destroyed after it; the callback writes to it by
  // reference.
  std::vector<double> paid;
  auto lease = BattleUpHooks::Plus_Gold_Lobby.Hold(this, [&](double gold) { paid.push_back(gold); });
  ItemManager::MakeGoldCoins(items->OB_GOLD_LOBBY, 30, {0, 0, 0});
  Seconds(2.5);
  // 30 gold makes 6 coins of 5, and the hook must be called six times with 5, not once with 30.
  EXPECT_EQ(paid, std::vector<double>(6, 5.0)) << "each coin re-arms the wallet's save";
}

TEST_F(Drops, ABattleCoinWithoutABattleIsLoggedNotPaid) {
  Stage(false);
  ItemManager::MakeGoldCoins(BattleTemplateNames::Gold, 10, {0, 0, 0});
  Seconds(2.5);
  EXPECT_TRUE(Coins().empty());
  // 10 gold makes 5 coins, so at least one line per coin is expected; more lines are allowed.
  EXPECT_GE(Count("log", "no battle to pay into"), 5);
}

TEST_F(Drops, ChestsWaitForTheirPullAndKeepItsTimer) {
  Stage();
  auto* made = items->Make_Item_Eq(1, 3, 0, 0, 0);
  ASSERT_NE(made, nullptr);
  auto* chest = made->GetComponent<Item_Chest>();
  EXPECT_EQ(chest->This_Type, 1);
  EXPECT_EQ(chest->Thie_Index, 3);
  // The type picks which child is shown: type 1 turns on Type1 and leaves Type2 off.
  EXPECT_TRUE(made->Find("Type1")->ActiveSelf());
  EXPECT_FALSE(made->Find("Type2")->ActiveSelf());
  // Three times as long as a coin waits before it is pulled, so a chest that shared the coin's
  // timing would fail here.
  Seconds(3);
  EXPECT_FALSE(chest->magnet) << "a chest lies where it fell until it is pulled";
  // The method is found by its name at run time, so this spelling must match the one the chest
  // registers.
  made->SendMessage("Destory_This");
  Seconds(0.25);
  const float timer = chest->timer;
  made->SendMessage("Destory_This");
  Frames(1);
  // A restart would put the timer back near zero, and after a single frame it would be below the
  // value saved at 0.25 s.
  EXPECT_GT(chest->timer, timer) << "a second pull does not restart the timer";
  Seconds(1);
  EXPECT_EQ(engine::FindComponents<Item_Chest>().size(), 0u);
  // Two pulls were sent, yet the effect is made once.
  EXPECT_EQ(Made("FX_GETITEM_0"), 1);
}

TEST_F(Drops, MaterialChestCarriesItsReward) {
  Stage();
  auto* made = items->Make_Item_Material(4, 7, 0, 0, 0);
  ASSERT_NE(made, nullptr);
  auto* chest = made->GetComponent<Item_Chest>();
  EXPECT_EQ(chest->Thie_Index, 4);
  EXPECT_EQ(chest->This_Numb, 7);
  EXPECT_TRUE(chest->Bool_Material);
  // A material reports 0, its index and its amount; equipment reports its type, its index and an
  // amount of 1.
  EXPECT_EQ(chest->TickerItem(), (engine::IntTriple{0, 4, 7}));
  auto* eq = items->Make_Item_Eq(13, 250, 0, 0, 0)->GetComponent<Item_Chest>();
  EXPECT_EQ(eq->TickerItem(), (engine::IntTriple{13, 250, 1}));
}

}  // namespace

namespace {

// Every template the registry names is in the content pack, and the number lists cover every
// hit kind a packet carries and every condition slot.
TEST_F(Drops, EveryTemplateTheRegistryNamesExists) {
  Stage();
  // Pointers avoid copying the lists, and they stay valid because items outlives this test body.
  const std::vector<const std::vector<std::string>*> lists = {&items->Item,
                                                              &items->FX_EAT,
                                                              &items->FX_GETITEM,
                                                              &items->FX_EFFECT,
                                                              &items->FX_DUST,
                                                              &items->FX_SKILL_CHARGE,
                                                              &items->Sprite_DAMAGETEXT,
                                                              &items->Sprite_DAMAGETEXT_LAST,
                                                              &items->Sprite_Number,
                                                              &items->Sprite_Number_Condition,
                                                              &items->Sprite_Number_GetItem};
  for (const auto* list : lists)
    for (const auto& name : *list) EXPECT_TRUE(engine::Templates::Exists(name)) << name;
  for (const auto* name :
       {&items->OB_GOLD_LOBBY, &items->Item_Bag, &items->Item_Eq, &items->FX_PARRY, &items->FX_HIT_PARRY,
        &items->FX_SWICH_WEAPON, &items->FX_SLASH_HIT, &items->FX_SLASH_DUST, &items->FX_MISS, &items->FX_BLOCK,
        &items->FX_HIT_STRONG, &items->Sprite_DODGE, &items->Sprite_MISS, &items->Sprite_IMMUNE, &items->Sprite_BLOCK,
        &items->Sprite_REGIST, &items->Sprite_PARRY, &items->Sprite_UNDEAD})
    EXPECT_TRUE(engine::Templates::Exists(*name)) << *name;
  // Hit kinds index this list directly, so kind 10 needs an eleventh entry.
  EXPECT_GE(items->Sprite_DAMAGETEXT.size(), 11u) << "hit kinds 0 to 10";
  // 31 entries make 30 the highest index that can be relied on.
  EXPECT_GE(items->Sprite_Number_Condition.size(), 31u);
  EXPECT_GE(items->Item.size(), 3u);
  // Starts at 1 because the passive skill number is the index; entry 0 is not checked, and it is
  // why five skills give a size of 6.
  for (size_t i = 1; i < items->SKILL_OB.size(); ++i) EXPECT_TRUE(engine::Templates::Exists(items->SKILL_OB[i]));
  EXPECT_EQ(items->SKILL_OB.size(), 6u) << "passive skills 1 to 5";
}

}  // namespace
