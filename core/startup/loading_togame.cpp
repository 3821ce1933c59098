/*
 * Restarts the countdown and sets the scene state, then drives an optional progress bar until
 * NextScene loads.
 */
#include "core/startup/loading_togame.h"

#include "core/ServiceLookup.h"
#include "core/State_Manager.h"

void loading_togame::OnFirstFrame() {
  engine::Time::SetTimeScale(1.0f);
  countdown_.Restart();
  if (State_Manager* state = SceneService<State_Manager>())
    state->State_Scene_This = State_Manager::STATE_SCENE::LOADING;
}

void loading_togame::OnFrame() {
  const bool done = countdown_.Tick(Time_Next);
  // A Time_Next of zero or less shows a full bar instead of being divided by.
  if (engine::FillBar* bar = persent_bar.Get())
    bar->SetValue(Time_Next > 0.0f ? static_cast<float>(countdown_.Counter() / Time_Next) : 1.0f);
  if (done) engine::Scenes::Load(NextScene);
}
