#pragma once
// Placed in a scene to say whether the lobby music belongs there: a battle holds it muted, the
// lobby lets it play.

#include "core/ServiceLookup.h"
#include "core/audio/BGM_MANAGER.h"
#include "engine/Component.h"
#include "engine/Settings.h"

class BGM_SET : public engine::Component {
 public:
  enum class State_BGM { TOGAME = 0, TOLOBBY = 1 };
  State_BGM STATE_BGM_ = State_BGM::TOGAME;

  void OnFirstFrame() override {
    engine::Settings::SetInt("bgm", STATE_BGM_ == State_BGM::TOGAME ? 1 : 0);
    if (BGM_MANAGER* bgm = SceneService<BGM_MANAGER>()) bgm->SetBgm();
  }
};
