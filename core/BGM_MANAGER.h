#pragma once
// The lobby music. It lives on across scene loads (scene data); the battle holds it muted
// through "bgm" = 1 and the lobby brings it back with "bgm" = 0.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/audio/AudioSource.h"

class BGM_MANAGER : public engine::Component {
 public:
  static inline BGM_MANAGER* instance = nullptr;

  // Scene data: the source with the lobby track; without one, the source on this object.
  engine::Handle<engine::AudioSource> thisaudio;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  const engine::MethodTable* Methods() const override;

  void SetBgm();
};
