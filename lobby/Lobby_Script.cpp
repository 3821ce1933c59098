// The older lobby's settings and navigation panel.

#include "lobby/Lobby_Script.h"

#include "core/ServiceLookup.h"
#include "core/audio/BGM_MANAGER.h"
#include "core/audio/EffectManager_Click.h"
#include "core/popups/EffectManager.h"
#include "core/save/DataManager.h"
#include "core/services/CoreUpHooks.h"
#include "core/social/GPC_SaveLoad.h"
#include "core/social/SocialManager.h"
#include "core/startup/FrameManager.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/MethodTable.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/platform/Browser.h"
#include "engine/ui/Sprite.h"

namespace {

// Drives the panel as a small state machine: Lobby_State is the number of the panel to show, and
// SetUI brings the panels in line with it on each frame. Most panel buttons just play the click
// and change that number. Saving and loading set state 5, which the back key can't leave, until an
// answer arrives through the hooks taken in OnCreate. saveend and loadend_error then return to
// state 0, while loadend hands the data to DataManager and has the lobby scene loaded again.
void Sound() {
  if (EffectManager* effects = SceneService<EffectManager>()) effects->AudioPlay(0);
}
void ShowMessage(const std::string& text, std::int32_t style) {
  if (EffectManager* effects = SceneService<EffectManager>()) effects->SystemMessage(text, style);
}
// A key not yet stored reads as 0, so the first flip writes 1. Both keys name the off state: 1
// means switched off.
void Flip(const char* key) { engine::Settings::SetInt(key, engine::Settings::GetInt(key, 0) == 0 ? 1 : 0); }

}  // namespace

const engine::MethodTable* Lobby_Script::Methods() const {
  static const auto table = engine::MethodTable::Of<Lobby_Script>({
      {"Btn_Lobby_", &Lobby_Script::Btn_Lobby_},
      {"tox", &Lobby_Script::tox},
      {"toinfor", &Lobby_Script::toinfor},
      {"to_s_save", &Lobby_Script::to_s_save},
      {"to_s_load", &Lobby_Script::to_s_load},
      {"toweapon", &Lobby_Script::toweapon},
      {"tochar", &Lobby_Script::tochar},
      {"toplay", &Lobby_Script::toplay},
      {"tomine", &Lobby_Script::tomine},
      {"toupgrade", &Lobby_Script::toupgrade},
      {"toarmor", &Lobby_Script::toarmor},
      {"tofacebook", &Lobby_Script::tofacebook},
      {"tocommu", &Lobby_Script::tocommu},
      {"toreview", &Lobby_Script::toreview},
      {"BTN_BGM", &Lobby_Script::BTN_BGM},
      {"BTN_EFFECT", &Lobby_Script::BTN_EFFECT},
      {"BTN_LANGUAGE", &Lobby_Script::BTN_LANGUAGE},
      {"toachieve", &Lobby_Script::toachieve},
      {"toleader", &Lobby_Script::toleader},
      {"toexit", &Lobby_Script::toexit},
      {"tosave", &Lobby_Script::tosave},
      {"toload", &Lobby_Script::toload},
      {"saveend", &Lobby_Script::saveend},
      {"loadend", &Lobby_Script::loadend},
      {"loadend_error", &Lobby_Script::loadend_error},
      {"EXITAPP", &Lobby_Script::EXITAPP},
      {"LoadWaitScene", &Lobby_Script::LoadWaitScene},
  });
  return &table;
}

// The cloud's answers come here in a lobby whose options page is this panel.
void Lobby_Script::OnCreate() {
  // The four hooks are taken together or not at all: a filled saveend means another holder already
  // answers the cloud.
  if (CoreUpHooks::saveend.Filled()) return;
  hooks_ += CoreUpHooks::saveend.Hold(this, [this] { saveend(); });
  hooks_ += CoreUpHooks::saveend_error.Hold(this, [this] { loadend_error(); });
  hooks_ += CoreUpHooks::loadend.Hold(this, [this](const std::string& data) { loadend(data); });
  hooks_ += CoreUpHooks::loadend_error.Hold(this, [this] { loadend_error(); });
}

void Lobby_Script::OnFirstFrame() {
  if (FrameManager* frames = SceneService<FrameManager>()) frames->SetFrame();
  // Set before the first SetUI, so the panel opens on state 0 whatever number the scene gave.
  Lobby_State = 0;
  CheckBGM();
  SetUI();
}

// The back key: from the lobby to the exit panel; from a panel back to the lobby; the loading
// and cloud panels stay.
void Lobby_Script::OnFrame() {
  if (engine::Input::BackPressed()) {
    // A second press on the exit panel goes from 4 back to 0; it does not quit.
    if (Lobby_State == 0)
      Lobby_State = 4;
    else if (Lobby_State != 5 && Lobby_State != 6 && Lobby_State != 7)
      Lobby_State = 0;
  }
  // Drawing on each frame lets buttons and cloud answers change the state without redrawing
  // anything themselves.
  SetUI();
}

void Lobby_Script::SetUI() {
  // A panel's place in this array is its Lobby_State number: 4 is the exit panel, 5 the loading
  // panel, 8 the information panel. Reordering it would change what the numbers in Go and OnFrame
  // mean.
  const engine::Handle<engine::SceneObject>* panels[] = {&UI_NORMAL,  &UI_OPTION, &UI_GPC,    &UI_REVIEW, &UI_EXIT,
                                                         &UI_Loading, &UI_R_SAVE, &UI_R_LOAD, &UI_INFOR};
  for (std::int32_t k = 0; k < 9; k++) {
    engine::SceneObject* panel = panels[k]->Get();
    if (!panel) continue;
    // The review panel leaves the two cloud panels as they are.
    if (Lobby_State == 3 && (k == 6 || k == 7)) continue;
    // A state outside 0 to 8 matches no place, so the panels present are all hidden.
    panel->SetActive(k == Lobby_State);
  }
}

