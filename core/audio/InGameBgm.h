#pragma once
// The battle music: one track of a list, chosen by the stage. Switched off, it keeps running
// muted so that switching it on again restarts it.

#include <cstdint>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"
#include "engine/audio/AudioSource.h"

class InGameBgm : public engine::Component {
 public:
  static inline InGameBgm* instance = nullptr;

  // Scene data; without a source set, the one on this object.
  engine::Handle<engine::AudioSource> thisaudio;
  engine::ClipList Audio_Bgm;
  int32_t Audio_Num = 0;

  void OnCreate() override;
  const engine::MethodTable* Methods() const override;

  void SetBgm_Num(int32_t n);
  void SetBgm();
  void OFFBGM();
  void ONBGM();

 private:
  engine::InstanceClaim<InGameBgm> claim_{instance, this, "InGameBgm"};
};
