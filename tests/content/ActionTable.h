#pragma once
// The action-button table: each row is a button of the content pack, tapped by the player's own
// road to it on a seasoned record, with what its tap must leave behind (the record's gains and
// losses, the screen that follows, what a re-selection selects). A button bound to a sibling's
// method (a fire-stone reset that resets the ice stones, a "<" that turns the page right) reaches
// an existing method and runs without an error, so only what it changed can tell it apart.
//
// The screen groups register their tables here, so that the coverage check can hold every
// button of the content pack against a row, or against the short lists of buttons that change
// nothing or that the game never shows.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/save/GameData.h"
#include "tests/support/EngineHarness.h"

// What a tap must leave, one text each:
//   "Name[i] = value"   the record member after the tap (and a change)
//   "Name[i] += step"   a number moved by the step (doubles within a rounding tolerance)
//   "Name[i] falls", "Name[i] rises", "Name[i] stays"
//   "scene NAME"        the scene that is current, or asked for, after the tap
//   "shown PATH", "hidden PATH"   an object of the scene active in the hierarchy or not
//   "label PATH ~ TEXT" a label whose text holds TEXT
// A check for what the texts cannot say returns "" when it holds, else what it saw.
struct LobbyAction {
  std::string button;
  std::vector<std::string> expected;
  std::function<std::string()> check = {};
};

// A screen of action buttons: the record it opens on, the scene, the taps that bring it up (the
// panel's selection among them), and its buttons, tapped in order on the screen the road reached.
struct ActionScreen {
  std::string name;
  std::vector<std::string> road;
  std::vector<LobbyAction> actions;
  GameData record = {};
  std::string scene = "4_Lobby";
  // What no tap can reach: stored settings the scene reads as it opens (a battle's hand-over),
  // and a state set once it has settled (a battle at its end).
  std::function<void()> beforeOpening = {};
  std::function<void()> onceSettled = {};
};

using ActionTableFn = std::vector<ActionScreen> (*)(const GameData& start);

// Every screen group's tables, for the one test that plays them all (ActionTable.cpp) and for
// the coverage check: registering a table is what plays it. `screens` names where its buttons
// sit ("Battle", "Shop"), `name` what its rows show; the test is named by both.
struct ActionTables {
  struct Entry {
    const char* screens;
    const char* name;
    ActionTableFn table;
  };
  static std::vector<Entry>& All();
  static bool Add(const char* screens, const char* name, ActionTableFn table);
};

// A table in a failure and in CTest's list: by its screens and name.
inline void PrintTo(const ActionTables::Entry& e, std::ostream* os) { *os << e.screens << " " << e.name; }

// A player some weeks in: every screen open by level, money, materials, pieces and boxes for
// every purchase and upgrade, three weapons and three shields beside those worn, and no potion
// carried.
GameData ArmedRecord(GameData r);

inline constexpr const char* kEquipmentPage = "Canvas/All/Page/Pages/Page0/";
inline constexpr const char* kPotionPage = "Canvas/All/Page/Pages/Page12/";
inline constexpr const char* kShopTabs = "Canvas/All/Page/Pages/Page4/ShopTabs/";

std::string Item(const char* member, int index, const std::string& value);

// Plays action screens on the content pack from a new game's record.
class ActionScreens : public EngineTest {
 protected:
  void SetUp() override;

  // Plays the screen's road, then each action; a failure names the tap and what it changed.
  // Returns how many of its actions were tapped (a road that fails taps none).
  std::size_t Play(const ActionScreen& screen);

  // Opens the screen's scene on its record and lets its entry settle; its road is not played.
  void Open(const ActionScreen& screen);

  // A new game's record, as the start scene leaves it.
  GameData base;
};

// The screen opened on a record.
inline ActionScreen OnRecord(const GameData& record, ActionScreen screen) {
  screen.record = record;
  return screen;
}

// ---- Checks for draws, videos and settings ----

// A pool of record entries for a draw whose result is random: "Name" takes every entry of the
// member, "Name[a..b]" the entries a to b; a leading '#' counts the entries that are not 0 instead
// of adding them up. Grows(n) checks that the pool gained n since the check before (the first
// against the record the pool was made from), so one pool follows a screen's draws in order.
class RecordPool {
 public:
  RecordPool(const GameData& from, std::vector<std::string> members);
  std::function<std::string()> Grows(double step) const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

// What the game does some seconds after the tap (a rewarded video is watched, then pays): runs
// the game on for that long, then holds the record's change over that time, and the screen,
// against the texts; the check runs too, once the time has passed.
std::function<std::string()> AfterSeconds(double seconds, std::vector<std::string> expected,
                                          std::function<std::string()> check = {});

// A stored setting as an integer.
std::function<std::string()> SettingIs(std::string key, std::int32_t value);

// Every check, in order; "" when all hold.
std::function<std::string()> AllOf(std::vector<std::function<std::string()>> checks);
