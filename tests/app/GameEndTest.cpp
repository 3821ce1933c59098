// The ways a game ends, through the real program: whichever way it ends (quit, the end of its
// input, Ctrl-C, SIGTERM, SIGHUP, Ctrl-\ as SIGQUIT), what it still had to store is stored first.

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/save/GameData.h"
#include "tests/app/GameProcess.h"
#include "tests/app/StoredGame.h"

namespace fs = std::filesystem;
using apptest::GameProcess;

namespace {

class GameEndTest : public ::testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() / ("swordsman-end-" + std::to_string(getpid()));
  void SetUp() override { fs::remove_all(dir); }
  void TearDown() override { fs::remove_all(dir); }
};

// Every orderly way out of a running game.
struct Way {
  const char* way;
  std::function<void(GameProcess&)> end;
};
const Way kWays[] = {
    {"quit", [](GameProcess& g) { g.Send("quit\n"); }},
    {"end of input", [](GameProcess& g) { g.CloseInput(); }},
    {"Ctrl-C", [](GameProcess& g) { kill(g.Pid(), SIGINT); }},
    {"SIGTERM", [](GameProcess& g) { kill(g.Pid(), SIGTERM); }},
    {"SIGHUP", [](GameProcess& g) { kill(g.Pid(), SIGHUP); }},
    {"Ctrl-\\ (SIGQUIT)", [](GameProcess& g) { kill(g.Pid(), SIGQUIT); }},
};

// Runs one command and answers the gold the header shows after it ("1,385" as 1385).
double GoldAfter(GameProcess& game, const std::string& command) {
  game.Send(command + "get USERID\n");
  if (!game.ReadUntil("USERID = ")) return -1;
  const std::string& out = game.Output();
  const std::string label = "Canvas/Header/Gold  \"";
  const size_t at = out.rfind(label);
  if (at == std::string::npos) return -1;
  std::string digits = out.substr(at + label.size(), out.find('"', at + label.size()) - at - label.size());
  digits.erase(std::remove(digits.begin(), digits.end(), ','), digits.end());
  return std::stod(digits);
}

TEST_F(GameEndTest, EveryWayOutStoresTheGoldOfTheLastPickUp) {
  for (const Way& way : kWays) {
    SCOPED_TRACE(way.way);
    fs::remove_all(dir);
    GameProcess game({{"--data-dir", dir.string()}, {}, {}});
    game.Send("wait-scene 4_Lobby 30\ntouch PracticeFight/AutoAttackSign\n");
    // The first coins of the practice fight, then one second: their save is still a second off.
    double gold = 0;
    for (int tenths = 0; tenths < 300 && gold == 0; ++tenths) gold = GoldAfter(game, "wait 0.1\n");
    ASSERT_GT(gold, 0) << game.Output();
    gold = GoldAfter(game, "wait 1\n");
    way.end(game);
    EXPECT_EQ(game.Wait(20), 0) << game.Unseen();
    EXPECT_EQ(apptest::StoredRecord(dir).gold, gold);
  }
}

// A stage whose boss has fallen is paid when the game ends during the "Stage clear" banner, before
// the clear screen would have paid it, whichever way it ends.
TEST_F(GameEndTest, EveryWayOutDuringTheClearBannerStoresTheClear) {
  // Fixed frames and draws, as a script plays: the banner shows from 43 to 46 game seconds.
  const std::vector<std::string> args = {"--data-dir", dir.string(), "--frame-time", "0.0166667", "--seed", "1"};
  for (const Way& way : kWays) {
    SCOPED_TRACE(way.way);
    fs::remove_all(dir);
    {
      GameProcess first({args, {}, {}});
      first.Send("wait-scene 4_Lobby 30\nquit\n");
      ASSERT_EQ(first.Wait(30), 0) << first.Unseen();
    }
    GameData seasoned = apptest::StoredRecord(dir);
    seasoned.playerLevel = 40;  // clears stage 1-1 in under a minute, past the lessons
    apptest::StoreRecord(dir, seasoned);
    GameProcess game({args, {}, {}});
    game.Send(
        "wait-scene 4_Lobby 30\ntap Canvas/All/LobbyView/WorldMap\nwait-scene 7_Select 10\n"
        "tap Canvas/World/World_0/Chapter_1\ntap Canvas/Modes/Mode_0/Chapter_1/Stages/Stage_1\n"
        "wait-scene Gameplay_BKH 10\ntap Canvas/Option/Open\ntap Canvas/Option/Panel/Page0/AutoMove\n"
        "tap Canvas/Option/Panel/Close\nwait 44\nlook\nget USERID\n");
    ASSERT_TRUE(game.ReadUntil("USERID = ")) << game.Output();
    ASSERT_NE(game.Output().find("UI_CLEAR_WAIT/Title"), std::string::npos) << game.Output();
    way.end(game);
    EXPECT_EQ(game.Wait(20), 0) << game.Unseen();
    const GameData stored = apptest::StoredRecord(dir);
    EXPECT_EQ(stored.Max_stageclear[0], 1);
    EXPECT_GT(stored.gold, 0);
  }
}

}  // namespace
