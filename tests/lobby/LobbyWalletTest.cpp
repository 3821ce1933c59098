// The lobby's wallet cache, its grants and payments, and the save bridge with its deferred save.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/BattleUpHooks.h"
#include "core/popups/EffectManager.h"
#include "core/save/DataManager.h"
#include "core/save/GameData.h"
#include "core/save/PlayerPrefsPro2.h"
#include "core/services/CoreUpHooks.h"
#include "engine/Application.h"
#include "engine/Scenes.h"
#include "engine/ui/Label.h"
#include "lobby/Game_Option.h"
#include "lobby/LobbyUpHooks.h"
#include "lobby/Lobby_UI_Script.h"
#include "lobby/Lobby_Wallet.h"
#include "lobby/Pot_Script.h"
#include "rules/DataBaseScript.h"
#include "tests/support/lobby/LobbyFixture.h"

namespace {

TEST_F(LobbyTest, TheCacheIsLoadedFromTheRecordAndWrittenBackBySave) {
  Record().gold = 1234.5;
  Record().gem = 70;
  Record().ruby = 3;
  Record().Material_Have[99] = 12;
  Record().Box_Have[4] = 2;
  Record().Potion_Have[1] = 5;
  Lobby_Wallet& lobby = EnterWallet();
  EXPECT_EQ(lobby.Now_Gold(), 1234.5);
  EXPECT_EQ(lobby.Now_Bosscoin(), 12);
  EXPECT_EQ(lobby.Now_Box(4), 2);
  EXPECT_EQ(lobby.NowPotion(1), 5);
  EXPECT_EQ(lobby.Label_M_Gold->Text(), "1,235");
  EXPECT_EQ(lobby.Label_M_Gem->Text(), "70");

  // A direct write to the record's wallet is overwritten: the cache is the truth.
  Record().gem = 999;
  lobby.Plus_Gem(5);
  lobby.Plus_Box(4, 1);
  lobby.SAVE_DATA(false);
  EXPECT_EQ(Stored().gem, 75);
  EXPECT_EQ(Stored().Box_Have[4], 3);
  EXPECT_EQ(Stored().gold, 1234.5);
}

TEST_F(LobbyTest, GemsSpentEarnATenthAsMileage) {
  Lobby_Wallet& lobby = EnterWallet();
  lobby.Plus_Gem(44);  // what the three payments take
  struct Case {
    int gems;
    double mileage;
  };
  for (Case c : {Case{25, 2}, Case{9, 0}, Case{10, 1}}) {
    const int gems = lobby.Now_Gem();
    const double mileage = lobby.Now_Mileage();
    lobby.Minus_Gem(c.gems);
    EXPECT_EQ(lobby.Now_Gem(), gems - c.gems);
    EXPECT_EQ(lobby.Now_Mileage() - mileage, c.mileage) << c.gems;
  }
}

TEST_F(LobbyTest, GrantsAndPaymentsByItemType) {
  Lobby_Wallet& lobby = EnterWallet();
  lobby.Item_Plus(1, 0, 2.5);
  EXPECT_EQ(lobby.Now_Gold(), 2.5);
  lobby.Item_Plus(3, 0, 2.5);
  EXPECT_EQ(lobby.Now_Ruby(), 2);
  lobby.Item_Plus(0, 0, 5);
  lobby.Item_Minus(0, 0, 3.9);
  EXPECT_EQ(lobby.Now_Sp(), 2);
  lobby.Item_Plus(0, 7, 4);
  lobby.Item_Plus(4, 0, 9.9);
  lobby.Item_Plus(6, 12, 2);
  lobby.Item_Minus(6, 12, 1);
  EXPECT_EQ(lobby.Now_Material(7), 4);
  EXPECT_EQ(lobby.Now_Bosscoin(), 9);
  EXPECT_EQ(Record().Wp_Break_Soul[12], 1);
  // A price takes what its holdings test counts: magic stones (9), and fire and ice stones by
  // their price codes 47 and 48.
  lobby.Item_Plus(9, 0, 1.5);
  lobby.Item_Minus(9, 0, 1);
  EXPECT_EQ(lobby.Now_Magicstone(), 0.5);
  lobby.Item_Plus(0, 47, 6);
  lobby.Item_Plus(0, 48, 6);
  for (int code : {9, 47, 48}) EXPECT_EQ(lobby.ItemNow(code, 0), code == 9 ? 0.5 : 6) << code;
  lobby.Item_Minus(47, 0, 4);
  lobby.Item_Minus(48, 0, 5);
  EXPECT_EQ(lobby.Now_Material(47), 2);
  EXPECT_EQ(lobby.Now_Material(48), 1);
  // Other types grant and charge nothing.
  lobby.Item_Plus(42, 0, 1);
  lobby.Item_Minus(-1, 0, 1);
  EXPECT_EQ(lobby.Now_Gold(), 2.5);
}

TEST_F(LobbyTest, RewardCodesGrantAndAlwaysShowThePopupWhenAsked) {
  Lobby_Wallet& lobby = EnterWallet();
  StandInPopups();
  const int before = Popups();
  lobby.Get_Item_Lobby(99, 5, 3, true, false);
  EXPECT_EQ(lobby.Now_Box(0), 3);
  EXPECT_EQ(Popups(), before + 1);
  const double gold = lobby.Now_Gold();
  lobby.Get_Item_Lobby(1, 7, 1, true, false);
  EXPECT_EQ(lobby.Now_Gold(), gold);
  EXPECT_EQ(Popups(), before + 2);
  lobby.Get_Item_Lobby(0, 4, 1, false, false);
  EXPECT_TRUE(Record().Skin_Bool[4]);
  lobby.Get_Item_Lobby(104, 9, 2, false, false);
  EXPECT_EQ(Record().Avator_Piece[9], 2);
}

TEST_F(LobbyTest, WalletIndexesOutsideTheStockAreIgnoredAndLogged) {
  Lobby_Wallet& lobby = EnterWallet();
  lobby.Plus_Material(100, 5);
  lobby.Plus_Box(50, 1);
  lobby.Minus_Box(-1, 1);
  lobby.Item_Plus(7, 200, 1);
  lobby.Item_Plus(8, 500, 1);
  EXPECT_EQ(lobby.Now_Material(100), 0);
  EXPECT_EQ(lobby.NowPotion(10), 0);
  EXPECT_TRUE(Logged("Lobby wallet: material index 100 is outside 0-99; ignored"));
  EXPECT_TRUE(Logged("Lobby wallet: box index 50 is outside 0-49; ignored"));
  EXPECT_TRUE(Logged("Lobby wallet: shield piece index 200 is outside 0-199; ignored"));
  EXPECT_TRUE(Logged("Lobby wallet: avatar piece index 500 is outside 0-499; ignored"));
  // Boxes show on no label: the labels stay as they were.
  lobby.Label_M_Gold->SetText("untouched");
  lobby.Plus_Box(1, 3);
  EXPECT_EQ(lobby.Label_M_Gold->Text(), "untouched");
}

TEST_F(LobbyTest, ABurstOfCoinsMakesOneSaveTwoSecondsAfterTheLast) {
  Lobby_Wallet& lobby = EnterWallet();
  // Past the options page's own save of the signed-in player's name.
  Seconds(2.5);
  const int saves = Saves();
  BattleUpHooks::Plus_Gold_Lobby(10);
  Seconds(1.5);
  BattleUpHooks::Plus_Gold_Lobby(5);
  Seconds(1.9);
  EXPECT_EQ(Saves(), saves);
  // Another action's save does not cancel the pending one.
  lobby.SAVE_DATA(false);
  EXPECT_EQ(Saves(), saves + 1);
  Seconds(0.2);
  EXPECT_EQ(Saves(), saves + 2);
  EXPECT_EQ(Stored().gold, 15);
  Seconds(3);
  EXPECT_EQ(Saves(), saves + 2);
}

TEST_F(LobbyTest, GoldPickedUpJustBeforeTheWorldMapIsStored) {
  Enter();
  BattleUpHooks::Plus_Gold_Lobby(40);
  Seconds(1);
  ASSERT_TRUE(Tap("Canvas/All/LobbyView/WorldMap"));
  EXPECT_EQ(engine::Scenes::Current(), "8_Loading_tomap");
  EXPECT_EQ(Stored().gold, 40);
  EXPECT_EQ(Flushed().count(PlayerPrefsPro2::EntryName(DataManager::SaveKey)), 1u);
  // The lobby's hooks went with it.
  EXPECT_FALSE(BattleUpHooks::Plus_Gold_Lobby.Filled());
  EXPECT_FALSE(CoreUpHooks::SAVE_DATA.Filled());
}

// Gold picked up just before the game is put away (Ctrl-Z, a phone's home key) is on the disk by
// the time it is stopped: a terminal closed then loses none of it.
TEST_F(LobbyTest, GoldPickedUpJustBeforeAPauseIsStoredWhenTheGameIsPutAway) {
  Enter();
  Seconds(2.5);
  BattleUpHooks::Plus_Gold_Lobby(40);
  Seconds(0.5);
  engine::Application::SetPaused(true);
  EXPECT_EQ(Stored().gold, 40);
  EXPECT_EQ(Flushed().count(PlayerPrefsPro2::EntryName(DataManager::SaveKey)), 1u);
  const int saves = Saves();
  engine::Application::SetPaused(false);
  Seconds(3);
  EXPECT_EQ(Saves(), saves) << "the pending save was made at the pause";
}

TEST_F(LobbyTest, PowerIsRecountedOnlyWhenAskedAndThePopupOnlyOnAChange) {
  Lobby_Wallet& lobby = EnterWallet();
  const int power = lobby.NowPower();
  EXPECT_EQ(power, DataBaseScript::instance->Get_Total_Power());
  Record().Inven_Weapon_Plus[0] = 9;
  const int stronger = DataBaseScript::instance->Get_Total_Power();
  ASSERT_NE(stronger, power);
  lobby.SAVE_DATA(false);
  EXPECT_EQ(Stored().Power, power);
  lobby.SAVE_DATA_POWER_Change_With_Popup();
  EXPECT_EQ(Stored().Power, stronger);
  EXPECT_EQ(EffectManager::instance->RunningRoutines("Wait_Poup_Lobby_Power_Change"), 1u);
  Seconds(5);
  lobby.SAVE_DATA_POWER_Change_With_Popup();
  EXPECT_EQ(EffectManager::instance->RunningRoutines("Wait_Poup_Lobby_Power_Change"), 0u);
}

// Shows when the object it sits on comes on: the lobby's own screens are called directly, and a
// redraw of theirs shows as an object it turns on.
struct ShownProbe : engine::Component {
  std::function<void()> shown;
  void OnEnable() override {
    if (shown) shown();
  }
};

TEST_F(LobbyTest, SaveRefreshesTheScreensInTheirOrderAndTheTicketRefreshTouchesNoWallet) {
  Record().playerLevel = 30;
  Lobby_Wallet& lobby = EnterWallet();
  std::vector<std::string> calls;
  // The lobby's own screens are called directly: the badges light the hero's dot (a stat point to
  // spend), the pot shows its closed chest (no pot timer runs), the options write the power rank
  // and the cloud save time. Each is set stale first; the two labels are read at every later step.
  engine::SceneObject& dot = *Lobby_UI_Script::instance->RedIcon_Hero;
  engine::SceneObject& chest = *Pot_Script::instance->OB_CHEST_CLOSE;
  engine::Label& rank = *Game_Option::instance->Label_Power_Rank;
  engine::Label& savedTime = *Game_Option::instance->Label_SavedTime;
  bool rankDrawn = false, timeDrawn = false;
  auto step = [&](const char* name) {
    if (!rankDrawn && rank.Text() != "stale") calls.push_back("rank"), rankDrawn = true;
    if (!timeDrawn && savedTime.Text() != "stale") calls.push_back("cloudtime"), timeDrawn = true;
    if (name) calls.push_back(name);
  };
  auto staleOwnScreens = [&] {
    dot.SetActive(false);
    chest.SetActive(false);
    rank.SetText("stale");
    savedTime.SetText("stale");
    rankDrawn = timeDrawn = false;
  };
  staleOwnScreens();
  dot.AddComponent<ShownProbe>([&](ShownProbe& p) { p.shown = [&] { step("badges"); }; });
  chest.AddComponent<ShownProbe>([&](ShownProbe& p) { p.shown = [&] { step("pot"); }; });
  // The screens above the lobby, through their slots.
  auto on = [&](HookSlot<void()>& slot, const char* name) { return slot.Hold(this, [&step, name] { step(name); }); };
  auto l1 = on(LobbyUpHooks::SetUI_Draw_UI, "draw");
  auto l2 = on(LobbyUpHooks::Check_Time_Btn, "timers");
  auto l3 = on(LobbyUpHooks::Check_GoalPack_UI, "goalpacks");
  auto l4 = on(LobbyUpHooks::SetUI_Hero, "hero");
  auto l5 = on(LobbyUpHooks::Setui_Reset_Stat, "resets");
  auto l6 = on(LobbyUpHooks::QuestCheckRedIcon, "quests");
  auto l7 = on(LobbyUpHooks::Check_Fast_Quest_Clear, "fastquest");
  auto l8 = on(LobbyUpHooks::SetUI_Book, "books");
  lobby.Plus_Sp(1);
  lobby.SAVE_DATA(false);
  step(nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"draw", "timers", "goalpacks", "hero", "resets", "badges", "pot", "rank",
                                             "quests", "fastquest", "books", "cloudtime"}));

  calls.clear();
  staleOwnScreens();
  const int saves = Saves();
  lobby.Plus_Gold(7);
  CoreUpHooks::DATA_CHANGED();
  step(nullptr);
  EXPECT_EQ(calls,
            (std::vector<std::string>{"draw", "timers", "goalpacks", "hero", "resets", "badges", "pot", "rank"}));
  EXPECT_EQ(Saves(), saves);
  EXPECT_EQ(Record().gold, 0) << "the record's wallet is written only by a save";
}

TEST_F(LobbyTest, NoSaveStoresOverAGameTheDebugResetDeleted) {
  Lobby_Wallet& lobby = EnterWallet();
  lobby.Plus_Gold_Lobby(50);
  DataManager::Instance()->DeleteAllData_Debug();
  lobby.SAVE_DATA(false);
  Frames(3);
  EXPECT_EQ(Flushed().count(PlayerPrefsPro2::EntryName(DataManager::SaveKey)), 0u);
}

}  // namespace
