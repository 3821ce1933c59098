// The shop page: product markers, timer buttons and countdowns, gifts, gold packs and resets.

#include <gtest/gtest.h>

#include <string>

#include "core/State_Manager.h"
#include "core/save/GameData.h"
#include "core/services/DataStreamManager.h"
#include "engine/EventLog.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "lobby/Lobby_Wallet.h"
#include "shop/Shop_Script.h"
#include "tests/support/lobby/LobbyFixture.h"
#include "tests/support/rules/ScriptedRandom.h"

namespace {

const std::string kRecharge = "Canvas/All/Page/Pages/Page4/ShopTabs/Panels/Panel0/RechargeTabs/Panels/";

class ShopScreenTest : public LobbyTest {
 protected:
  Shop_Script& Shop() {
    Enter();
    return *Shop_Script::instance;
  }
  DataStreamManager& Timers() { return *DataStreamManager::instance; }
  bool Up(const std::string& path) const { return Find(kRecharge + path)->ActiveSelf(); }
  std::string Text(const engine::Handle<engine::Label>& label) const {
    return label ? label->Text() : std::string("<no label>");
  }
  int Sounds() const { return static_cast<int>(engine::EventLog::OfKind("sound").size()); }
};

TEST_F(ShopScreenTest, BoughtProductsShowTheirMarkerUntilTheCounterClears) {
  Record().INAPP[1] = 3;
  Record().INAPP[5] = 1;
  Shop();
  EXPECT_TRUE(Up("Panel2/Product1/Buy")) << "products 0 to 2 keep their buttons";
  EXPECT_FALSE(Up("Panel2/Product5/Buy"));
  EXPECT_TRUE(Up("Panel2/Product5/Bought"));
  EXPECT_TRUE(Up("Panel0/Product8/Buy"));
  EXPECT_FALSE(Up("Panel0/Product8/Bought"));
  EXPECT_EQ(Find(kRecharge + "Panel0/Product8/Buy/Price")->GetComponent<engine::Label>()->Text(), "Buy");

  // The daily reset clears the counter; the list is redrawn with the next check.
  Record().INAPP[5] = 0;
  Shop_Script::instance->CheckInAppBtn_Buyed();
  EXPECT_TRUE(Up("Panel2/Product5/Buy"));
  EXPECT_FALSE(Up("Panel2/Product5/Bought"));
}

TEST_F(ShopScreenTest, TimerButtonsAndCountdowns) {
  Shop_Script& shop = Shop();
  // The magic shop's countdown sits on its own tab; one label stands in for it.
  shop.LABEL_TIME_MAGICSHOP_RESET = &engine::SceneObject::Create("RerollTime").AddComponent<engine::Label>();
  struct Case {
    int timer;
    float seconds;
    const engine::Handle<engine::Label>& label;
    const char* text;
  };
  const Case cases[] = {
      {16, 61.4f, shop.LABEL_TIME_ADS_GEM_16, "01:01"},
      {16, 0, shop.LABEL_TIME_ADS_GEM_16, "0:00"},
      {15, 899.5f, shop.LABEL_TIME_FREE_15, "14:59"},
      {17, 3661.5f, shop.LABEL_TIME_ADS_RUBY_17, "01:01:01"},  // the hours, when there are any
      {18, 7200.5f, shop.LABEL_TIME_MAGICSHOP_RESET, "02:00M"},
      {18, 420.5f, shop.LABEL_TIME_MAGICSHOP_RESET, "00:07M"},
  };
  for (const Case& c : cases) {
    Timers().TimeBuff[c.timer] = c.seconds;
    Timers().BuffBool[c.timer] = c.seconds > 0;
    Frames(1);
    EXPECT_EQ(Text(c.label), c.text) << c.timer << " " << c.seconds;
  }

  // Running timers swap their buttons for the stand-by face at the next check.
  Timers().TimeBuff[15] = 100;
  Timers().BuffBool[15] = true;
  Timers().BuffBool[16] = false;
  shop.Check_Time_Btn();
  EXPECT_FALSE(Up("Panel3/FreeGift/Get"));
  EXPECT_TRUE(Up("Panel3/FreeGift/Waiting"));
  EXPECT_TRUE(Up("Panel3/AdGems/Get"));
  EXPECT_FALSE(Up("Panel3/AdGems/Waiting"));
}

TEST_F(ShopScreenTest, TheFreeGiftPaysOneOfSixteenPairs) {
  Shop_Script& shop = Shop();
  Lobby_Wallet& lobby = *Lobby_Wallet::instance;
  {
    ScriptedRandom random;
    random.Int(0, 16, 14);
    shop.tofree_gift();
  }
  EXPECT_EQ(lobby.Now_Material(13), 1);
  EXPECT_TRUE(Timers().BuffBool[15]);
  EXPECT_EQ(Timers().TimeBuff[15], 900.0f);
  EXPECT_EQ(Stored().Material_Have[13], 1);
  EXPECT_EQ(Find("Canvas/Popups/SMSG_MATERIAL_0")->GetComponent<engine::Label>()->Text(), "+1");
  EXPECT_FALSE(Up("Panel3/FreeGift/Get"));

  // The pot chest's timer: armed and saved, nothing shown or heard.
  const int sounds = Sounds();
  const int popups = Popups();
  shop.tofree_end(14);
  EXPECT_TRUE(Timers().BuffBool[14]);
  EXPECT_EQ(Timers().TimeBuff[14], 300.0f);
  EXPECT_EQ(Sounds(), sounds);
  EXPECT_EQ(Popups(), popups);
  EXPECT_FALSE(Timers().BuffBool[16]);
}

TEST_F(ShopScreenTest, TheRubyGiftAndItsVideo) {
  Record().INAPP[4] = 1;  // videos are skipped
  Shop();
  EXPECT_TRUE(Tap("Canvas/Bottom/Shop"));
  EXPECT_TRUE(Tap("Canvas/All/Page/Pages/Page4/ShopTabs/Panels/Panel0/RechargeTabs/Tabs/Tab3"));
  EXPECT_TRUE(Tap(kRecharge + "Panel3/AdRubies/Get"));
  EXPECT_EQ(Lobby_Wallet::instance->Now_Ruby(), 10);
  EXPECT_NEAR(Timers().TimeBuff[17], 1200.0f, 0.1f);
  EXPECT_EQ(Find("Canvas/Popups/SMSG_RUBY_0")->GetComponent<engine::Label>()->Text(), "+10");
  EXPECT_FALSE(Up("Panel3/AdRubies/Get"));
}

TEST_F(ShopScreenTest, GoldPacks) {
  Record().gem = 5000;
  Shop_Script& shop = Shop();
  Lobby_Wallet& lobby = *Lobby_Wallet::instance;
  EXPECT_EQ(shop.Label_Buy_Gold.At(3)->Text(), "5,000");
  EXPECT_EQ(shop.Value_Buy_Gold.At(3)->Text(), "500,000");
  EXPECT_EQ(shop.Sprite_Btn_Buy_Gold.At(3)->Alpha(), 1.0f);

  State_Manager::instance->UI_ACTIVE = false;
  shop.tobuy_goldpack(3);
  EXPECT_EQ(lobby.Now_Gem(), 5000) << "the input lock holds the purchase";
  State_Manager::instance->UI_ACTIVE = true;

  shop.tobuy_goldpack(3);
  EXPECT_EQ(lobby.Now_Gem(), 0);
  EXPECT_EQ(lobby.Now_Mileage(), 500);
  EXPECT_EQ(lobby.Now_Gold(), 500000);
  EXPECT_EQ(Stored().gold, 500000);
  EXPECT_EQ(shop.Sprite_Btn_Buy_Gold.At(0)->Alpha(), 0.5f) << "too few gems for any pack";

  const int sounds = Sounds();
  shop.tobuy_goldpack(0);
  EXPECT_EQ(lobby.Now_Gold(), 500000);
  EXPECT_EQ(Sounds(), sounds) << "a refused purchase is silent";
}

TEST_F(ShopScreenTest, Resets) {
  Record().gold = 5000;
  Record().playerLevel = 7;
  for (int i = 4; i <= 7; i++) Record().Staus_Abiliy[i] = 2;
  Record().Ability_Lv[12] = 3;
  Record().Max_stageclear[4] = 10;
  Record().Material_Have[47] = 3;
  Shop_Script& shop = Shop();
  Lobby_Wallet& lobby = *Lobby_Wallet::instance;
  EXPECT_EQ(shop.Price_Reset_Sp, 1000);
  EXPECT_EQ(Text(shop.Label_Total_Firestone_Stat_Reset), "Max : 55");
  EXPECT_EQ(Text(shop.Label_Price_Stat_Reset), "1,000");
  // Points only in entries 4 to 7: the stat reset is not offered.
  EXPECT_FALSE(shop.BTN_RESET_STAT.At(0)->ActiveSelf());
  EXPECT_TRUE(shop.BTN_RESET_STAT.At(1)->ActiveSelf());
  EXPECT_TRUE(shop.BTN_RESET_FIRESTONE.At(0)->ActiveSelf());
  EXPECT_FALSE(shop.BTN_RESET_ICESTONE.At(0)->ActiveSelf());

  const int sp = lobby.Now_Sp();
  shop.toreset_stat();
  EXPECT_EQ(lobby.Now_Sp(), sp + 8) << "entries 0 to 7 are refunded";
  EXPECT_EQ(Record().Staus_Abiliy[5], 0);
  shop.toreset_firestone();
  EXPECT_EQ(Record().Ability_Lv[12], 0);
  EXPECT_EQ(lobby.Now_Material(47), 55);
  EXPECT_EQ(lobby.Now_Gold(), 3000);
  EXPECT_EQ(Stored().Material_Have[47], 55);
  EXPECT_FALSE(shop.BTN_RESET_FIRESTONE.At(0)->ActiveSelf()) << "redrawn after the save";

  lobby.Minus_Gold(2500);
  shop.Setui_Reset_Stat();
  EXPECT_EQ(shop.Sprite_Alpha_Icestone_Reset->Alpha(), 0.5f);
  shop.toreset_icestone();
  EXPECT_EQ(lobby.Now_Gold(), 500) << "too little gold: nothing";
}

}  // namespace