void Lobby_Script::CheckBGM() {
  if (engine::Sprite* s = SPRITE_BGM.Get())
    s->SetSpriteName(engine::Settings::GetInt("bgmoff", 0) != 0 ? "BTN_OFF" : "BTN_ON");
  if (engine::Sprite* s = SPRITE_EFFECT.Get())
    s->SetSpriteName(engine::Settings::GetInt("effectoff", 0) != 0 ? "BTN_OFF" : "BTN_ON");
}

// Changes the number alone; the panels follow at the next SetUI.
void Lobby_Script::Go(std::int32_t state) {
  Sound();
  Lobby_State = state;
}
void Lobby_Script::Open(const char* scene) {
  Sound();
  engine::Scenes::Load(scene);
}

// The button's number is used as the state without a range check.
void Lobby_Script::Btn_Lobby_(std::int32_t i) { Go(i); }
void Lobby_Script::tox() { Go(0); }
void Lobby_Script::toinfor() { Go(8); }
void Lobby_Script::to_s_save() { Go(6); }
void Lobby_Script::to_s_load() { Go(7); }
void Lobby_Script::toweapon() { Open("5_Weapon"); }
void Lobby_Script::tochar() { Open("6_Character"); }
void Lobby_Script::toplay() { Open("7_Select"); }
void Lobby_Script::tomine() { Open("10_Mine"); }
void Lobby_Script::toupgrade() { Open("11_Upgrade"); }
void Lobby_Script::toarmor() { Open("12_Armor"); }
void Lobby_Script::tofacebook() {
  Sound();
  engine::Browser::Open(URL_FACEBOOK);
}
void Lobby_Script::tocommu() {
  Sound();
  engine::Browser::Open(URL_COMMU);
}
void Lobby_Script::toreview() {
  Sound();
  engine::Browser::Open(URL_REVIEW);
}

void Lobby_Script::BTN_BGM() {
  // The key must flip before CheckBGM reads it, or the sprite would show the old setting.
  Flip("bgmoff");
  CheckBGM();
  if (BGM_MANAGER* music = SceneService<BGM_MANAGER>()) music->SetBgm();
  Sound();
}

void Lobby_Script::BTN_EFFECT() {
  Flip("effectoff");
  CheckBGM();
  Sound();
}

void Lobby_Script::BTN_LANGUAGE(std::int32_t i) {
  Sound();
  // Stored before the scene loads, so the new lobby starts with the chosen language already in the
  // settings.
  engine::Settings::SetInt("Language", i);
  engine::Scenes::Load("3_Lobby");
}

void Lobby_Script::toachieve() {
  EffectManager_Click::Click();
  if (SocialManager* social = SceneService<SocialManager>()) social->Show_Achievement();
}
void Lobby_Script::toleader() {
  EffectManager_Click::Click();
  if (SocialManager* social = SceneService<SocialManager>()) social->Show_Leaderboard();
}

void Lobby_Script::toexit() { StartRoutine(EXITAPP(), "EXITAPP"); }

engine::Routine Lobby_Script::EXITAPP() {
  co_await engine::Wait(0.1f);
  engine::Application::Quit();
}

// Without a sign-in the tap leads to the login instead, and the save is not remembered: the player
// has to tap again afterwards.
void Lobby_Script::tosave() {
  Sound();
  SocialManager* social = SceneService<SocialManager>();
  if (!social || !social->Logined()) {
    if (social) social->Login_Go();
    return;
  }
  if (DataManager* data = Singleton<DataManager>::Instance()) data->SaveData_Cloud(1);
  Lobby_State = 5;
}

// The load panel when signed in; the read itself is the cloud slot's, as for the options page.
void Lobby_Script::toload() {
  Sound();
  SocialManager* social = SceneService<SocialManager>();
  if (!social || !social->Logined()) {
    if (social) social->Login_Go();
    return;
  }
  // Set before the read starts, so an answer that arrives during the call is not overwritten by
  // the loading state.
  Lobby_State = 5;
  if (GPC_SaveLoad* cloud = SceneService<GPC_SaveLoad>()) cloud->Load_Cloud();
}

void Lobby_Script::saveend() {
  ShowMessage("Data Save(Complete)", 1);
  Lobby_State = 0;
}

// Lobby_State is left at 5, so the back key stays without effect until LoadWaitScene replaces the
// scene.
void Lobby_Script::loadend(std::string getdata_) {
  ShowMessage("Data Load(Complete)", 1);
  if (DataManager* data = Singleton<DataManager>::Instance()) data->LoadData_Cloud(getdata_);
  StartRoutine(LoadWaitScene(), "LoadWaitScene");
}

engine::Routine Lobby_Script::LoadWaitScene() {
  // Leaves the completion message on screen for a moment before the lobby is loaded again.
  co_await engine::Wait(1.5f);
  engine::Scenes::Load("3_Lobby");
}

void Lobby_Script::loadend_error() {
  ShowMessage("hasDataAvailable", 2);
  // Needed to free the player from the loading panel, which the back key does not close.
  Lobby_State = 0;
}
