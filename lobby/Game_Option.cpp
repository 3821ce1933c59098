// The options page of the lobby: settings, world taps, the back key, the cloud and the
// player's identity.

#include "lobby/Game_Option.h"

#include <string>

#include "core/Amounts.h"
#include "core/ServiceLookup.h"
#include "core/State_Manager.h"
#include "core/audio/BGM_MANAGER.h"
#include "core/audio/EffectManager_Click.h"
#include "core/popups/EffectManager.h"
#include "core/popups/PopupInputLock.h"
#include "core/save/DataManager.h"
#include "core/services/AdService.h"
#include "core/services/CoreUpHooks.h"
#include "core/social/GPC_SaveLoad.h"
#include "core/social/SocialManager.h"
#include "core/startup/Global_GameData.h"
#include "engine/Application.h"
#include "engine/Config.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Browser.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"
#include "lobby/LobbyBackKey.h"
#include "lobby/Lobby_Enemy.h"
#include "lobby/Lobby_Pages_Spine.h"
#include "lobby/Lobby_Practice.h"
#include "lobby/Lobby_Wallet.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/Database_Etc.h"
#include "rules/Random_Manager.h"
#include "rules/RulesRecord.h"
#include "rules/RulesText.h"

Game_Option* Game_Option::instance = nullptr;

using engine::widgets::Picture;
using engine::widgets::Show;
using engine::widgets::Text;

namespace {

// The lobby's button sound (the panel's own click is EffectManager_Click::Click).
void LobbyClick() {
  if (EffectManager* effects = SceneService<EffectManager>()) effects->AudioPlay_Click(0);
}
// With no EffectManager in reach the text is dropped without a trace, so no caller may depend on
// the player having seen it.
void Message(const std::string& text, std::int32_t style) {
  if (EffectManager* effects = SceneService<EffectManager>()) effects->SystemMessage(text, style);
}
// No SocialManager counts as signed out, so callers need no null test of their own.
bool SignedIn() {
  SocialManager* social = SceneService<SocialManager>();
  return social && social->Logined();
}
// The cloud slot a transfer may use now: the player signed in and the slot open. Otherwise it
// says why not, starts the sign-in or opens the slot and answers none; the player taps again
// once that is done.
GPC_SaveLoad* ReadyCloudSlot() {
  GPC_SaveLoad* cloud = SceneService<GPC_SaveLoad>();
  // The sign-in is judged before the missing-service case below, so cloud may still be null in
  // this branch and is tested before its SignInProblem is read.
  if (!SignedIn()) {
    if (cloud && !cloud->SignInProblem().empty()) {
      Message("The cloud needs you signed in, and the " + cloud->SignInProblem() + ". Signing in again.", 2);
      if (SocialManager* social = SceneService<SocialManager>()) social->Login_Go();
    } else if (SocialManager* social = SceneService<SocialManager>()) {
      social->IsLogin_Server_Check();  // "Please sign in first." and the sign-in
    }
    return nullptr;
  }
  if (!cloud) {
    Message("The cloud is not available here.", 2);
    return nullptr;
  }
  // An open that failed and one still under way both end here; only the wording differs, and
  // either way the open is asked for again.
  if (!cloud->Check_Bool_Opend()) {
    Message(cloud->OpenProblem().empty() ? "The cloud is opening. Try again in a moment."
                                         : "The cloud could not be opened: " + cloud->OpenProblem() + ". Trying again.",
            2);
    cloud->OpenSavedGame_Auto();
    return nullptr;
  }
  return cloud;
}
const std::string& CloudFailReason() {
  // The result is a reference, so the empty text returned without a service must outlive the call;
  // hence the static.
  static const std::string kNone;
  GPC_SaveLoad* cloud = SceneService<GPC_SaveLoad>();
  return cloud ? cloud->FailReason() : kNone;
}
// The panel's reloads of the lobby go through the lobby, which stores its pending gold first.
void ReloadLobby() {
  // Without a Lobby_Pages there is nothing to flush through, and the scene is loaded directly.
  if (Lobby_Pages* lobby = SceneService<Lobby_Pages>())
    lobby->LoadSceneFlushed("4_Lobby");
  else
    engine::Scenes::Load("4_Lobby");
}

}  // namespace

// Under a second, a cloud service over a slow network is given up on every time; past ten minutes,
// the lobby locked for its answer looks like a game that hangs. A value outside that, or no number
// at all, is a mistake in the file and stops the start, naming the key.
void Game_Option::RegisterConfig() {
  engine::Config::RegisterReal(CloudTimeoutKey, CloudTimeoutDefault, CloudTimeoutMin, CloudTimeoutMax);
}

// On/off options: 0 becomes 1, any other value 0.
void Game_Option::Flip(const char* key) {
  // A key never stored reads 0, so its first flip stores 1. What 1 means depends on the key:
  // SetUI_Option draws texton as off at 1, but LOBBY_ATTACK as on.
  engine::Settings::SetInt(key, engine::Settings::GetInt(key, 0) == 0 ? 1 : 0);
}

void Game_Option::Toggle(const char* key) {
  // The flip comes first because SetUI_Option draws from the stored settings, not from anything
  // passed to it.
  Flip(key);
  SetUI_Option();
  EffectManager_Click::Click();
}

