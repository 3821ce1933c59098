#pragma once
// The clock of a tween apart from what it animates: where it stands between its start (0) and
// its end (1), which way it runs, and whether it has just arrived.

namespace engine {

class TweenTimeline {
 public:
  explicit TweenTimeline(float duration = 1.0f) { SetDuration(duration); }

  void SetDuration(float seconds) { duration_ = seconds > 0.0f ? seconds : 0.0f; }
  float Duration() const { return duration_; }

  // Runs toward the end (forward) or toward the start (reverse) from where it stands.
  void PlayForward() {
    direction_ = 1;
    playing_ = true;
  }
  void PlayReverse() {
    direction_ = -1;
    playing_ = true;
  }
  void Stop() { playing_ = false; }
  // Back to the start of the current direction, not playing.
  void ResetToBeginning() {
    elapsed_ = direction_ > 0 ? 0.0f : duration_;
    atEnd_ = direction_ < 0;
    playing_ = false;
  }
  void SetFactor(float factor);

  // Moves the clock on by dt seconds; true when it reached its end of travel in this call.
  bool Advance(float dt);

  bool Playing() const { return playing_; }
  bool Forward() const { return direction_ > 0; }
  // 0 at the start, 1 at the end; a tween of no duration jumps straight to its end of travel.
  float Factor() const;

 private:
  float duration_ = 1.0f;
  float elapsed_ = 0.0f;
  int direction_ = 1;
  bool playing_ = false;
  bool atEnd_ = false;  // only used for zero-length tweens
};

}  // namespace engine
