/*
 * Drives a timeline from frame time and hands its factor to the subclass's Apply. The component's
 * enabled state and the timeline's playing state move together: enabling starts the clock,
 * disabling stops it where it stands.
 */
#include "engine/ui/Tween.h"

#include "engine/ErrorBoundary.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace engine {

void Tween::PlayForward() {
  // The direction is set before enabling, so OnEnable finds the timeline already playing and
  // leaves it alone.
  timeline_.PlayForward();
  SetEnabled(true);
}

void Tween::PlayReverse() {
  timeline_.PlayReverse();
  SetEnabled(true);
}

void Tween::ResetToBeginning() {
  bool playing = timeline_.Playing();
  timeline_.ResetToBeginning();
  // The timeline's reset also stops it, so a running tween is set going again in its old
  // direction.
  if (playing) timeline_.Forward() ? timeline_.PlayForward() : timeline_.PlayReverse();
  Apply(timeline_.Factor());
}

void Tween::SetFactor(float factor) {
  timeline_.SetFactor(factor);
  Apply(timeline_.Factor());
}

void Tween::SetFinishedCall(SceneObject* target, std::string method) {
  finishedTarget_ = target;
  finishedMethod_ = std::move(method);
}

void Tween::OnEnable() {
  if (!timeline_.Playing()) timeline_.Forward() ? timeline_.PlayForward() : timeline_.PlayReverse();
}

void Tween::OnDisable() { timeline_.Stop(); }

void Tween::OnFrame() {
  float dt = ignoreTimeScale_ ? Time::UnscaledDeltaTime() : Time::DeltaTime();
  bool arrived = timeline_.Advance(dt);
  Apply(timeline_.Factor());
  if (arrived) Finish();
}

void Tween::Finish() {
  // Switched off before the callbacks, so one that restarts this tween is not undone afterwards.
  SetEnabled(false);
  if (onFinished_) detail::Guarded(this, "tween finished", [&] { onFinished_(); });
  if (SceneObject* t = finishedTarget_.Get(); t && !finishedMethod_.empty())
    t->SendMessage(finishedMethod_, Arg(), Receiver::Optional);
}

}  // namespace engine
