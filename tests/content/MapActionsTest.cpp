// The world map's action buttons: the page arrows and tabs, the special dungeons' mode buttons,
// and the stage steppers of the modes 6 to 8 at both ends of their range.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/content/ActionTable.h"
#include "world/Select_Map.h"

namespace {

constexpr const char* kMap = "7_Select";
constexpr const char* kWorld = "Canvas/World/";

// The map's view as the player sees it: the world page, and which mode panel is open.
std::function<std::string()> Viewing(int world, int all, int mode = -1) {
  return [world, all, mode]() -> std::string {
    const Select_Map* map = Select_Map::instance;
    if (!map) return "the map is gone";
    if (map->State_UI_World == world && map->State_UI_All == all && (mode < 0 || map->State_UI_Mode == mode)) return "";
    return "the map shows world page " + std::to_string(map->State_UI_World) + ", view " +
           std::to_string(map->State_UI_All) + ", mode " + std::to_string(map->State_UI_Mode);
  };
}

// The stage a mode panel's stepper has reached.
std::function<std::string()> Stepped(int mode, int stage) {
  return [mode, stage]() -> std::string {
    const Select_Map* map = Select_Map::instance;
    if (!map) return "the map is gone";
    const int now = mode == 6 ? map->State_Mode_6 : mode == 7 ? map->State_Mode_7 : map->State_Mode_8;
    return now == stage ? "" : "the mode " + std::to_string(mode) + " panel is on stage " + std::to_string(now);
  };
}

GameData MapRecord(const GameData& start) {
  GameData record = ArmedRecord(start);
  record.playerLevel = 100;
  for (int mode = 6; mode <= 8; ++mode) record.Max_stageclear[mode] = 3;
  return record;
}

ActionScreen OnMap(const GameData& record, ActionScreen screen) {
  screen.scene = kMap;
  return OnRecord(record, std::move(screen));
}

// The world pages: each arrow turns one page its own way, and each tab opens its own page.
std::vector<ActionScreen> EachWorldArrowAndTabTurnsItsOwnWayRows(const GameData& start) {
  const GameData record = MapRecord(start);
  const std::string w = kWorld;
  return {OnMap(record, {"world arrows",
                         {},
                         {{w + "World_0/Right", {}, Viewing(1, 0)},
                          {w + "World_1/Left", {}, Viewing(0, 0)},
                          {w + "World_0/Right", {}, Viewing(1, 0)},
                          {w + "World_1/Right", {}, Viewing(2, 0)},
                          {w + "World_2/Left", {}, Viewing(1, 0)}}}),
          OnMap(record, {"world tabs",
                         {},
                         {{w + "Tabs/Dungeons", {}, Viewing(2, 0)},
                          {w + "Tabs/Events", {}, Viewing(1, 0)},
                          {w + "Tabs/Chapters", {}, Viewing(0, 0)}}})};
}

// The special dungeons' page: each mode button opens its own mode's panel.
std::vector<ActionScreen> EachModeButtonOpensItsOwnPanelRows(const GameData& start) {
  const GameData record = MapRecord(start);
  std::vector<ActionScreen> out;
  for (int mode : {6, 7, 8}) {
    const std::string m = std::to_string(mode);
    out.push_back(OnMap(record, {"mode " + m,
                                 {std::string(kWorld) + "Tabs/Dungeons"},
                                 {{std::string(kWorld) + "World_2/Mode_" + m, {}, Viewing(2, 1, mode)}}}));
  }
  return out;
}

// The steppers of the modes 6 to 8 (the panel opens on the stage after the highest cleared, 4):
// one step each way, five at once clamped to the range, and a single step past either end
// refused.
std::vector<ActionScreen> EachStepperStepsItsOwnModeWithinItsRangeRows(const GameData& start) {
  const GameData record = MapRecord(start);
  std::vector<ActionScreen> out;
  for (auto [mode, top] : {std::pair{6, 10}, std::pair{7, 10}, std::pair{8, 8}}) {
    const std::string m = std::to_string(mode);
    const std::string panel = "Canvas/Modes/Mode_" + m + "/";
    out.push_back(OnMap(record, {"mode " + m + " steppers",
                                 {std::string(kWorld) + "Tabs/Dungeons", std::string(kWorld) + "World_2/Mode_" + m},
                                 {{panel + "Left", {}, Stepped(mode, 3)},
                                  {panel + "Left_5", {}, Stepped(mode, 1)},
                                  {panel + "Left", {}, Stepped(mode, 1)},
                                  {panel + "Right", {}, Stepped(mode, 2)},
                                  {panel + "Right_5", {}, Stepped(mode, 7)},
                                  {panel + "Right_5", {}, Stepped(mode, top)},
                                  {panel + "Right", {}, Stepped(mode, top)}}}));
  }
  return out;
}

const bool kEachWorldArrowAndTabTurnsItsOwnWayTable =
    ActionTables::Add("WorldMap", "EachWorldArrowAndTabTurnsItsOwnWay", &EachWorldArrowAndTabTurnsItsOwnWayRows);
const bool kEachModeButtonOpensItsOwnPanelTable =
    ActionTables::Add("WorldMap", "EachModeButtonOpensItsOwnPanel", &EachModeButtonOpensItsOwnPanelRows);
const bool kEachStepperStepsItsOwnModeWithinItsRangeTable = ActionTables::Add(
    "WorldMap", "EachStepperStepsItsOwnModeWithinItsRange", &EachStepperStepsItsOwnModeWithinItsRangeRows);

}  // namespace
