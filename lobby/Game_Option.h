#pragma once
// The lobby's options page: the player's settings as on/off buttons, the taps on the lobby
// world (the pot, the potion stand, the auto-attack sign), the back key of the lobby's pages and
// exit panel, the cloud save and load with sign-in, and the player's identity, power and rank.

#include <cstdint>
#include <string>

#include "core/HookSlot.h"
#include "core/SceneList.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"

class Game_Option : public engine::Component {
 public:
  static Game_Option* instance;
  // A scene may lack it (the lobby's options panel: the battle and the map have none).
  static constexpr bool SceneMayLack = true;
  // Configuration key: seconds a cloud save or load waits for the service before it ends
  // with its error answer.
  static constexpr const char* CloudTimeoutKey = "cloud.answerSeconds";
  static constexpr float CloudTimeoutDefault = 30.0f;
  static constexpr double CloudTimeoutMin = 1.0, CloudTimeoutMax = 600.0;
  static void RegisterConfig();

  using Objects = SceneList<engine::SceneObject>;
  using Sprites = SceneList<engine::Sprite>;

  // ---- Scene data ----
  engine::Handle<engine::Camera> Cam_2D;
  engine::Handle<engine::SceneObject> OB_TESTMODE;
  Objects UI_OPTION_0{"UI_OPTION_0"};
  Sprites Sprite_Tap_Option_0{"Sprite_Tap_Option_0"};
  std::int32_t State_Option_0 = 0;
  Objects UI_OPTION_4{"UI_OPTION_4"};
  Sprites Sprite_Tap_Option_4{"Sprite_Tap_Option_4"};
  std::int32_t State_Option_4 = 0;
  Sprites Sprite_Performance{"Sprite_Performance"};
  engine::Handle<engine::Sprite> Sprite_ONOFF_TEXT1, Sprite_ONOFF_TEXT2, Sprite_ONOFF_POPUP_POWER,
      Sprite_ONOFF_EFFECT2D, Sprite_ONOFF_SFX_BGM, Sprite_ONOFF_SFX_EFFECT, Sprite_ONOFF_Wide;
  engine::Handle<engine::Label> Label_WideCam, Label_Player_Name, Label_UserId, Label_Version;
  Sprites Language_Selected{"Language_Selected"};
  engine::Handle<engine::Sprite> Sprite_AutoAttack, Sprite_AutoAttack_Enenmy;
  // The practice fight's sign in the lobby's world shows the same on/off face.
  engine::Handle<engine::Sprite> Sprite_AutoAttack_Sign;
  engine::Handle<engine::SceneObject> OB_WEATHER, BTN_SOCIAL_LOGIN, BTN_SOCIAL_LOGINED;
  Objects UI_CLOUD_ONEDAY{"UI_CLOUD_ONEDAY"};
  engine::Handle<engine::Label> Label_CLOUD_Delay_Time, Label_SavedTime, Label_Power_Rank, Label_Player_Power,
      Label_Player_Advanturer;
  float Time_Cloud_Last = 0;
  // The closed cloud's caption: the wait before the time, or, after a load today, what opens it.
  engine::Handle<engine::Label> CloudClosedCaption;
  engine::Handle<engine::Sprite> Sprite_Player_Adv;

  // ---- Engine ----
  void OnCreate() override;
  void OnDestroy() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  const engine::MethodTable* Methods() const override;

  // ---- Redraws ----
  void SetUI();
  void SetUI_Option();
  void SetUI_WideCam();
  void Check_Login_Btn();
  void SetUI_Cloud_ONOFF();
  void SetUI_Stream();
  void SetUI_Social_Saved_Time();
  void SetUI_Score_Rank();
  void SetUI_Once();
  void Start_Score_Rank_Load();
  void Social_Rank_Go();
  void Check_Auto_Login_Lobby();

  // ---- Buttons ----
  void totap_0(std::int32_t numb_);
  void totap_4(std::int32_t numb_);
  void Btn_Text_1();
  void Btn_Text_2();
  void Btn_Popup_Power();
  void Btn_Effect2d();
  void Btn_EFFECTSOUND();
  void Btn_BGM();
  void BTN_L_AUTOATTACK();
  void BTN_L_AUTOATTACK_ENEMY();
  void Btn_wide();
  void Btn_Fps(std::int32_t numb_);
  void BTN_LANGUAGE(std::int32_t i);
  void tologin();
  void toachieve();
  void toleader();
  void to_s_save();
  void to_s_load();
  void tosave();
  void toload();
  void toload_btn() { toload(); }
  void tox();
  void tox_close();
  void tox_exit();
  void toexit();
  void tofacebook();
  void toreview();
  void tomoregame();
  void toyoutube();
  void toreset();
  void totest();
  void load_fail();
  void Get_OnLocalUserScoreLoaded(std::int32_t get_rank);

  // ---- Every frame ----
  void CheckRay();
  void Check_BackBtn();

  // ---- Answers of the cloud ----
  void saveend();
  void saveend_error();
  void loadend(std::string getdata_);
  void loadend_error();

  // The first level-up turns the hero's strikes on (a hero who switched them on at the sign
  // keeps them on), and the panel shows it; without the panel the switch is set all the same.
  static void LobbyAttackOn();

 private:
  engine::Routine Wait_View_LoadedTime();
  engine::Routine Wait_Check_Name();
  engine::Routine LoadWaitScene();
  engine::Routine WaitCloudAnswer();
  // A stored 0/1 switch flipped; Toggle also redraws the page and clicks.
  static void Flip(const char* key);
  void Toggle(const char* key);
  void SetOverlay(std::int32_t state);
  void BeginCloudTransfer(bool saving);
  // A failed save or load the panel asked for, with the client's reason (empty: none given).
  void CloudFailed(bool saving, const std::string& why);
  void EndCloudWait();

  // A cloud save or load is waiting for its answer.
  bool cloudWaiting_ = false;
  bool cloudSaving_ = false;
  bool cloudGaveUp_ = false;
  std::uint64_t cloudTimer_ = 0;
  engine::InstanceClaim<Game_Option> claim_{instance, this, "Game_Option"};
  HookLeases hooks_;
};
