#pragma once
// What every sound player of a scene shares: its per-scene `instance`, the audio source it plays
// on (the scene data's, or the one on its own object) and the one-shot play that follows the
// "effectoff" switch. Each player adds its clip lists and the by-name calls that play them.

#include <cstdint>
#include <optional>

#include "core/audio/SoundSwitches.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"
#include "engine/MethodTable.h"
#include "engine/audio/AudioSource.h"

template <class Self>
class SoundPlayer : public engine::Component {
 public:
  static inline Self* instance = nullptr;

  // Scene data; without a source set, the one on this object.
  engine::Handle<engine::AudioSource> Audio_This;

  void OnCreate() override {
    claim_.emplace(instance, static_cast<Self*>(this));
    Audio_This = SoundSwitches::SourceOf(Audio_This, *this);
  }

 protected:
  void Play(const engine::ClipList& clips, int32_t n) { SoundSwitches::PlayEffect(Audio_This, clips, n); }

 private:
  // Claimed at creation, once the player is whole (the base cannot name it before).
  std::optional<engine::InstanceClaim<Self>> claim_;
};

// A player of one clip list, played by index through "AudioPlay".
template <class Self>
class OneShotSoundPlayer : public SoundPlayer<Self> {
 public:
  engine::ClipList AudioSound_;

  void AudioPlay(int32_t n) { this->Play(AudioSound_, n); }

  const engine::MethodTable* Methods() const override {
    static const auto table = engine::MethodTable::Of<Self>({
        {"AudioPlay", &OneShotSoundPlayer::AudioPlay},
    });
    return &table;
  }
};