void Game_Option::LobbyAttackOn() {
  // Sets the value instead of flipping it, so repeated calls leave the attack on. It is stored
  // even when there is no panel to redraw.
  engine::Settings::SetInt("LOBBY_ATTACK", 1);
  if (Game_Option* panel = Game_Option::instance) panel->SetUI_Option();
  EffectManager_Click::Click();
}

void Game_Option::SetOverlay(std::int32_t state) {
  if (Lobby_Pages* lobby = SceneService<Lobby_Pages>()) {
    // UI_STATE_ALL belongs to Lobby_Pages and is shared with the back key and the lobby's own
    // screens. Changing it shows nothing until SetUI redraws, so the two go together.
    lobby->UI_STATE_ALL = state;
    lobby->SetUI();
  }
}

// ---- Life ----

const engine::MethodTable* Game_Option::Methods() const {
  // Built on the first call and kept for the life of the process, so the returned pointer stays
  // valid. The strings are the names by which scenes and other code reach these methods: renaming
  // a method must leave its string alone, or those calls no longer find it.
  static const auto table = engine::MethodTable::Of<Game_Option>({
      {"totap_0", &Game_Option::totap_0},
      {"totap_4", &Game_Option::totap_4},
      {"Btn_Fps", &Game_Option::Btn_Fps},
      {"BTN_LANGUAGE", &Game_Option::BTN_LANGUAGE},
      {"Get_OnLocalUserScoreLoaded", &Game_Option::Get_OnLocalUserScoreLoaded},
      {"SetUI", &Game_Option::SetUI},
      {"SetUI_Option", &Game_Option::SetUI_Option},
      {"SetUI_WideCam", &Game_Option::SetUI_WideCam},
      {"Check_Login_Btn", &Game_Option::Check_Login_Btn},
      {"SetUI_Cloud_ONOFF", &Game_Option::SetUI_Cloud_ONOFF},
      {"SetUI_Stream", &Game_Option::SetUI_Stream},
      {"SetUI_Social_Saved_Time", &Game_Option::SetUI_Social_Saved_Time},
      {"SetUI_Score_Rank", &Game_Option::SetUI_Score_Rank},
      {"SetUI_Once", &Game_Option::SetUI_Once},
      {"Start_Score_Rank_Load", &Game_Option::Start_Score_Rank_Load},
      {"Social_Rank_Go", &Game_Option::Social_Rank_Go},
      {"Check_Auto_Login_Lobby", &Game_Option::Check_Auto_Login_Lobby},
      {"Btn_Text_1", &Game_Option::Btn_Text_1},
      {"Btn_Text_2", &Game_Option::Btn_Text_2},
      {"Btn_Popup_Power", &Game_Option::Btn_Popup_Power},
      {"Btn_Effect2d", &Game_Option::Btn_Effect2d},
      {"Btn_EFFECTSOUND", &Game_Option::Btn_EFFECTSOUND},
      {"Btn_BGM", &Game_Option::Btn_BGM},
      {"BTN_L_AUTOATTACK", &Game_Option::BTN_L_AUTOATTACK},
      {"BTN_L_AUTOATTACK_ENEMY", &Game_Option::BTN_L_AUTOATTACK_ENEMY},
      {"Btn_wide", &Game_Option::Btn_wide},
      {"tologin", &Game_Option::tologin},
      {"toachieve", &Game_Option::toachieve},
      {"toleader", &Game_Option::toleader},
      {"to_s_save", &Game_Option::to_s_save},
      {"to_s_load", &Game_Option::to_s_load},
      {"tosave", &Game_Option::tosave},
      {"toload", &Game_Option::toload},
      {"toload_btn", &Game_Option::toload_btn},
      {"tox", &Game_Option::tox},
      {"tox_close", &Game_Option::tox_close},
      {"tox_exit", &Game_Option::tox_exit},
      {"toexit", &Game_Option::toexit},
      {"tofacebook", &Game_Option::tofacebook},
      {"toreview", &Game_Option::toreview},
      {"tomoregame", &Game_Option::tomoregame},
      {"toyoutube", &Game_Option::toyoutube},
      {"toreset", &Game_Option::toreset},
      {"totest", &Game_Option::totest},
      {"load_fail", &Game_Option::load_fail},
      {"saveend", &Game_Option::saveend},
      {"saveend_error", &Game_Option::saveend_error},
      {"loadend_error", &Game_Option::loadend_error},
      {"Wait_View_LoadedTime", &Game_Option::Wait_View_LoadedTime},
      {"Wait_Check_Name", &Game_Option::Wait_Check_Name},
      {"LoadWaitScene", &Game_Option::LoadWaitScene},
      {"loadend", &Game_Option::loadend},
  });
  return &table;
}

void Game_Option::OnCreate() {
  // SetUI picks the first group's open panel and lit tab from this value, so it is set before the
  // draw.
  State_Option_0 = 0;
  SetUI();
  RequiredService<DataBaseScript>().Set_Quality_Setting(engine::Settings::GetInt("Performance", 0));
  StartRoutine(Wait_View_LoadedTime(), "Wait_View_LoadedTime");
  // The cloud's answers reach the panel through these four slots. The two error slots fetch the
  // service's reason at the moment of the failure, whereas saveend_error and loadend_error, called
  // by name or on a timeout, pass none.
  hooks_ += CoreUpHooks::saveend.Hold(this, [this] { saveend(); });
  hooks_ += CoreUpHooks::saveend_error.Hold(this, [this] { CloudFailed(true, CloudFailReason()); });
  hooks_ += CoreUpHooks::loadend.Hold(this, [this](const std::string& data) { loadend(data); });
  hooks_ += CoreUpHooks::loadend_error.Hold(this, [this] { CloudFailed(false, CloudFailReason()); });
}

