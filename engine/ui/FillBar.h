#pragma once
// A fill or progress bar: a value from 0 to 1, shown by the fill of its foreground sprite when
// it has one. A Slider is a bar the player can drag (or the scene can bind), and tells a method
// on a target object, by name with the new value, whenever the value changes; a scroll view's
// scroll bar is one.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Sprite.h"

namespace engine {

class FillBar : public Component {
 public:
  float Value() const { return value_; }
  // Held within 0..1 (NaN counts as 0).
  void SetValue(float value);
  void SetForeground(Sprite* sprite);
  Sprite* Foreground() const { return foreground_.Get(); }

  const MethodTable* Methods() const override;

 protected:
  virtual void Changed() {}

 private:
  float value_ = 0.0f;
  Handle<Sprite> foreground_;
};

class Slider : public FillBar {
 public:
  // Called by name with the value (a float); no receiver required.
  void SetOnChange(SceneObject* target, std::string method);
  void SetOnChange(std::function<void(float)> callback) { callback_ = std::move(callback); }
  // The player drags the handle: the same as SetValue.
  void Drag(float value) { SetValue(value); }
  // Something is told when the value changes: a player can set it. A slider nothing listens to
  // only shows its value (a progress bar drawn as a slider).
  bool Listened() const { return callback_ || (target_.Get() && !method_.empty()); }
  // The reason a drag would do nothing (hidden, disabled, nothing listens), or "" when a player
  // can set it.
  std::string WhyNotSettable() const;

 protected:
  void Changed() override;

 private:
  Handle<SceneObject> target_;
  std::string method_;
  std::function<void(float)> callback_;
};

}  // namespace engine
