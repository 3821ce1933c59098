#pragma once
// One-shot effect sounds. Its effect lists are kept for the scene data; the game makes no effects from them.

#include "core/SoundSwitches.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/audio/AudioSource.h"

#include <string>
#include <vector>

class InGameEFManager : public engine::Component {
 public:
  static inline InGameEFManager* instance = nullptr;

  // Scene data; without a source set, the one on this object.
  engine::Handle<engine::AudioSource> Audio_This;
  engine::ClipList SFX_EF;
  std::vector<std::string> EF_HIT, EF_ETC, EF_TEXT;  // template names

  void OnCreate() override {
    instance = this;
    Audio_This = SoundSwitches::SourceOf(Audio_This, *this);
  }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

  void PlaySfx(int32_t n) { SoundSwitches::PlayEffect(Audio_This, SFX_EF, n); }

  const engine::MethodTable* Methods() const override {
    static const auto table = engine::MethodTable::Of<InGameEFManager>({
        {"PlaySfx", &InGameEFManager::PlaySfx},
    });
    return &table;
  }
};
