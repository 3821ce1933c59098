#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

// The consent scene: Korean players tick two agreements, players in a country that needs
// privacy consent agree to it; the answer is stored and the game goes on to the next scene.
class Policy_Main : public engine::Component {
 public:
  // Scene data.
  std::string Next_Scene = "1_AD";
  std::string URL_GDPR_ANDROID;
  std::string URL_GDPR_IOS;
  std::string URL_MOREGAMES;
  // The privacy page in use: the Android one.
  std::string URL_GDPR;

  // The views (scene data).
  engine::Handle<engine::SceneObject> UI_0_ALL;
  engine::Handle<engine::SceneObject> UI_1_EXIT;
  engine::Handle<engine::SceneObject> UI_NONE;
  engine::Handle<engine::SceneObject> UI_CHECKIMG_KOREA;
  engine::Handle<engine::SceneObject> UI_CHECKING_GDPR;
  std::array<engine::Handle<engine::SceneObject>, 2> OB_CHECK_BTN_KOR;

  // 0 consent screen, 1 exit question, 2 neither.
  std::int32_t State_All = 0;
  // 0 nothing, 1 the Korean agreements, 2 privacy consent.
  std::int32_t State_Policy = 0;
  std::array<bool, 2> checked_kor{};
  // The stored answers, read when the object is created.
  std::int32_t Agreed_ = 0;
  std::int32_t Agreed_Korean = 0;

  // The pages' configuration keys, with the shipped pages as defaults.
  static void RegisterConfig();
  // Scene data from the configuration: the three pages.
  void Use_Configured_Pages();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  const engine::MethodTable* Methods() const override;

  std::int32_t Get_Numb_Lanaguage();
  void Check_Language();
  static bool Check_Eu();
  // Whether a network country code is one of the countries that need privacy consent.
  static bool NeedsPrivacyConsent(std::string_view countryCode);

  void btn_korea_check(std::int32_t numb);
  void tonext();
  engine::Routine Wait_Next();
  void togdpr_site();
  void tomoregames();
  void toquit();
  void toexit();
  void tox();
  void Update_BackBtn();
  void CheckLanguage();

 private:
  void DrawPolicy();
  void DrawAll();
  void ShowPrivacyConsent();
};
