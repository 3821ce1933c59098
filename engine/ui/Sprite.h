#pragma once
// A picture on screen or in the world: which sprite of the atlas it shows, its tint and alpha,
// and how much of it is filled (for radial and bar fills). Switched off, it is not drawn.

#include <string>

#include "engine/Component.h"
#include "engine/SharedName.h"
#include "engine/ui/Color.h"

namespace engine {

class Sprite : public Component {
 public:
  const std::string& SpriteName() const { return spriteName_.str(); }
  void SetSpriteName(std::string name) { spriteName_ = SharedName(name); }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  // 0..1; values outside are held at the nearest end.
  float FillAmount() const { return fill_; }
  void SetFillAmount(float fill);
  // Drawn: switched on, on an active object, not fully transparent.
  bool Visible() const { return ActiveAndEnabled() && color_.a > 0.0f; }

  const MethodTable* Methods() const override;

 private:
  SharedName spriteName_;
  Color color_;
  float fill_ = 1.0f;
};

}  // namespace engine
