// The magic shop's shelf on the shipped lobby: rolls by rarity, rerolls, slot purchases by
// payment kind, the video slot paid once, and the one-day exchange.

#include <gtest/gtest.h>

#include <string>

#include "content/tables/ShippedTableCounts.h"
#include "core/save/GameData.h"
#include "core/services/DataStreamManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "lobby/Lobby_Wallet.h"
#include "rules/DataBaseScript.h"
#include "shop/Btn_Shop_MagicShop.h"
#include "shop/Btn_Shop_MagicShop2.h"
#include "shop/Shop_Script.h"
#include "tests/support/lobby/LobbyFixture.h"
#include "tests/support/rules/ScriptedRandom.h"

namespace {

constexpr const char* kShelf = "Canvas/All/Page/Pages/Page4/ShopTabs/Panels/Panel3/MagicTabs/Panels/Panel0/Shelf";

class MagicShopTest : public LobbyTest {
 protected:
  Shop_Script& Shop() {
    Record().playerLevel = 15;  // the shop and its magic shop are open from here
    Enter();
    EXPECT_NE(Shop_Script::instance, nullptr);
    return *Shop_Script::instance;
  }
  // Opens the magic shop's tab so its slots draw themselves.
  void OpenShelf() {
    EXPECT_TRUE(Tap("Canvas/Bottom/Shop"));
    EXPECT_TRUE(Tap("Canvas/All/Page/Pages/Page4/ShopTabs/Tabs/Tab3"));
    Frames(1);
  }
  std::string Slot(int n) const { return std::string(kShelf) + "/Slot" + std::to_string(n); }
};

TEST_F(MagicShopTest, ARerollRollsEachSlotByRarityAndStartsTheTimer) {
  Record().gem = 500;
  Record().Magic_Shop_Buyed[0] = true;
  Shop_Script& shop = Shop();
  {
    ScriptedRandom random;
    // Star draw, then keys from 2 to 20 until one has that rarity (rows 10, 9, 7 and 11 are
    // 5, 4, 2 and 1 stars; row 3 is 1 star and misses the 2 wanted).
    random.Int(1, 10001, 5).Int(2, 21, 10);
    random.Int(1, 10001, 6).Int(2, 21, 9);
    random.Int(1, 10001, 1000).Int(2, 21, 3).Int(2, 21, 7);
    random.Int(1, 10001, 1001).Int(2, 21, 11);
    random.Int(1, 10001, 100).Int(2, 21, 8);
    random.Int(1, 10001, 20).Int(2, 21, 14);
    shop.toreset_magicshop_gem();
  }
  const int rows[] = {10, 9, 7, 11, 8, 14};
  for (int n = 0; n < 6; n++) {
    EXPECT_EQ(Stored().Magic_Shop_Index[n], rows[n]) << n;
    EXPECT_FALSE(Stored().Magic_Shop_Buyed[n]) << n;
    EXPECT_EQ(Stored().Magic_Shop_Numb[n], 1) << n;
  }
  // Exactly 500 gems: paid, with a tenth as mileage.
  EXPECT_EQ(Stored().gem, 0);
  EXPECT_EQ(Stored().mileage, 50);
  EXPECT_TRUE(DataStreamManager::instance->BuffBool[ShopTimer::SHOP_TIMER_MAGICSHOP_RESET]);
  EXPECT_FLOAT_EQ(DataStreamManager::instance->TimeBuff[ShopTimer::SHOP_TIMER_MAGICSHOP_RESET], 7200);
  // Too few gems for another: nothing happens.
  shop.toreset_magicshop_gem();
  EXPECT_EQ(Stored().Magic_Shop_Index[0], 10);
}

TEST_F(MagicShopTest, ARarityNoRowHasTakesTheLastOfTenThousandKeys) {
  Shop_Script& shop = Shop();
  DataBaseScript::instance->MAX_MAGICSHOP_INDEX = 6;  // rows 2 to 6 are all one star
  ScriptedRandom random;
  random.Int(1, 10001, 5);
  for (int i = 0; i < 9999; i++) random.Int(2, 7, 2);
  random.Int(2, 7, 4);
  for (int slot = 1; slot < 6; slot++) random.Int(1, 10001, 1001).Int(2, 7, 2);
  shop.reset_Magicshop_Data();
  EXPECT_EQ(Record().Magic_Shop_Index[0], 4);
}

TEST_F(MagicShopTest, SlotsArePaidByTheirKindAndShowTheirMarker) {
  Record().Magic_Shop_Index[2] = 7;  // 3 of material 7 for 4,000 gold
  Record().Magic_Shop_Index[3] = 8;  // 5 of material 8 for 30 gems
  Record().gold = 4000;
  Record().gem = 29;
  Shop_Script& shop = Shop();
  OpenShelf();
  EXPECT_EQ(Find(Slot(2) + "/Price")->GetComponent<engine::Label>()->Text(), "4,000");
  EXPECT_FLOAT_EQ(Find(Slot(2) + "/Buy")->GetComponent<engine::Sprite>()->GetColor().a, 1.0f);
  EXPECT_FLOAT_EQ(Find(Slot(3) + "/Buy")->GetComponent<engine::Sprite>()->GetColor().a, 0.6f);

  EXPECT_TRUE(Tap(Slot(2) + "/Buy"));
  EXPECT_TRUE(Stored().Magic_Shop_Buyed[2]);
  EXPECT_EQ(Stored().gold, 0);
  EXPECT_EQ(Lobby_Wallet::instance->Now_Material(7), 3);
  EXPECT_FALSE(Shown((Slot(2) + "/Buy").c_str()));
  EXPECT_TRUE(Shown((Slot(2) + "/Bought").c_str()));
  EXPECT_EQ(Find(Slot(2) + "/Price")->GetComponent<engine::Label>()->Text(), "4,000");

  // One gem short: nothing.
  const int saves = Saves();
  shop.tobuy_ms_gem(3);
  EXPECT_FALSE(Record().Magic_Shop_Buyed[3]);
  EXPECT_EQ(Saves(), saves);
  // With its price exactly: paid in gems, a tenth of them as mileage.
  Lobby_Wallet::instance->Plus_Gem(1);
  const double mileage = Lobby_Wallet::instance->Now_Mileage();
  EXPECT_TRUE(Tap(Slot(3) + "/Buy"));
  EXPECT_TRUE(Stored().Magic_Shop_Buyed[3]);
  EXPECT_EQ(Stored().gem, 0);
  EXPECT_EQ(Stored().gold, 0);
  EXPECT_EQ(Stored().mileage, mileage + 3);
  EXPECT_EQ(Lobby_Wallet::instance->Now_Material(8), 5);
  // The free slot.
  EXPECT_TRUE(Tap(Slot(0) + "/Buy"));
  EXPECT_TRUE(Stored().Magic_Shop_Buyed[0]);
}

TEST_F(MagicShopTest, TheVideoSlotIsPaidOnceWhateverTheCompletions) {
  Record().Magic_Shop_Index[5] = 2;  // 5 of material 2
  Shop_Script& shop = Shop();
  shop.toend_tobuy_ms_video();
  shop.toend_tobuy_ms_video();
  EXPECT_TRUE(Stored().Magic_Shop_Buyed[5]);
  EXPECT_EQ(Lobby_Wallet::instance->Now_Material(2), 5);
}

// Without a wallet to pay or take the goods, nothing of the shelf moves: no free reroll, no slot
// marked bought for goods no one receives.
TEST_F(MagicShopTest, NoWalletNoRerollAndNoSlotMarked) {
  Record().Magic_Shop_Index[0] = 2;
  Record().Magic_Shop_Index[5] = 3;
  Shop_Script& shop = Shop();
  Lobby_Wallet* const wallet = Lobby_Wallet::instance;
  Lobby_Wallet::instance = nullptr;
  shop.toreset_magicshop();
  shop.tobuy_ms_free(0);
  shop.toend_tobuy_ms_video();
  Lobby_Wallet::instance = wallet;
  EXPECT_EQ(Record().Magic_Shop_Index[0], 2);
  EXPECT_EQ(Record().Magic_Shop_Index[5], 3);
  EXPECT_FALSE(Record().Magic_Shop_Buyed[0]);
  EXPECT_FALSE(Record().Magic_Shop_Buyed[5]);
  EXPECT_FALSE(DataStreamManager::instance->BuffBool[ShopTimer::SHOP_TIMER_MAGICSHOP_RESET]);
}

TEST_F(MagicShopTest, TheExchangeTradesOnceADayAndRefusesRowsPastItsFlags) {
  Record().Material_Have[99] = 3;  // boss coins
  Shop_Script& shop = Shop();
  EXPECT_TRUE(Tap("Canvas/Bottom/Shop"));
  EXPECT_TRUE(Tap("Canvas/All/Page/Pages/Page4/ShopTabs/Tabs/Tab3"));
  const std::string exchange = "Canvas/All/Page/Pages/Page4/ShopTabs/Panels/Panel3/MagicTabs";
  EXPECT_TRUE(Tap(exchange + "/Tabs/Tab1"));
  Frames(1);
  // Row 1: 5 of material 1 for 3 boss coins.
  EXPECT_TRUE(Tap(exchange + "/Panels/Panel1/Rows/Row1/Buy"));
  EXPECT_TRUE(Stored().Oneday_Shop_Buyed[1]);
  EXPECT_EQ(Stored().Material_Have[99], 0);
  EXPECT_EQ(Lobby_Wallet::instance->Now_Material(1), 5);
  EXPECT_TRUE(Shown((exchange + "/Panels/Panel1/Rows/Row1/Traded").c_str()));
  // Row 2 needs 3 more boss coins: dimmed, and a tap does nothing.
  const auto* row2 = Find(exchange + "/Panels/Panel1/Rows/Row2")->GetComponent<Btn_Shop_MagicShop2>();
  EXPECT_FALSE(row2->Bool_Can_Buy);
  EXPECT_TRUE(Tap(exchange + "/Panels/Panel1/Rows/Row2/Buy"));
  EXPECT_FALSE(Stored().Oneday_Shop_Buyed[2]);
  // Row numbers the record has no flag for.
  const int saves = Saves();
  for (int row : {100, 250, -1}) shop.tobuy_ms2(row);
  EXPECT_EQ(Saves(), saves);
  EXPECT_TRUE(Logged("Exchange row 100 has no flag"));
}

// The stone resets and the start-up ice-stone check count only the stones the stages give: stones
// traded in would be taken back. The exchange sells none.
TEST_F(MagicShopTest, NoExchangeRowSellsFireOrIceStones) {
  Shop();
  const DataBaseScript& rules = *DataBaseScript::instance;
  for (int row = 1; row <= ShippedTableCounts::MAGICSHOP2; row++) {
    const MagicShop2Row goods = rules.Get_Data_Magicshop_2(row);
    const bool stone = goods[0] == 47 || goods[0] == 48 || (goods[0] == 0 && (goods[1] == 47 || goods[1] == 48));
    EXPECT_FALSE(stone) << "row " << row;
  }
}

TEST_F(MagicShopTest, RowZeroOffersOneOfMaterialOneForOneGold) {
  Record().gold = 1;
  Shop_Script& shop = Shop();
  shop.tobuy_ms2(0);
  EXPECT_TRUE(Stored().Oneday_Shop_Buyed[0]);
  EXPECT_EQ(Stored().gold, 0);
  EXPECT_EQ(Lobby_Wallet::instance->Now_Material(1), 1);
}

}  // namespace
