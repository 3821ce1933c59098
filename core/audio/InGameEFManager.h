#pragma once
// One-shot effect sounds. Its effect lists are kept for the scene data; the game makes no effects from them.

#include <string>
#include <vector>

#include "core/audio/SoundPlayer.h"
#include "engine/MethodTable.h"

class InGameEFManager : public SoundPlayer<InGameEFManager> {
 public:
  engine::ClipList SFX_EF;
  std::vector<std::string> EF_HIT, EF_ETC, EF_TEXT;  // template names

  void PlaySfx(int32_t n) { Play(SFX_EF, n); }

  const engine::MethodTable* Methods() const override {
    static const auto table = engine::MethodTable::Of<InGameEFManager>({
        {"PlaySfx", &InGameEFManager::PlaySfx},
    });
    return &table;
  }
};
