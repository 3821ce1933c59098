// The skill page's and the hero stats' action buttons: each orb buys its own orb of the skill
// chosen, the advance raises that skill's rarity, each passive row buys and levels its own
// passive, and each stat button spends a point on its own stat.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/content/ActionTable.h"

namespace {

const std::string kSkillTabs = "Canvas/All/Page/Pages/Page2/SkillTabs/";

// Each skill chosen: its five orbs bought one by one (each marks its own orb and raises the
// skill's level), then the advance, which raises the rarity and takes the orbs back.
std::vector<ActionScreen> EachOrbBuysItsOwnOrbOfTheChosenSkillRows(const GameData& start) {
  const GameData record = ArmedRecord(start);
  std::vector<ActionScreen> out;
  for (int k = 1; k <= 5; ++k) {
    const std::string skill = std::to_string(k), jewels = "Skill_Jewel_" + skill;
    const std::string panel = kSkillTabs + "Panels/Panel0/SkillPanels/Panels/Panel" + std::to_string(k - 1) + "/";
    std::vector<LobbyAction> actions;
    for (int orb = 1; orb <= 5; ++orb)
      actions.push_back({panel + "Orb" + std::to_string(orb) + "/Buy",
                         {Item(jewels.c_str(), orb, "true"), "Skill_Lv[" + skill + "] += 1", "gold falls"}});
    actions.push_back({kSkillTabs + "Panels/Panel0/Detail/Advance",
                       {"Skill_Rare[" + skill + "] += 1", Item(jewels.c_str(), 1, "false"), "gold falls"}});
    out.push_back(OnRecord(
        record, {"skill " + skill,
                 {"Canvas/Bottom/Skills", kSkillTabs + "Tabs/Tab0", kSkillTabs + "Panels/Panel0/Choose/Skill" + skill},
                 actions}));
  }
  return out;
}

// The passive rows: each buys its own passive, then levels it; the second passive page's rows
// buy their own.
std::vector<ActionScreen> EachPassiveRowBuysItsOwnPassiveRows(const GameData& start) {
  const GameData record = ArmedRecord(start);
  const std::string first = kSkillTabs + "Panels/Panel1/PassiveTabs/",
                    second = kSkillTabs + "Panels/Panel2/Passive2Tabs/";
  std::vector<LobbyAction> firsts, seconds;
  for (int n : {1, 2}) {
    const std::string row = first + "Panels/Panel0/Passive" + std::to_string(n) + "/";
    firsts.push_back({row + "Buy", {Item("Skill_Passive", n, "true")}});
    firsts.push_back({row + "Upgrade", {"Skill_Lv_Passive[" + std::to_string(n) + "] += 1"}});
  }
  seconds.push_back({second + "Panels/Panel0/Passive1/Buy", {Item("Skill_Passive_2", 1, "true")}});
  return {
      OnRecord(record, {"passives", {"Canvas/Bottom/Skills", kSkillTabs + "Tabs/Tab1", first + "Tabs/Tab0"}, firsts}),
      OnRecord(record,
               {"second passives", {"Canvas/Bottom/Skills", kSkillTabs + "Tabs/Tab2", second + "Tabs/Tab0"}, seconds})};
}

// Each stat button spends one point on its own stat: the first tier's while below their cap, the
// second tier's once the first is at its cap.
std::vector<ActionScreen> EachStatButtonSpendsAPointOnItsOwnStatRows(const GameData& start) {
  GameData record = ArmedRecord(start);
  record.Sp = 20;
  record.Staus_Abiliy.Fill(0);
  GameData capped = record;
  for (int i = 0; i < 4; ++i) capped.Staus_Abiliy[i] = 50;
  const std::string stats = "Canvas/All/Page/Pages/Page1/HeroTabs/Panels/Panel0/";
  const char* names[] = {"STR", "DEX", "INT", "VIT"};
  std::vector<ActionScreen> out;
  for (int page : {0, 1}) {
    std::vector<LobbyAction> ups;
    for (int i = 0; i < 4; ++i)
      ups.push_back({stats + "StatPages/Page" + std::to_string(page) + "/" + names[i] + "/Up",
                     {"Staus_Abiliy[" + std::to_string(4 * page + i) + "] += 1", "Sp += -1"}});
    out.push_back(
        OnRecord(page == 0 ? record : capped, {"stat page " + std::to_string(page),
                                               {"Canvas/Bottom/Hero", "Canvas/All/Page/Pages/Page1/HeroTabs/Tabs/Tab0",
                                                stats + "StatTabs/Tab" + std::to_string(page)},
                                               ups}));
  }
  return out;
}

const bool kEachOrbBuysItsOwnOrbOfTheChosenSkillTable =
    ActionTables::Add("Skills", "EachOrbBuysItsOwnOrbOfTheChosenSkill", &EachOrbBuysItsOwnOrbOfTheChosenSkillRows);
const bool kEachPassiveRowBuysItsOwnPassiveTable =
    ActionTables::Add("Skills", "EachPassiveRowBuysItsOwnPassive", &EachPassiveRowBuysItsOwnPassiveRows);
const bool kEachStatButtonSpendsAPointOnItsOwnStatTable =
    ActionTables::Add("Skills", "EachStatButtonSpendsAPointOnItsOwnStat", &EachStatButtonSpendsAPointOnItsOwnStatRows);

}  // namespace