// A transfer still held when the lobby goes (a loaded game reloads it) ends its hold with it.
void Game_Option::OnDestroy() { PopupInputLock::Give(this); }

void Game_Option::OnFirstFrame() {
  SetUI_Option();
  Check_Login_Btn();
  SetUI_Cloud_ONOFF();
  // The routine begins with a wait, so the score request and the automatic sign-in check below
  // come before its name and rank steps.
  StartRoutine(Wait_Check_Name(), "Wait_Check_Name");
  Start_Score_Rank_Load();
  // Have an interstitial and a video ready for the lobby.
  if (AdService* ads = AdService::instance) {
    // Asked for each time a lobby opens, not when an advert is wanted.
    ads->Requset_FullAds();
    ads->Request_Ads_On();
  }
  if (GPC_SaveLoad* cloud = SceneService<GPC_SaveLoad>()) cloud->Check_Data_Opened();
  Check_Auto_Login_Lobby();
}

void Game_Option::OnFrame() {
  SetUI_Stream();
  // The tap is judged before the back key, so it is tested against the panels and covers as they
  // stood before this frame's back press closed or opened one.
  CheckRay();
  Check_BackBtn();
}

engine::Routine Game_Option::Wait_View_LoadedTime() {
  // Started in OnCreate, so about three seconds into the lobby the saved time and the rank are
  // drawn again, with whatever the services have answered by then.
  co_await engine::Wait(3.0f);
  SetUI_Social_Saved_Time();
  SetUI_Score_Rank();
}

engine::Routine Game_Option::Wait_Check_Name() {
  // The waits add up: the reset check runs at 0.5 seconds, the name at 1.5 and the scores at 2.0.
  // The name step precedes the scores, so a name taken from the service is in the record before
  // anything is reported.
  co_await engine::Wait(0.5f);
  if (Random_Manager* pool = SceneService<Random_Manager>()) pool->Check_Reset();
  co_await engine::Wait(1.0f);
  SetUI_Once();
  co_await engine::Wait(0.5f);
  Social_Rank_Go();
}

// ---- Redraws ----

void Game_Option::SetUI() {
  // Both tab groups are drawn by the same rule: all panels hidden and all tabs unlit first, then
  // the chosen one turned on. That keeps at most one panel of a group open, whatever was showing
  // before.
  const Database_Etc* etc = SceneService<Database_Etc>();
  auto draw = [etc](const Objects& panels, const Sprites& tabs, std::int32_t state) {
    panels.Each([](std::int32_t, engine::SceneObject& o) { o.SetActive(false); });
    tabs.Each([etc](std::int32_t, engine::Sprite& s) {
      s.SetSpriteName(etc ? etc->Get_String_Sprite_Btn_ONOFF_Green(false) : "Btn_Gray_Off");
    });
    // The state comes straight from a button's number. One outside the list fails this test and
    // leaves the whole group hidden instead of indexing past its end.
    if (panels.Has(state))
      if (engine::SceneObject* o = panels.At(state)) o->SetActive(true);
    if (tabs.Has(state))
      if (engine::Sprite* s = tabs.At(state))
        s->SetSpriteName(etc ? etc->Get_String_Sprite_Btn_ONOFF_Green(true) : "Btn_Green_On");
  };
  draw(UI_OPTION_0, Sprite_Tap_Option_0, State_Option_0);
  draw(UI_OPTION_4, Sprite_Tap_Option_4, State_Option_4);
}

void Game_Option::SetUI_Option() {
  const GameData& record = RulesRecord::Get();
  Text(Label_Player_Name, record.UserName.value_or(""));
  Text(Label_UserId, record.User_ID.value_or(""));
  Global_GameData* global = SceneService<Global_GameData>();
  Text(Label_Version, global ? global->Version_by_Device : "");
  Show(OB_TESTMODE, false);

  // Exactly the chosen picture keeps its full colour and the others go half grey; a stored number
  // outside the list dims them all.
  auto pick = [](const Sprites& sprites, std::int32_t chosen) {
    sprites.Each([chosen](std::int32_t i, engine::Sprite& s) {
      s.SetColor(i == chosen ? engine::Color::White() : engine::Color{0.5f, 0.5f, 0.5f, 1.0f});
    });
  };
  pick(Sprite_Performance, engine::Settings::GetInt("Performance", 0));
  pick(Language_Selected, engine::Settings::GetInt("Language", 0));

  // These keys count the other way round: 0, which is also the value of a key never stored, means
  // on. A new player therefore starts with effects, texts, music and sounds shown as on.
  auto onWhenZero = [](const engine::Handle<engine::Sprite>& sprite, const char* key) {
    Picture(sprite, engine::Settings::GetInt(key, 0) == 0 ? "BTN_B_ON" : "BTN_B_OFF");
  };
  onWhenZero(Sprite_ONOFF_EFFECT2D, "effect2d");
  onWhenZero(Sprite_ONOFF_TEXT1, "texton");
  onWhenZero(Sprite_ONOFF_POPUP_POWER, "popup_power");
  onWhenZero(Sprite_ONOFF_TEXT2, "texton2");
  onWhenZero(Sprite_ONOFF_SFX_BGM, "bgmoff");
  onWhenZero(Sprite_ONOFF_SFX_EFFECT, "effectoff");
  // The attack keys read the plain way, nonzero for on, so they start off. One value feeds both
  // pictures, the button's and the sign's, which keeps them in agreement.
  const char* attack = engine::Settings::GetInt("LOBBY_ATTACK", 0) != 0 ? "BTN_B_ON" : "BTN_B_OFF";
  Picture(Sprite_AutoAttack, attack);
  Picture(Sprite_AutoAttack_Sign, attack);
  Picture(Sprite_AutoAttack_Enenmy, engine::Settings::GetInt("LOBBY_ATTACK_ENEMY", 0) != 0 ? "BTN_B_ON" : "BTN_B_OFF");

  // More than a redraw: this also sets the camera's size, so each SetUI_Option applies the stored
  // view width to the world.
  SetUI_WideCam();
  Show(OB_WEATHER, engine::Settings::GetInt("Ef_Weather", 0) == 0);
}

