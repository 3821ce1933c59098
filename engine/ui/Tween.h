#pragma once
// A tween moves one property of its object from a start value to an end value over a duration,
// straight (linearly). It runs while its component is switched on: switching it on plays it in
// the direction it last had (forward at first), and on arriving it switches itself off and
// calls its finished callback and method. Time is game time (stopped by a time scale of 0)
// unless it ignores the time scale.
//
//   tween.SetEnabled(true); tween.ResetToBeginning(); tween.PlayForward();   // restart it

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/TweenTimeline.h"

namespace engine {

class Tween : public Component {
 public:
  float Duration() const { return timeline_.Duration(); }
  void SetDuration(float seconds) { timeline_.SetDuration(seconds); }
  bool IgnoresTimeScale() const { return ignoreTimeScale_; }
  void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }

  // Switch the tween on and run it toward its end or its start.
  void PlayForward();
  void PlayReverse();
  void Play(bool forward) { forward ? PlayForward() : PlayReverse(); }
  // Back to its start (the start of the current direction), applied at once.
  void ResetToBeginning();
  // 0 at the start value, 1 at the end value.
  float Factor() const { return timeline_.Factor(); }
  void SetFactor(float factor);
  bool Forward() const { return timeline_.Forward(); }

  void SetOnFinished(std::function<void()> callback) { onFinished_ = std::move(callback); }
  // Called by name with no argument when it arrives; no receiver required.
  void SetFinishedCall(SceneObject* target, std::string method);

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 protected:
  // Puts the property at a factor between start (0) and end (1).
  virtual void Apply(float factor) = 0;

 private:
  void Finish();

  TweenTimeline timeline_;
  bool ignoreTimeScale_ = false;
  std::function<void()> onFinished_;
  Handle<SceneObject> finishedTarget_;
  std::string finishedMethod_;
};

}  // namespace engine
