// The screens beside each journey, on console output made here: what a command pins, what is
// left out, and how a difference reads.

#include "tests/app/JourneyScreens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using journey::Played;

const std::string kLobby =
    "== 4_Lobby ==\n"
    "    Canvas/Header/Gold  \"0\"\n"
    "    [1] Canvas/Header/Packs  \"Packs\"\n"
    "      [2] Canvas/All/LobbyView/WorldMap  \"World map\"\n"
    "    [3] Canvas/Bottom/Shop  \"Shop\"\n"
    "    [4] Canvas/Bottom/Events  \"Events\"  + [5] Canvas/Bottom/Events/Lock  \"Locked\"\n";

std::string Replaced(std::string s, const std::string& from, const std::string& to) {
  s.replace(s.find(from), from.size(), to);
  return s;
}

// A run as the console printed it: the lobby, a page that adds a button before the bottom bar and
// a daily row, a refused tap, the check-in's countdown, a popup that holds input, the developer
// log and a stored moment; then the page again, the lobby as it was but for the gold, and a popup
// that takes every number of the lobby.
std::vector<Played> ARun() {
  const std::string page = Replaced(Replaced(kLobby, "      [2] Canvas/All/LobbyView/WorldMap  \"World map\"\n",
                                             "      [2] Canvas/All/Page/Close  \"Close\"\n"
                                             "        Canvas/All/Page/Daily1/Name  \"Defeat 100 monsters\"\n"
                                             "        [3] Canvas/All/Page/Daily1/Claim  \"Claim\"\n"
                                             "        Canvas/All/Page/CheckIn/NextIn  \"23:5:9\"\n"),
                                    "[3] Canvas/Bottom/Shop", "[4] Canvas/Bottom/Shop");
  const std::string paged =
      Replaced(page, "[4] Canvas/Bottom/Events  \"Events\"  + [5]", "[5] Canvas/Bottom/Events  \"Events\"  + [6]");
  const std::string held = Replaced(Replaced(paged, "[4] Canvas/Bottom/Shop", "Canvas/Bottom/Shop"), "\"Claim\"\n",
                                    "\"Claim\"\n      [1] Canvas/Popups/Reward/Close  \"OK\"\n");
  const std::string richer = Replaced(kLobby, "Gold  \"0\"", "Gold  \"5\"");
  std::string covered = richer + "      [1] Canvas/Popups/Locked/Close  \"OK\"\n";
  for (const char* number : {"[1] ", "[2] ", "[3] ", "[4] ", "[5] "}) covered = Replaced(covered, number, "");
  return {
      {"wait-scene 4_Lobby 30", true, kLobby},
      {"tap Canvas/All/LobbyView/WorldMap", true, paged},
      {"tap 9", true, "error: no button [9] (there are 6)\n"},
      {"look", true, Replaced(paged, "23:5:9", "22:59:58")},
      {"tap 3", true, held + "(input is locked for the popup on screen)\n"},
      {"log", true, "(2026-12-20 13:47:21) Data Save /tmp/dir\n"},
      {"get TIME_SAVE", true, "TIME_SAVE = \"12/20/2026 13:47:21\"\n"},
      {"get MODE", true, "MODE = 0\n"},
      {"tap 1", true, Replaced(paged, "23:5:9", "22:59:50")},
      {"back", true, richer},
      {"tap 2", true, covered},
      {"quit", false, ""},
  };
}

TEST(JourneyScreensTest, PinsAScreenWholeThenWhatEachCommandChanged) {
  const journey::Screens screens = journey::ScreensOf({ARun()});
  const std::string text = journey::ScreensText(screens, "j");
  EXPECT_EQ(text.substr(text.find("run 1")),
            "run 1\n"
            "> wait-scene 4_Lobby 30\n"
            "  == 4_Lobby ==\n"
            "  Canvas/Header/Gold  \"0\"\n"
            "  [1] Canvas/Header/Packs  \"Packs\"\n"
            "    [2] Canvas/All/LobbyView/WorldMap  \"World map\"\n"
            "  [3] Canvas/Bottom/Shop  \"Shop\"\n"
            "  [4] Canvas/Bottom/Events  \"Events\"  + [5] ./Lock  \"Locked\"\n"
            "> tap Canvas/All/LobbyView/WorldMap\n"
            "- [2] Canvas/All/LobbyView/WorldMap  \"World map\"\n"
            "+ [2] Canvas/All/Page/Close  \"Close\"\n"
            "+   .../Daily1/Name  \"Defeat 100 monsters\"\n"
            "+   [3] .../Claim  \"Claim\"\n"
            "+   .../CheckIn/NextIn  \"#:#:#\"\n"
            "> tap 9\n"
            "  error: no button [9] (there are 6)\n"
            "> look\n"
            "> tap 3\n"
            "+   [1] Canvas/Popups/Reward/Close  \"OK\"\n"
            "~ Canvas/Bottom/Shop  \"Shop\"\n"
            "+ (input is locked for the popup on screen)\n"
            "> log\n"
            "> get TIME_SAVE\n"
            "  TIME_SAVE = (follows the clock or the frames: not pinned)\n"
            "> get MODE\n"
            "  MODE = 0\n"
            "> tap 1\n"
            "= as after > tap Canvas/All/LobbyView/WorldMap (command 2)\n"
            "> back\n"
            "- Canvas/Header/Gold  \"0\"\n"
            "+ Canvas/Header/Gold  \"5\"\n"
            "- 4 lines under Canvas/All/Page/\n"
            "+   [2] Canvas/All/LobbyView/WorldMap  \"World map\"\n"
            "> tap 2\n"
            "~ 4 lines lost their numbers\n"
            "+ [1] Canvas/Popups/Locked/Close  \"OK\"\n"
            "> quit\n"
            "! did not run\n");
  EXPECT_TRUE(journey::FirstScreenDifference(journey::ParseScreens(text), screens).empty());
}

