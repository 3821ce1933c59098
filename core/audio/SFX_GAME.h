#pragma once
// On objects whose sound plays by itself (loops, ambience): silent from creation on while
// effects are off. A later change of the switch does not reach it.

#include "core/audio/SoundSwitches.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/audio/AudioSource.h"

class SFX_GAME : public engine::Component {
 public:
  engine::Handle<engine::AudioSource> thisaudio;

  void OnCreate() override {
    thisaudio = SoundSwitches::SourceOf(thisaudio, *this);
    if (thisaudio && SoundSwitches::EffectsOff()) thisaudio->SetMute(true);
  }
};