void Game_Option::SetUI_WideCam() {
  struct Step {
    const char* colour;
    float size;
  };
  // Indexed by the stored WideCam. A value of 2, for example, shows the label 3, colours the
  // picture cyan and sets the orthographic size to 17; a larger size shows more of the world.
  static constexpr Step kSteps[] = {{"grey", 12}, {"green", 15}, {"cyan", 17}, {"cyan", 18}, {"cyan", 19}};
  const std::int32_t wide = engine::Settings::GetInt("WideCam", 0);
  // The table has five steps. A stored value outside them leaves the label, colour and camera as
  // they are.
  if (wide < 0 || wide > 4) return;
  const Step& step = kSteps[wide];
  Text(Label_WideCam, std::to_string(wide + 1));
  if (engine::Sprite* s = Sprite_ONOFF_Wide.Get()) {
    const DataBaseScript& rules = RequiredService<DataBaseScript>();
    const std::string colour = step.colour;
    constexpr engine::Color kCyan{0.0f, 1.0f, 1.0f, 1.0f};
    s->SetColor(colour == "grey" ? rules.Get_Color_Gray() : colour == "green" ? rules.Get_Color_Green() : kCyan);
  }
  if (engine::Camera* camera = Cam_2D.Get()) camera->SetOrthographicSize(step.size);
}

void Game_Option::Check_Login_Btn() {
  const bool signedIn = SignedIn();
  Show(BTN_SOCIAL_LOGIN, !signedIn);
  Show(BTN_SOCIAL_LOGINED, signedIn);
  // Marks the record in memory only; nothing is saved here.
  if (signedIn) RulesRecord::Get().Logined_Once = true;
}

void Game_Option::Check_Auto_Login_Lobby() {
  // Moves the setting from 0 to 1 and never back, and only once a sign-in has succeeded, so a
  // player who never signed in keeps it at 0.
  if (engine::Settings::GetInt("Auto_Login", 0) == 0 && SignedIn()) engine::Settings::SetInt("Auto_Login", 1);
}

void Game_Option::SetUI_Cloud_ONOFF() {
  const GameData& record = RulesRecord::Get();
  // Both conditions must hold: no load counted for today and the full wait gone by. With
  // Cloud_Load_Today at 1 the cloud stays closed however long the wait has run. Object 0 is the
  // open view and object 1 the closed one, so just one of the two shows.
  const bool open = record.Cloud_Load_Today <= 0 &&
                    record.Delay_Stream_Cloud >= RequiredService<DataBaseScript>().Get_Delay_Time_Cloud();
  if (UI_CLOUD_ONEDAY.Has(0))
    if (engine::SceneObject* o = UI_CLOUD_ONEDAY.At(0)) o->SetActive(open);
  if (UI_CLOUD_ONEDAY.Has(1))
    if (engine::SceneObject* o = UI_CLOUD_ONEDAY.At(1)) o->SetActive(!open);
}

void Game_Option::SetUI_Stream() {
  // What is left is the required wait less the time gathered in the record. With a wait of 300 and
  // 301 gathered, the result is -1: it is cut to 0 and the open and closed views are redrawn.
  Time_Cloud_Last = RequiredService<DataBaseScript>().Get_Delay_Time_Cloud() - RulesRecord::Get().Delay_Stream_Cloud;
  // The test is strict, so at exactly 0 the countdown shows zero and the views change only once
  // the wait has been passed.
  if (Time_Cloud_Last < 0) {
    Time_Cloud_Last = 0;
    SetUI_Cloud_ONOFF();
  }
  // A load today keeps the cloud closed past its wait, until the check-in's daily reset: no time
  // to count down, but what opens it.
  const bool loadedToday = RulesRecord::Get().Cloud_Load_Today > 0;
  Text(CloudClosedCaption,
       loadedToday ? "Cloud loaded today: it opens again with the next day's check-in" : "Cloud opens in");
  Text(Label_CLOUD_Delay_Time,
       loadedToday ? std::string()
                   : RequiredService<DataBaseScript>().SecondToTime_3(static_cast<std::int32_t>(Time_Cloud_Last)));
}

