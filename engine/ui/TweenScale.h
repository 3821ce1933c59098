#pragma once
// Grows or shrinks its object's local scale.

#include "engine/Vector3.h"
#include "engine/ui/Tween.h"

namespace engine {

class TweenScale : public Tween {
 public:
  Vector3 from = Vector3::One();
  Vector3 to = Vector3::One();

 protected:
  void Apply(float factor) override;
};

}  // namespace engine
