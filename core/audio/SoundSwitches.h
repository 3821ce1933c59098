#pragma once
// The player's sound switches in the settings store, and the one-shot rule every sound player
// follows: nothing plays while effects are switched off.

#include "engine/Handle.h"
#include "engine/audio/AudioSource.h"

class SoundSwitches {
 public:
  // "effectoff" not 0: effect and interface sounds are off.
  static bool EffectsOff();
  // "bgmoff" not 0: music is off.
  static bool MusicOff();
  // Clip `index` of the list once on the source, unless effects are off or there is no source.
  static void PlayEffect(const engine::Handle<engine::AudioSource>& source, const engine::ClipList& clips, int index);
  // The source set in the scene data, else the one on the owner's object.
  static engine::Handle<engine::AudioSource> SourceOf(const engine::Handle<engine::AudioSource>& set,
                                                      const engine::Component& owner);
};
