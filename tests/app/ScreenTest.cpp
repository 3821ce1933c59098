// What the terminal shows, through the real program: the screen as a player would read it.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/GameProcess.h"

namespace fs = std::filesystem;

namespace {

const fs::path kJourneys = fs::path(SWORDSMAN_SOURCE_DIR) / "tests" / "journeys";

class ScreenTest : public ::testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() / ("swordsman-screen-" + std::to_string(getpid()));
  void SetUp() override { fs::remove_all(dir); }
  void TearDown() override { fs::remove_all(dir); }

  // The program's output for a script played on the test's data directory.
  std::string Play(const std::string& script) {
    const apptest::Run r = apptest::RunScript({"--data-dir", dir.string(), "--script", "/dev/stdin"}, script);
    EXPECT_EQ(r.status, 0) << r.out;
    return r.out;
  }
};

// The screens of an output: from each "== scene ==" line to the next command or screen.
std::vector<std::string> Screens(const std::string& out) {
  std::vector<std::string> screens;
  std::istringstream lines(out);
  std::string line;
  bool in = false;
  while (std::getline(lines, line)) {
    if (line.rfind("== ", 0) == 0) {
      screens.push_back(line + "\n");
      in = true;
    } else if (line.rfind("> ", 0) == 0) {
      in = false;
    } else if (in) {
      screens.back() += line + "\n";
    }
  }
  return screens;
}

size_t Lines(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

// The first run of a journey file: its lines up to "# next run".
std::string FirstRun(const std::string& name) {
  std::ifstream in(kJourneys / (name + ".txt"));
  std::string script, line;
  while (std::getline(in, line) && line != "# next run") script += line + "\n";
  return script;
}

using apptest::kToTheFirstBattle;

}  // namespace

// A new player's first day, every screen of it: none longer than 80 lines, and every picture
// of a material or an equipment item named (the hero's own sword, shield and costume too), but
// for a black silhouette. The day holds the fight with its monster, the clear screen's two
// panels and the mastery page.
TEST_F(ScreenTest, TheFirstDayReadsAsAPlayerWouldWant) {
  const std::string out = Play(FirstRun("new_player_first_day"));
  const std::vector<std::string> screens = Screens(out);
  ASSERT_GT(screens.size(), 20u) << out;
  const std::regex unnamed(R"(\((m|h|wp_|sd_|weapon_|shield_|skin_|eq_\d+_)\d+\)(?! [A-Z]| black))");
  for (const std::string& screen : screens) {
    EXPECT_LE(Lines(screen) - 1, 80u) << screen;  // the lines under the "== scene ==" one
    EXPECT_FALSE(std::regex_search(screen, unnamed)) << screen;
  }
  for (const char* shown : {"EnemyOb_1  (z1)", "Infor/Information/Stars  \"Stars: ", "Mastery/Weapon_0/Name  \"no.1",
                            "Page14/Title  \"Mastery\""}) {
    const bool found = std::any_of(screens.begin(), screens.end(), [shown](const std::string& screen) {
      return screen.find(shown) != std::string::npos;
    });
    EXPECT_TRUE(found) << "no screen of the first day shows " << shown;
  }
}

// A popup covers the screen below it: the buttons under it keep their line without a number,
// a tap on one says what covers it, and the numbers are those of the screen shown last.
TEST_F(ScreenTest, APopupCoversTheButtonsBelowIt) {
  const std::string out = Play(std::string(kToTheFirstBattle) +
                               "look\n"
                               "tap Canvas/Option/Open\n"
                               "get MODE\n"
                               "tap 1\n"
                               "look all\n"
                               "quit\n");
  const auto look = out.rfind("> look\n");
  ASSERT_NE(look, std::string::npos) << out;
  const std::string screen = out.substr(look, out.find("> tap", look) - look);
  EXPECT_NE(screen.find("[1] Canvas/Screen/UI_TUTORIAL/Close  \"OK\""), std::string::npos) << screen;
  EXPECT_EQ(screen.find("[2]"), std::string::npos) << "nothing under the tutorial is numbered\n" << screen;
  EXPECT_NE(screen.find("Canvas/Screen/UI_TUTORIAL/Page_0  \"Your hero fights on his own"), std::string::npos)
      << screen;
  EXPECT_NE(out.find("error: Canvas/Option/Open is covered by Canvas/Screen/UI_TUTORIAL"), std::string::npos) << out;
  // "tap 1" after a command that showed nothing is still the tutorial's close: it went.
  const std::string after = out.substr(out.find("> tap 1\n"));
  EXPECT_EQ(after.find("UI_TUTORIAL/Close"), std::string::npos) << after;
  EXPECT_NE(after.find("[1] "), std::string::npos) << after;
}

// While the game holds input (the clear's wait for the new equipment's card, then the card), the
// clear screen's buttons keep their line without a number, a tap on one says in one line that
// the card covers it and does nothing, and once the card is closed they take taps again.
TEST_F(ScreenTest, ATapTheGameHoldsOffSaysSoInOneLine) {
  std::string script = FirstRun("new_player_first_day");
  const size_t boss = script.find("\"BOSS 5 / 5\"\n");
  ASSERT_NE(boss, std::string::npos) << script;
  script = script.substr(0, script.find('\n', boss) + 1) +
           "wait 42\n"
           "tap Canvas/Screen/UI_CLEAR_END/Lobby/ToLobby\n"
           "tap Canvas/Popups/SMSG_GETEQ_INGAME/Result/Close\n"
           "tap Canvas/Screen/UI_CLEAR_END/Lobby/ToLobby\n"
           "quit\n";
  const std::string out = Play(script);
  const std::string held = out.substr(out.rfind("> wait 42\n"));
  EXPECT_NE(held.find("\n        Canvas/Screen/UI_CLEAR_END/Lobby/ToLobby  \"Lobby\""), std::string::npos) << held;
  EXPECT_NE(held.find("] Canvas/Popups/SMSG_GETEQ_INGAME/Result/Close  \"OK\""), std::string::npos) << held;
  EXPECT_EQ(apptest::Count(out,
                           "error: Canvas/Screen/UI_CLEAR_END/Lobby/ToLobby is covered by "
                           "Canvas/Popups/SMSG_GETEQ_INGAME"),
            1u)
      << held;
  EXPECT_EQ(apptest::Count(out, "error:"), 1u) << held;
  const std::string after = out.substr(out.find("> tap Canvas/Popups/SMSG_GETEQ_INGAME/Result/Close\n"));
  EXPECT_NE(after.find("] Canvas/Screen/UI_CLEAR_END/Lobby/ToLobby  \"Lobby\""), std::string::npos) << after;
  EXPECT_NE(after.find("== 6_Loading_tolobby =="), std::string::npos) << after;
}
