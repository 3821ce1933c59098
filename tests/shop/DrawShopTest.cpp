// The draw shop's tab: each purchase's steps (lock, click, payment test, draw, save, cloud),
// refusals, the refresh of its buttons and price art, and the advertisement completions.

#include <gtest/gtest.h>

#include <functional>

#include "core/State_Manager.h"
#include "core/save/GameData.h"
#include "core/services/DataStreamManager.h"
#include "engine/EventLog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shop/UI_GetWp_11x.h"
#include "tests/shop/ShopDrawFixture.h"

namespace {

// Drives the draw shop by direct calls and button taps, then reads the result from the wallet, the
// saved record, the timers, the event log and the buttons. Most tests set exact funds first and
// note the event and save counts just before acting, because both keep growing and only the
// difference belongs to the step under test. Two pieces of shared state steer the shop: UI_ACTIVE,
// which must be true for a purchase or video to be accepted, and the BuffBool and TimeBuff pair of
// each timer, which decides whether a video is offered. Advertisement rewards are reached in three
// ways: by calling the completion directly, through the advertisement-free product, or by letting
// a requested video run out.
struct Purchase {
  const char* name;
  std::function<void(Lobby_Wallet&)> wallet;  // what the player holds
  int level;
  std::function<void(Shop_Draw&)> action;
  // The exact sequence, not a set: a box purchase that plays its draw sound before its click
  // differs from a gem purchase that clicks first.
  std::vector<std::string> sounds;
  // How many saves the action adds, not the running total; a refused purchase must add none.
  int saves;
  int clouds;
};

// Leaves exactly n gems whatever was held before, so a test can stand right on a price, such as
// 300 against 299.
void Gems(Lobby_Wallet& w, int n) {
  w.Minus_Gem(w.Now_Gem());
  w.Plus_Gem(n);
}
// Adds the difference to the present count, which is negative when the player holds more than n:
// from 10 boxes to 0 it adds -10.
void Boxes(Lobby_Wallet& w, int box, int n) { w.Plus_Box(box, n - w.Now_Box(box)); }

// Runs one table of purchases against a single shop and record. Only the row's own currency and
// the level are set again between rows, so draws and leftover funds of earlier rows stay in place,
// and moving a row changes what the later ones start from.
TEST_F(ShopDrawTest, EveryPurchaseRunsItsStepsAndRefusesQuietly) {
  const std::vector<std::string> click_draw = {"sfx_click", "sfx_upgrade"};
  const std::vector<std::string> click = {"sfx_click"};
  const std::vector<std::string> none = {};
  // Refusals differ by kind. A gem purchase one short (299 of 300) and the 55-box skin purchase
  // still click before the payment test fails, while the weapon and ring box purchases refuse
  // without a sound. Cloud copies differ too: the ring and the free equipment save without one,
  // and the daily quest draw neither saves nor copies.
  const Purchase purchases[] = {
      {"weapon for gems", [](Lobby_Wallet& w) { Gems(w, 300); }, 8, [](Shop_Draw& s) { s.tobuy_wp_gem(1); }, click_draw,
       1, 1},
      {"weapon short of gems", [](Lobby_Wallet& w) { Gems(w, 299); }, 8, [](Shop_Draw& s) { s.tobuy_wp_gem(1); }, click,
       0, 0},
      {"weapon box",
       [](Lobby_Wallet& w) { Boxes(w, 4, 1); },
       8,
       [](Shop_Draw& s) { s.tobuy_wp_box(); },
       {"sfx_upgrade", "sfx_click"},
       1,
       1},
      {"no weapon box", [](Lobby_Wallet& w) { Boxes(w, 4, 0); }, 8, [](Shop_Draw& s) { s.tobuy_wp_box(); }, none, 0, 0},
      {"ten ring boxes for eleven", [](Lobby_Wallet& w) { Boxes(w, 7, 10); }, 8,
       [](Shop_Draw& s) { s.tobuy_ring_box_11x(); }, none, 0, 0},
      {"pet for gems at level 1", [](Lobby_Wallet& w) { Gems(w, 300); }, 1, [](Shop_Draw& s) { s.tobuy_eq_pet(1); },
       click_draw, 1, 1},
      {"ring for gems at level 7", [](Lobby_Wallet& w) { Gems(w, 300); }, 7, [](Shop_Draw& s) { s.tobuy_eq_ring(1); },
       click_draw, 1, 0},
      {"skin for gems", [](Lobby_Wallet& w) { Gems(w, 60); }, 8, [](Shop_Draw& s) { s.tobuy_skin_gem(1); }, click, 1,
       1},
      {"rare skins x55 short of boxes", [](Lobby_Wallet& w) { Boxes(w, 2, 54); }, 8,
       [](Shop_Draw& s) { s.tobuy_skin_box_55x(2); }, click, 0, 0},
      {"stones for gems", [](Lobby_Wallet& w) { Gems(w, 1000); }, 8, [](Shop_Draw& s) { s.tobuy_estone_gem(2); },
       click_draw, 1, 1},
      {"stone box",
       [](Lobby_Wallet& w) { Boxes(w, 9, 1); },
       8,
       [](Shop_Draw& s) { s.tobuy_estone_box(); },
       {"sfx_upgrade", "sfx_click"},
       1,
       1},
      {"TB for leaf stones", [](Lobby_Wallet& w) { w.Plus_Material(49, 10 - static_cast<int>(w.Now_Material(49))); }, 8,
       [](Shop_Draw& s) { s.tobuy_tb_mat(1); }, click_draw, 1, 1},
      {"any kind for rubies", [](Lobby_Wallet& w) { w.Plus_Ruby(200); }, 8, [](Shop_Draw& s) { s.tobuy_eq_ruby(2); },
       click_draw, 1, 1},
      {"free equipment", [](Lobby_Wallet&) {}, 8, [](Shop_Draw& s) { s.toopen_free_equipments(); }, click_draw, 1, 0},
      {"daily quest equipment",
       [](Lobby_Wallet&) {},
       8,
       [](Shop_Draw& s) { s.to_open_daily_quest_11x(); },
       {"sfx_upgrade"},
       0,
       0},
  };
  Shop_Draw& shop = Shop();
  for (const Purchase& p : purchases) {
    p.wallet(Wallet());
    Record().playerLevel = p.level;
    // Taken after the wallet and level are set, so nothing the setup may log is counted as part of
    // the purchase.
    const std::size_t from = Events().size();
    const int saves = Saves();
    p.action(shop);
    EXPECT_EQ(SoundsSince(from), p.sounds) << p.name;
    EXPECT_EQ(Saves() - saves, p.saves) << p.name;
    EXPECT_EQ(CloudsSince(from), p.clouds) << p.name;
  }
}

TEST_F(ShopDrawTest, NothingHappensWhileThePopupHoldsTheInput) {
  Shop_Draw& shop = Shop();
  // Funds far above the weapon price of 15,000 leave the closed input lock as the reason for the
  // refusal, not a lack of gems.
  Gems(Wallet(), 100000);
  Wallet().Plus_Mileage(1000);
  State_Manager::instance->UI_ACTIVE = false;
  const std::size_t from = Events().size();
  shop.tobuy_wp_gem(3);
  shop.tobuy_skin_gem_11x(2);
  shop.tobuy_skin_1x_free();
  shop.tobuy_mileage(1);
  shop.toview_ads(8);
  EXPECT_EQ(Wallet().Now_Gem(), 100000);
  EXPECT_TRUE(SoundsSince(from).empty());
  EXPECT_EQ(CountSince(from, "template"), 0);
  EXPECT_FALSE(Record().Oneday_Shop_Buyed[51]);
}

// Mileage is a tenth of the gems spent: 15,000 gives 1,500. The equipment counter is compared with
// a plain 55 because the record starts without draws.
TEST_F(ShopDrawTest, FiftyFiveWeaponsEarnMileageAndCountFiftyFive) {
  Shop_Draw& shop = Shop();
  Gems(Wallet(), 15000);
  const double mileage = Wallet().Now_Mileage();
  shop.tobuy_wp_gem(3);
  EXPECT_EQ(Wallet().Now_Mileage(), mileage + 1500);
  EXPECT_EQ(Record().Infor_Draw_Eq, 55);
  // A skin purchase of fifty-five counts one skin draw.
  Gems(Wallet(), 15000);
  // Noted after the weapon purchase, so only what the skin purchase adds is measured.
  const int fast = Record().Fast_Quest_Now_Value[3];
  shop.tobuy_skin_gem_55x(2);
  EXPECT_EQ(Record().Fast_Quest_Now_Value[3], fast + 1);
}

TEST_F(ShopDrawTest, TheRefreshSwapsBoxAndGemButtonsAtTheirCounts) {
  Shop_Draw& shop = Shop();
  OpenItemTab(2);
  // Buttons 0 and 1 are the box and gem faces of the single draw; 3 and 2 are the box and gem
  // faces of the draw of eleven. One face of a pair shows at a time.
  auto shown = [&](int i) { return shop.BTN_BUY_WP.At(i)->ActiveSelf(); };
  Boxes(Wallet(), 4, 0);
  shop.SetUI_Draw_UI();
  EXPECT_TRUE(shown(1));
  EXPECT_FALSE(shown(0));
  // Ten boxes pay for a single draw but not for eleven, so the first pair turns to boxes while the
  // second stays on gems. The hidden box button's label is still kept up to date, as "10 / 11".
  Boxes(Wallet(), 4, 10);
  shop.SetUI_Draw_UI();
  EXPECT_TRUE(shown(0));
  EXPECT_TRUE(shown(2));
  EXPECT_FALSE(shown(3));
  EXPECT_EQ(shop.Label_Price_WP.At(3)->Text(), "10 / 11");
  Boxes(Wallet(), 4, 11);
  shop.SetUI_Draw_UI();
  EXPECT_TRUE(shown(3));
  EXPECT_FALSE(shown(2));
  ASSERT_TRUE(Tap(shop.BTN_BUY_WP.At(3)->Path()));
  EXPECT_EQ(Wallet().Now_Box(4), 0);
  // No refresh is called here after the tap: the purchase itself must redraw the buttons once its
  // eleven boxes are gone.
  EXPECT_TRUE(shown(2));

  // A rare single row without boxes: the video while its timer is idle, else only gems.
  Boxes(Wallet(), 2, 0);
  DataStreamManager::instance->BuffBool[2] = true;
  DataStreamManager::instance->TimeBuff[2] = 100;
  shop.SetUI_Draw_UI();
  EXPECT_FALSE(shop.BTN_BUY_SKIN_ADS.At(2)->ActiveSelf());
  EXPECT_FALSE(shop.BTN_BUY_SKIN_BOX.At(2)->ActiveSelf());
  EXPECT_TRUE(shop.BTN_BUY_SKIN_GEM.At(2)->ActiveSelf());
  // Only the flag is cleared while the 100 seconds are left as they were, so the video's return
  // hangs on BuffBool and not on the remaining time.
  DataStreamManager::instance->BuffBool[2] = false;
  shop.SetUI_Draw_UI();
  EXPECT_TRUE(shop.BTN_BUY_SKIN_ADS.At(2)->ActiveSelf());
  EXPECT_FALSE(shop.BTN_BUY_SKIN_GEM.At(2)->ActiveSelf());
}

TEST_F(ShopDrawTest, BuyingWithTheLastGemsDimsEveryRowThatIsNowTooDear) {
  Shop_Draw& shop = Shop();
  // Exactly one single draw's price, so the purchase leaves 0 gems and its own refresh has to dim
  // the rows; the test does not call one before reading them.
  Gems(Wallet(), 300);
  shop.tobuy_wp_gem(1);
  EXPECT_EQ(Wallet().Now_Gem(), 0);
  for (int i : {1, 2, 5}) EXPECT_FLOAT_EQ(shop.Sprite_Buy_Wp.At(i)->Alpha(), 0.3f) << i;
  for (int i = 1; i <= 3; ++i) {
    EXPECT_FLOAT_EQ(shop.Sprite_Buy_Skins.At(i)->Alpha(), 0.3f);
    EXPECT_FLOAT_EQ(shop.Sprite_Buy_TB.At(i)->Alpha(), 0.5f);
  }
  // 60 gems meet the first skin row's price exactly, which must count as affordable, while the
  // second row stays dimmed.
  Gems(Wallet(), 60);
  shop.SetUI_Draw_UI();
  EXPECT_FLOAT_EQ(shop.Sprite_Buy_Skins.At(1)->Alpha(), 1.0f);
  EXPECT_FLOAT_EQ(shop.Sprite_Buy_Skins.At(2)->Alpha(), 0.3f);
  EXPECT_EQ(shop.Label_Price_Buy_Skins.At(3)->Text(), "3,000");
  // The stone price is shown without a thousands separator, unlike the skin price above.
  EXPECT_EQ(shop.Label_Price_Estone.At(2)->Text(), "1000");
}

TEST_F(ShopDrawTest, AdvertisementCompletionsArmTheirTimerDrawAndSave) {
  Shop_Draw& shop = Shop();
  const int saves = Saves();
  // Calls the completion itself, as if the video had been watched, so the reward is tested apart
  // from the request.
  shop.toend_ads(8);
  EXPECT_TRUE(DataStreamManager::instance->BuffBool[8]);
  EXPECT_FLOAT_EQ(DataStreamManager::instance->TimeBuff[8], 3600);
  EXPECT_EQ(Record().Infor_Draw_Eq, 11);
  EXPECT_EQ(Saves(), saves + 1);
  // The swap to the waiting face and its countdown is read only after a frame has run.
  Frames(1);
  EXPECT_FALSE(shop.Btn_Ads_On.At(8)->ActiveSelf());
  EXPECT_TRUE(shop.Btn_Ads_Locked.At(8)->ActiveSelf());
  EXPECT_FALSE(shop.Label_Ads_Time.At(8)->Text().empty());

  // The single skin video obeys the first-skin rule.
  shop.tobuy_skin_ads_end(1);
  EXPECT_TRUE(Record().Skin_Bool[11]);
  EXPECT_FLOAT_EQ(DataStreamManager::instance->TimeBuff[1], 420);
  Frames(1);
  // Searching backwards from position 0 can match only at the start, so this tests the prefix and
  // leaves the changing time after it open.
  EXPECT_EQ(shop.Label_LastTime_Skin_Ads.At(1)->Text().rfind(shop.str_data_free + " : ", 0), 0u);

  // The TB videos add their draw experience.
  shop.toend_ads(10);
  EXPECT_EQ(Record().TB_DRAW_EXP, 11);
  EXPECT_FLOAT_EQ(DataStreamManager::instance->TimeBuff[10], 7200);
}

// Each video of the tab stands at the index of the timer its reward arms, whatever order the rows
// were built in: a running timer swaps exactly its own video for the waiting face and its
// countdown, and leaves every other video offered.
TEST_F(ShopDrawTest, EachVideoWaitsForTheTimerItsRewardArms) {
  Shop_Draw& shop = Shop();
  std::vector<int> timers;
  // The array is indexed by timer number and has empty places, which are skipped. Each button's
  // argument must equal its index, since that number is what a tap hands to the shop.
  for (int t = 0; t < shop.Btn_Ads_On.Length(); ++t)
    if (engine::SceneObject* on = shop.Btn_Ads_On.At(t)) {
      const engine::Button* button = on->GetComponent<engine::Button>();
      ASSERT_NE(button, nullptr) << t;
      ASSERT_EQ(button->Argument().Kind(), engine::ArgKind::Int) << t;
      EXPECT_EQ(button->Argument().As<std::int32_t>(), t) << on->Path() << " arms another timer than its own";
      timers.push_back(t);
    }
  // Timers 1 and 12 are armed by the single skin and stone videos but have no button in this
  // array, so a new entry here must be added on purpose.
  EXPECT_EQ(timers, (std::vector<int>{0, 7, 8, 9, 10, 11, 13}));
  DataStreamManager& stream = *DataStreamManager::instance;
  for (int running : timers) {
    SCOPED_TRACE("timer " + std::to_string(running));
    // Writes both halves of every listed timer each round, which also stops the one left running
    // by the round before.
    for (int t : timers) {
      stream.BuffBool[t] = t == running;
      stream.TimeBuff[t] = t == running ? 100.0f : 0.0f;
    }
    shop.SetUI_Draw_UI();
    Frames(1);
    for (int t : timers) {
      EXPECT_EQ(shop.Btn_Ads_On.At(t)->ActiveSelf(), t != running) << t;
      EXPECT_EQ(shop.Btn_Ads_Locked.At(t)->ActiveSelf(), t == running) << t;
      // Both faces share a parent, so the waiting face appears in the row of the video it
      // replaces.
      EXPECT_EQ(shop.Btn_Ads_Locked.At(t)->Parent(), shop.Btn_Ads_On.At(t)->Parent()) << t;
    }
    // One frame has taken a little off the 100 seconds, and the label drops the fraction: 99.9
    // would read as 1 minute 39.
    EXPECT_EQ(shop.Label_Ads_Time.At(running)->Text(), "00:01:39");
  }
}

TEST_F(ShopDrawTest, TheVideoRowsAskTheAdvertisementServiceAndItsAnswerDraws) {
  // With the advertisement-free product every video counts as watched at once, so a video row
  // runs its completion: timer armed, draw made, saved.
  Record().INAPP[4] = 1;
  struct Row {
    const char* name;
    std::function<void(Shop_Draw&)> tap;
    int timer;
    float seconds;
  };
  const Row rows[] = {
      {"one skin", [](Shop_Draw& s) { s.tobuy_skin_ads(1); }, 1, 420},
      {"eleven skins", [](Shop_Draw& s) { s.tobuy_skin_ads(0); }, 0, 3600},
      {"one item", [](Shop_Draw& s) { s.toview_ads(7); }, 7, 600},
      {"eleven stones", [](Shop_Draw& s) { s.tobuy_material_ads(); }, 12, 3600},
      {"one TB draw", [](Shop_Draw& s) { s.toview_ads(9); }, 9, 1200},
  };
  Shop_Draw& shop = Shop();
  for (const Row& r : rows) {
    const int saves = Saves();
    r.tap(shop);
    EXPECT_TRUE(DataStreamManager::instance->BuffBool[r.timer]) << r.name;
    EXPECT_NEAR(DataStreamManager::instance->TimeBuff[r.timer], r.seconds, 0.1f) << r.name;
    EXPECT_GT(Saves(), saves) << r.name;
    // Without this the next row would be refused by the input lock and its timer would stay idle.
    State_Manager::instance->UI_ACTIVE = true;  // the player closes the draw card
  }
  // Of the five rows only the single item counts as an equipment draw; skins, stones and TB draws
  // leave this counter alone.
  EXPECT_EQ(Record().Infor_Draw_Eq, 1);
}

}  // namespace

