#pragma once
// The game as the console shows it and taps it by number, for the tests that walk the screens as
// a player at the terminal does: the screen as `look` prints it (its numbered buttons, the line
// of a hold), a tap of a numbered button with the frames the console runs after it and the
// lines it prints, and whether what a tap left differs from what the game would have shown
// without it.

#include <set>
#include <string>
#include <vector>

#include "core/save/GameData.h"
#include "tests/support/EngineHarness.h"

namespace bynumber {

// A path with every run of digits as one '#': the buttons of one kind share it.
std::string Folded(const std::string& path);

// One screen as the console prints it.
struct Screen {
  std::string scene;
  std::string text;                  // as printed, the hold's line included
  std::vector<std::string> buttons;  // the numbered buttons' paths, [1] first
  std::vector<std::string> lines;    // the screen's lines, each button's number as [#]
};

Screen Look();

// The console's `tap N`: refused when a panel covers the button (the console's line), else one
// frame, the frames a scene loaded by it needs, and `frames` more. The lines the console prints
// for it (a refusal, what the platform showed).
std::vector<std::string> Tap(const std::string& path, int frames);

// The lines of `after` that differ from `before` (by the object a line shows, its text whole),
// but for those of `moving`, which changed on their own; each as "+ line" or "- line".
std::vector<std::string> Changes(const Screen& before, const Screen& after, const std::set<std::string>& moving);
// The objects whose lines differ from one screen to the next.
std::set<std::string> Moved(const Screen& before, const Screen& after);

// The record without what follows the frames and the clock (play time, stream delays, buffs'
// and tickets' countdowns, stored moments): what a tap can have changed.
GameData Kept(GameData record);

// What the player keeps: the record but for the dots of what is new, which a look clears, and the
// pool of draws, refilled from the seed as it runs low.
GameData Owned(GameData record);

// The members of the record that differ, by name (" gold gem").
std::string ChangedMembers(const GameData& a, const GameData& b);

// "" when the screen gives the player something to do or waits on its own: it shows a numbered
// button, or within ten seconds of play one shows or another scene comes, or the back key
// changes what it shows. Else the screen, as the player is left with it. Runs the game on and
// presses the back key only when the screen shows no numbered button.
std::string Stuck(EngineHarness& game);

}  // namespace bynumber
