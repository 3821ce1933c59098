/*
 * Plays one list of clips by index through a shared instance: creation publishes the object and
 * settles its audio source, and later plays pass that source to SoundSwitches.
 */
#pragma once
// The stage-clear sound.

#include "core/SoundSwitches.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/audio/AudioSource.h"

class EffectManager_Clear : public engine::Component {
 public:
  static inline EffectManager_Clear* instance = nullptr;

  // Scene data; without a source set, the one on this object.
  engine::Handle<engine::AudioSource> Audio_This;
  engine::ClipList SFX_CLEAR;

  void OnCreate() override {
    instance = this;
    Audio_This = SoundSwitches::SourceOf(Audio_This, *this);
  }
  void OnDestroy() override {
    // A later object may have taken the slot over, so only the current holder empties it.
    if (instance == this) instance = nullptr;
  }

  void AudioPlay_CLEAR(int32_t n) { SoundSwitches::PlayEffect(Audio_This, SFX_CLEAR, n); }

  const engine::MethodTable* Methods() const override {
    static const auto table = engine::MethodTable::Of<EffectManager_Clear>({
        {"AudioPlay_CLEAR", &EffectManager_Clear::AudioPlay_CLEAR},
    });
    return &table;
  }
};
