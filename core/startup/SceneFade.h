#pragma once

#include <algorithm>

#include "engine/Time.h"

// The alpha step shared by the scene fades: the alpha moves by frame time / fade seconds and
// stays within 0..1; a fade of no length ends at once.
namespace SceneFade {

inline float Step(float alpha, bool fadingIn, float transTime) {
  const float step = transTime > 0.0f ? engine::Time::DeltaTime() / transTime : 1.0f;
  return std::clamp(fadingIn ? alpha + step : alpha - step, 0.0f, 1.0f);
}

// Whether a running fade has reached its end.
inline bool Ended(float alpha, bool fadingIn, bool fadingOut) {
  return (fadingIn && alpha >= 1.0f) || (fadingOut && alpha <= 0.0f);
}

}  // namespace SceneFade
