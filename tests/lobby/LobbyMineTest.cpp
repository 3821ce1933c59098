// The idle gold mine on the shipped lobby: gold by the clock while away, the cap, the minimum
// time, the collection gate, the advertisement double and the full-mine dot.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/save/GameData.h"
#include "core/services/Time_Manager_Main.h"
#include "core/social/SocialManager.h"
#include "engine/Clock.h"
#include "engine/Config.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/platform/GameServices.h"
#include "engine/ui/Label.h"
#include "lobby/Time_Lobby.h"
#include "tests/support/LoopbackUdpResponder.h"
#include "tests/support/lobby/LobbyFixture.h"

namespace {

constexpr const char* kPanel = "Canvas/All/Page/Pages/Page5/MineTabs/Panels/Panel0/Panel/";
constexpr std::int64_t kTicksPerSecond = 10'000'000;

class MineTest : public LobbyTest {
 protected:
  Time_Lobby& Mine() { return *Time_Lobby::instance; }
  // The lobby's page button of the mine, as its by-name operation.
  void OpenMinePage() {
    Find("Canvas/Lobby")->SendMessage("SelectBot", engine::Arg(5));
    Frames(1);
  }
  std::int64_t Now() { return Time_Manager_Main::instance->Check_Now_Time(); }
  // A mine started `seconds` ago, on the lobby's mine page.
  void EnterWithMineSetAgo(double seconds, bool signIn = true) {
    Record().playerLevel = 30;
    Enter();
    Record().Offline_Working = true;
    Record().Saved_Time_Offline = Now() - static_cast<std::int64_t>(seconds * kTicksPerSecond);
    if (signIn) {
      SocialManager::instance->Login_Go();
      Frames(2);
    } else {
      engine::GameServices::SignOut();
    }
    OpenMinePage();
  }
  std::string Text(const std::string& path) {
    engine::SceneObject* o = Find(path);
    return o ? o->GetComponent<engine::Label>()->Text() : "<none>";
  }
  bool TextShown(const std::string& text) const {
    for (engine::Label* label : engine::FindComponents<engine::Label>())
      if (label->Text() == text) return true;
    return false;
  }
};

TEST_F(MineTest, TwoHoursAwayPayTheirGoldAndTheClockRestarts) {
  EnterWithMineSetAgo(7200);
  EXPECT_EQ(Text(std::string(kPanel) + "Gold"), "7,200");
  EXPECT_TRUE(Shown((std::string(kPanel) + "Collect").c_str()));
  EXPECT_FALSE(Shown((std::string(kPanel) + "Wait").c_str()));
  const double gold = Wallet().Now_Gold();
  ASSERT_TRUE(Tap(std::string(kPanel) + "Collect"));
  EXPECT_EQ(Wallet().Now_Gold(), gold + 7200);
  EXPECT_EQ(Stored().gold, gold + 7200);
  EXPECT_LT(Record().Delay_Stream_Mine, 0.1f);
  EXPECT_LT(Now() - Record().Saved_Time_Offline, 2 * kTicksPerSecond);
  EXPECT_TRUE(TextShown("+7,200"));
  // The popup closed the page; the panel waits again.
  EXPECT_TRUE(Find(std::string(kPanel) + "Wait")->ActiveSelf());
  EXPECT_FALSE(Find(std::string(kPanel) + "Collect")->ActiveSelf());
}

TEST_F(MineTest, ASummerTimeChangePaysTheRealTimeThatPassed) {
  EnterWithMineSetAgo(0);
  // The local clock goes forward an hour half an hour into one real hour, and back an hour half
  // an hour into the next 75 minutes.
  const struct {
    std::int64_t offsetAfter;
    double seconds;
  } cases[] = {{3600, 3600}, {0, 4500}};
  for (const auto& c : cases) {
    Clock().ChangeOffsetAt(Clock().UtcNow().AddSeconds(1800), c.offsetAfter);
    Clock().Advance(c.seconds);
    Record().Delay_Stream_Mine = 200;  // past the collection gate
    const double gold = Wallet().Now_Gold();
    Mine().Get_Offline_Reward();
    EXPECT_EQ(Wallet().Now_Gold() - gold, c.seconds) << "over " << c.seconds << " s";
  }
}

// The mine's clock is local ticks, with the zone it was set in kept beside it: started in
// Berlin, collected in Tokyo and then in Berlin again, the mine pays the real time each time
// (Tokyo once paid seven hours for five minutes, and Berlin then restarted the mine for nothing).
TEST_F(MineTest, AZoneChangedWhileAwayPaysTheRealTimeAway) {
  const auto zone = [&](std::int64_t offset) { Clock().ChangeOffsetAt(engine::DateTime{0}, offset); };
  zone(3600);
  Record().playerLevel = 30;
  Enter();
  SocialManager::instance->Login_Go();
  Frames(2);
  OpenMinePage();
  ASSERT_TRUE(Tap(std::string(kPanel) + "Start"));
  for (const std::int64_t to : {9 * 3600, 3600, -8 * 3600}) {
    SCOPED_TRACE(to);
    zone(to);
    Clock().Advance(700);
    Record().Delay_Stream_Mine = 200;  // past the collection gate
    const double gold = Wallet().Now_Gold();
    Mine().Get_Offline_Reward();
    EXPECT_NEAR(Wallet().Now_Gold() - gold, 700, 1);
  }
  zone(0);
}

TEST_F(MineTest, TheMineStopsAtItsCapAndShowsItsDot) {
  EnterWithMineSetAgo(20 * 3600);
  EXPECT_EQ(Text(std::string(kPanel) + "Gold"), "50,000");
  EXPECT_EQ(Text(std::string(kPanel) + "Max"), "Max : 50,000");
  EXPECT_FALSE(Mine().OB_MINE_REDON->ActiveSelf()) << "checked a second after the lobby opens";
  Seconds(1.1);
  EXPECT_TRUE(Mine().OB_MINE_REDON->ActiveSelf());
  Mine().Get_Offline_Reward();
  EXPECT_FALSE(Mine().OB_MINE_REDON->ActiveSelf());
}

// Ten minutes are enough: the first collection at the gate pays them.
TEST_F(MineTest, TenMinutesAwayAreCollectedAtTheGate) {
  EnterWithMineSetAgo(600);
  EXPECT_EQ(Text(std::string(kPanel) + "Gold"), "600");
  const double gold = Wallet().Now_Gold();
  ASSERT_TRUE(Tap(std::string(kPanel) + "Collect"));
  EXPECT_EQ(Stored().gold, gold + 600);
  EXPECT_TRUE(TextShown("+600"));
}

TEST_F(MineTest, TooEarlyACollectionPaysNothingAndRestartsTheClock) {
  EnterWithMineSetAgo(599);
  EXPECT_EQ(Text(std::string(kPanel) + "Gold"), "599");
  EXPECT_TRUE(Shown((std::string(kPanel) + "Wait").c_str()));
  EXPECT_FALSE(Shown((std::string(kPanel) + "Collect").c_str()));
  const double gold = Wallet().Now_Gold();
  Mine().Get_Offline_Reward();
  EXPECT_EQ(Wallet().Now_Gold(), gold);
  EXPECT_LT(Now() - Record().Saved_Time_Offline, 2 * kTicksPerSecond);
}

TEST_F(MineTest, ASecondCollectionWaitsForTheGameToHaveRun) {
  EnterWithMineSetAgo(1000);
  Mine().Get_Offline_Reward();
  const double gold = Wallet().Now_Gold();
  // The game was closed meanwhile: the network clock moved on, the running time did not.
  Record().Saved_Time_Offline -= 3600 * kTicksPerSecond;
  const std::int64_t clock = Record().Saved_Time_Offline;
  Record().Delay_Stream_Mine = 60;
  Mine().Get_Offline_Reward();
  EXPECT_EQ(Wallet().Now_Gold(), gold);
  EXPECT_EQ(Record().Saved_Time_Offline, clock);
  EXPECT_TRUE(Shown((std::string(kPanel) + "Wait").c_str()));
  Record().Delay_Stream_Mine = 101;
  Mine().Get_Offline_Reward();
  EXPECT_GT(Wallet().Now_Gold(), gold);
}

TEST_F(MineTest, NotSignedInTheCollectionAsksForTheSignIn) {
  EnterWithMineSetAgo(7200, false);
  const std::int64_t clock = Record().Saved_Time_Offline;
  const double gold = Wallet().Now_Gold();
  Mine().Get_Offline_Reward();
  EXPECT_EQ(Wallet().Now_Gold(), gold);
  EXPECT_EQ(Record().Saved_Time_Offline, clock);
  Frames(2);
  EXPECT_TRUE(SocialManager::instance->Logined()) << "the sign-in was started";
}

// The double pays the collected amount, once, whatever the panel computed since.
TEST_F(MineTest, TheVideoDoublePaysTheCollectedGoldOnce) {
  EnterWithMineSetAgo(1234);
  Mine().Get_Offline_Reward();
  const double gold = Wallet().Now_Gold();
  engine::SceneObject* popup = Find("Canvas/Popups/OB_GET_OFFLINE_REWARD");
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(Tap("Canvas/Popups/OB_GET_OFFLINE_REWARD/Double"));
  Seconds(1);  // the panel recomputes its figure meanwhile (now about 0)
  Mine().Reward_2x_End();
  EXPECT_EQ(Wallet().Now_Gold(), gold + 1234);
  EXPECT_EQ(Stored().gold, gold + 1234);
  EXPECT_TRUE(TextShown("+2,468"));
  Mine().Reward_2x_End();
  EXPECT_EQ(Wallet().Now_Gold(), gold + 1234);
}

TEST_F(MineTest, StartingSetsTheClockAndThePanelFollowsTimeWithoutAskingEachFrame) {
  Record().playerLevel = 30;
  Enter();
  OpenMinePage();
  EXPECT_TRUE(Shown((std::string(kPanel) + "Start").c_str()));
  ASSERT_TRUE(Tap(std::string(kPanel) + "Start"));
  EXPECT_TRUE(Record().Offline_Working);
  EXPECT_TRUE(Shown((std::string(kPanel) + "Wait").c_str()));
  EXPECT_TRUE(Shown((std::string(kPanel) + "Working").c_str()));
  EXPECT_EQ(Stored().Saved_Time_Offline, Record().Saved_Time_Offline);
  const std::size_t lines = LogLines().size();
  Seconds(10);
  const int shown = std::stoi(Text(std::string(kPanel) + "Gold"));
  EXPECT_LT(LogLines().size(), lines + 5) << "no network question per frame";
  EXPECT_NEAR(shown, 10, 1);
  EXPECT_NEAR(shown, Mine().Now_Get_Gold(), 1) << "the network clock agrees";
}

// A player whose clock ran a week ahead when he started the mine, and is right now.
TEST_F(MineTest, AMarkInTheFutureRestartsTheMineInsteadOfHoldingItAtNothing) {
  EnterWithMineSetAgo(-7 * 86400.0);
  EXPECT_LT(std::llabs(Now() - Record().Saved_Time_Offline), 2 * kTicksPerSecond) << "restarted now";
  EXPECT_EQ(Text(std::string(kPanel) + "Gold"), "0");
  EXPECT_TRUE(Shown((std::string(kPanel) + "Wait").c_str()));
  Clock().Advance(600);
  Mine().Frame_UI_Mine->SetUI();
  EXPECT_TRUE(Shown((std::string(kPanel) + "Collect").c_str()));
  const double gold = Wallet().Now_Gold();
  ASSERT_TRUE(Tap(std::string(kPanel) + "Collect"));
  EXPECT_NEAR(Wallet().Now_Gold() - gold, 600, 2);
  EXPECT_LT(std::llabs(Now() - Stored().Saved_Time_Offline), 2 * kTicksPerSecond);
}

TEST_F(MineTest, AfterACollectionTheGateRefusedTheWaitingLookSaysSo) {
  EnterWithMineSetAgo(7211);
  Record().First_Mine = true;
  Record().Delay_Stream_Mine = 50;
  Mine().Get_Offline_Reward();
  const std::string wait = std::string(kPanel) + "Wait";
  EXPECT_TRUE(Shown(wait.c_str()));
  EXPECT_EQ(Text(std::string(kPanel) + "Gold"), "7,211");
  EXPECT_EQ(Text(wait), "Collected a moment ago: the next collection opens after 100 seconds of play");
  // Collected once the gate opens: the mine is young again, and says when the next collection
  // opens (not the first: this was one).
  Record().Delay_Stream_Mine = 101;
  Mine().Get_Offline_Reward();
  EXPECT_TRUE(Find(wait)->ActiveSelf());
  EXPECT_EQ(Text(wait), "Digging... (gold can be collected 10 minutes after the start or the last collection)");
}

}  // namespace

