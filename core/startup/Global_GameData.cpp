/*
 * Gathers the facts and links that other components read from the shared instance. RegisterConfig
 * supplies the configured defaults, and OnCreate copies the links into fields, picks the ones in
 * use, resets the hand-over settings and reads the device's version facts. The API level follows
 * on the first frame. The device queries are static and ask the device at each call, while the
 * fields keep what was read at the start.
 */
#include "core/startup/Global_GameData.h"

#include <array>

#include "core/SceneService.h"
#include "engine/Config.h"
#include "engine/Numbers.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/platform/Device.h"

Global_GameData* Global_GameData::instance = nullptr;

namespace {

// The version of our own engine, shown beside the game's.
constexpr std::string_view EngineVersion = "1.0";

// RegisterConfig and LoadLinks meet only through these keys, so both must use the same constant
// for a link.
constexpr const char* AppIdKey = "game.appId";
constexpr const char* SocialKey = "game.links.social";
constexpr const char* ReviewAndroidKey = "game.links.reviewAndroid";
constexpr const char* ReviewIosKey = "game.links.reviewIos";
constexpr const char* MoreGamesAndroidKey = "game.links.moreGamesAndroid";
constexpr const char* YoutubeKey = "game.links.videoChannel";

}  // namespace

void Global_GameData::RegisterConfig() {
  engine::Config::RegisterString(AppIdKey, "com.quarnwell.swordsman");
  engine::Config::RegisterString(SocialKey, "https://quarnwell.example/community");
  engine::Config::RegisterString(ReviewAndroidKey, "https://quarnwell.example/store/android/swordsman");
  engine::Config::RegisterString(ReviewIosKey, "https://quarnwell.example/store/ios/swordsman");
  engine::Config::RegisterString(MoreGamesAndroidKey, "https://quarnwell.example/games");
  engine::Config::RegisterString(YoutubeKey, "https://quarnwell.example/videos");
}

// LoadLinks has to come before SetData, which copies the loaded links into the fields in use; the
// other way round those would stay empty.
void Global_GameData::OnCreate() {
  LoadLinks();
  SetData();
  SetData_Start();
  Check_AOS_IOS();
}

// Now_Api holds 0 until this has run, the same value as for an operating-system text without a
// level.
void Global_GameData::OnFirstFrame() { Now_Api = Check_Api_Level(); }

void Global_GameData::LoadLinks() {
  APPID = engine::Config::GetString(AppIdKey);
  URL_FACEBOOK = engine::Config::GetString(SocialKey);
  URL_COMMU = URL_FACEBOOK;
  URL_REVIEW_Android = engine::Config::GetString(ReviewAndroidKey);
  URL_REVIEW_Ios = engine::Config::GetString(ReviewIosKey);
  URL_MOREGAMES_Android = engine::Config::GetString(MoreGamesAndroidKey);
  // The iOS build never had a page of other games: it shows the social page there.
  URL_MOREGAMES_Ios = URL_FACEBOOK;
  URL_YOUTUBE = engine::Config::GetString(YoutubeKey);
}

// These are copies, so a later change to an Android link does not reach the link in use until this
// runs again.
void Global_GameData::SetData() {
  URL_REVIEW_USE = URL_REVIEW_Android;
  URL_MOREGAMES_USE = URL_MOREGAMES_Android;
}

// The four settings are overwritten at each creation of this object, so values stored in an
// earlier run do not survive a start.
void Global_GameData::SetData_Start() {
  engine::Settings::SetInt("LOBBY_MODE_SELECT", 0);
  engine::Settings::SetInt("IAP_ADS_ONCE", 0);
  engine::Settings::SetInt("IAP_ADS", 13);
  engine::Settings::SetInt("STAGE_DIFFICULT", 0);
  Version_by_Device = engine::Device::VersionName();
  Engine_Version_by_Device = std::string(EngineVersion);
  Bundle_Version_by_Device = GetVersionCode();
  PlatForm_by_Device = GetOS();
  PackageName_by_Device = GetPackageName();
}

void Global_GameData::Check_AOS_IOS() {
  Bool_Aos = false;
  String_AOS_IOS = "AOS";
}

std::string Global_GameData::GetVersionCode() { return engine::IntToText(engine::Device::VersionCode()); }

// The comparison is exact and case matters: "Android" comes back unchanged, "android" gives
// "Unknown".
std::string Global_GameData::OsName(std::string_view platform) {
  static constexpr std::array<std::string_view, 5> Known = {"Mac", "Windows", "iOS", "Android", "WebGL"};
  for (std::string_view name : Known)
    if (platform == name) return std::string(name);
  return "Unknown";
}

std::string Global_GameData::GetOS() { return OsName(engine::Device::Platform()); }

std::string Global_GameData::GetPackageName() { return engine::Device::PackageName(); }

float Global_GameData::ScreenRatio() {
  // Both sides are converted before dividing, since an integer division would give 0 for any
  // portrait screen.
  return static_cast<float>(engine::Device::ScreenWidth()) / static_cast<float>(engine::Device::ScreenHeight());
}

// A 1080 by 2400 screen gives 0.45 and counts as notched; 1080 by 2160 gives exactly 0.5 and does
// not.
bool Global_GameData::Check_Norch() { return ScreenRatio() < 0.5f; }

// The limit is 9/22 as a float: 1080 by 2640 just meets it and counts, 1080 by 2400 with 0.45 does
// not.
bool Global_GameData::Check_TallerThanZFlip3() { return ScreenRatio() <= 0.4090909f; }

// For a text with "API-30 (" the three characters after the dash are "30 ", which trim to "30" and
// give 30. The first dash in the text decides, so one standing earlier would be taken instead.
std::int32_t Global_GameData::ApiLevelOf(std::string_view operatingSystem) {
  const std::size_t dash = operatingSystem.find('-');
  if (dash == std::string_view::npos) return 0;
  std::string_view digits = operatingSystem.substr(dash + 1, 3);
  // Number reading of the platform allows white space around the digits ("API-30 (...)").
  while (!digits.empty() && digits.back() == ' ') digits.remove_suffix(1);
  while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
  // Characters that do not parse as a number give 0, as does a text that ends at the dash.
  return engine::ParseInt<std::int32_t>(digits).value_or(0);
}

std::int32_t Global_GameData::Check_Api_Level() { return ApiLevelOf(Check_Api_String()); }

std::string Global_GameData::Check_Api_String() { return engine::Device::OperatingSystem(); }

bool Global_GameData::Bool_Model_Samsung() {
  const std::string model = engine::Device::Model();
  // The model needs at least five characters and a lower-case start: "samsung" matches, "Samsung"
  // and a bare "sams" do not.
  return model.size() >= 5 && model.compare(0, 4, "sams") == 0;
}

std::string Global_GameData::Get_String_Model() {
  const std::string model = engine::Device::Model();
  // The length rule is the one in Bool_Model_Samsung: a name under five characters gives the empty
  // text, not a shortened name.
  return model.size() < 5 ? std::string() : model.substr(0, 4);
}

bool Global_GameData::Check_Ru() { return engine::Device::SystemLanguage() == "Russian"; }

bool Global_GameData::Bool_Check_Lobby_Ads_Request() { return true; }

SW_SCENE_SERVICE(Global_GameData);
