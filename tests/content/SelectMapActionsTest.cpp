// The world map's entries, sweeps, rewards and purchases: each world-page button opens its own
// mode's panel, each entry hands its own mode and stage to the battle, each sweep spends its own
// mode's entry, and the chapter panel's rewards and difficulties, the ticket shop and the stage
// steppers of the dungeon panels act on their own record members.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "rules/DataBaseScript.h"
#include "tests/content/ActionTable.h"
#include "world/Open_Dungeon_Mode.h"
#include "world/Select_Map.h"

namespace {

constexpr const char* kSelectScene = "7_Select";
const std::string kWorldPages = "Canvas/World/";
const std::string kModePanels = "Canvas/Modes/";

// A player with every mode open, a few stages of each cleared (chapter 1 with every star, so all
// its rewards wait), tickets of both kinds and no daily entry used.
GameData SeasonedMapRecord(const GameData& start) {
  GameData record = ArmedRecord(start);
  record.playerLevel = 100;
  record.Max_stageclear[0] = 12;
  for (int s = 1; s <= 10; ++s) record.Star_Dungeon_0_Normal[s] = 3;
  record.Max_stageclear[3] = 5000;  // the treasure run's best score
  for (int mode : {1, 2, 4, 5, 6, 7, 8, 9, 10, 11}) record.Max_stageclear[mode] = 3;
  record.Now_Ticket[1] = record.Now_Ticket[2] = 3;
  record.TICKET_DAILY_USED.Fill(0);
  for (int box = 0; box < record.Box_Have.Length(); ++box) record.Box_Have[box] = 0;
  return record;
}

ActionScreen OnWorldMap(const GameData& record, ActionScreen screen) {
  screen.scene = kSelectScene;
  return OnRecord(record, std::move(screen));
}

// The map's view: its page, and the mode panel shown (and for mode 0 the chapter).
std::function<std::string()> MapShowing(int all, int mode, int chapter = 0) {
  return [all, mode, chapter]() -> std::string {
    const Select_Map* map = Select_Map::instance;
    if (!map) return "the map is gone";
    if (map->State_UI_All == all && map->State_UI_Mode == mode && (chapter == 0 || map->State_UI_Chapter == chapter))
      return "";
    return "the map shows view " + std::to_string(map->State_UI_All) + ", mode " + std::to_string(map->State_UI_Mode) +
           ", chapter " + std::to_string(map->State_UI_Chapter);
  };
}

// The stage hand-over to the battle, as stored ("STAGE_TYPE" only where the entry writes it).
std::function<std::string()> HandsOver(int mode, int stage, int type = -1) {
  return [mode, stage, type]() -> std::string {
    const int m = engine::Settings::GetInt("MODE", -1), s = engine::Settings::GetInt("STAGE", -1);
    const int t = engine::Settings::GetInt("STAGE_TYPE", -1);
    if (m == mode && s == stage && (type < 0 || t == type)) return "";
    return "the hand-over holds mode " + std::to_string(m) + ", stage " + std::to_string(s) + ", type " +
           std::to_string(t);
  };
}

std::function<std::string()> StoredDifficulty(int d) {
  return [d]() -> std::string {
    const int now = engine::Settings::GetInt("STAGE_DIFFICULT", -1);
    return now == d ? "" : "the stored difficulty is " + std::to_string(now);
  };
}

// The stage a dungeon panel shows, the wanted one held to the mode's last stage.
std::function<std::string()> PanelOnStage(const std::string& panel, int stage) {
  return [panel, stage]() -> std::string {
    const engine::SceneObject* o = engine::FindObject(panel);
    const Open_Dungeon_Mode* p = o ? o->GetComponent<Open_Dungeon_Mode>() : nullptr;
    if (!p) return "no dungeon panel at " + panel;
    const int want = std::min(stage, DataBaseScript::instance->Get_Max_Stage_by_GameMode(p->Game_Mode));
    return p->Now_Stage == want ? "" : "the panel is on stage " + std::to_string(p->Now_Stage);
  };
}

// The world page's buttons each open their own view; the back button leaves for the lobby.
std::vector<ActionScreen> EachWorldButtonOpensItsOwnModeRows(const GameData& start) {
  const GameData record = SeasonedMapRecord(start);
  std::vector<ActionScreen> out;
  out.push_back(OnWorldMap(record, {"chapter 2", {}, {{kWorldPages + "World_0/Chapter_2", {}, MapShowing(1, 0, 2)}}}));
  struct Entry {
    const char* tab;
    int mode;
  };
  for (Entry e : {Entry{"Events", 9}, Entry{"Events", 10}, Entry{"Events", 11}, Entry{"Dungeons", 1},
                  Entry{"Dungeons", 2}, Entry{"Dungeons", 3}, Entry{"Dungeons", 4}, Entry{"Dungeons", 5}}) {
    const std::string m = std::to_string(e.mode);
    const std::string page = e.mode >= 9 ? "World_1/" : "World_2/";
    out.push_back(OnWorldMap(record, {"mode " + m,
                                      {kWorldPages + "Tabs/" + e.tab},
                                      {{kWorldPages + page + "Mode_" + m, {}, MapShowing(1, e.mode)}}}));
  }
  out.push_back(OnWorldMap(record, {"back", {}, {{kWorldPages + "Back", {"scene 9_Loading_tolobby"}}}}));
  return out;
}

// Every entry writes its own mode and stage (the next uncleared one, or the one chosen) and loads
// the battle; nothing is spent at entry.
std::vector<ActionScreen> EachEntryHandsItsOwnStageToTheBattleRows(const GameData& start) {
  const GameData record = SeasonedMapRecord(start);
  const std::vector<std::string> spendsNothing{"scene 5_Loading_togame", "Now_Ticket[1] stays", "Now_Ticket[2] stays",
                                               "gem stays"};
  struct Entry {
    std::string name;
    std::vector<std::string> road;
    std::string button;
    int mode, stage, type;
  };
  const std::string special = kWorldPages + "Tabs/Dungeons", events = kWorldPages + "Tabs/Events";
  const auto panel = [&special](int mode) {
    return std::vector<std::string>{special, kWorldPages + "World_2/Mode_" + std::to_string(mode)};
  };
  const auto event = [&events](int mode) {
    return std::vector<std::string>{events, kWorldPages + "World_1/Mode_" + std::to_string(mode)};
  };
  std::vector<Entry> entries{
      {"chapter stage",
       {kWorldPages + "World_0/Chapter_2"},
       kModePanels + "Mode_0/Chapter_2/Stages/Stage_3",
       0,
       13,
       -1},
      {"mode 1 list stage",
       {special, kWorldPages + "World_2/Mode_1", kModePanels + "Mode_1/Tabs/List"},
       kModePanels + "Mode_1/Page_1/Stage_2",
       1,
       2,
       -1},
      {"mode 2 list stage",
       {special, kWorldPages + "World_2/Mode_2", kModePanels + "Mode_2/Tabs/List"},
       kModePanels + "Mode_2/Page_1/Stage_4",
       2,
       4,
       -1},
      {"mode 1 panel", panel(1), kModePanels + "Mode_1/Page_0/Go/Enter", 1, 4, 0},
      {"mode 2 panel", panel(2), kModePanels + "Mode_2/Page_0/Go/Enter", 2, 4, 0},
      {"mode 3", panel(3), kModePanels + "Mode_3/Go", 3, 1, -1},
      {"mode 4", panel(4), kModePanels + "Mode_4/Go", 4, 4, -1},
      {"mode 5", panel(5), kModePanels + "Mode_5/Go", 5, 4, -1},
      {"mode 6", panel(6), kModePanels + "Mode_6/Go", 6, 4, -1},
      {"mode 7", panel(7), kModePanels + "Mode_7/Go", 7, 4, -1},
      {"mode 8", panel(8), kModePanels + "Mode_8/Go", 8, 4, -1},
      {"mode 9 type 2",
       [&] {
         auto r = event(9);
         r.push_back(kModePanels + "Mode_9/Types/Type_2");
         return r;
       }(),
       kModePanels + "Mode_9/Go/Enter", 9, 4, 2},
      {"mode 10", event(10), kModePanels + "Mode_10/Go/Enter", 10, 4, 0},
      {"mode 11", event(11), kModePanels + "Mode_11/Go/Enter", 11, 4, 0},
  };
  std::vector<ActionScreen> out;
  for (const Entry& e : entries)
    out.push_back(
        OnWorldMap(record, {e.name, e.road, {{e.button, spendsNothing, HandsOver(e.mode, e.stage, e.type)}}}));
  return out;
}

// A sweep of the highest cleared stage pays its reward at once and spends its own mode's entry:
// a ticket of modes 1 and 2, a daily entry of the others; the treasure run's sweep pays gold for
// its best score.
std::vector<ActionScreen> EachSweepSpendsItsOwnModesEntryRows(const GameData& start) {
  const GameData record = SeasonedMapRecord(start);
  const std::string special = kWorldPages + "Tabs/Dungeons", events = kWorldPages + "Tabs/Events";
  struct Sweep {
    int mode;
    std::string left;  // the step back from the next stage to the highest cleared
    std::string button;
    std::string spent;
  };
  std::vector<ActionScreen> out;
  for (const Sweep& s :
       {Sweep{1, kModePanels + "Mode_1/Page_0/Left", kModePanels + "Mode_1/Page_0/Go/Sweep", "Now_Ticket[1] += -1"},
        Sweep{2, kModePanels + "Mode_2/Page_0/Left", kModePanels + "Mode_2/Page_0/Go/Sweep", "Now_Ticket[2] += -1"},
        Sweep{3, "", kModePanels + "Mode_3/Sweep", "TICKET_DAILY_USED[3] += 1"},
        Sweep{6, kModePanels + "Mode_6/Left", kModePanels + "Mode_6/Sweep", "TICKET_DAILY_USED[6] += 1"},
        Sweep{7, kModePanels + "Mode_7/Left", kModePanels + "Mode_7/Sweep", "TICKET_DAILY_USED[7] += 1"},
        Sweep{9, kModePanels + "Mode_9/Left", kModePanels + "Mode_9/Go/Sweep", "TICKET_DAILY_USED[9] += 1"},
        Sweep{10, kModePanels + "Mode_10/Left", kModePanels + "Mode_10/Go/Sweep", "TICKET_DAILY_USED[10] += 1"},
        Sweep{11, kModePanels + "Mode_11/Left", kModePanels + "Mode_11/Go/Sweep", "TICKET_DAILY_USED[11] += 1"}}) {
    const std::string m = std::to_string(s.mode);
    std::vector<std::string> road{s.mode >= 9 ? events : special,
                                  kWorldPages + (s.mode >= 9 ? "World_1/Mode_" : "World_2/Mode_") + m};
    if (!s.left.empty()) road.push_back(s.left);
    out.push_back(OnWorldMap(record, {"sweep " + m, road, {{s.button, {s.spent, "gold rises", "scene 7_Select"}}}}));
  }
  return out;
}

// The chapter panel: each star reward marks its own chest taken and adds its own box (a box 1 for
// ten stars, 4 for twenty, 5 for thirty); each difficulty button stores its own difficulty.
std::vector<ActionScreen> ChapterRewardsAndDifficultiesActOnTheirOwnRows(const GameData& start) {
  const GameData record = SeasonedMapRecord(start);
  const std::string chapter = kModePanels + "Mode_0/Chapter_1/";
  return {
      OnWorldMap(record,
                 {"chapter 1 rewards",
                  {kWorldPages + "World_0/Chapter_1"},
                  {{chapter + "Rewards/Reward_10/Claim", {"Star_Reward_Star_10_Normal[1] = true", "Box_Have[1] += 1"}},
                   {chapter + "Rewards/Reward_20/Claim", {"Star_Reward_Star_20_Normal[1] = true", "Box_Have[4] += 1"}},
                   {chapter + "Rewards/Reward_30/Claim",
                    {"Star_Reward_Star_30_Normal[1] = true", "Box_Have[5] += 1",
                     "hidden " + chapter + "Rewards/Reward_30/Claim"}}}}),
      OnWorldMap(record, {"chapter 1 difficulty",
                          {kWorldPages + "World_0/Chapter_1"},
                          {{chapter + "Difficulty/Hell", {"scene 7_Select"}, StoredDifficulty(2)},
                           {chapter + "Difficulty/Hard", {}, StoredDifficulty(1)},
                           {chapter + "Difficulty/Normal", {}, StoredDifficulty(0)}}})};
}

// The ticket shop sells one ticket of its own kind for 100 gems.
std::vector<ActionScreen> EachTicketBuyAddsItsOwnKindRows(const GameData& start) {
  const GameData record = SeasonedMapRecord(start);
  return {OnWorldMap(record,
                     {"ticket shop",
                      {kWorldPages + "Tabs/Dungeons", kWorldPages + "World_2/Mode_1", kModePanels + "Mode_1/Tickets"},
                      {{"Canvas/TicketShop/Dark_Castle/Buy", {"Now_Ticket[1] += 1", "gem += -100"}},
                       {"Canvas/TicketShop/Beast_Forest/Buy", {"Now_Ticket[2] += 1", "gem += -100"}}}})};
}

// The dungeon panels' steppers (each panel opens on the stage after the highest cleared, 4): one
// stage each way, five (ten on the panels of modes 10 and 11) at once within the range.
std::vector<ActionScreen> EachDungeonStepperStepsItsOwnPanelRows(const GameData& start) {
  const GameData record = SeasonedMapRecord(start);
  std::vector<ActionScreen> out;
  for (int mode : {1, 2}) {
    const std::string m = std::to_string(mode), p = kModePanels + "Mode_" + m + "/Page_0";
    out.push_back(OnWorldMap(record, {"mode " + m + " steppers",
                                      {kWorldPages + "Tabs/Dungeons", kWorldPages + "World_2/Mode_" + m},
                                      {{p + "/Left", {}, PanelOnStage(p, 3)},
                                       {p + "/Left_Far", {}, PanelOnStage(p, 1)},
                                       {p + "/Right", {}, PanelOnStage(p, 2)},
                                       {p + "/Right_Far", {}, PanelOnStage(p, 7)}}}));
  }
  for (int mode : {10, 11}) {
    const std::string m = std::to_string(mode), p = kModePanels + "Mode_" + m;
    out.push_back(OnWorldMap(record, {"mode " + m + " steppers",
                                      {kWorldPages + "Tabs/Events", kWorldPages + "World_1/Mode_" + m},
                                      {{p + "/Left", {}, PanelOnStage(p, 3)},
                                       {p + "/Right", {}, PanelOnStage(p, 4)},
                                       {p + "/Left_Far", {}, PanelOnStage(p, 1)},
                                       {p + "/Right_Far", {}, PanelOnStage(p, 11)}}}));
  }
  return out;
}

const bool kEachWorldButtonOpensItsOwnModeTable =
    ActionTables::Add("WorldMap", "EachWorldButtonOpensItsOwnMode", &EachWorldButtonOpensItsOwnModeRows);
const bool kEachEntryHandsItsOwnStageToTheBattleTable =
    ActionTables::Add("WorldMap", "EachEntryHandsItsOwnStageToTheBattle", &EachEntryHandsItsOwnStageToTheBattleRows);
const bool kEachSweepSpendsItsOwnModesEntryTable =
    ActionTables::Add("WorldMap", "EachSweepSpendsItsOwnModesEntry", &EachSweepSpendsItsOwnModesEntryRows);
const bool kChapterRewardsAndDifficultiesActOnTheirOwnTable = ActionTables::Add(
    "WorldMap", "ChapterRewardsAndDifficultiesActOnTheirOwn", &ChapterRewardsAndDifficultiesActOnTheirOwnRows);
const bool kEachTicketBuyAddsItsOwnKindTable =
    ActionTables::Add("WorldMap", "EachTicketBuyAddsItsOwnKind", &EachTicketBuyAddsItsOwnKindRows);
const bool kEachDungeonStepperStepsItsOwnPanelTable =
    ActionTables::Add("WorldMap", "EachDungeonStepperStepsItsOwnPanel", &EachDungeonStepperStepsItsOwnPanelRows);

}  // namespace
