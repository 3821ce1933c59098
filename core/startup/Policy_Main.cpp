/*
 * Decides on the first frame which agreements the player still has to give, and moves on once none
 * is left. State_Policy picks the agreement view and State_All the layer around it; the Draw
 * methods turn these numbers into visible objects, so a change of state needs a redraw. All ways
 * forward meet in tonext, which stores the agreement and starts the delayed scene load. Buttons
 * reach the handlers by name through the method table.
 */
#include "core/startup/Policy_Main.h"

#include <algorithm>

#include "core/save/DataManager.h"
#include "core/startup/GetCountryCode.h"
#include "engine/Application.h"
#include "engine/Config.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Device.h"
#include "engine/ui/Widgets.h"

using engine::widgets::Show;

namespace {

constexpr const char* PrivacyAndroidKey = "consent.privacyPageAndroid";
constexpr const char* PrivacyIosKey = "consent.privacyPageIos";
constexpr const char* MoreGamesKey = "consent.moreGamesPage";

// The European Economic Area and the United Kingdom, as network country codes.
constexpr std::string_view ConsentCountries[] = {
    "gr", "nl", "dk", "de", "lv", "ro", "lu", "lt", "mt", "be", "bg", "se", "es", "sk", "is", "no",
    "si", "ie", "gb", "at", "it", "cz", "hr", "cy", "pt", "pl", "fr", "fi", "hu", "li", "ee",
};

// Compares with the upper-case form of a lower-case code: 'g' - 'a' + 'A' is 'G', so "GR" matches
// "gr". A mixed "Gr" does not match.
bool IsUpperOf(std::string_view code, std::string_view lower) {
  if (code.size() != lower.size()) return false;
  for (size_t i = 0; i < code.size(); ++i)
    if (code[i] != lower[i] - 'a' + 'A') return false;
  return true;
}

}  // namespace

void Policy_Main::RegisterConfig() {
  engine::Config::RegisterString(PrivacyAndroidKey, "https://quarnwell.example/privacy");
  engine::Config::RegisterString(PrivacyIosKey, "https://quarnwell.example/privacy");
  engine::Config::RegisterString(MoreGamesKey, "https://quarnwell.example/games");
}

// Has to run before the first frame to take effect on URL_GDPR, which OnFirstFrame copies from the
// Android page.
void Policy_Main::Use_Configured_Pages() {
  URL_GDPR_ANDROID = engine::Config::GetString(PrivacyAndroidKey);
  URL_GDPR_IOS = engine::Config::GetString(PrivacyIosKey);
  URL_MOREGAMES = engine::Config::GetString(MoreGamesKey);
}

// These are snapshots: storing an answer later changes the setting but not these fields.
void Policy_Main::OnCreate() {
  Agreed_ = engine::Settings::GetInt("GDPR_COUNTY_AGREE");
  Agreed_Korean = engine::Settings::GetInt("GDPR_AGREE_KOREA");
}

void Policy_Main::OnFirstFrame() {
  State_All = 0;
  State_Policy = 0;
  URL_GDPR = URL_GDPR_ANDROID;
  DrawPolicy();
  DrawAll();
  // An agreement stored in an earlier run skips the questions, whatever the language or country is
  // now.
  if (Agreed_ != 0)
    tonext();
  else
    Check_Language();
}

void Policy_Main::OnFrame() {
  if (engine::Input::BackPressed()) Update_BackBtn();
  DrawAll();
}

// Korean is tested first, so a Korean-language device in a consent country gives 1, not 2.
// Check_Language therefore tests the country again in that case.
std::int32_t Policy_Main::Get_Numb_Lanaguage() {
  std::int32_t kind = 0;
  if (engine::Device::SystemLanguage() == "Korean")
    kind = 1;
  else if (Check_Eu())
    kind = 2;
  engine::Log::Dev("Language Type : " + std::to_string(kind));
  return kind;
}

// With kind 0 nothing is asked. Kind 1 asks for the Korean agreements unless they are stored, then
// for privacy consent if the country needs it. Kind 2 goes straight to privacy consent.
void Policy_Main::Check_Language() {
  switch (Get_Numb_Lanaguage()) {
    case 0:
      tonext();
      return;
    case 1:
      if (Agreed_Korean == 0) {
        State_Policy = 1;
        DrawPolicy();
      } else if (!Check_Eu()) {
        tonext();
      } else {
        ShowPrivacyConsent();
      }
      return;
    default:
      ShowPrivacyConsent();
      return;
  }
}

