#pragma once
// Fades the alpha of the sprites and labels on its object.

#include "engine/ui/Tween.h"

namespace engine {

class TweenAlpha : public Tween {
 public:
  float from = 1.0f;
  float to = 0.0f;
  float Value() const { return value_; }

 protected:
  void Apply(float factor) override;

 private:
  float value_ = 1.0f;
};

}  // namespace engine
