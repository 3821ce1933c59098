/*
 * Plays two separate clip lists by index over one audio source. Creation publishes the object
 * through the static pointer and resolves the source, so both play methods count on OnCreate
 * having run.
 */
#pragma once
// Coin pick-up and monster skill sounds.

#include "core/SoundSwitches.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/audio/AudioSource.h"

class EffectManager_Sfx : public engine::Component {
 public:
  static inline EffectManager_Sfx* instance = nullptr;

  // Scene data; without a source set, the one on this object.
  engine::Handle<engine::AudioSource> Audio_This;
  engine::ClipList SFX_Get_Item;
  engine::ClipList SFX_Skill_Use;

  void OnCreate() override {
    instance = this;
    Audio_This = SoundSwitches::SourceOf(Audio_This, *this);
  }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

  void AudioPlay_ItemGet(int32_t n) { SoundSwitches::PlayEffect(Audio_This, SFX_Get_Item, n); }
  void AudioPlay_Skill_Use(int32_t n) { SoundSwitches::PlayEffect(Audio_This, SFX_Skill_Use, n); }

  const engine::MethodTable* Methods() const override {
    // Built on the first call and shared by every object of the class; being static, it keeps the
    // returned pointer valid.
    static const auto table = engine::MethodTable::Of<EffectManager_Sfx>({
        {"AudioPlay_ItemGet", &EffectManager_Sfx::AudioPlay_ItemGet},
        {"AudioPlay_Skill_Use", &EffectManager_Sfx::AudioPlay_Skill_Use},
    });
    return &table;
  }
};
