#include "engine/ui/TweenTimeline.h"

#include <algorithm>

namespace engine {

void TweenTimeline::SetFactor(float factor) {
  factor = std::clamp(factor, 0.0f, 1.0f);
  elapsed_ = factor * duration_;
  atEnd_ = factor >= 1.0f;
}

bool TweenTimeline::Advance(float dt) {
  if (!playing_) return false;
  if (duration_ <= 0.0f) {
    atEnd_ = direction_ > 0;
    playing_ = false;
    return true;
  }
  elapsed_ += direction_ * std::max(dt, 0.0f);
  // Frame times summed in single precision fall a hair short: sixty frames of 1/60 s make a
  // second all the same.
  const float margin = 1e-5f * std::max(duration_, 1.0f);
  bool arrived = direction_ > 0 ? elapsed_ >= duration_ - margin : elapsed_ <= margin;
  if (arrived) {
    elapsed_ = direction_ > 0 ? duration_ : 0.0f;
    playing_ = false;
  }
  return arrived;
}

float TweenTimeline::Factor() const {
  if (duration_ <= 0.0f) return atEnd_ ? 1.0f : 0.0f;
  return std::clamp(elapsed_ / duration_, 0.0f, 1.0f);
}

}  // namespace engine
