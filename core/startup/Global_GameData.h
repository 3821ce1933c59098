#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/save/SaveLinks.h"
#include "engine/Component.h"
#include "engine/InstanceClaim.h"

// Application and device facts, the store and social links, and the reset of a few scene
// hand-over settings when the game starts.
class Global_GameData : public engine::Component, public StartFacts {
 public:
  static Global_GameData* instance;

  std::string Version_by_Device;
  std::string Bundle_Version_by_Device;
  std::string Engine_Version_by_Device;
  std::string PlatForm_by_Device;
  std::string PackageName_by_Device;
  // The game's package identifier; the coupon request carries it.
  std::string APPID;
  std::string URL_FACEBOOK, URL_COMMU;
  std::string URL_REVIEW_Android, URL_REVIEW_Ios;
  std::string URL_MOREGAMES_Android, URL_MOREGAMES_Ios;
  std::string URL_REVIEW_USE, URL_MOREGAMES_USE;
  std::string URL_YOUTUBE;
  std::string String_AOS_IOS;
  bool Bool_Aos = false;
  std::int32_t Now_Api = 0;

  // The links and the package identifier are the operator's: they live in the configuration.
  static void RegisterConfig();

  void OnCreate() override;
  void OnFirstFrame() override;

  void SetData_Start();
  void SetData();
  void Check_AOS_IOS();
  // Device facts: they need no instance.
  static std::string GetVersionCode();
  static std::string GetOS();
  static std::string GetPackageName();
  static bool Check_Norch();
  bool NotchedScreen() const override { return Check_Norch(); }
  static bool Check_TallerThanZFlip3();
  static std::int32_t Check_Api_Level();
  static std::string Check_Api_String();
  static bool Bool_Model_Samsung();
  static std::string Get_String_Model();
  static bool Check_Ru();
  static bool Bool_Check_Lobby_Ads_Request();

  // The platform name as GetOS gives it, for a platform's own name.
  static std::string OsName(std::string_view platform);
  // The API level in an operating-system text: the three characters after its first "-".
  static std::int32_t ApiLevelOf(std::string_view operatingSystem);
  // Screen width divided by height, as the interface toolkit reports the screen.
  static float ScreenRatio();

 private:
  void LoadLinks();

  engine::InstanceClaim<Global_GameData> claim_{instance, this, "Global_GameData"};
  engine::InstanceClaim<StartFacts> facts_{StartFacts::instance, this, "StartFacts"};
};