void Game_Option::SetUI_Social_Saved_Time() {
  SocialManager* social = SceneService<SocialManager>();
  Text(Label_SavedTime, social ? social->Get_String_Saved_Time() : "");
}

void Game_Option::Start_Score_Rank_Load() {
  // Only asks for the score. The draw below does not wait for it, and Get_OnLocalUserScoreLoaded
  // draws again when a rank is handed in.
  if (SocialManager* social = SceneService<SocialManager>()) social->Get_Score_Player_by_Server();
  SetUI_Score_Rank();
}

void Game_Option::SetUI_Score_Rank() {
  // The blank record the debug reset leaves has no weapon in hand and so no power to show.
  if (RulesRecord::Get().Inven_Weapon_Index[0] == 0) return;
  // The strings are made once and used in both lines, so the ranking's label and the player's
  // header show the same power.
  const DataBaseScript& rules = RequiredService<DataBaseScript>();
  const std::string power = rules.Get_String_Number_Gold(rules.Get_Total_Power());
  const std::string title = RulesText::UiOrEmpty(714);
  Text(Label_Power_Rank, title + ":" + power);
  std::string line = title + " : " + power;
  if (SocialManager* social = SceneService<SocialManager>())
    if (social->Bool_Get_Score_Rank) line += " (" + social->Get_String_Rank_Score() + ")";
  Text(Label_Player_Power, line);
  // One grade picks the text, its colour and the picture, so the three cannot disagree.
  const std::int32_t grade = RulesRecord::Get().Now_Advanturer;
  if (engine::Label* l = Label_Player_Advanturer.Get()) {
    l->SetText(RulesText::UiOrEmpty(1018) + " : " + rules.Get_String_Advanturer_Grade(grade));
    l->SetColor(rules.Get_Color_Advanturer_Grade(grade));
  }
  if (DB_Equipment_Manager* eq = SceneService<DB_Equipment_Manager>())
    Picture(Sprite_Player_Adv, eq->Get_Sprite_Name_Equipment(19, grade));
}

void Game_Option::SetUI_Once() {
  GameData& record = RulesRecord::Get();
  SocialManager* social = SceneService<SocialManager>();
  const std::string name = social ? social->CheckGPC_Name() : "";
  // The service's name only fills a gap: a name already in the record is never replaced, and an
  // empty answer from the service changes nothing.
  if (record.UserName.value_or("").empty() && !name.empty()) {
    record.UserName = name;
    record.Logined_Once = true;
    if (DataManager* data = Singleton<DataManager>::Instance()) data->SaveData();
  }
  // The block above has set the flag if it ran, so this one does not save a second time. It serves
  // the signed-in player who already had a name.
  if (SignedIn() && !record.Logined_Once) {
    record.Logined_Once = true;
    if (DataManager* data = Singleton<DataManager>::Instance()) data->SaveData();
  }
  Text(Label_Player_Name, record.UserName.value_or(""));
  Text(Label_UserId, record.User_ID.value_or(""));
}

void Game_Option::Social_Rank_Go() {
  SocialManager* social = SceneService<SocialManager>();
  // Signed out, no score is sent at all, so callers such as toleader need not check first.
  if (!social || !social->Logined()) return;
  const DataBaseScript& rules = RequiredService<DataBaseScript>();
  const GameData& record = RulesRecord::Get();
  // Two values share one score: the tracking figure in steps of 100,000 and VIP_IAP below it. A
  // figure of 3 with a VIP_IAP of 12 gives 300,012, so boards sort by the figure first, as long as
  // VIP_IAP stays under 100,000. The LL makes the product 64 bits wide.
  social->RankEnd(7, static_cast<std::int64_t>(record.VIP_IAP) + 100000LL * rules.Get_Tracking_TB_Max());
  social->RankEnd(10, rules.Get_Total_Power());
  social->RankEnd(11, record.Now_Advanturer);
}

// ---- Buttons ----

void Game_Option::totap_0(std::int32_t numb_) {
  // The state is stored before SetUI, which reads it back to choose the panel.
  State_Option_0 = numb_;
  SetUI();
  LobbyClick();
}

void Game_Option::totap_4(std::int32_t numb_) {
  State_Option_4 = numb_;
  SetUI();
  LobbyClick();
}

void Game_Option::Btn_Text_1() { Toggle("texton"); }
void Game_Option::Btn_Text_2() { Toggle("texton2"); }
void Game_Option::Btn_Popup_Power() { Toggle("popup_power"); }
void Game_Option::Btn_Effect2d() { Toggle("effect2d"); }
void Game_Option::Btn_EFFECTSOUND() { Toggle("effectoff"); }
void Game_Option::Btn_BGM() {
  // SetBgm is handed no value, so the flip goes first and the stored setting is already the new
  // one when it runs.
  Toggle("bgmoff");
  if (BGM_MANAGER* music = SceneService<BGM_MANAGER>()) music->SetBgm();
}
void Game_Option::BTN_L_AUTOATTACK() { Toggle("LOBBY_ATTACK"); }
void Game_Option::BTN_L_AUTOATTACK_ENEMY() {
  Toggle("LOBBY_ATTACK_ENEMY");
  // The fight's enemy may be absent, so both the practice part and its enemy are tested before the
  // attack bar is redrawn.
  if (Lobby_Practice* lobby = SceneService<Lobby_Practice>())
    if (Lobby_Enemy* enemy = lobby->Lobby_Enemy_Script.Get()) enemy->SetOB_Attack_Bar();
}

