/*
 * Keeps a bar's value within 0..1, mirrors it to the foreground sprite and reports real changes
 * through the virtual Changed. Slider overrides that hook to run its callback first and then
 * message its target.
 */
#include "engine/ui/FillBar.h"

#include <algorithm>
#include <cmath>

#include "engine/ErrorBoundary.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"

namespace engine {

void FillBar::SetValue(float value) {
  value = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
  if (value == 0.0f) value = 0.0f;  // a negative zero ("-0") is the bar's bottom, 0
  // Set even when the value is unchanged, so the sprite is brought back in line with the bar.
  if (Sprite* s = foreground_.Get()) s->SetFillAmount(value);
  if (value == value_) return;
  // Stored before Changed runs, so a listener that reads Value() gets the new one, and setting the
  // same value again ends at the check above.
  value_ = value;
  Changed();
}

void FillBar::SetForeground(Sprite* sprite) {
  foreground_ = sprite;
  if (sprite) sprite->SetFillAmount(value_);
}

const MethodTable* FillBar::Methods() const {
  static const auto table = MethodTable::Of<FillBar>({
      {"SetValue", &FillBar::SetValue},
  });
  return &table;
}

std::string Slider::WhyNotSettable() const {
  if (!Object().ActiveInHierarchy()) return Object().Path() + " is hidden";
  if (!Enabled()) return Object().Path() + " is disabled";
  if (!Listened()) return Object().Path() + " only shows a value";
  return "";
}

void Slider::SetOnChange(SceneObject* target, std::string method) {
  target_ = target;
  method_ = std::move(method);
}

void Slider::Changed() {
  float v = Value();
  if (callback_) detail::Guarded(this, "slider change", [&] { callback_(v); });
  if (SceneObject* t = target_.Get(); t && !method_.empty()) t->SendMessage(method_, Arg(v), Receiver::Optional);
}

}  // namespace engine
