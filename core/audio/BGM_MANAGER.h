#pragma once
// The lobby music. It lives on across scene loads (scene data); the battle holds it muted
// through "bgm" = 1 and the lobby brings it back with "bgm" = 0.

#include <optional>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"
#include "engine/audio/AudioSource.h"

class BGM_MANAGER : public engine::Component {
 public:
  static inline BGM_MANAGER* instance = nullptr;

  // Scene data: the source with the lobby track; without one, the source on this object.
  engine::Handle<engine::AudioSource> thisaudio;

  void OnCreate() override;
  void OnFirstFrame() override;
  const engine::MethodTable* Methods() const override;

  void SetBgm();

 private:
  // Claimed when the object is made.
  std::optional<engine::InstanceClaim<BGM_MANAGER>> claim_;
};