// A network that drops the time query (as many office and school networks do): a loopback port
// that is bound and never answers. The start-up waits for it once; the lobby, its check-in and
// the mine, entered and opened again and again, never ask again and pay by the device clock.
class SilentTimeServerTest : public MineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Config::Set(Time_Manager_Main::HostKey, std::string("127.0.0.1"));
    engine::Config::Set(Time_Manager_Main::PortKey, std::int64_t{silent.Port()});
    LoadScene("0_Logo");
  }
  test::LoopbackUdpResponder silent{{}};
};

TEST_F(SilentTimeServerTest, TheLobbyAndItsMineNeverWaitForTheNetworkAgain) {
  EXPECT_EQ(silent.Heard(), 1u) << "the start-up asks";
  EnterWithMineSetAgo(7200);
  EXPECT_EQ(Text(std::string(kPanel) + "Gold"), "7,200");
  for (int visit = 0; visit < 2; ++visit) {
    Find("Canvas/Lobby")->SendMessage("SelectBot", engine::Arg(0));
    Frames(1);
    OpenMinePage();
  }
  const double gold = Wallet().Now_Gold();
  ASSERT_TRUE(Tap(std::string(kPanel) + "Collect"));
  EXPECT_EQ(Wallet().Now_Gold(), gold + 7200);
  Mine().Start_Mine();
  Enter();  // the lobby again, as after a battle
  OpenMinePage();
  EXPECT_EQ(silent.Heard(), 1u);
}
