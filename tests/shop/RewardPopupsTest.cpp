// The reward popups, the pick-up ticker and the reward log.

#include <gtest/gtest.h>

#include <string>

#include "content/scenes/Scenes.h"
#include "core/State_Manager.h"
#include "core/popups/EffectManager.h"
#include "engine/Settings.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "equipment/UI_EQ.h"
#include "lobby/Time_Lobby.h"
#include "shop/Get_Item_Reward.h"
#include "shop/RewardManager.h"
#include "shop/UI_Manager_Get_Item.h"
#include "shop/UI_POPUP_Get_Item.h"
#include "tests/support/lobby/LobbyFixture.h"
#include "world/Event_Main.h"

namespace {

// Opens reward popups through the popup factory and checks their texts, their visible cells and
// whether they hold the lobby's input, then does the same kind of check for the pick-up ticker and
// the reward log, which the tests create themselves. The common path is to make a popup, run one
// frame, look at it, tap a button and see the input come back. The input flag is shared by the
// whole lobby, so a popup has to be closed before the next check can expect it to be free.
class RewardPopupsTest : public LobbyTest {
 protected:
  // Enters the lobby on each call, so a test calls it once and keeps the reference.
  EffectManager& PopupFactory() {
    Enter();
    return *EffectManager::instance;
  }
  bool Input() const { return State_Manager::instance->UI_ACTIVE; }
  std::string Text(const std::string& path) const {
    engine::SceneObject* o = Find(path);
    return o ? o->GetComponent<engine::Label>()->Text() : "<none>";
  }
};

TEST_F(RewardPopupsTest, TheTickerShowsTheLastThreePickUpsForFiveSeconds) {
  Enter();  // a scene that stays while the ticker runs
  auto& canvas = engine::SceneObject::Create("Battle");
  AddPickupTicker(canvas);
  Frames(1);
  UI_Manager_Get_Item& ticker = *UI_Manager_Get_Item::instance;
  const auto shown = [&](int line) { return Find("Battle/PickupTicker/Line" + std::to_string(line))->ActiveSelf(); };
  for (int line = 0; line < 3; line++) EXPECT_FALSE(shown(line));

  ticker.Get_Item(0, 11, 2);
  ticker.Get_Item(0, 0, 5);  // an empty pick-up: hidden, yet it pushes the others down
  ticker.Get_Item(1, 3, 1);
  EXPECT_TRUE(shown(0));
  EXPECT_FALSE(shown(1));
  EXPECT_TRUE(shown(2));
  EXPECT_EQ(Text("Battle/PickupTicker/Line2/Count"), "+2");
  EXPECT_TRUE(Find("Battle/PickupTicker/Line2/Material")->ActiveSelf());
  // A first argument of 0 makes the pick-up a material, whose sprite is "m" and its index; with 1
  // the line uses its Item picture instead.
  EXPECT_EQ(Find("Battle/PickupTicker/Line2/Material")->GetComponent<engine::Sprite>()->SpriteName(), "m11");
  EXPECT_FALSE(Find("Battle/PickupTicker/Line0/Material")->ActiveSelf()) << "an item shows its own picture";
  EXPECT_TRUE(Find("Battle/PickupTicker/Line0/Item")->ActiveSelf());

  Seconds(3);
  ticker.Get_Item(0, 12, 4);  // the fourth: the oldest is dropped and the countdown restarts
  EXPECT_EQ(ticker.Index_Get_Item[0], 12);
  // The lines now hold 12, 3 and the empty pick-up, which has moved down to the last line and
  // hides it; material 11 has dropped out.
  EXPECT_EQ(ticker.Index_Get_Item[2], 0);
  EXPECT_FALSE(shown(2));
  // 7.5 seconds after the first three pick-ups but only 4.5 after the fourth, so the line is still
  // up only if the countdown restarted. One more second passes the five.
  Seconds(4.5);
  EXPECT_TRUE(shown(0));
  Seconds(1);
  for (int line = 0; line < 3; line++) EXPECT_FALSE(shown(line));
}

TEST_F(RewardPopupsTest, TheOfflineGoldPopup) {
  EffectManager& popups = PopupFactory();
  popups.SystemMessage_GET_OfflineReward(1234567);
  Frames(1);
  EXPECT_EQ(Text("Canvas/Popups/OB_GET_OFFLINE_REWARD/Gold"), "+1,234,567");
  EXPECT_FALSE(Input());
  // Opened while the first is still up. One tap on Close must then free the input, so the replaced
  // popup may not leave a hold behind.
  popups.SystemMessage_GET_OfflineReward(0);  // the factory replaces the first
  Frames(1);
  EXPECT_EQ(Text("Canvas/Popups/OB_GET_OFFLINE_REWARD/Gold"), "+0");
  EXPECT_TRUE(Tap("Canvas/Popups/OB_GET_OFFLINE_REWARD/Close"));
  EXPECT_EQ(Find("Canvas/Popups/OB_GET_OFFLINE_REWARD"), nullptr);
  EXPECT_TRUE(Input());

  // The double button asks the offline keeper for the video with the same gold.
  ASSERT_NE(Time_Lobby::instance, nullptr);
  popups.SystemMessage_GET_OfflineReward(500);
  Frames(1);
  EXPECT_TRUE(Tap("Canvas/Popups/OB_GET_OFFLINE_REWARD/Double"));
  EXPECT_EQ(Time_Lobby::instance->Get_Gold, 500);
  // The default of -1 keeps a setting that was never written from passing as 92.
  EXPECT_EQ(engine::Settings::GetInt("ADMOB_REWARD_TYPE", -1), 92);
  EXPECT_EQ(Find("Canvas/Popups/OB_GET_OFFLINE_REWARD"), nullptr);
  EXPECT_TRUE(Input());
}

TEST_F(RewardPopupsTest, TheSweepWindowShowsGoldOnlyWhenThereIsSome) {
  EffectManager& popups = PopupFactory();
  // The second round also shows that the window opens and takes the input again after a close.
  for (double gold : {0.0, 250.0}) {
    popups.Make_Popup_Items_4(1, 5, true, 0, 11, 3, 0, 12, 1, 0, 0, 0, gold);
    Frames(1);
    EXPECT_EQ(Find("Canvas/Popups/SMSG_GET_ITEMS_4/Cells/Gold")->ActiveSelf(), gold > 0);
    EXPECT_TRUE(Find("Canvas/Popups/SMSG_GET_ITEMS_4/Cells/Cell0/New")->ActiveSelf());
    EXPECT_FALSE(Input());
    EXPECT_TRUE(Tap("Canvas/Popups/SMSG_GET_ITEMS_4/Close"));
    EXPECT_TRUE(Input());
  }
}

TEST_F(RewardPopupsTest, FullRewardsHoldTheInputLockAndLineRewardsLeaveIt) {
  EffectManager& popups = PopupFactory();
  popups.Make_Popup_Full_Gem(15);
  Frames(1);
  auto* full = Find("Canvas/Popups/SMSG_GET_ITEM_LOBBY")->GetComponent<Get_Item_Reward>();
  EXPECT_TRUE(full->Invens_Item.At(0)->Object().ActiveSelf());
  EXPECT_FALSE(Input());
  EXPECT_TRUE(Tap("Canvas/Popups/SMSG_GET_ITEM_LOBBY/Close"));
  EXPECT_TRUE(Input());

  // Someone else holds the lock: the line popup neither takes nor frees it.
  State_Manager::instance->UI_ACTIVE = false;
  popups.Make_Popup_Line_Gem(5);
  Frames(1);
  EXPECT_NE(Find("Canvas/Popups/SMSG_GET_ITEM_LOBBY_LINE"), nullptr);
  Seconds(2.5);
  EXPECT_EQ(Find("Canvas/Popups/SMSG_GET_ITEM_LOBBY_LINE"), nullptr) << "it goes by itself";
  EXPECT_FALSE(Input());
  // Undoes the change made by hand above, since no popup will do it.
  State_Manager::instance->UI_ACTIVE = true;
}

TEST_F(RewardPopupsTest, ProductPopupsShowTheEventMaterialWhileTheEventRuns) {
  EffectManager& popups = PopupFactory();
  Event_Main& events = Event_Main::Ensure();
  // Switched on before the popup is made, so that it finds the event running when it fills its
  // cells.
  events.ON_Event_Drop_Event_Material = true;
  events.Drop_Event_Material_Index = 90;
  popups.Make_Popup_Iap(12);
  Frames(1);
  auto* pack = Find("Canvas/Popups/SMSG_IAP_12")->GetComponent<UI_POPUP_Get_Item>();
  EXPECT_TRUE(pack->Invens_Items.At(0)->Object().ActiveSelf());
  EXPECT_FALSE(pack->Invens_Items.At(1)->Object().ActiveSelf());
  EXPECT_FALSE(Input());
  EXPECT_TRUE(Tap("Canvas/Popups/SMSG_IAP_12/Close"));
  EXPECT_TRUE(Input());
}

TEST_F(RewardPopupsTest, TheRewardLogKeepsTheLastTenInTheSettings) {
  // Written before the log is created, so its first frame can only have taken this text from the
  // settings.
  engine::Settings::SetString("RM_01", "(earlier) kept");
  Enter();
  auto& log = engine::SceneObject::Create("RewardLog").AddComponent<RewardManager>();
  Frames(1);
  EXPECT_EQ(log.DebugText[0], "(earlier) kept");
  // Each new text goes to the front. Eleven of them leave reward 11 in slot 0 and reward 2 in the
  // tenth; reward 1 and the earlier text have fallen off the end.
  for (int i = 1; i <= 11; i++) log.GetData("reward " + std::to_string(i));
  // Each entry starts with a part in brackets that the test does not fix, so the comparison begins
  // at the closing bracket.
  EXPECT_EQ(log.DebugText[0].substr(log.DebugText[0].find(')')), ") reward 11");
  EXPECT_EQ(log.DebugText[0].front(), '(');
  const std::string last = engine::Settings::GetString("RM_10");
  EXPECT_EQ(last.substr(last.find(')')), ") reward 2") << "the first text is gone";
}

}  // namespace
