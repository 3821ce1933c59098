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

namespace {

// The game played a command at a time: what each command printed.
class Player {
 public:
  explicit Player(const fs::path& dir) : game_({{"--data-dir", dir.string()}, {}, {}}) {}
  std::string Do(const std::string& commands) {
    game_.Send(commands + "get screen-test-mark\n");
    game_.ReadUntil("screen-test-mark = (not set)\n");
    std::string out = game_.Output().substr(from_);
    from_ = game_.Output().size();
    return out;
  }
  // Waits a second at a time until the screen shows `text`; the screen that shows it.
  std::string WaitFor(const std::string& text, int seconds) {
    for (int i = 0; i < seconds; i++)
      if (std::string out = Do("wait 1\n"); out.find(text) != std::string::npos) return out;
    ADD_FAILURE() << "never shown: " << text;
    return {};
  }
  int Quit() {
    game_.Send("quit\n");
    game_.CloseInput();
    return game_.Wait();
  }
  const std::string& Output() const { return game_.Output(); }

 private:
  apptest::GameProcess game_;
  size_t from_ = 0;
};

// The number a screen shows before a path ("[4] Canvas/..."), or "" when it shows none.
std::string NumberOf(const std::string& screen, const std::string& path) {
  const std::string escaped = std::regex_replace(path, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
  const std::regex numbered(R"(\[(\d+)\] )" + escaped + "  ");
  std::smatch m;
  return std::regex_search(screen, m, numbered) ? m[1].str() : "";
}

}  // namespace

// On every kind of screen a button is numbered exactly when a tap on it is taken: a page, a popup
// that holds input over the fight, the clear panel while its wait for a new piece's card holds
// input, the clear panel under that card, the lobby while the level-up's wait holds it and the
// level-up popup over the page. On each, a button shown without a number is refused by its path
// with the one line that says why, and a numbered one is taken by its number.
TEST_F(ScreenTest, EachKindOfScreenNumbersExactlyTheButtonsItTakes) {
  struct Case {
    const char* screen;
    std::string reach;     // the commands that bring it, after the case before
    std::string shows;     // a text the screen shows once it is there (waited for a second at a time)
    std::string refused;   // a button it shows without a number
    std::string why;       // the start of the line a tap on it prints
    std::string numbered;  // a button it numbers, tapped by that number (empty: none)
  };
  // Buttons whose own action asks no lock: only the screen's question holds them off.
  const std::string clear = "Canvas/Screen/UI_CLEAR_END/Lobby/ToLobby";
  const std::string shop = "Canvas/Screen/UI_POTION_SHOP/Closed/Open";
  const std::string fold = "Canvas/All/LobbyView/GuidedQuest/Open/Fold";
  std::string toTheBoss = FirstRun("new_player_first_day");
  toTheBoss = toTheBoss.substr(toTheBoss.find("tap Canvas/Screen/UI_TUTORIAL/Close\n"));
  toTheBoss = toTheBoss.substr(0, toTheBoss.find("wait 45\n"));
  toTheBoss = toTheBoss.substr(toTheBoss.find('\n') + 1);  // the tutorial is the case before
  const Case cases[] = {
      {"a page", "wait-scene 4_Lobby 30\n", "== 4_Lobby ==", "Canvas/Bottom/Potions",
       "Canvas/Bottom/Potions is locked: Unlocks at Lv.2", "Canvas/All/LobbyView/WorldMap"},
      {"a popup that holds input over the fight",
       "wait-scene 7_Select 10\ntap Canvas/World/World_0/Chapter_1\n"
       "tap Canvas/Modes/Mode_0/Chapter_1/Stages/Stage_1\nwait-scene Gameplay_BKH 10\nwait 2\n",
       "(input is locked for the tutorial page", "Canvas/Option/Open",
       "Canvas/Option/Open is covered by Canvas/Screen/UI_TUTORIAL", "Canvas/Screen/UI_TUTORIAL/Close"},
      {"the clear panel while the card's wait holds input", toTheBoss,
       "(input is locked for the new equipment's card, ", clear,
       clear + ": input is locked for the new equipment's card, ", ""},
      {"the clear panel under the card", "", "Canvas/Popups/SMSG_GETEQ_INGAME/Result/Close", clear,
       clear + " is covered by Canvas/Popups/SMSG_GETEQ_INGAME", "Canvas/Popups/SMSG_GETEQ_INGAME/Result/Close"},
      {"the clear panel once the card is closed", "", "== Gameplay_BKH ==", "", "", clear},
      {"the lobby while the level-up's wait holds input", "wait-scene 4_Lobby 30\n",
       "(input is locked for the level-up, ", fold, fold + ": input is locked for the level-up, ", ""},
      {"the level-up popup over the page", "", "Canvas/Popups/SMSG_LVUP/Close", "Canvas/All/LobbyView/WorldMap",
       "Canvas/All/LobbyView/WorldMap is covered by Canvas/Popups/SMSG_LVUP", "Canvas/Popups/SMSG_LVUP/Close"},
  };
  Player player(dir);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    std::string screen = c.reach.empty() ? player.Do("look\n") : player.Do(c.reach);
    if (screen.find(c.shows) == std::string::npos) screen = player.WaitFor(c.shows, 60);
    screen = player.Do("look\n");
    if (!c.refused.empty()) {
      ASSERT_NE(screen.find("  " + c.refused + "  "), std::string::npos) << screen;
      EXPECT_EQ(NumberOf(screen, c.refused), "") << screen;
      const std::string out = player.Do("tap " + c.refused + "\n");
      EXPECT_EQ(apptest::Count(out, "error:"), 1u) << out;
      EXPECT_NE(out.find("error: " + c.why), std::string::npos) << out;
    }
    if (c.numbered.empty()) {
      EXPECT_FALSE(std::regex_search(screen, std::regex(R"(\[\d+(-\d+)?\] )"))) << "a wait numbers nothing\n" << screen;
      continue;
    }
    const std::string n = NumberOf(screen, c.numbered);
    ASSERT_NE(n, "") << c.numbered << "\n" << screen;
    const std::string out = player.Do("tap " + n + "\n");
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
  }
  EXPECT_EQ(player.Quit(), 0);
}
