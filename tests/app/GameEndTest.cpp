// The ways a game ends, through the real program: whichever way it ends (quit, the end of its
// input, Ctrl-C, SIGTERM, SIGHUP, Ctrl-\ as SIGQUIT), what it still had to store is stored first.

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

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
  const struct {
    const char* way;
    std::function<void(GameProcess&)> end;
  } ways[] = {
      {"quit", [](GameProcess& g) { g.Send("quit\n"); }},
      {"end of input", [](GameProcess& g) { g.CloseInput(); }},
      {"Ctrl-C", [](GameProcess& g) { kill(g.Pid(), SIGINT); }},
      {"SIGTERM", [](GameProcess& g) { kill(g.Pid(), SIGTERM); }},
      {"SIGHUP", [](GameProcess& g) { kill(g.Pid(), SIGHUP); }},
      {"Ctrl-\\ (SIGQUIT)", [](GameProcess& g) { kill(g.Pid(), SIGQUIT); }},
  };
  for (const auto& way : ways) {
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

}  // namespace
