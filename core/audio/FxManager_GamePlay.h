/*
 * Plays clips by index from two separate lists on one source, so a number is only meaningful
 * together with its list. INGAME_SFX_ATTACK uses the attack list, with its ATTACK_SOUND_NUM as the
 * index.
 */
#pragma once
// Battle sounds and the sounds of attack effects.

#include "core/audio/SoundPlayer.h"
#include "engine/MethodTable.h"

class FxManager_GamePlay : public SoundPlayer<FxManager_GamePlay> {
 public:
  engine::ClipList AudioSound_;
  engine::ClipList SFX_ATTACK;

  void AudioPlay(int32_t n) { Play(AudioSound_, n); }
  void AudioPlay_ATTACK(int32_t n) { Play(SFX_ATTACK, n); }

  const engine::MethodTable* Methods() const override {
    static const auto table = engine::MethodTable::Of<FxManager_GamePlay>({
        {"AudioPlay", &FxManager_GamePlay::AudioPlay},
        {"AudioPlay_ATTACK", &FxManager_GamePlay::AudioPlay_ATTACK},
    });
    return &table;
  }
};
