// The twenty products: goods, VIP points, gems, counters, saves and what is shown.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/save/GameData.h"
#include "core/services/DataStreamManager.h"
#include "core/tables/DataTableManager.h"
#include "engine/EventLog.h"
#include "engine/ui/Label.h"
#include "lobby/Lobby_Pages_Spine.h"
#include "shop/Check_7.h"
#include "shop/Shop_Script.h"
#include "tests/support/lobby/LobbyFixture.h"
#include "world/Event_Main.h"

namespace {

// Buys products and redeems coupons through the shop script, then compares the live record, the
// wallet, the stored copy, the sounds and the popups with fixed expectations. The product table
// feeds a parameterised test that makes one purchase per row from a fresh record; the plain tests
// cover repeated purchases, goods owned beforehand, a running event, numbers outside the table and
// coupons. Shop() enters the lobby before it hands out the script, so a record that must look a
// certain way on entry is prepared ahead of that call. Sounds and templates are read back from the
// engine's event log.
class ProductsTest : public LobbyTest {
 protected:
  Shop_Script& Shop() {
    Enter();
    return *Shop_Script::instance;
  }
  // Counts over the whole log, so a test takes the number before its action and compares the
  // difference.
  int Sounds(const std::string& clip) const {
    int n = 0;
    for (const engine::Event& e : engine::EventLog::OfKind("sound"))
      if (e.text.find(clip) != std::string::npos) ++n;
    return n;
  }
  // Looks through the whole log, including templates made earlier in the test. Part of the text is
  // enough, so a row may name just the start of a message.
  bool Shown(const std::string& templ) const {
    for (const engine::Event& e : engine::EventLog::OfKind("template"))
      if (e.text.find(templ) != std::string::npos) return true;
    return false;
  }
};

// What a product hands out besides its gems and VIP points.
struct Goods {
  int rareBoxes = 0;    // box kind 2
  int weaponBoxes = 0;  // box kind 4
  // 0 means no material is expected, and then the count is not compared either.
  int material = 0;     // index
  int count = 0;        // of that material
  double gold = 0;
  int rubies = 0;
  // 0 skips the check. The same holds for each entry of souls and for equippedSoul, so index 0
  // can't be expected in these fields.
  int skin = 0;           // owned afterwards
  int souls[2] = {0, 0};  // owned afterwards
  int equippedSoul = 0;
};

// One purchase and its outcome. The number is the argument of BuySuccess, the index into INAPP and
// part of the test's name. Gems and VIP points are totals after a single purchase, not increases.
struct Product {
  int n;
  int gems;
  int vip;
  // nullptr demands that no popup at all is made.
  const char* shown;  // the template made, or the message start
  Goods goods;
};

// Printed in a failure (and in CTest's list) as the product's number, not as bytes.
void PrintTo(const Product& p, std::ostream* os) { *os << "product " << p.n; }

// Designators must follow the order of the fields in Goods, and fields left out stay 0. For boxes
// and rubies that 0 is itself checked: row 8 expects 11 boxes of kind 2, 25 of material 12 and
// skin 19, but also no boxes of kind 4 and no rubies.
const Product kProducts[] = {
    {0, 220, 2, "SMSG_GET_ITEM_LOBBY", {}},
    {1, 600, 5, "SMSG_GET_ITEM_LOBBY", {}},
    {2, 2600, 20, "SMSG_GET_ITEM_LOBBY", {}},
    {3, 10000, 50, "SMSG_GET_ITEM_LOBBY", {}},
    {4, 0, 10, "SMSG_SYSTEM_9", {}},
    {5, 1000, 50, "SMSG_GET_ITEM_LOBBY", {}},
    {6, 6000, 30, "SMSG_GET_ITEM_LOBBY", {}},
    {7, 0, 20, "SMSG_SYSTEM_0", {.souls = {17, 0}, .equippedSoul = 17}},
    {8, 100, 10, "SMSG_IAP_8", {.rareBoxes = 11, .material = 12, .count = 25, .skin = 19}},
    {9, 2000, 20, "SMSG_IAP_9", {.material = 13, .count = 250, .gold = 20000000}},
    {10, 2000, 20, "SMSG_IAP_10", {.material = 18, .count = 250, .rubies = 1000}},
    {11, 2000, 20, "SMSG_IAP_11", {.rareBoxes = 220, .material = 14, .count = 100, .skin = 61}},
    {12, 500, 5, "SMSG_IAP_12", {.rareBoxes = 55, .weaponBoxes = 55, .material = 12, .count = 100}},
    {13, 2000, 20, "SMSG_IAP_13", {.souls = {6, 7}}},
    {14, 1000, 10, "SMSG_GET_ITEM_LOBBY", {}},
    {15, 0, 20, "SMSG_SYSTEM_0", {.souls = {18, 0}, .equippedSoul = 18}},
    {16, 0, 20, "SMSG_SYSTEM_0", {}},
    {17, 0, 20, "SMSG_SYSTEM_0", {}},
    {18, 0, 0, nullptr, {}},
    {19, 0, 0, nullptr, {}},
};

class ProductRowTest : public ProductsTest, public ::testing::WithParamInterface<Product> {};

TEST_P(ProductRowTest, GrantsItsRow) {
  const Product& p = GetParam();
  Shop_Script& shop = Shop();
  Lobby_Pages& lobby = *Lobby_Pages::instance;
  // The three counts are taken after the lobby is entered, so whatever entering saves, plays or
  // shows is not credited to the purchase.
  const int saves = Saves();
  const int sounds = Sounds("sfx_success");
  const int templates = Popups();
  shop.BuySuccess(p.n);

  const GameData& r = Record();
  EXPECT_EQ(Wallet().Now_Gem(), p.gems);
  EXPECT_EQ(r.VIP_IAP, p.vip);
  EXPECT_EQ(r.INAPP[p.n], 1);
  EXPECT_EQ(r.INAPP_BUY, 1);
  EXPECT_EQ(Wallet().Now_Box(2), p.goods.rareBoxes);
  EXPECT_EQ(Wallet().Now_Box(4), p.goods.weaponBoxes);
  if (p.goods.material) {
    EXPECT_EQ(Wallet().Now_Material(p.goods.material), p.goods.count);
  }
  EXPECT_EQ(Wallet().Now_Ruby(), p.goods.rubies);
  if (p.goods.skin) {
    EXPECT_TRUE(r.Skin_Bool[p.goods.skin]);
  }
  for (int soul : p.goods.souls) {
    if (soul) {
      EXPECT_TRUE(r.Eq_17_Swordsoul_Bool[soul]);
    }
  }
  if (p.goods.equippedSoul) {
    EXPECT_EQ(r.Equiped_17_Swordsoul, p.goods.equippedSoul);
  }
  // Checks both directions: product 4 must switch the flag on, and every other row must leave it
  // off.
  EXPECT_EQ(r.SYS_AUTOSKILL, p.n == 4);
  // Read from the stored copy, so a grant that changes the live record without being saved fails
  // here.
  EXPECT_EQ(Stored().INAPP[p.n], 1) << "saved";
  EXPECT_EQ(Stored().gem, p.gems);
  // Only a rise is required, because the number of saves per purchase is not part of the contract;
  // the sound below must come exactly once.
  EXPECT_GT(Saves(), saves);
  EXPECT_EQ(Sounds("sfx_success"), sounds + 1);
  if (p.shown) {
    EXPECT_TRUE(Shown(p.shown));
  } else {
    EXPECT_EQ(Popups(), templates) << "nothing shown";
  }
  EXPECT_EQ(lobby.UI_STATE_LOADING, 0);
}

INSTANTIATE_TEST_SUITE_P(Products, ProductRowTest, ::testing::ValuesIn(kProducts),
                         [](const ::testing::TestParamInfo<Product>& info) {
                           // Names the test after the product, such as Product8, instead of its
                           // position in the table. GoogleTest needs unique names, so no two rows
                           // may share a number.
                           return "Product" + std::to_string(info.param.n);
                         });

TEST_F(ProductsTest, GrantsAddUpAndSkinsOwnedComeAsCopies) {
  // Owned before the purchase, so product 11 must raise the spare copies from 0 to 1 instead of
  // unlocking the skin.
  Record().Skin_Bool[61] = true;
  Shop_Script& shop = Shop();
  shop.BuySuccess(11);
  EXPECT_TRUE(Record().Skin_Bool[61]);
  EXPECT_EQ(Record().Skin_Have[61], 1);

  shop.BuySuccess(7);
  shop.BuySuccess(7);
  EXPECT_TRUE(Record().Eq_17_Swordsoul_Bool[17]);
  EXPECT_EQ(Record().Equiped_17_Swordsoul, 17);
  // 20 points from product 11 and 20 from each of the two purchases of product 7; a repeat earns
  // points even though its soul is already owned.
  EXPECT_EQ(Record().VIP_IAP, 20 + 20 + 20);
  EXPECT_EQ(Record().INAPP[7], 2);
  EXPECT_EQ(Record().INAPP_BUY, 3);
}

TEST_F(ProductsTest, ProductFourJoinsItsTwoTexts) {
  Shop().BuySuccess(4);
  engine::SceneObject* message = Find("Canvas/Popups/SMSG_SYSTEM_9");
  ASSERT_NE(message, nullptr);
  // Text 269 comes first, then 268, with a single space between them.
  EXPECT_EQ(message->GetComponent<engine::Label>()->Text(),
            DataTableManager::Instance->GetLanguageData(269) + " " + DataTableManager::Instance->GetLanguageData(268));
}

TEST_F(ProductsTest, TheDropEventAddsItsMaterialToTwoPacks) {
  Shop_Script& shop = Shop();
  Event_Main& events = Event_Main::Ensure();
  shop.BuySuccess(8);
  // Reads the index the event holds while it is off; the next purchases use 88 instead, so the two
  // checks don't mix.
  EXPECT_EQ(Wallet().Now_Material(events.Drop_Event_Material_Index), 0) << "no event, no event material";

  events.ON_Event_Drop_Event_Material = true;
  events.Drop_Event_Material_Index = 88;
  shop.BuySuccess(8);
  EXPECT_EQ(Wallet().Now_Material(88), 40);
  shop.BuySuccess(12);
  // The first purchase of product 8 added nothing, the second added 40 and product 12 adds 100,
  // which makes 140.
  EXPECT_EQ(Wallet().Now_Material(88), 140);
}

TEST_F(ProductsTest, NumbersOutsideTheTableGrantNothing) {
  Shop_Script& shop = Shop();
  const int saves = Saves();
  // -1 lies just below the table and 20 just above its last row, 19; 49 is further out.
  for (int n : {-1, 20, 49}) shop.BuySuccess(n);
  EXPECT_EQ(Record().INAPP_BUY, 0);
  EXPECT_EQ(Wallet().Now_Gem(), 0);
  EXPECT_EQ(Saves(), saves);
  EXPECT_TRUE(Logged("no product 20, nothing granted"));
}

TEST_F(ProductsTest, CouponBundles) {
  Shop_Script& shop = Shop();
  shop.Coupon_Tellvan();
  EXPECT_TRUE(Record().Skin_Bool[22]);
  EXPECT_EQ(Wallet().Now_Box(4), 2);
  EXPECT_EQ(Wallet().Now_Gem(), 200);
  EXPECT_TRUE(Shown("SMSG_IAP_0"));
  shop.Coupon_Sorry();
  // The second redemption finds skin 61 owned, so it becomes one spare copy.
  shop.Coupon_Sorry();
  EXPECT_TRUE(Record().Skin_Bool[61]);
  EXPECT_EQ(Record().Skin_Have[61], 1);
  EXPECT_EQ(Record().INAPP_BUY, 0) << "no product is counted";
  // Still the 200 from the first coupon: the two later ones bring no gems.
  EXPECT_EQ(Stored().gem, 200);

  // Every shop timer runs for 20 seconds, and the check-in's next day is claimed.
  ASSERT_NE(Check_7::instance, nullptr);
  const std::int32_t claims = Record().DAY7_GET_NUM;
  shop.Coupon_Fix_Time();
  for (int i = 0; i < ShopTimer::Count; i++) {
    EXPECT_TRUE(DataStreamManager::instance->BuffBool[i]) << i;
    // Exact equality works because no frame is run between the coupon and this check, so no time
    // has been taken off yet.
    EXPECT_EQ(DataStreamManager::instance->TimeBuff[i], 20.0f) << i;
  }
  EXPECT_EQ(Record().DAY7_GET_NUM, claims + 1);
  const std::string gift = "Canvas/All/Page/Pages/Page4/ShopTabs/Panels/Panel0/RechargeTabs/Panels/Panel3/FreeGift/";
  EXPECT_FALSE(Find(gift + "Get")->ActiveSelf()) << "the free gift waits for its timer";
  EXPECT_TRUE(Find(gift + "Waiting")->ActiveSelf());
}

}  // namespace
