// The quest page's claims, the lobby view's guided quest and exits, the exit panel and the
// practice fight's pot: each claim pays its own quest family's reward and marks its own quest.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Settings.h"
#include "lobby/Lobby_Pages_Spine.h"
#include "tests/content/ActionTable.h"

namespace {

constexpr const char* kQuests = "Canvas/All/Page/Pages/Page8/QuestTabs/";

std::vector<std::string> QuestRoad(int tab, int rewardTab = -1) {
  std::vector<std::string> road{"Canvas/Bottom/Quests", std::string(kQuests) + "Tabs/Tab" + std::to_string(tab)};
  if (rewardTab >= 0)
    road.push_back(std::string(kQuests) + "Panels/Panel1/RewardTabs/Tabs/Tab" + std::to_string(rewardTab));
  return road;
}
std::string QuestPanel(int tab) { return std::string(kQuests) + "Panels/Panel" + std::to_string(tab) + "/"; }

// Every quest family's claim marks its own quest and pays its own reward; the video claims pay
// twice the gems at once for a player who owns the ad-free product.
std::vector<ActionScreen> EachQuestClaimPaysItsOwnFamilysRewardRows(const GameData& start) {
  std::vector<ActionScreen> out;
  GameData record = ArmedRecord(start);
  record.INAPP[4] = 1;
  // Dailies: ten upgrades (a box of kind 5), five crafts (a box of kind 4), the ad-free bonus
  // (100 gems).
  record.Quest_Daily_Value[2] = 10;
  record.Quest_Daily_Value[5] = 5;
  const std::string daily = QuestPanel(0);
  out.push_back(OnRecord(record, {"dailies",
                                  QuestRoad(0),
                                  {{daily + "Daily2/Claim", {"Quest_Daily_End[2] = true", "Box_Have[5] += 1"}},
                                   {daily + "Daily5/Claim", {"Quest_Daily_End[5] = true", "Box_Have[4] += 1"}},
                                   {daily + "Daily8/Claim", {"Quest_Daily_End[8] = true", "gem += 100"}}}}));
  // Gifts: the welcome gift's 200 gems and the thank-you gift's 500; level 10's two boxes of
  // kind 4.
  const std::string rewards = QuestPanel(1) + "RewardTabs/Panels/";
  // (Each on its own screen: the reward's popup holds input until it is closed.)
  out.push_back(OnRecord(
      record, {"gift 1", QuestRoad(1, 0), {{rewards + "Panel0/Gift1/Claim", {"Quest_Gift[1] = true", "gem += 200"}}}}));
  out.push_back(OnRecord(
      record, {"gift 5", QuestRoad(1, 0), {{rewards + "Panel0/Gift5/Claim", {"Quest_Gift[5] = true", "gem += 500"}}}}));
  out.push_back(OnRecord(
      record, {"levels",
               QuestRoad(1, 1),
               {{rewards + "Panel1/Level10/Claim", {"Quest_LV_Quest_End_Level[10] = true", "Box_Have[4] += 2"}}}}));
  // Stage progress: ten chapter stages cleared reach the first two levels of quest 1 (five, then
  // ten stages), each worth 100 gems.
  GameData stages = record;
  stages.Max_stageclear[0] = 10;
  const std::string normal = QuestPanel(2) + "Quest1/";
  out.push_back(OnRecord(stages, {"stage progress",
                                  QuestRoad(2),
                                  {{normal + "Claim", {"QuestLv_Normal[1] = 1", "gem += 100"}},
                                   {normal + "Claim/Video", {"QuestLv_Normal[1] = 2", "gem += 200"}}}}));
  // Lifetime: 70 stage clears reach quest 2 (30 clears, 3 gems) twice; each claim hands 30 in.
  GameData lifetime = record;
  lifetime.Infor_ClearNumber = 70;
  const std::string repeat = QuestPanel(3) + "Quest2/";
  out.push_back(OnRecord(lifetime, {"lifetime",
                                    QuestRoad(3),
                                    {{repeat + "Claim", {"QuestLv[2] = 1", "gem += 3", "Infor_ClearNumber = 40"}},
                                     {repeat + "Video", {"QuestLv[2] = 2", "gem += 6", "Infor_ClearNumber = 10"}}}}));
  return out;
}

// The guided quest's claim pays the step's reward (step 1: 500 gold for ten kills), moves to the
// next step and clears the chain's counters.
std::vector<ActionScreen> TheGuidedQuestClaimsItsStepRows(const GameData& start) {
  std::vector<ActionScreen> out;
  GameData record = ArmedRecord(start);
  record.Fast_Quest.Fill(false);
  record.Fast_Quest_Now_Value[1] = 10;
  out.push_back(OnRecord(record, {"guided quest",
                                  {},
                                  {{"Canvas/All/LobbyView/GuidedQuest/Open/Claim",
                                    {"Fast_Quest[1] = true", "Fast_Quest_Now_Value[1] = 0", "gold += 500"}}}}));
  return out;
}

std::function<std::string()> Setting(const char* key, int value) {
  return [key, value]() -> std::string {
    const int now = engine::Settings::GetInt(key, -1);
    return now == value ? "" : std::string(key) + " is " + std::to_string(now);
  };
}

// The lobby view's exits lead to the world map, the dungeons' one asking for the dungeon panel.
std::vector<ActionScreen> TheLobbyViewsExitsLeadToTheMapRows(const GameData& start) {
  std::vector<ActionScreen> out;
  const GameData record = ArmedRecord(start);
  const auto unset = [] { engine::Settings::SetInt("LOBBY_MODE_SELECT", 0); };
  ActionScreen world = OnRecord(
      record, {"world map",
               {},
               {{"Canvas/All/LobbyView/WorldMap", {"scene 8_Loading_tomap"}, Setting("LOBBY_MODE_SELECT", 0)}}});
  world.beforeOpening = unset;
  ActionScreen dungeons = OnRecord(
      record, {"dungeons",
               {},
               {{"Canvas/All/LobbyView/Dungeons", {"scene 8_Loading_tomap"}, Setting("LOBBY_MODE_SELECT", 8)}}});
  dungeons.beforeOpening = unset;
  out.push_back(world);
  out.push_back(dungeons);
  return out;
}

// The exit panel (the back key's, on the lobby view): No closes it, Yes leaves the game.
std::vector<ActionScreen> TheExitPanelClosesOrLeavesRows(const GameData& start) {
  std::vector<ActionScreen> out;
  const GameData record = ArmedRecord(start);
  const auto openPanel = [] {
    if (Lobby_Pages* pages = Lobby_Pages::instance) {
      pages->UI_STATE_MASTER = static_cast<std::int32_t>(Lobby_Cover_State::ExitPanel);
      pages->SetUI();
    }
  };
  const auto stays = []() -> std::string { return engine::Application::QuitRequested() ? "the game quits" : ""; };
  const auto quits = []() -> std::string { return engine::Application::QuitRequested() ? "" : "the game goes on"; };
  ActionScreen no =
      OnRecord(record, {"exit no", {}, {{"Canvas/Master/Exit/No", {"hidden Canvas/Master/Exit"}, stays}}});
  ActionScreen yes = OnRecord(record, {"exit yes", {}, {{"Canvas/Master/Exit/Yes", {}, quits}}});
  no.onceSettled = yes.onceSettled = openPanel;
  out.push_back(no);
  out.push_back(yes);
  return out;
}

// The practice fight's pot opens once: it drops its gold and stays shut while its timer runs.
std::vector<ActionScreen> ThePotOpensOnceRows(const GameData& start) {
  std::vector<ActionScreen> out;
  const GameData record = ArmedRecord(start);
  out.push_back(OnRecord(record, {"pot",
                                  {},
                                  {{"PracticeFight/Pot/Closed/Tap",
                                    {"hidden PracticeFight/Pot/Closed", "shown PracticeFight/Pot/Opened"}}}}));
  return out;
}

const bool kEachQuestClaimPaysItsOwnFamilysRewardTable =
    ActionTables::Add("Quests", "EachQuestClaimPaysItsOwnFamilysReward", &EachQuestClaimPaysItsOwnFamilysRewardRows);
const bool kTheGuidedQuestClaimsItsStepTable =
    ActionTables::Add("Quests", "TheGuidedQuestClaimsItsStep", &TheGuidedQuestClaimsItsStepRows);
const bool kTheLobbyViewsExitsLeadToTheMapTable =
    ActionTables::Add("Quests", "TheLobbyViewsExitsLeadToTheMap", &TheLobbyViewsExitsLeadToTheMapRows);
const bool kTheExitPanelClosesOrLeavesTable =
    ActionTables::Add("Quests", "TheExitPanelClosesOrLeaves", &TheExitPanelClosesOrLeavesRows);
const bool kThePotOpensOnceTable = ActionTables::Add("Quests", "ThePotOpensOnce", &ThePotOpensOnceRows);

}  // namespace
