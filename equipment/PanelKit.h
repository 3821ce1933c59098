#pragma once
// Small drawing helpers of the equipment panels: the shared null-safe widget setters and tints,
// and the five-column grid of item cells.

#include <cstdint>
#include <string>

#include "core/ServiceLookup.h"
#include "core/audio/EffectManager_Click.h"
#include "engine/SceneObject.h"
#include "engine/ui/Color.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"

namespace panel_kit {

using namespace engine::widgets;

inline std::string N(std::int64_t n) { return std::to_string(n); }

// A click-sound clip of the live sound player (clip 0), when there is one.
inline void Sound(void (EffectManager_Click::*play)(std::int32_t)) {
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) (click->*play)(0);
}

// The k-th entry of a scene list, or nullptr when the scene lists fewer.
template <class List>
auto Entry(const List& list, std::int32_t k) -> decltype(list.At(k)) {
  return list.Has(k) ? list.At(k) : nullptr;
}

// The n-th shown cell of a grid (from 0): five columns, rows 130 apart going down.
inline void Place(engine::SceneObject& cell, std::int32_t n) {
  cell.SetLocalPosition({130.0f * static_cast<float>(n % 5) - 260.0f, -130.0f * static_cast<float>(n / 5), 0.0f});
}

}  // namespace panel_kit