void Game_Option::Btn_wide() {
  const std::int32_t wide = engine::Settings::GetInt("WideCam", 0);
  // Steps 0, 1, 2, 3, 4 and back to 0. A stored value outside that range is not touched, in
  // keeping with SetUI_WideCam, which ignores it too.
  if (wide >= 0 && wide <= 4) engine::Settings::SetInt("WideCam", wide == 4 ? 0 : wide + 1);
  SetUI_Option();
  LobbyClick();
}

void Game_Option::Btn_Fps(std::int32_t numb_) {
  // Storing it is what makes the choice last, since OnCreate applies the stored value again; the
  // next line applies it now.
  engine::Settings::SetInt("Performance", numb_);
  RequiredService<DataBaseScript>().Set_Quality_Setting(numb_);
  SetUI_Option();
  EffectManager_Click::Click();
}

// The language list is indexed by the language number: one outside it is ignored.
void Game_Option::BTN_LANGUAGE(std::int32_t i) {
  if (!Language_Selected.Has(i)) {
    engine::Log::Error("Game_Option: no language " + std::to_string(i) + "; the language stays");
    return;
  }
  EffectManager_Click::Click();
  // Stored ahead of the reload, so the new lobby's SetUI_Option marks the new language as chosen.
  engine::Settings::SetInt("Language", i);
  ReloadLobby();
}

void Game_Option::tologin() {
  // A tap while already signed in is also a chance to turn the automatic sign-in on.
  if (SignedIn()) Check_Auto_Login_Lobby();
  Check_Login_Btn();
  if (SocialManager* social = SceneService<SocialManager>()) social->Login_Go();
}

void Game_Option::toachieve() {
  if (SignedIn()) Check_Auto_Login_Lobby();
  LobbyClick();
  if (SocialManager* social = SceneService<SocialManager>()) social->Show_Achievement();
}

void Game_Option::toleader() {
  if (SignedIn()) Check_Auto_Login_Lobby();
  LobbyClick();
  // The boards show the scores as the header shows them now, not as the lobby's entry sent them.
  Social_Rank_Go();
  if (SocialManager* social = SceneService<SocialManager>()) social->Show_Leaderboard();
}

void Game_Option::to_s_save() {
  SetOverlay(static_cast<std::int32_t>(Lobby_Overlay_State::CloudSavePanel));
  EffectManager_Click::Click();
  // The slot is asked to open as soon as the panel appears, because tosave goes through
  // ReadyCloudSlot, which turns the player away while the slot is not open.
  if (GPC_SaveLoad* cloud = SceneService<GPC_SaveLoad>()) cloud->Check_Opened_And_OpenSave();
}

void Game_Option::to_s_load() {
  SetOverlay(static_cast<std::int32_t>(Lobby_Overlay_State::CloudLoadPanel));
  EffectManager_Click::Click();
  if (GPC_SaveLoad* cloud = SceneService<GPC_SaveLoad>()) cloud->Check_Opened_And_OpenSave();
}

void Game_Option::tox() {
  // One step back, from a cloud panel to the options page beneath it; tox_close goes the whole way
  // to the bare lobby.
  SetOverlay(static_cast<std::int32_t>(Lobby_Overlay_State::PageOpen));
  EffectManager_Click::Click();
}

void Game_Option::tox_close() {
  SetOverlay(static_cast<std::int32_t>(Lobby_Overlay_State::LobbyView));
  EffectManager_Click::Click();
}

void Game_Option::tox_exit() {
  if (Lobby_Pages* lobby = SceneService<Lobby_Pages>()) {
    // Covers are held in UI_STATE_MASTER, apart from the overlays in UI_STATE_ALL, so closing the
    // exit panel leaves whatever page state was set.
    lobby->UI_STATE_MASTER = static_cast<std::int32_t>(Lobby_Cover_State::None);
    lobby->SetUI();
  }
}

void Game_Option::toexit() {
  // Run before the quit is asked for, so a save the wallet still held back is written while the
  // lobby is whole.
  if (Lobby_Wallet* wallet = SceneService<Lobby_Wallet>()) wallet->FlushDeferredSave();
  engine::Application::Quit();
}

void Game_Option::tofacebook() {
  if (Global_GameData* g = SceneService<Global_GameData>()) engine::Browser::Open(g->URL_FACEBOOK);
}
void Game_Option::toreview() {
  if (Global_GameData* g = SceneService<Global_GameData>()) engine::Browser::Open(g->URL_REVIEW_USE);
}
void Game_Option::tomoregame() {
  if (Global_GameData* g = SceneService<Global_GameData>()) engine::Browser::Open(g->URL_MOREGAMES_USE);
}
void Game_Option::toyoutube() {
  if (Global_GameData* g = SceneService<Global_GameData>()) engine::Browser::Open(g->URL_YOUTUBE);
}

void Game_Option::toreset() {
  if (DataManager* data = Singleton<DataManager>::Instance()) data->DeleteAllData_Debug();
  engine::Application::Quit();
}

