/*
 * Plays battle sounds by their index in a clip list, through one audio source. OnCreate publishes
 * the instance and settles the source that AudioPlay uses; the method table also offers AudioPlay
 * by name.
 */
#pragma once
// One-shot battle sounds by index.

#include "core/SoundSwitches.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/audio/AudioSource.h"

class SfxManager_InGame_BKH : public engine::Component {
 public:
  static inline SfxManager_InGame_BKH* instance = nullptr;

  // Scene data; without a source set, the one on this object.
  engine::Handle<engine::AudioSource> Audio_This;
  engine::ClipList AudioSound_;

  void OnCreate() override {
    instance = this;
    Audio_This = SoundSwitches::SourceOf(Audio_This, *this);
  }
  void OnDestroy() override {
    // A copy created later has taken over the pointer, and an older one leaving must not clear it.
    if (instance == this) instance = nullptr;
  }

  void AudioPlay(int32_t n) { SoundSwitches::PlayEffect(Audio_This, AudioSound_, n); }

  const engine::MethodTable* Methods() const override {
    static const auto table = engine::MethodTable::Of<SfxManager_InGame_BKH>({
        {"AudioPlay", &SfxManager_InGame_BKH::AudioPlay},
    });
    return &table;
  }
};
