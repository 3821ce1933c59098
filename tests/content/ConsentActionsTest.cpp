// The consent scene's buttons: the Korean boxes store their agreement once both are ticked, the
// privacy agreement stores the consent, the pages open in the browser, and the exit question
// quits.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Config.h"
#include "engine/Settings.h"
#include "engine/platform/Browser.h"
#include "tests/content/ActionTable.h"

namespace {

constexpr const char* kConsentScene = "GDPR_QUARNWELL";
const std::string kConsentViews = "Canvas/All/";
const std::string kMoreGamesPage = "https://games.example/all";

// A device of this language and country that has answered nothing yet.
std::function<void()> ConsentDevice(const std::string& language, const std::string& country) {
  return [language, country] {
    engine::Config::Set("device.language", language);
    engine::Config::Set("device.countryCode", country);
    engine::Config::Set("consent.moreGamesPage", kMoreGamesPage);
    for (const char* key : {"GDPR_COUNTY_AGREE", "GDPR_AGREE_KOREA", "GDPR_COUNTY"}) engine::Settings::DeleteKey(key);
    engine::Browser::Clear();
  };
}

std::function<std::string()> ConsentStored(std::vector<std::pair<const char*, int>> wanted) {
  return [wanted]() -> std::string {
    std::string missed;
    for (const auto& [key, value] : wanted) {
      const int now = engine::Settings::GetInt(key, -1);
      if (now != value) missed += std::string(key) + " holds " + std::to_string(now) + "; ";
    }
    return missed;
  };
}

// The page the browser opened last holds this text.
std::function<std::string()> BrowserOpened(std::string page) {
  return [page]() -> std::string {
    const std::vector<std::string>& opened = engine::Browser::Opened();
    if (!opened.empty() && opened.back().find(page) != std::string::npos) return "";
    return opened.empty() ? "the browser opened nothing" : "the browser opened " + opened.back();
  };
}

ActionScreen OnConsent(const GameData& record, std::function<void()> device, ActionScreen screen) {
  screen.scene = kConsentScene;
  screen.beforeOpening = std::move(device);
  return OnRecord(record, std::move(screen));
}

std::vector<ActionScreen> EachConsentButtonStoresItsOwnAnswerRows(const GameData& start) {
  const std::string korea = kConsentViews + "Korea/";
  return {
      // Korean players in Korea: the second box ticked stores both agreements and moves on.
      OnConsent(start, ConsentDevice("Korean", "kr"),
                {"korea",
                 {},
                 {{korea + "Terms", {"shown " + korea + "Terms/Tick"}, ConsentStored({{"GDPR_AGREE_KOREA", -1}})},
                  {korea + "Privacy",
                   {"hidden " + kConsentViews + "Korea"},
                   ConsentStored({{"GDPR_AGREE_KOREA", 1}, {"GDPR_COUNTY_AGREE", 1}})}}}),
      // In a consent country the two boxes lead to the privacy agreement, which stores the consent.
      OnConsent(start, ConsentDevice("Korean", "DE"),
                {"korea in a consent country",
                 {},
                 {{korea + "Read", {}, BrowserOpened("privacy")},
                  {korea + "Terms", {}, ConsentStored({{"GDPR_AGREE_KOREA", -1}})},
                  {korea + "Privacy",
                   {"shown " + kConsentViews + "Gdpr"},
                   ConsentStored({{"GDPR_AGREE_KOREA", 1}, {"GDPR_COUNTY", 1}})},
                  {kConsentViews + "Gdpr/Policy", {}, BrowserOpened("privacy")},
                  {kConsentViews + "Gdpr/Agree",
                   {"hidden " + kConsentViews + "Gdpr"},
                   ConsentStored({{"GDPR_COUNTY_AGREE", 1}})}}}),
      // The exit question: the other games' page, then quitting.
      OnConsent(start, ConsentDevice("English", "fr"),
                {"exit question",
                 {},
                 {{kConsentViews + "Exit", {"shown Canvas/ExitQuestion", "hidden Canvas/All"}},
                  {"Canvas/ExitQuestion/MoreGames", {}, BrowserOpened(kMoreGamesPage)},
                  {"Canvas/ExitQuestion/Yes",
                   {},
                   []() -> std::string { return engine::Application::QuitRequested() ? "" : "the game goes on"; }}}}),
  };
}

const bool kEachConsentButtonStoresItsOwnAnswerTable =
    ActionTables::Add("Consent", "EachConsentButtonStoresItsOwnAnswer", &EachConsentButtonStoresItsOwnAnswerRows);

}  // namespace
