/*
 * Plays or mutes one track as the "bgm" setting says; BGM_SET writes that setting and then calls
 * SetBgm. The first frame writes 0 itself, so the music starts in the lobby state whatever was
 * stored before.
 */
#include "core/audio/BGM_MANAGER.h"

#include "core/SceneService.h"
#include "core/audio/SoundSwitches.h"
#include "engine/MethodTable.h"
#include "engine/Settings.h"

void BGM_MANAGER::OnCreate() {
  thisaudio = SoundSwitches::SourceOf(thisaudio, *this);
  claim_.emplace(instance, this, "BGM_MANAGER");
}

void BGM_MANAGER::OnFirstFrame() {
  engine::Settings::SetInt("bgm", 0);
  SetBgm();
}

const engine::MethodTable* BGM_MANAGER::Methods() const {
  static const auto table = engine::MethodTable::Of<BGM_MANAGER>({{"SetBgm", &BGM_MANAGER::SetBgm}});
  return &table;
}

void BGM_MANAGER::SetBgm() {
  if (!thisaudio) return;
  switch (engine::Settings::GetInt("bgm")) {
    case 1:  // a battle is shown: the track runs, silent
      thisaudio->SetMute(true);
      thisaudio->Play();
      break;
    case 0:
      // With music switched off the track is only muted, not started.
      if (SoundSwitches::MusicOff()) {
        thisaudio->SetMute(true);
      } else {
        thisaudio->SetMute(false);
        thisaudio->Play();
      }
      break;
    default:
      break;
  }
}

SW_SCENE_SERVICE(BGM_MANAGER);
