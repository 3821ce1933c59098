#pragma once
// On attack effect templates: plays the effect's attack sound on its first frame.

#include <cstdint>

#include "core/audio/FxManager_GamePlay.h"
#include "engine/Component.h"

class INGAME_SFX_ATTACK : public engine::Component {
 public:
  int32_t ATTACK_SOUND_NUM = 0;

  void OnFirstFrame() override {
    if (FxManager_GamePlay::instance) FxManager_GamePlay::instance->AudioPlay_ATTACK(ATTACK_SOUND_NUM);
  }
};