namespace {

// Each gold pack's button buys its own pack, with exactly its price in gems: the gems go, a tenth
// of them comes back as mileage, and the pack's gold is kept.
TEST_F(ShopScreenTest, EachGoldPackButtonBuysItsOwnPack) {
  struct Pack {
    int pack, gems;
    double gold;
  };
  for (Pack p : {Pack{0, 100, 10000}, Pack{1, 500, 50000}, Pack{2, 1000, 100000}, Pack{3, 5000, 500000}}) {
    SCOPED_TRACE("pack " + std::to_string(p.pack));
    Record().gem = p.gems;
    Record().gold = 0;
    Record().mileage = 0;
    Shop();
    ASSERT_TRUE(Tap("Canvas/Bottom/Shop"));
    ASSERT_TRUE(Tap("Canvas/All/Page/Pages/Page4/ShopTabs/Panels/Panel0/RechargeTabs/Tabs/Tab4"));
    ASSERT_TRUE(Tap(kRecharge + "Panel4/GoldPack" + std::to_string(p.pack) + "/Buy"));
    const GameData s = Stored();
    EXPECT_EQ(s.gem, 0);
    EXPECT_EQ(s.gold, p.gold);
    EXPECT_EQ(s.mileage, p.gems / 10);
  }
}

// Each reset takes its 1,000 gold, clears only its own entries and sets its own stones to what
// the best stage of its mode has ever paid, more or less than was held: a stat reset refunds
// entries 0 to 7, a fire-stone reset clears abilities 11 to 14 and sets material 47 from mode 4's
// best, an ice-stone reset abilities 15 to 19 and material 48 from mode 5's best.
TEST_F(ShopScreenTest, EachResetClearsItsOwnEntriesForItsPrice) {
  struct Case {
    const char* name;
    void (Shop_Script::*reset)();
    double sp, firestones, icestones;  // after the reset
  };
  for (Case c : {Case{"stat", &Shop_Script::toreset_stat, 6, 80, 2},
                 Case{"fire stone", &Shop_Script::toreset_firestone, 0, 55, 2},
                 Case{"ice stone", &Shop_Script::toreset_icestone, 0, 80, 10}}) {
    SCOPED_TRACE(c.name);
    Record().gold = 1500;
    Record().Sp = 0;
    Record().Staus_Abiliy.Fill(0);
    Record().Staus_Abiliy[0] = 3, Record().Staus_Abiliy[3] = 1, Record().Staus_Abiliy[7] = 2;
    Record().Staus_Abiliy[8] = 4;  // not a stat the reset refunds
    Record().Ability_Lv.Fill(0);
    Record().Ability_Lv[10] = 1, Record().Ability_Lv[11] = 2, Record().Ability_Lv[14] = 1;
    Record().Ability_Lv[15] = 3, Record().Ability_Lv[19] = 1, Record().Ability_Lv[20] = 1;
    Record().Max_stageclear[4] = 10;  // 55 fire stones ever paid
    Record().Max_stageclear[5] = 4;   // 10 ice stones
    Record().Material_Have[47] = 80;
    Record().Material_Have[48] = 2;
    Shop_Script& shop = Shop();
    const bool stat = c.reset == &Shop_Script::toreset_stat;
    const bool fire = c.reset == &Shop_Script::toreset_firestone;
    const bool ice = c.reset == &Shop_Script::toreset_icestone;
    (shop.*c.reset)();
    const GameData s = Stored();
    EXPECT_EQ(s.gold, 500);
    EXPECT_EQ(s.Sp, c.sp);
    EXPECT_EQ(s.Material_Have[47], c.firestones);
    EXPECT_EQ(s.Material_Have[48], c.icestones);
    EXPECT_EQ(s.Staus_Abiliy[0] + s.Staus_Abiliy[3] + s.Staus_Abiliy[7], stat ? 0 : 6);
    EXPECT_EQ(s.Staus_Abiliy[8], 4);
    EXPECT_EQ(s.Ability_Lv[11] + s.Ability_Lv[14], fire ? 0 : 3);
    EXPECT_EQ(s.Ability_Lv[15] + s.Ability_Lv[19], ice ? 0 : 4);
    EXPECT_EQ(s.Ability_Lv[10] + s.Ability_Lv[20], 2);
  }
}

}  // namespace
