/*
 * Plays clips by index from two lists, both on the base's source and under its rule that nothing
 * sounds while effects are off. Each call can be made directly or by name.
 */
#pragma once
// Coin pick-up and monster skill sounds.

#include "core/audio/SoundPlayer.h"
#include "engine/MethodTable.h"

class EffectManager_Sfx : public SoundPlayer<EffectManager_Sfx> {
 public:
  engine::ClipList SFX_Get_Item;
  engine::ClipList SFX_Skill_Use;

  void AudioPlay_ItemGet(int32_t n) { Play(SFX_Get_Item, n); }
  void AudioPlay_Skill_Use(int32_t n) { Play(SFX_Skill_Use, n); }

  const engine::MethodTable* Methods() const override {
    static const auto table = engine::MethodTable::Of<EffectManager_Sfx>({
        {"AudioPlay_ItemGet", &EffectManager_Sfx::AudioPlay_ItemGet},
        {"AudioPlay_Skill_Use", &EffectManager_Sfx::AudioPlay_Skill_Use},
    });
    return &table;
  }
};
