/*
 * Restarts the countdown on the first frame, then ticks it until NextScene loads.
 */
#include "core/startup/loading_test.h"

void loading_test::OnFirstFrame() {
  engine::Time::SetTimeScale(1.0f);
  countdown_.Restart();
}

void loading_test::OnFrame() {
  if (countdown_.Tick(Time_Next)) engine::Scenes::Load(NextScene);
}
