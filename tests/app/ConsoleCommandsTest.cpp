// The console's commands as a player or a script meets them: waits that end, scenes that
// exist, lines and script files that are commands, Ctrl-C at the terminal, and one list of
// commands in `help` and the README.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/save/GameData.h"
#include "tests/app/GameProcess.h"
#include "tests/app/StoredGame.h"

namespace fs = std::filesystem;
using apptest::Count;
using apptest::GameProcess;
using apptest::Terminal;

namespace {

class ConsoleCommandsTest : public ::testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() / ("swordsman-console-" + std::to_string(getpid()));
  void SetUp() override { fs::remove_all(dir); }
  void TearDown() override { fs::remove_all(dir); }
  std::vector<std::string> Args(std::vector<std::string> more = {}) const {
    std::vector<std::string> args{"--data-dir", dir.string()};
    args.insert(args.end(), more.begin(), more.end());
    return args;
  }
  // Types the walk to the lobby at the terminal and reads up to its prompt, where no scene comes
  // up by itself.
  static ::testing::AssertionResult ToTheLobbyPrompt(Terminal& terminal, GameProcess& game) {
    if (!terminal.Type("wait-scene 4_Lobby 30\n")) return ::testing::AssertionFailure() << "the terminal took no input";
    if (!game.ReadUntil("== 4_Lobby ==") || !game.ReadUntil("\n> "))
      return ::testing::AssertionFailure() << game.Output();
    return ::testing::AssertionSuccess();
  }
};

