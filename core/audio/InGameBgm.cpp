/*
 * Starts one track of the list on the resolved source and mutes or unmutes it. SetBgm_Num stores
 * the number before it calls SetBgm, so a later SetBgm on its own plays the same track again.
 */
#include "core/audio/InGameBgm.h"

#include "core/SceneService.h"
#include "core/audio/SoundSwitches.h"
#include "engine/MethodTable.h"

void InGameBgm::OnCreate() { thisaudio = SoundSwitches::SourceOf(thisaudio, *this); }

const engine::MethodTable* InGameBgm::Methods() const {
  static const auto table = engine::MethodTable::Of<InGameBgm>({
      {"SetBgm_Num", &InGameBgm::SetBgm_Num},
      {"SetBgm", &InGameBgm::SetBgm},
      {"OFFBGM", &InGameBgm::OFFBGM},
      {"ONBGM", &InGameBgm::ONBGM},
  });
  return &table;
}

void InGameBgm::SetBgm_Num(int32_t n) {
  Audio_Num = n;
  SetBgm();
}

void InGameBgm::SetBgm() {
  if (!thisaudio) return;
  // Mute first, so a track switched off is never heard starting.
  thisaudio->SetMute(SoundSwitches::MusicOff());
  thisaudio->PlayTrack(Audio_Bgm, Audio_Num);
}

void InGameBgm::OFFBGM() {
  if (thisaudio) thisaudio->SetMute(true);
}

// Unmutes without reading the stored switch; SetBgm is the call that follows "bgmoff".
void InGameBgm::ONBGM() {
  if (thisaudio) thisaudio->SetMute(false);
}

SW_SCENE_SERVICE(InGameBgm);
