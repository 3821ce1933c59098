/*
 * Writes time-driven colours to a material through the object's MaterialColor component, added on
 * first use. Both effects advance their own clock by the frame time and write a colour on each
 * frame.
 */
#include "battle/MaterialFades.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/MaterialColor.h"

namespace {

engine::MaterialColor* MaterialOf(engine::Component& c) {
  auto* material = c.GetComponent<engine::MaterialColor>();
  return material ? material : &c.Object().AddComponent<engine::MaterialColor>();
}

}  // namespace

void Fgt_materialDelayFade::SetTint(float alpha) {
  MaterialOf(*this)->SetColor("_TintColor", myColor.WithAlpha(alpha));
}

void Fgt_materialDelayFade::OnFirstFrame() {
  // The alpha set in `myColor` is the peak of the fade; SetTint replaces it on every write.
  maxAlpha = myColor.a;
  SetTint(0);
  if (fadeInTime < 0.01f) fadeInTime = 0.01f;
}

void Fgt_materialDelayFade::OnFrame() {
  const float dt = engine::Time::DeltaTime();
  delayTime += dt;
  if (delayTime <= delay) {
    SetTint(0);
    return;
  }
  timeElapsed += dt;
  const float t = timeElapsed, f = fadeInTime, s = stayTime, o = fadeOutTime;
  float alpha = 0;
  if (t <= f) {
    alpha = t / f * maxAlpha;
  } else if (t < f + s) {
    alpha = maxAlpha;
  } else if (t <= f + s + o) {
    // The fade out has its own clock. With the defaults it runs from 1.1 to 1.8 seconds, and 0.35
    // seconds into it the alpha is 0.5 - 0.5 * 0.35 / 0.7 = 0.25.
    timeElapsedLast += dt;
    alpha = std::max(0.0f, maxAlpha - maxAlpha * timeElapsedLast / o);
  }
  percent = maxAlpha > 0 ? alpha / maxAlpha : 0;
  SetTint(alpha);
}

engine::Color ColorGradient::Evaluate(float t) const {
  if (keys.empty()) return engine::Color::White();
  if (t <= keys.front().first) return keys.front().second;
  // Needs keys in ascending time. With keys at 0 and 0.5, time 0.125 gives u = 0.25.
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const auto& [t1, c1] = keys[i];
    if (t > t1) continue;
    const auto& [t0, c0] = keys[i - 1];
    const float u = t1 > t0 ? (t - t0) / (t1 - t0) : 1.0f;
    return {c0.r + (c1.r - c0.r) * u, c0.g + (c1.g - c0.g) * u, c0.b + (c1.b - c0.b) * u, c0.a + (c1.a - c0.a) * u};
  }
  return keys.back().second;
}

void Fgt_materialGradientAdvanced::OnFirstFrame() {
  auto* material = MaterialOf(*this);
  if (TintColor) material->SetColor("_TintColor", engine::Color::Clear(), targetMaterialSlot);
  if (MainColor) material->SetColor("_Color", engine::Color::Clear(), targetMaterialSlot);
}

void Fgt_materialGradientAdvanced::OnEnable() {
  if (resetTimeOnActivate) time = 0;
}

void Fgt_materialGradientAdvanced::OnFrame() {
  time += engine::Time::DeltaTime() * timeMultiplier;
  curColor = Gradient.Evaluate(time);
  auto* material = MaterialOf(*this);
  if (TintColor) material->SetColor("_TintColor", curColor, targetMaterialSlot);
  if (MainColor) material->SetColor("_Color", curColor, targetMaterialSlot);
  // Subtracting keeps the overshoot: 1.02 goes on from 0.02.
  if (loop && time >= 1) time -= 1;
}