// Developer button: bound in no shipped scene.
void Game_Option::totest() {
  GameData& record = RulesRecord::Get();
  record.gem = amounts::Grow(record.gem, 10000);
  for (std::int32_t k = 0; k < 3; k++) record.Now_Ticket[k] = amounts::Grow(record.Now_Ticket[k], 2);
  // Set, not added: a record holding more gold than this drops to 1,000,000, while the gems and
  // tickets grow from what they were.
  record.gold = 1000000;
  if (DataManager* data = Singleton<DataManager>::Instance()) data->SaveData();
  engine::Scenes::Load("GamePlay");
}

void Game_Option::load_fail() {
  Message("Fail", 2);
  PopupInputLock::Give(this);
  SetOverlay(static_cast<std::int32_t>(Lobby_Overlay_State::PageOpen));
}

void Game_Option::Get_OnLocalUserScoreLoaded(std::int32_t get_rank) {
  // The rank goes to the SocialManager first, because SetUI_Score_Rank takes the rank text from
  // there.
  if (SocialManager* social = SceneService<SocialManager>()) social->Get_OnLocalUserScoreLoaded(get_rank);
  SetUI_Score_Rank();
}

// ---- Every frame ----

void Game_Option::CheckRay() {
  // Acts on the press alone, so holding the pointer down does not repeat a tap.
  if (!engine::Input::PointerPressed()) return;
  // A press the world does not take says why, in the frame it was pressed.
  if (!State_Manager::InputOpen()) return engine::Input::RefuseTouch(engine::Input::Held());
  // Nothing over the lobby view: no page or panel, and no cover (the exit panel lies over the world too).
  if (const Lobby_Pages* lobby = SceneService<Lobby_Pages>(); lobby && !lobby->LobbyViewAlone())
    return engine::Input::RefuseTouch(lobby->WhatCoversLobbyView() + " covers the lobby's world: close it first");
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  // The camera gives a ray in three dimensions, but the lobby's colliders are tested in the plane,
  // so only x and y go on to the raycast.
  const engine::Ray ray = camera->ScreenPointToRay(engine::Input::PointerPosition());
  const auto first = engine::Physics::Raycast({ray.origin.x, ray.origin.y}, {ray.direction.x, ray.direction.y});
  // Only the first collider counts. An untagged object in front of a chest therefore takes the
  // tap, and nothing happens.
  if (!first || !first->collider) return;
  engine::SceneObject* hit = &first->collider->Object();
  if (hit->Tag() == "CHEST") {
    // A chest with no handler for the message lets the tap pass without an error, which is what
    // Optional asks for.
    hit->SendMessage("Click_Chest", engine::Arg{}, engine::Receiver::Optional);
  } else if (hit->Tag() == "POTION_UI") {
    if (Lobby_Pages* lobby = SceneService<Lobby_Pages>()) lobby->Open_Potion_Craft();
    EffectManager_Click::Click();
  } else if (hit->Tag() == "AUTOATTACK_UI") {
    BTN_L_AUTOATTACK();
    EffectManager_Click::Click();
  }
}

void Game_Option::Check_BackBtn() {
  if (!State_Manager::InputOpen()) return;
  Lobby_Pages* lobby = SceneService<Lobby_Pages>();
  // The order matters: the key is taken only when the input is open and there is a lobby to act
  // on, so in other cases it is not used up here.
  if (!lobby || !LobbyBackKey::Take()) return;
  using O = Lobby_Overlay_State;
  using C = Lobby_Cover_State;
  const auto overlay = static_cast<O>(lobby->UI_STATE_ALL);
  const auto cover = static_cast<C>(lobby->UI_STATE_MASTER);
  bool changed = true;
  // Each press undoes one step. From the cloud save panel with no cover, the first press returns
  // to the page, the second to the lobby view, the third raises the exit panel and the fourth puts
  // it away again.
  if (overlay == O::PageOpen) {
    lobby->UI_STATE_ALL = static_cast<std::int32_t>(O::LobbyView);
  } else if (overlay == O::CloudSavePanel || overlay == O::CloudLoadPanel) {
    lobby->UI_STATE_ALL = static_cast<std::int32_t>(O::PageOpen);
  } else if (overlay == O::LobbyView && cover == C::None) {
    lobby->UI_STATE_MASTER = static_cast<std::int32_t>(C::ExitPanel);
  } else if (overlay == O::LobbyView && cover == C::ExitPanel) {
    lobby->UI_STATE_MASTER = static_cast<std::int32_t>(C::None);
  } else {
    // Any other pairing, such as a cloud transfer in progress or another cover over the lobby
    // view, stays as it is, so the back key cannot close a transfer that is waiting for its
    // answer.
    changed = false;
  }
  if (changed) lobby->SetUI();
}

// ---- The cloud ----

// A cloud save or load holds the input and shows the transfer until the service answers; one
// that never answers ends, after the configured time, as its error answer.
void Game_Option::BeginCloudTransfer(bool saving) {
  // This hold is owed back: CloudFailed and a finished save give it up, a load that brought data
  // keeps it until the lobby reloads, and OnDestroy returns whatever is left.
  PopupInputLock::TakeForWait(this, saving ? "the cloud save" : "the cloud load");
  SetOverlay(static_cast<std::int32_t>(Lobby_Overlay_State::CloudTransfer));
  // Stops the timer of an earlier transfer, which could otherwise end this one too soon. It also
  // clears cloudWaiting_, so it has to come before the flags are set.
  EndCloudWait();
  cloudWaiting_ = true;
  cloudGaveUp_ = false;
  cloudSaving_ = saving;
  cloudTimer_ = StartRoutine(WaitCloudAnswer(), "WaitCloudAnswer");
}

