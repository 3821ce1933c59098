#pragma once
// Null-safe setters for the widgets a screen holds: each takes the widget by pointer or by
// handle and does nothing when the scene left it out (or it has been destroyed since).

#include <string>
#include <type_traits>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/ui/Color.h"
#include "engine/ui/Label.h"

namespace engine::widgets {

// The tints the screens share: grey for what is out of reach, green for what is ready or full.
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kGreen{0, 1, 0, 1};

// The widget a pointer or a handle refers to, or nullptr.
template <typename T>
T* Target(T* widget) {
  return widget;
}
template <typename T>
T* Target(const Handle<T>& widget) {
  return widget.Get();
}

// An object shown or hidden; for a component (a label, a sprite), the object it sits on.
template <typename W>
void Show(const W& widget, bool on) {
  auto* target = Target(widget);
  if (!target) return;
  if constexpr (std::is_base_of_v<Component, std::remove_pointer_t<decltype(target)>>)
    target->Object().SetActive(on);
  else
    target->SetActive(on);
}

// A widget's tint.
template <typename W>
void Tint(const W& widget, Color c) {
  if (auto* target = Target(widget)) target->SetColor(c);
}

// A label's text; with a colour, its tint as well.
template <typename W>
void Text(const W& label, std::string text) {
  if (auto* target = Target(label)) target->SetText(std::move(text));
}
template <typename W>
void Text(const W& label, std::string text, Color c) {
  Text(label, std::move(text));
  Tint(label, c);
}

// A sprite's picture; with a colour, its tint as well.
template <typename W>
void Picture(const W& sprite, std::string name) {
  if (auto* target = Target(sprite)) target->SetSpriteName(std::move(name));
}
template <typename W>
void Picture(const W& sprite, std::string name, Color c) {
  Picture(sprite, std::move(name));
  Tint(sprite, c);
}

template <typename W>
void Alpha(const W& widget, float a) {
  if (auto* target = Target(widget)) target->SetAlpha(a);
}
template <typename W>
void Enable(const W& component, bool on) {
  if (auto* target = Target(component)) target->SetEnabled(on);
}
// A sprite's fill amount, and a fill bar's value.
template <typename W>
void Fill(const W& sprite, float amount) {
  if (auto* target = Target(sprite)) target->SetFillAmount(amount);
}
template <typename W>
void Bar(const W& bar, float value) {
  if (auto* target = Target(bar)) target->SetValue(value);
}

}  // namespace engine::widgets
