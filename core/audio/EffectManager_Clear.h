/*
 * Plays clips of one list by index, under the base's one-shot rule.
 */
#pragma once
// The stage-clear sound.

#include "core/audio/SoundPlayer.h"
#include "engine/MethodTable.h"

class EffectManager_Clear : public SoundPlayer<EffectManager_Clear> {
 public:
  engine::ClipList SFX_CLEAR;

  void AudioPlay_CLEAR(int32_t n) { Play(SFX_CLEAR, n); }

  const engine::MethodTable* Methods() const override {
    // Built on the first call and then shared by every instance.
    static const auto table = engine::MethodTable::Of<EffectManager_Clear>({
        {"AudioPlay_CLEAR", &EffectManager_Clear::AudioPlay_CLEAR},
    });
    return &table;
  }
};
