#pragma once
// The settings and navigation panel of the older lobby: one state picks which of its nine panels
// shows, the back key steps out of them, and its buttons flip the sound settings, open links
// and scenes, and save or load the cloud copy. The game ships no scene with it; it stands for a
// lobby that has one.

#include <cstdint>
#include <string>

#include "core/HookSlot.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"

class Lobby_Script : public engine::Component {
 public:
  // Scene data.
  std::string URL_FACEBOOK, URL_COMMU, URL_REVIEW;
  engine::Handle<engine::SceneObject> UI_NORMAL, UI_OPTION, UI_GPC, UI_REVIEW, UI_EXIT, UI_Loading, UI_R_SAVE,
      UI_R_LOAD, UI_INFOR;
  engine::Handle<engine::Sprite> SPRITE_BGM, SPRITE_EFFECT;
  std::int32_t Lobby_State = 0;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  const engine::MethodTable* Methods() const override;

  void SetUI();
  void CheckBGM();
  void Btn_Lobby_(std::int32_t i);
  void tox();
  void toinfor();
  void to_s_save();
  void to_s_load();
  void toweapon();
  void tochar();
  void toplay();
  void tomine();
  void toupgrade();
  void toarmor();
  void tofacebook();
  void tocommu();
  void toreview();
  void BTN_BGM();
  void BTN_EFFECT();
  void BTN_LANGUAGE(std::int32_t i);
  void toachieve();
  void toleader();
  void toexit();
  void tosave();
  void toload();
  void saveend();
  void loadend(std::string getdata_);
  void loadend_error();

 private:
  void Go(std::int32_t state);
  void Open(const char* scene);
  engine::Routine EXITAPP();
  engine::Routine LoadWaitScene();

  HookLeases hooks_;
};
