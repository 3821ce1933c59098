#pragma once
// Effects that tint their object's material over time: a delayed fade in, stay and fade out, and
// a colour gradient run in a loop or once.

#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Color.h"

class Fgt_materialDelayFade : public engine::Component {
 public:
  float delay = 0, delayTime = 0;
  float fadeInTime = 0.1f, stayTime = 1.0f, fadeOutTime = 0.7f;
  engine::Color myColor{0.5f, 0.5f, 0.5f, 0.5f};
  float maxAlpha = 0, timeElapsed = 0, timeElapsedLast = 0, percent = 0;

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void SetTint(float alpha);
};

// Colour keys over time 0 to 1, blended linearly; before the first key its colour, after the
// last key its colour.
struct ColorGradient {
  std::vector<std::pair<float, engine::Color>> keys;
  engine::Color Evaluate(float t) const;
};

class Fgt_materialGradientAdvanced : public engine::Component {
 public:
  ColorGradient Gradient;
  int targetMaterialSlot = 0;
  float timeMultiplier = 1;
  bool TintColor = true, MainColor = false, loop = false, resetTimeOnActivate = false;
  engine::Color curColor;
  float time = 0;

  void OnFirstFrame() override;
  void OnEnable() override;
  void OnFrame() override;
};
