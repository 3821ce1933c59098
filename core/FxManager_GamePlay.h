#pragma once
// Battle sounds and the sounds of attack effects.

#include "core/SoundSwitches.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/audio/AudioSource.h"

// Publishes itself as the current instance and plays indexed clips from two lists through one
// source, which creation resolves before any play uses it.
class FxManager_GamePlay : public engine::Component {
 public:
  static inline FxManager_GamePlay* instance = nullptr;

  // Scene data; without a source set, the one on this object.
  engine::Handle<engine::AudioSource> Audio_This;
  engine::ClipList AudioSound_;
  engine::ClipList SFX_ATTACK;

  void OnCreate() override {
    // The object created last wins: an earlier one still alive is no longer reached through this
    // pointer.
    instance = this;
    Audio_This = SoundSwitches::SourceOf(Audio_This, *this);
  }
  void OnDestroy() override {
    // Leaves the pointer alone when a newer object has already replaced this one.
    if (instance == this) instance = nullptr;
  }

  void AudioPlay(int32_t n) { SoundSwitches::PlayEffect(Audio_This, AudioSound_, n); }
  void AudioPlay_ATTACK(int32_t n) { SoundSwitches::PlayEffect(Audio_This, SFX_ATTACK, n); }

  const engine::MethodTable* Methods() const override {
    static const auto table = engine::MethodTable::Of<FxManager_GamePlay>({
        {"AudioPlay", &FxManager_GamePlay::AudioPlay},
        {"AudioPlay_ATTACK", &FxManager_GamePlay::AudioPlay_ATTACK},
    });
    return &table;
  }
};