namespace {

// Follows a real request through to its reward: nothing is drawn or armed until the video has had
// its four seconds.
TEST_F(ShopDrawTest, AnAdvertisementDrawIsPaidWhenTheVideoEnds) {
  Shop_Draw& shop = Shop();
  Frames(2);  // the clients' load answers
  const int saves = Saves();
  shop.toview_ads(8);
  EXPECT_EQ(Record().Infor_Draw_Eq, 0) << "nothing at the request";
  EXPECT_FALSE(DataStreamManager::instance->BuffBool[8]);
  Seconds(4);
  EXPECT_EQ(Record().Infor_Draw_Eq, 11);
  EXPECT_TRUE(DataStreamManager::instance->BuffBool[8]);
  EXPECT_GT(Saves(), saves);
  // The cards hold the input until they are closed; then the single skin video gives the first
  // skin of the normal box.
  shop.tobuy_skin_ads(1);
  Seconds(4);
  // The same request is made twice. The first falls while the draw popup is open and must give
  // nothing; the second, after the popup is closed, gives skin 11 and uses up the first-skin rule.
  EXPECT_FALSE(Record().Skin_Bool[11]);
  Live<UI_GetWp_11x>()->Desthis();
  Frames(2);
  shop.tobuy_skin_ads(1);
  Seconds(4);
  EXPECT_TRUE(Record().Skin_Bool[11]);
  EXPECT_TRUE(Record().FIRST_GET_SKIN);
}

}  // namespace
