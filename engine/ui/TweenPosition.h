#pragma once
// Moves its object's local position.

#include "engine/Vector3.h"
#include "engine/ui/Tween.h"

namespace engine {

class TweenPosition : public Tween {
 public:
  Vector3 from;
  Vector3 to;

 protected:
  void Apply(float factor) override;
};

}  // namespace engine