TEST_F(ConsoleCommandsTest, WaitsBeyondAnHourAndScenesTheGameDoesNotHaveAreRefused) {
  const auto r = apptest::RunScript(Args(),
                                    "wait 1e9\n"
                                    "wait 3600.5\n"
                                    "wait-scene NOPE 1e12\n"
                                    "wait-scene NOPE\n"
                                    "wait-scene 4_Lobby 1e12\n"
                                    "wait-web 1e9\n"
                                    "wait-scene Gameplay_BKH 0.5\n"
                                    "wait-scene 4_Lobby 30\n"
                                    "quit\n",
                                    60);
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(Count(r.out, "error: wait takes a number of seconds from 0 to 3600\n"), 2u) << r.out;
  EXPECT_EQ(Count(r.out, "error: there is no scene NOPE (the scenes are "), 2u) << r.out;
  EXPECT_NE(r.out.find("4_Lobby"), r.out.find("error: there is no scene NOPE (the scenes are ")) << r.out;
  EXPECT_NE(r.out.find("error: wait-scene takes a scene name and a number of seconds from 0 to 3600\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("error: wait-web takes a number of seconds from 0 to 3600\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("> wait-scene 4_Lobby 30\n== 4_Lobby =="), std::string::npos) << r.out;
  // A wait that runs out says how long it waited as it was typed.
  EXPECT_NE(r.out.find("error: scene Gameplay_BKH not reached within 0.5 s\n"), std::string::npos) << r.out;
}

TEST_F(ConsoleCommandsTest, ScriptsThatAreNoFilesOfCommandsAreRefused) {
  fs::create_directories(dir / "journeys");
  const auto directory = apptest::RunScript(Args({"--script", (dir / "journeys").string()}), "");
  EXPECT_EQ(directory.status, 2) << directory.out;
  EXPECT_EQ(directory.out, "swordsman: the script " + (dir / "journeys").string() + " is a directory, not a file\n");

  // No line ends in it: the first 4096 bytes are the end of it, read at once.
  const auto start = std::chrono::steady_clock::now();
  const auto zeros = apptest::RunScript(Args({"--script", "/dev/zero"}), "", 60);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
  EXPECT_EQ(zeros.status, 2) << zeros.out.substr(0, 2000);
  EXPECT_NE(zeros.out.find("error: line 1 of the script is longer than 4096 bytes; this is not a script of commands, "
                           "so it stops here\n"),
            std::string::npos)
      << zeros.out.substr(0, 2000);

  // The commands before a long line run, none after it.
  const auto piped = apptest::RunScript(Args(), "get USERID\n" + std::string(5000, 'x') + "\nget Language\n");
  EXPECT_EQ(piped.status, 2) << piped.out;
  EXPECT_NE(piped.out.find("> get USERID\n"), std::string::npos) << piped.out;
  EXPECT_NE(piped.out.find("error: line 2 of the script is longer than 4096 bytes"), std::string::npos) << piped.out;
  EXPECT_EQ(piped.out.find("> get Language"), std::string::npos) << piped.out;
}

TEST_F(ConsoleCommandsTest, CtrlCEndsAWaitAtTheTerminalAndTheGamePlaysOn) {
  Terminal terminal;
  ASSERT_FALSE(terminal.Path().empty());
  auto type = [&](const std::string& text) { ASSERT_TRUE(terminal.Type(text)); };
  {
    GameProcess game({Args(), terminal.Path(), {}});
    ASSERT_TRUE(ToTheLobbyPrompt(terminal, game));
    type("wait 1e9\n");
    ASSERT_TRUE(game.ReadUntil("error: wait takes a number of seconds from 0 to 3600")) << game.Output();
    ASSERT_TRUE(game.ReadUntil("\n> ")) << game.Output();
    type("wait 3000\n");
    // The wait runs: no prompt comes back by itself.
    EXPECT_FALSE(game.ReadUntil("\n> ", 2)) << game.Unseen();
    kill(game.Pid(), SIGINT);
    ASSERT_TRUE(game.ReadUntil("wait interrupted", 10)) << game.Output();
    type("get USERID\n");
    ASSERT_TRUE(game.ReadUntil("USERID = ", 10)) << game.Output();
    // A wait for a scene that does not come runs out with the time it was given.
    type("wait-scene Gameplay_BKH 1\n");
    EXPECT_TRUE(game.ReadUntil("error: scene Gameplay_BKH not reached within 1 s\n", 20)) << game.Output();
    ASSERT_TRUE(game.ReadUntil("\n> ", 10)) << game.Output();
    // Without a wait, Ctrl-C leaves the game as quit does.
    kill(game.Pid(), SIGINT);
    EXPECT_EQ(game.Wait(), 0) << game.Output();
  }
}

// A wait of nearly an hour at the terminal, and the two ways a player ends it to leave: Ctrl-D
// (end of input) ends the game at once, the orderly way; a `quit` typed during it ends it, the
// lines typed before it running first. Were either held until the wait ends, the game would
// still be running when the bound on its end runs out.
TEST_F(ConsoleCommandsTest, EndOfInputOrAQuitDuringAWaitEndsTheGameAtOnce) {
  for (const bool endOfInput : {true, false}) {
    SCOPED_TRACE(endOfInput ? "Ctrl-D" : "quit");
    fs::remove_all(dir);
    Terminal terminal;
    ASSERT_FALSE(terminal.Path().empty());
    auto type = [&](const std::string& text) { ASSERT_TRUE(terminal.Type(text)); };
    GameProcess game({Args(), terminal.Path(), {}});
    ASSERT_TRUE(ToTheLobbyPrompt(terminal, game));
    type("wait 3500\n");
    EXPECT_FALSE(game.ReadUntil("\n> ", 1)) << game.Unseen();
    if (endOfInput) {
      type("\x04");  // Ctrl-D at the start of a line
    } else {
      type("get USERID\n  quit \n");
      EXPECT_TRUE(game.ReadUntil("USERID = ", 20)) << game.Output();
    }
    EXPECT_EQ(game.Wait(30), 0) << game.Output();
    // The orderly way out: the store written, the new game's record in it.
    EXPECT_GT(apptest::StoredRecord(dir).Infor_PlayTime, 0.0);
  }
}

// The free gift's countdown on the shop page, in seconds, from the screen a command printed.
int FreeGiftSecondsShown(GameProcess& game) {
  if (!game.ReadUntil("Panel3/FreeGift/Waiting/Time  \"", 20)) return -1;
  const std::string shown = game.Unseen();
  return std::stoi(shown.substr(0, 2)) * 60 + std::stoi(shown.substr(3, 2));
}

TEST_F(ConsoleCommandsTest, CtrlZPausesTheGameAndItsTimersCountTheTimeItWasStopped) {
  // A player past the shop's lock, the free gift's cooldown running.
  ASSERT_EQ(apptest::RunScript(Args(), "wait-scene 4_Lobby 30\nquit\n").status, 0);
  GameData record = apptest::StoredRecord(dir);
  record.playerLevel = 24;
  record.LastTime_Buff[15] = 900;
  apptest::StoreRecord(dir, record);

  Terminal terminal;
  ASSERT_FALSE(terminal.Path().empty());
  auto type = [&](const std::string& text) { ASSERT_TRUE(terminal.Type(text)); };
  {
    GameProcess game({Args(), terminal.Path(), {}, true});
    type("wait-scene 4_Lobby 30\n");
    ASSERT_TRUE(game.ReadUntil("== 4_Lobby ==")) << game.Output();
    type("tap Canvas/Bottom/Shop\n");
    type("tap Canvas/All/Page/Pages/Page4/ShopTabs/Panels/Panel0/RechargeTabs/Tabs/Tab3\n");
    const int before = FreeGiftSecondsShown(game);
    ASSERT_GT(before, 800) << game.Output();

    // Ctrl-Z, as a shell's job: the game stops itself; six seconds later the shell continues it.
    kill(game.Pid(), SIGTSTP);
    int status = 0;
    for (int tries = 0; tries < 1000 && waitpid(game.Pid(), &status, WNOHANG | WUNTRACED) == 0; ++tries) usleep(10000);
    ASSERT_TRUE(WIFSTOPPED(status)) << game.Output();
    sleep(6);
    kill(game.Pid(), SIGCONT);
    // Continued, it shows its screen again by itself, the timers caught up, and its prompt.
    const int after = FreeGiftSecondsShown(game);
    ASSERT_GE(after, 0) << "no screen after fg:\n" << game.Output();
    EXPECT_TRUE(game.ReadUntil("\n> ", 10)) << game.Unseen();
    EXPECT_GE(before - after, 5) << "from " << before << " to " << after << " seconds";
    type("quit\n");
    EXPECT_EQ(game.Wait(), 0) << game.Output();
  }
}

// A page pasted at the terminal reaches the game as the terminal's longest line: no command, and
// its error echoes its start and its length on one line, never the whole paste.
TEST_F(ConsoleCommandsTest, ALongPasteAtTheTerminalIsEchoedOnOneLine) {
  Terminal terminal;
  ASSERT_FALSE(terminal.Path().empty());
  GameProcess game({Args(), terminal.Path(), {}});
  ASSERT_TRUE(ToTheLobbyPrompt(terminal, game));
  ASSERT_TRUE(terminal.Type(std::string(5000, 'x') + "\n"));
  ASSERT_TRUE(game.ReadUntil("error: ", 20)) << game.Output().substr(0, 2000);
  ASSERT_TRUE(game.ReadUntil("\n", 10));
  const std::string output = game.Output();
  const size_t from = output.rfind("error: ");
  const std::string line = output.substr(from, output.find('\n', from) - from);
  EXPECT_LE(line.size(), 100u) << line.substr(0, 200);
  EXPECT_EQ(line.rfind("error: unknown command 'xxxx", 0), 0u) << line.substr(0, 200);
  EXPECT_NE(line.find("...' ("), std::string::npos) << line.substr(0, 200);
  EXPECT_EQ(output.find(std::string(100, 'x')), std::string::npos) << "the paste was echoed whole";
  // The game plays on.
  ASSERT_TRUE(terminal.Type("get USERID\n"));
  EXPECT_TRUE(game.ReadUntil("USERID = ", 10)) << game.Unseen();
  ASSERT_TRUE(terminal.Type("quit\n"));
  EXPECT_EQ(game.Wait(), 0) << game.Unseen();
}

TEST_F(ConsoleCommandsTest, HelpAndTheReadmeListTheSameCommands) {
  const auto help = apptest::RunScript(Args(), "help\n");
  ASSERT_EQ(help.status, 0) << help.out;
  const size_t from = help.out.find("commands:\n");
  ASSERT_NE(from, std::string::npos) << help.out;
  std::string listed = help.out.substr(from + std::string("commands:\n").size());
  for (const char* command : {"type TEXT", "slide sN V", "wait-web", "ad complete", "ad cancel", "quit"})
    EXPECT_NE(listed.find(command), std::string::npos) << command;

  // The README shows the list as a block indented by four spaces, from "tap" to "quit".
  std::ifstream in(fs::path(SWORDSMAN_SOURCE_DIR) / "README.md");
  std::string line, block;
  bool inside = false;
  while (std::getline(in, line)) {
    if (line.rfind("    tap N", 0) == 0) inside = true;
    if (!inside) continue;
    if (line.rfind("    ", 0) != 0) break;
    block += line.substr(2) + "\n";
  }
  EXPECT_EQ(block, listed);
}

// A command that lacks its word, or has one too many, says what it takes; what was typed is
// shown with its control characters escaped wherever it is echoed (the script's echo, an error,
// the settings key, the text field), so a pasted line cannot clear the screen or retitle the
// window.
TEST_F(ConsoleCommandsTest, CommandsSayWhatTheyTakeAndTypedControlsAreShownEscaped) {
  const auto r = apptest::RunScript(Args(),
                                    "wait-scene 4_Lobby 30\n"
                                    "get\n"
                                    "back now\n"
                                    "look around\n"
                                    "quit now\n"
                                    "slide\n"
                                    "slide s1 1.5\n"
                                    "slide s1 0.5\n"
                                    "\x1b[2J\x1b]0;owned\x07\n"
                                    "get KEY\x1b[31m\n"
                                    "tap Canvas/Bottom/Options\n"
                                    "tap Canvas/All/Page/Pages/Page6/OptionTabs/Tabs/Tab1\n"
                                    "type AB\x1b[2J\xc2\x9b\xff\n"
                                    "quit\n");
  EXPECT_EQ(r.status, 0) << r.out;
  for (const char* line :
       {"error: get needs a key of the settings store (get KEY)\n", "error: back takes nothing after it\n",
        "error: look takes nothing, or all\n", "error: quit takes nothing after it\n",
        "error: slide takes a slider (its number sN, or its path) and a value from 0 to 1\n",
        "error: no slider [s1] (there are 0)\n", "> \\x1b[2J\\x1b]0;owned\\x07\n",
        "error: unknown command '\\x1b[2J\\x1b]0;owned\\x07' (try help)\n", "KEY\\x1b[31m = (not set)\n",
        "input \"AB\\x1b[2J\\u009b\\xff\""})
    EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
  EXPECT_EQ(r.out.find('\x1b'), std::string::npos) << "a control character reached the terminal";
  EXPECT_EQ(r.out.find("unknown command 'get'"), std::string::npos) << r.out;
}

}  // namespace
