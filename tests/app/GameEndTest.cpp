// The ways a game ends, through the real program: whichever way it ends (quit, the end of its
// input, Ctrl-D at the terminal, Ctrl-C, SIGTERM, SIGHUP, Ctrl-\ as SIGQUIT), what it still had to
// store is stored first.

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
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

// A game played for a way out: typed at a terminal, as a player plays it, or fed on a pipe, as a
// script is (the game reads the two its own way).
struct Played {
  Played(bool atTerminal, const std::vector<std::string>& args)
      : atTerminal(atTerminal), game({args, atTerminal ? terminal.Path() : std::string(), {}}) {}
  void Send(const std::string& lines) {
    if (!atTerminal)
      game.Send(lines);
    else
      EXPECT_TRUE(terminal.Type(lines));
  }

  bool atTerminal;
  apptest::Terminal terminal;
  GameProcess game;
};

// Every orderly way out of a running game.
struct Way {
  const char* way;
  std::function<void(Played&)> end;
  bool atTerminal = false;
};
const Way kWays[] = {
    {"quit", [](Played& p) { p.Send("quit\n"); }},
    {"end of input", [](Played& p) { p.game.CloseInput(); }},
    // At the start of a line, the terminal hands the game the end of its input.
    {"Ctrl-D at the terminal", [](Played& p) { p.Send("\x04"); }, true},
    {"Ctrl-C", [](Played& p) { kill(p.game.Pid(), SIGINT); }},
    {"SIGTERM", [](Played& p) { kill(p.game.Pid(), SIGTERM); }},
    {"SIGHUP", [](Played& p) { kill(p.game.Pid(), SIGHUP); }},
    {"Ctrl-\\ (SIGQUIT)", [](Played& p) { kill(p.game.Pid(), SIGQUIT); }},
};

// Runs one command and answers the gold the header shows after it ("1,385" as 1385).
double GoldAfter(Played& played, const std::string& command) {
  GameProcess& game = played.game;
  played.Send(command + "get USERID\n");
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
    Played played(way.atTerminal, {"--data-dir", dir.string()});
    GameProcess& game = played.game;
    ASSERT_TRUE(game.Pid() > 0 && (!way.atTerminal || !played.terminal.Path().empty()));
    played.Send("wait-scene 4_Lobby 30\ntouch PracticeFight/AutoAttackSign\n");
    // The first coins of the practice fight, then one second: their save is still a second off. At
    // the terminal the fight runs at the wall's pace, slower still on a loaded machine or under the
    // sanitizers, so the wait for them is bounded by the wall's time, not by a count of waits.
    double gold = 0;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (gold == 0 && std::chrono::steady_clock::now() < giveUp) gold = GoldAfter(played, "wait 0.1\n");
    ASSERT_GT(gold, 0) << game.Output();
    gold = GoldAfter(played, "wait 1\n");
    way.end(played);
    EXPECT_EQ(game.Wait(20), 0) << game.Unseen();
    EXPECT_EQ(apptest::StoredRecord(dir).gold, gold);
  }
}

// Stage 1-1 played by a hero strong enough to clear it in under a minute, past the lessons, to a
// moment after its boss has fallen; fixed frames and draws, as a script plays: the boss falls at
// about 39.3 game seconds after the options are set, the hold lasts to 42.3, the "Stage clear"
// banner to 45.3. Answers once the game waits for its next command, every frame before stored.
void PlayStageOneTo(Played& played, const std::string& seconds) {
  GameProcess& game = played.game;
  game.Send(
      "wait-scene 4_Lobby 30\ntap Canvas/All/LobbyView/WorldMap\nwait-scene 7_Select 10\n"
      "tap Canvas/World/World_0/Chapter_1\ntap Canvas/Modes/Mode_0/Chapter_1/Stages/Stage_1\n"
      "wait-scene Gameplay_BKH 10\ntap Canvas/Option/Open\ntap Canvas/Option/Panel/Page0/AutoMove\n"
      "tap Canvas/Option/Panel/Close\nwait " +
      seconds + "\nlook\nget USERID\n");
  ASSERT_TRUE(game.ReadUntil("USERID = ")) << game.Output();
  ASSERT_NE(game.Output().find("Label_Enemy_Hp  \"0 / 256\""), std::string::npos) << "the boss is down";
  ASSERT_EQ(game.Output().find("UI_CLEAR_END"), std::string::npos) << "the clear screen is not up yet";
}

std::vector<std::string> FixedArgs(const fs::path& dir) {
  return {"--data-dir", dir.string(), "--frame-time", "0.0166667", "--seed", "1"};
}

// A new game whose hero is level 40.
void SeasonedGame(const fs::path& dir) {
  fs::remove_all(dir);
  GameProcess first({FixedArgs(dir), {}, {}});
  first.Send("wait-scene 4_Lobby 30\nquit\n");
  ASSERT_EQ(first.Wait(30), 0) << first.Unseen();
  GameData seasoned = apptest::StoredRecord(dir);
  seasoned.playerLevel = 40;
  apptest::StoreRecord(dir, seasoned);
}

// What the clear of stage 1-1 stores, read back as the next start reads it.
void ExpectStageOneCleared(const fs::path& dir) {
  const GameData stored = apptest::StoredRecord(dir);
  EXPECT_EQ(stored.Max_stageclear[0], 1);
  EXPECT_EQ(stored.Star_Dungeon_0_Normal[1], 3);
  EXPECT_EQ(stored.gold, 90) << "the stage's gold, its last coins still flying to the bag included";
  EXPECT_TRUE(stored.Eq_3_Helmet_Bool[1]) << "the stage's new helmet";
  EXPECT_EQ(stored.KILL_MON[201], 1) << "the boss";
  EXPECT_EQ(stored.Skin_Pro_Exp[1], 1);
  EXPECT_EQ(stored.Infor_ClearNumber, 1);
}

// A stage is won as its boss falls with the hero alive: a game ended in the hold that follows or
// during the banner, whichever way it ends, has stored the whole clear.
TEST_F(GameEndTest, EveryWayOutAfterTheBossFellStoresTheClear) {
  for (const char* seconds : {"40", "44"}) {
    for (const Way& way : kWays) {
      // At the terminal the game runs at the wall's pace: the boss is 40 real seconds away.
      if (way.atTerminal) continue;
      SCOPED_TRACE(std::string(way.way) + (seconds == std::string("40") ? ", in the hold" : ", during the banner"));
      ASSERT_NO_FATAL_FAILURE(SeasonedGame(dir));
      Played played(false, FixedArgs(dir));
      ASSERT_NO_FATAL_FAILURE(PlayStageOneTo(played, seconds));
      way.end(played);
      EXPECT_EQ(played.game.Wait(20), 0) << played.game.Unseen();
      ExpectStageOneCleared(dir);
    }
  }
}

// Killed outright (SIGKILL), the game may lose what the last two seconds held back, no more: just
// past those two seconds after the boss fell, still in the hold, and during the banner, the
// clear is stored.
TEST_F(GameEndTest, AGameKilledAfterTheBossFellHasStoredTheClear) {
  for (const char* seconds : {"41.5", "44"}) {
    SCOPED_TRACE(std::string("killed after ") + seconds + " s");
    ASSERT_NO_FATAL_FAILURE(SeasonedGame(dir));
    Played played(false, FixedArgs(dir));
    ASSERT_NO_FATAL_FAILURE(PlayStageOneTo(played, seconds));
    kill(played.game.Pid(), SIGKILL);
    EXPECT_EQ(played.game.Wait(20), -1);
    ExpectStageOneCleared(dir);
  }
}

}  // namespace