bool Policy_Main::NeedsPrivacyConsent(std::string_view countryCode) {
  // A code counts if it is wholly lower or wholly upper case; the empty code equals no entry and
  // gives false.
  return std::any_of(std::begin(ConsentCountries), std::end(ConsentCountries),
                     [&](std::string_view lower) { return countryCode == lower || IsUpperOf(countryCode, lower); });
}

bool Policy_Main::Check_Eu() { return NeedsPrivacyConsent(GetCountryCode::GetGDPRCoumtryCode()); }

void Policy_Main::btn_korea_check(std::int32_t numb) {
  const size_t box = static_cast<size_t>(numb);
  // The number comes from the caller, so it is checked before it indexes either array; both hold
  // two entries.
  if (numb < 0 || box >= checked_kor.size())
    throw std::out_of_range("btn_korea_check: no agreement box " + std::to_string(numb));
  checked_kor[box] = !checked_kor[box];
  Show(OB_CHECK_BTN_KOR[box], checked_kor[box]);
  // Each call flips one box, and only the call that leaves both ticked goes on. Ticking box 0
  // returns here; ticking box 1 after it stores the Korean agreement.
  if (!checked_kor[0] || !checked_kor[1]) return;
  engine::Settings::SetInt("GDPR_AGREE_KOREA", 1);
  if (!Check_Eu())
    tonext();
  else
    ShowPrivacyConsent();
}

void Policy_Main::ShowPrivacyConsent() {
  // Records that privacy consent was asked for; the agreement itself is stored by tonext under
  // another key.
  engine::Settings::SetInt("GDPR_COUNTY", 1);
  State_Policy = 2;
  DrawPolicy();
}

void Policy_Main::tonext() {
  // State 2 hides both layers, and neither the exit buttons nor the back key leads out of it.
  State_All = 2;
  DrawAll();
  // Written on every way forward, also for players who were asked nothing, so their next start
  // skips the questions too.
  engine::Settings::SetInt("GDPR_COUNTY_AGREE", 1);
  StartRoutine("Wait_Next");
}

engine::Routine Policy_Main::Wait_Next() {
  // The load follows 0.2 seconds after the views were hidden.
  co_await engine::Wait(0.2f);
  engine::Scenes::Load(Next_Scene);
}

void Policy_Main::togdpr_site() { engine::Browser::Open(URL_GDPR); }
void Policy_Main::tomoregames() { engine::Browser::Open(URL_MOREGAMES); }
void Policy_Main::toquit() { engine::Application::Quit(); }

// Opens the exit question only from the consent screen, so a late press cannot bring it up while
// the scene is moving on.
void Policy_Main::toexit() {
  if (State_All == 0) State_All = 1;
  DrawAll();
}

// The reverse of toexit: it acts only while the exit question is open.
void Policy_Main::tox() {
  if (State_All == 1) State_All = 0;
  DrawAll();
}

void Policy_Main::Update_BackBtn() {
  // Once the scene is moving on, the back key brings nothing back.
  if (State_All == 0)
    State_All = 1;
  else if (State_All == 1)
    State_All = 0;
  DrawAll();
}

// Replaces the stored language choice with the index DataManager gives for the device's language.
void Policy_Main::CheckLanguage() {
  const std::string language = engine::Device::SystemLanguage();
  engine::Settings::SetInt("Language", DataManager::LanguageIndexOf(language));
  engine::Log::Dev("System Language : " + language);
}

// For the states 0 to 2 exactly one of the three views is shown.
void Policy_Main::DrawPolicy() {
  Show(UI_NONE, State_Policy == 0);
  Show(UI_CHECKIMG_KOREA, State_Policy == 1);
  Show(UI_CHECKING_GDPR, State_Policy == 2);
}

void Policy_Main::DrawAll() {
  Show(UI_0_ALL, State_All == 0);
  Show(UI_1_EXIT, State_All == 1);
}

// The row "Wait_Next" is the name tonext passes to StartRoutine, so the two must be changed
// together.
const engine::MethodTable* Policy_Main::Methods() const {
  static const auto table = engine::MethodTable::Of<Policy_Main>({
      {"btn_korea_check", &Policy_Main::btn_korea_check},
      {"tonext", &Policy_Main::tonext},
      {"Wait_Next", &Policy_Main::Wait_Next},
      {"togdpr_site", &Policy_Main::togdpr_site},
      {"tomoregames", &Policy_Main::tomoregames},
      {"toquit", &Policy_Main::toquit},
      {"toexit", &Policy_Main::toexit},
      {"tox", &Policy_Main::tox},
      {"Update_BackBtn", &Policy_Main::Update_BackBtn},
      {"CheckLanguage", &Policy_Main::CheckLanguage},
  });
  return &table;
}
