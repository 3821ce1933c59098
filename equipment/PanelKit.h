#pragma once
// Small drawing helpers of the equipment panels: each takes a widget that may be missing from the
// scene and does nothing then, and the five-column grid of item cells.

#include <cstdint>
#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/Color.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace panel_kit {

inline constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
inline constexpr engine::Color kGreen{0, 1, 0, 1};

inline void Show(engine::SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}
inline void Text(engine::Label* l, std::string text) {
  if (l) l->SetText(std::move(text));
}
inline void Tint(engine::Label* l, engine::Color c) {
  if (l) l->SetColor(c);
}
inline void Tint(engine::Sprite* s, engine::Color c) {
  if (s) s->SetColor(c);
}
inline void Picture(engine::Sprite* s, const std::string& name) {
  if (s) s->SetSpriteName(name);
}
inline void Alpha(engine::Sprite* s, float a) {
  if (s) s->SetAlpha(a);
}
inline void Enable(engine::Sprite* s, bool on) {
  if (s) s->SetEnabled(on);
}
// The object a label sits on, shown or hidden.
inline void Show(engine::Label* l, bool on) {
  if (l) l->Object().SetActive(on);
}
inline std::string N(std::int64_t n) { return std::to_string(n); }

// The n-th shown cell of a grid (from 0): five columns, rows 130 apart going down.
inline void Place(engine::SceneObject& cell, std::int32_t n) {
  cell.SetLocalPosition({130.0f * static_cast<float>(n % 5) - 260.0f, -130.0f * static_cast<float>(n / 5), 0.0f});
}

}  // namespace panel_kit
