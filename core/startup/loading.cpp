/*
 * Zeroes the "bgm" setting and restarts the countdown, then ticks it until NextScene loads.
 */
#include "core/startup/loading.h"

#include "engine/Settings.h"

void loading::OnFirstFrame() {
  engine::Time::SetTimeScale(1.0f);
  engine::Settings::SetInt("bgm", 0);
  countdown_.Restart();
}

void loading::OnFrame() {
  if (countdown_.Tick(Time_Next)) engine::Scenes::Load(NextScene);
}
