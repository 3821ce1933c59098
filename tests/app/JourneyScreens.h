#pragma once
// What a journey showed, pinned as a reviewer reads it: every command of every run with what the
// console printed after it, kept beside the journey as NAME.screens. The journey's first screen
// stands whole; after that each screen pins only the lines that went away ("- ") and came ("+ ")
// against the screen shown last, or against one shown before that shares clearly more with it
// (named first, "= "), so the header and the bottom bar cost nothing where they do not change and
// a label that changes moves one line. Many lines that went at once, or that lost (or gained)
// their numbers at once, are pinned as their count; paths shared with the line above are
// shortened (".../", tests/journeys/README.md).
//
//   run 2
//   > wait-scene 4_Lobby 30
//   = as after > wait-scene 4_Lobby 30 (run 1, command 1), but
//   - Canvas/Header/Gold  "0"
//   + Canvas/Header/Gold  "590"
//   > tap 3
//     error: ...                         a line the command printed besides the screen
//   - [3] Canvas/All/.../Claim  "Claim"
//   + Canvas/All/.../Claimed  "Claimed"
//   - 12 lines under Canvas/All/Page/
//   ~ 19 lines lost their numbers
//   > tap 1
//   = as after > tap Canvas/Bottom/Quests (command 4)     a screen shown before, again
//   > look                               the screen as it stood: nothing to pin
//
// Left out: the developer log (`log`), whose lines name the moment and the data directory, and
// what follows the wall clock (the list below). A run that shows anything else fails with the
// command and the first line that differs named.

#include <string>
#include <string_view>
#include <vector>

namespace journey {

// The labels whose text follows the wall clock (the time of day, the date, the time between two
// runs): each number in their text is pinned as "#". Each is matched as the end of a shown path.
extern const std::vector<std::string_view> kLabelsFollowTheClock;

// One command of a run as it played: its text and what the console printed after its echo.
struct Played {
  std::string command;
  bool ran = true;  // its echo was found in the output
  std::string output;
};

// The pin of one command: its text and its lines, each with its mark ("  ", "- ", "+ ", "~ ", "= "
// or "! ").
struct ScreenBlock {
  std::string command;
  std::vector<std::string> lines;
};
using RunScreens = std::vector<ScreenBlock>;
using Screens = std::vector<RunScreens>;

// The pins of a journey's runs, each command as it played. `alsoUnpinned`: labels the journey lists
// as following the clock in its own runs, as above.
Screens ScreensOf(const std::vector<std::vector<Played>>& runs, const std::vector<std::string>& alsoUnpinned = {});
std::string ScreensText(const Screens& screens, const std::string& journey);
// Throws std::invalid_argument on a line it cannot read.
Screens ParseScreens(std::string_view text);

// Where the pins and the runs part: empty when they agree.
struct ScreenDifference {
  size_t run = 0, command = 0;  // by index: the run, and the command within it
  std::string what;             // the command's pin and what it shows now, or why they cannot be compared
  size_t more = 0;              // how many later commands differ too
  bool empty() const { return what.empty(); }
};
ScreenDifference FirstScreenDifference(const Screens& pinned, const Screens& now);

}  // namespace journey
