#pragma once

#include <string>

#include "engine/Scenes.h"
#include "engine/Time.h"

// The count of a loading scene: frame time adds up until the wait is over, and the next scene
// is asked for once, however many frames come after.
class LoadingCountdown {
 public:
  void Restart() { counter_ = 0.0; }
  // Adds this frame's time; true in the frame the wait ends.
  bool Tick(double wait) {
    counter_ += engine::Time::DeltaTime();
    if (boolscene_ || counter_ < wait) return false;
    boolscene_ = true;
    return true;
  }
  double Counter() const { return counter_; }
  bool Loaded() const { return boolscene_; }

 private:
  double counter_ = 0.0;
  bool boolscene_ = false;
};