void Game_Option::EndCloudWait() {
  cloudWaiting_ = false;
  // The zero test makes this harmless to call twice or with no transfer under way, as happens when
  // an error arrives by name.
  if (cloudTimer_ != 0) StopRoutine(cloudTimer_);
  cloudTimer_ = 0;
}

engine::Routine Game_Option::WaitCloudAnswer() {
  // The limit is read from the configuration for each transfer as its wait begins.
  co_await engine::WaitReal(static_cast<float>(engine::Config::GetReal(CloudTimeoutKey)));
  // The routine forgets its own handle before it goes on. The error path below calls EndCloudWait,
  // which would otherwise stop this routine while it is still running.
  cloudTimer_ = 0;
  // An answer that ended the wait first leaves nothing to report.
  if (!cloudWaiting_) co_return;
  engine::Log::Error("Game_Option: the cloud did not answer in time");
  // Set before the error is shown, so that a load's answer arriving later is recognised in loadend
  // and dropped.
  cloudGaveUp_ = true;
  if (cloudSaving_)
    saveend_error();
  else
    loadend_error();
}

void Game_Option::tosave() {
  if (!State_Manager::InputOpen()) return;
  EffectManager_Click::Click();
  // Checked before the transfer begins: a refusal has already told the player why, and leaves
  // neither a lock nor a transfer screen to undo.
  if (!ReadyCloudSlot()) return;
  // Comes before the request, because an answer that arrived at once would end a wait not yet
  // begun, and the lock taken afterwards would then stand until the timeout.
  BeginCloudTransfer(true);
  if (DataManager* data = Singleton<DataManager>::Instance()) data->SaveData_Cloud(1);
}

void Game_Option::saveend() {
  // Index 1 is what tosave passes along with its save. A save finishing under another index did
  // not come from this panel, so it leaves the lock and overlay alone and only refreshes the saved
  // time.
  if (engine::Settings::GetInt(GPC_SaveLoad::SaveIndexKey, 0) == 1) {
    EndCloudWait();
    PopupInputLock::Give(this);
    SetOverlay(static_cast<std::int32_t>(Lobby_Overlay_State::PageOpen));
    Message("Data Save(Complete)", 4);
  }
  SetUI_Social_Saved_Time();
}

// There is no reason to give on this path, so the player sees the short message.
void Game_Option::saveend_error() { CloudFailed(true, {}); }

// The service's reason, where it gave one, says what went wrong: a copy that cannot be read is
// not an empty one.
void Game_Option::CloudFailed(bool saving, const std::string& why) {
  // The timer stops first, so a failure that has been answered is not reported a second time when
  // the limit runs out.
  EndCloudWait();
  if (why.empty())
    Message(saving ? "Error" : "Data Empty", 2);
  else if (saving)
    Message("The cloud save failed: " + why + ".", 2);
  else
    Message("The cloud copy could not be loaded: " + why + ". Your game on this device is unchanged.", 2);
  PopupInputLock::Give(this);
  SetOverlay(static_cast<std::int32_t>(Lobby_Overlay_State::PageOpen));
}

void Game_Option::toload() {
  if (!State_Manager::InputOpen()) return;
  GPC_SaveLoad* cloud = ReadyCloudSlot();
  // The slot is used below without another test: ReadyCloudSlot returns it only when the player is
  // signed in and the slot is open.
  if (!cloud) return;
  BeginCloudTransfer(false);
  cloud->Load_Cloud();
}

void Game_Option::loadend(std::string getdata_) {
  // By now the player has been told of the failure and has the input back. Taking the data in
  // would replace the game they have gone on playing.
  if (cloudGaveUp_) {
    engine::Log::Error("Game_Option: a cloud load answered after the panel gave up on it; dropped");
    return;
  }
  EndCloudWait();
  if (!getdata_.empty()) {
    Message("Data Load(Complete)", 1);
    // Has to come before the wallet's reload below, which copies from the record this call fills.
    if (DataManager* data = Singleton<DataManager>::Instance()) data->LoadData_Cloud(getdata_);
    // The lobby's wallet holds the old game until the lobby reloads: the loaded record's values
    // go into it now and its pending save is dropped, so no save in the wait writes the old
    // gold back; the input stays locked until the reload.
    if (Lobby_Wallet* wallet = SceneService<Lobby_Wallet>()) wallet->ReloadWalletFromRecord();
    SetOverlay(static_cast<std::int32_t>(Lobby_Overlay_State::LobbyView));
  } else {
    // An empty answer changes no record, so the input is given back at once; the reload below
    // still follows.
    PopupInputLock::Give(this);
    SetOverlay(static_cast<std::int32_t>(Lobby_Overlay_State::LobbyView));
  }
  StartRoutine(LoadWaitScene(), "LoadWaitScene");
}

engine::Routine Game_Option::LoadWaitScene() {
  // Leaves the message on screen for a second and a half before the scene goes.
  co_await engine::Wait(1.5f);
  // The reload stores the wallet's pending gold on its way out, which is why loadend refreshes the
  // wallet before this routine starts.
  ReloadLobby();
}

void Game_Option::loadend_error() { CloudFailed(false, {}); }