// Each fault a look at the screen catches, planted in the run: it names the command and the first
// line of its pin that differs, pinned and now.
TEST(JourneyScreensTest, NamesTheCommandAndTheFirstLineThatDiffers) {
  const journey::Screens pinned = journey::ParseScreens(journey::ScreensText(journey::ScreensOf({ARun()}), "j"));
  struct Case {
    size_t command;
    std::string from, to, difference;
  };
  const Case cases[] = {
      // A row gone.
      {1, "        Canvas/All/Page/Daily1/Name  \"Defeat 100 monsters\"\n", "",
       "pinned \"+   .../Daily1/Name  \"Defeat 100 monsters\"\", now \"+   [3] .../Daily1/Claim  \"Claim\"\""},
      // A caption changed.
      {1, "Defeat 100 monsters", "Craft 5 times",
       "pinned \"+   .../Daily1/Name  \"Defeat 100 monsters\"\", now \"+   .../Daily1/Name  \"Craft 5 times\"\""},
      // A button that lost its number (and the numbers after it theirs).
      {0, "      [2] Canvas/All/LobbyView/WorldMap", "      Canvas/All/LobbyView/WorldMap",
       "pinned \"    [2] Canvas/All/LobbyView/WorldMap  \"World map\"\", now \"    Canvas/All/LobbyView/WorldMap  "
       "\"World map\"\""},
      // A refusal gone.
      {2, "error: no button [9] (there are 6)\n", "",
       "pinned \"  error: no button [9] (there are 6)\", now nothing more"},
      // A line that stays (without its number) where it should have gone with the others, which
      // are pinned as their count.
      {9, "      [2] Canvas/All/LobbyView", "      Canvas/All/Page/Close  \"Close\"\n      [2] Canvas/All/LobbyView",
       "pinned \"- 4 lines under Canvas/All/Page/\", now \"~   Canvas/All/Page/Close  \"Close\"\""},
      // A button under the popup that keeps its number, where the others lost theirs.
      {10, "    Canvas/Bottom/Shop", "    [1] Canvas/Bottom/Shop",
       "pinned \"~ 4 lines lost their numbers\", now \"~ Canvas/Header/Packs  \"Packs\"\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difference);
    std::vector<Played> run = ARun();
    run[c.command].output = Replaced(run[c.command].output, c.from, c.to);
    const journey::ScreenDifference found = journey::FirstScreenDifference(pinned, journey::ScreensOf({run}));
    EXPECT_EQ(found.run, 0u);
    EXPECT_EQ(found.command, c.command);
    EXPECT_EQ(found.what, c.difference);
  }

  // What the clock moves is no difference; a label the journey lists is left out as well.
  std::vector<Played> run = ARun();
  run[1].output = Replaced(run[1].output, "23:5:9", "9:59:59");
  EXPECT_TRUE(journey::FirstScreenDifference(pinned, journey::ScreensOf({run})).empty());
  run[0].output = Replaced(run[0].output, "Gold  \"0\"", "Gold  \"7,214\"");
  EXPECT_FALSE(journey::FirstScreenDifference(pinned, journey::ScreensOf({run})).empty());
  const std::vector<std::string> gold = {"Canvas/Header/Gold"};
  std::vector<Played> other = ARun();
  other[0].output = Replaced(other[0].output, "Gold  \"0\"", "Gold  \"7,218\"");
  EXPECT_TRUE(
      journey::FirstScreenDifference(journey::ScreensOf({run}, gold), journey::ScreensOf({other}, gold)).empty());

  // A journey edited since its pins: nothing after the command lines up.
  run = ARun();
  run[3].command = "look all";
  const journey::ScreenDifference edited = journey::FirstScreenDifference(pinned, journey::ScreensOf({run}));
  EXPECT_EQ(edited.command, 3u);
  EXPECT_EQ(edited.what, "the pins hold another journey here: pinned \"> look\", now \"> look all\"");
  EXPECT_EQ(journey::FirstScreenDifference(pinned, {}).what, "the pins hold 1 runs, the journey played 0");
}

TEST(JourneyScreensTest, ALineItCannotReadIsNamed) {
  EXPECT_THROW(journey::ParseScreens("> look\n"), std::invalid_argument);                  // before any run
  EXPECT_THROW(journey::ParseScreens("run 1\n  == 4_Lobby ==\n"), std::invalid_argument);  // before any command
  EXPECT_THROW(journey::ParseScreens("run 1\n> look\n*  x\n"), std::invalid_argument);
}

}  // namespace
