/*
 * Reads the switches from the settings at each call, so a change counts from the next sound on
 * without telling the players.
 */
#include "core/audio/SoundSwitches.h"

#include "engine/SceneObject.h"
#include "engine/Settings.h"

bool SoundSwitches::EffectsOff() { return engine::Settings::GetInt("effectoff") != 0; }

bool SoundSwitches::MusicOff() { return engine::Settings::GetInt("bgmoff") != 0; }

void SoundSwitches::PlayEffect(const engine::Handle<engine::AudioSource>& source, const engine::ClipList& clips,
                               int index) {
  if (EffectsOff() || !source) return;
  source->PlayOneShot(clips, index);
}

engine::Handle<engine::AudioSource> SoundSwitches::SourceOf(const engine::Handle<engine::AudioSource>& set,
                                                            const engine::Component& owner) {
  if (set) return set;
  // This lookup can come back empty too, which is why callers test the handle before they use it.
  return owner.GetComponent<engine::AudioSource>();
}
