#pragma once

// Marks a float pair field of the scene data as a range with these limits, for the scene
// tools; the game never reads it.
struct MinMaxRangeAttribute {
  float minLimit;
  float maxLimit;

  constexpr MinMaxRangeAttribute(float minLimit_, float maxLimit_) : minLimit(minLimit_), maxLimit(maxLimit_) {}
};
