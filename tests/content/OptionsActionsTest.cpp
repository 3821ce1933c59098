// The options page's action buttons: the switches and steps kept in the stored settings, the
// language (the lobby opens again in it), the account's sign-in, service screens, cloud save and
// load and links, the review prompt, and the promotion popup that the lobby's entries bring.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/startup/Global_GameData.h"
#include "engine/EventLog.h"
#include "engine/platform/Browser.h"
#include "engine/platform/GameServices.h"
#include "tests/content/ActionTable.h"

namespace {

const std::string kOptionPanels = "Canvas/All/Page/Pages/Page6/OptionTabs/Panels/";
const std::string kGameOptions = kOptionPanels + "Panel0/";
const std::string kAccount = kOptionPanels + "Panel1/";

std::vector<std::string> OptionsRoad(int tab) {
  return {"Canvas/Bottom/Options", "Canvas/All/Page/Pages/Page6/OptionTabs/Tabs/Tab" + std::to_string(tab)};
}

// The last address the browser was asked for is the link of the game's data named.
std::function<std::string()> OpenedLink(std::string Global_GameData::*link) {
  return [link]() -> std::string {
    const std::vector<std::string> opened = engine::Browser::Opened();
    const std::string want = Global_GameData::instance ? Global_GameData::instance->*link : "";
    if (want.empty()) return "the game has no such link";
    if (opened.empty() || opened.back() != want) return "the browser was not asked for " + want;
    engine::Browser::Clear();
    return "";
  };
}

// The game services were asked for something, since the last such check.
std::function<std::string()> ServiceAsked(std::string what) {
  auto seen = std::make_shared<std::size_t>(0);
  return [what = std::move(what), seen]() -> std::string {
    std::size_t n = 0;
    for (const engine::Event& e : engine::EventLog::OfKind("platform"))
      if (e.text.find(what) != std::string::npos) ++n;
    const bool asked = n > *seen;
    *seen = n;
    return asked ? "" : "the game services were not asked to " + what;
  };
}

std::function<std::string()> SignedIn() {
  return []() -> std::string { return engine::GameServices::IsSignedIn() ? "" : "the player is not signed in"; };
}

// The game tab's switches: each flips its own setting, and back; the zoom steps on; each quality
// button sets its own level and the effects it implies.
std::vector<ActionScreen> EachOptionSwitchFlipsItsOwnSettingRows(const GameData& start) {
  std::vector<LobbyAction> a;
  const std::pair<const char*, const char*> switches[] = {{"DamageNumbers", "texton"},
                                                          {"SkillNames", "texton2"},
                                                          {"PowerPopup", "popup_power"},
                                                          {"Effects", "effect2d"},
                                                          {"Music", "bgmoff"},
                                                          {"Sounds", "effectoff"},
                                                          {"LobbyAttack", "LOBBY_ATTACK"},
                                                          {"LobbyEnemyAttack", "LOBBY_ATTACK_ENEMY"}};
  for (auto [button, key] : switches) {
    a.push_back({kGameOptions + button, {}, SettingIs(key, 1)});
    a.push_back({kGameOptions + button, {}, SettingIs(key, 0)});
  }
  // A new game's zoom is step 1, shown as 2.
  a.push_back({kGameOptions + "Zoom", {"label " + kGameOptions + "Zoom/Step ~ 3"}, SettingIs("WideCam", 2)});
  a.push_back({kGameOptions + "Quality/Low",
               {"hidden " + kGameOptions + "Weather"},
               AllOf({SettingIs("Performance", 2), SettingIs("Ef_Slash", 1), SettingIs("Ef_Weather", 1),
                      SettingIs("Ef_UI_Glow", 1)})});
  a.push_back({kGameOptions + "Quality/High",
               {"shown " + kGameOptions + "Weather"},
               AllOf({SettingIs("Performance", 0), SettingIs("Ef_Slash", 0), SettingIs("Ef_Weather", 0),
                      SettingIs("Ef_UI_Glow", 0)})});
  a.push_back({kGameOptions + "Quality/Medium",
               {"shown " + kGameOptions + "Weather"},
               AllOf({SettingIs("Performance", 1), SettingIs("Ef_Slash", 1), SettingIs("Ef_Weather", 0),
                      SettingIs("Ef_UI_Glow", 1)})});
  return {OnRecord(ArmedRecord(start), {"game switches", OptionsRoad(0), a})};
}

// The account tab: sign-in, the services' screens, the coupon field left empty, the links, and a cloud save and load
// (the cloud is open: no load today, a minute since the last); the load replaces the record and opens the lobby again.
std::vector<ActionScreen> EachAccountButtonReachesItsOwnServiceRows(const GameData& start) {
  GameData record = ArmedRecord(start);
  record.Delay_Stream_Cloud = 100;
  record.Cloud_Load_Today = 0;
  const std::string links = kAccount + "Links/";
  ActionScreen screen = OnRecord(
      record, {"account",
               OptionsRoad(1),
               // The sign-in ends a frame later: the button gives way at the next tap, which also keeps the
               // sign-in for later starts.
               {{kAccount + "SignIn", {"shown " + kAccount + "SignIn"}, SignedIn()},
                {kAccount + "SignIn",
                 {"hidden " + kAccount + "SignIn", "shown " + kAccount + "SignedIn"},
                 SettingIs("Auto_Login", 1)},
                {kAccount + "Leaderboards", {}, ServiceAsked("show leaderboard")},
                {kAccount + "Achievements", {}, ServiceAsked("show achievements")},
                // An empty coupon field sends nothing: no cover comes over the lobby, the links below answer.
                {kAccount + "Coupon/Confirm", {"gem stays", "hidden Canvas/Master/Black"}},
                {links + "Social", {}, OpenedLink(&Global_GameData::URL_FACEBOOK)},
                {links + "Review", {}, OpenedLink(&Global_GameData::URL_REVIEW_USE)},
                {links + "MoreGames", {}, OpenedLink(&Global_GameData::URL_MOREGAMES_USE)},
                {links + "Videos", {}, OpenedLink(&Global_GameData::URL_YOUTUBE)},
                {kAccount + "Cloud/Save", {"shown Canvas/All/CloudSave/Save"}},
                {"Canvas/All/CloudSave/Save", {}, AfterSeconds(1, {"hidden Canvas/All/CloudSave/Save"})},
                {kAccount + "Cloud/Load", {"shown Canvas/All/CloudLoad/Load"}},
                {"Canvas/All/CloudLoad/Load",
                 {"Cloud_Load_Today += 1"},
                 AfterSeconds(2, {"scene 4_Lobby", "hidden Canvas/All/CloudLoad/Load", "hidden Canvas/All/Page"})}}});
  // The game signs in by itself at its start; this player's sign-in failed then.
  screen.beforeOpening = [] { engine::GameServices::SignOut(); };
  return {screen};
}

// The review prompt the lobby shows once a player is far enough (its rate button opens the review
// page), then the languages: each opens the lobby again in its own language, and the fourth entry
// after the prompt brings the promotion popup, whose button opens the shop.
std::vector<ActionScreen> EachLanguageOpensTheLobbyInItRows(const GameData& start) {
  GameData record = ArmedRecord(start);
  record.Max_stageclear[0] = 10;
  const std::string languages = kGameOptions + "Language/";
  std::vector<LobbyAction> a{{"Canvas/All/Review/Rate", {}, OpenedLink(&Global_GameData::URL_REVIEW_USE)},
                             {"Canvas/All/Review/Later", {"hidden Canvas/All/Review/Rate"}}};
  for (int language : {3, 2, 1, 0}) {
    a.push_back({"Canvas/Bottom/Options", {"shown Canvas/All/Page/Pages/Page6"}});
    a.push_back({"Canvas/All/Page/Pages/Page6/OptionTabs/Tabs/Tab0", {"shown " + languages + "L0"}});
    a.push_back({languages + "L" + std::to_string(language), {"scene 4_Lobby"}, SettingIs("Language", language)});
  }
  a.push_back({"Canvas/Popups/UI_IAP_ADS/ToShop", {"shown Canvas/All/Page/Pages/Page4/ShopTabs"}});
  return {OnRecord(record, {"review, languages and the promotion", {}, a})};
}

const bool kEachOptionSwitchFlipsItsOwnSettingTable =
    ActionTables::Add("Options", "EachOptionSwitchFlipsItsOwnSetting", &EachOptionSwitchFlipsItsOwnSettingRows);
const bool kEachAccountButtonReachesItsOwnServiceTable =
    ActionTables::Add("Options", "EachAccountButtonReachesItsOwnService", &EachAccountButtonReachesItsOwnServiceRows);
const bool kEachLanguageOpensTheLobbyInItTable =
    ActionTables::Add("Options", "EachLanguageOpensTheLobbyInIt", &EachLanguageOpensTheLobbyInItRows);

}  // namespace
