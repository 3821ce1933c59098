#pragma once

#include <string>

#include "core/startup/LoadingCountdown.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/FillBar.h"

// The loading scene into a battle: marks the scene kind as loading, fills its progress bar and
// loads the battle after a wait in fractional seconds.
class loading_togame : public engine::Component {
 public:
  // Scene data.
  std::string NextScene;
  float Time_Next = 1.0f;
  // Optional.
  engine::Handle<engine::FillBar> persent_bar;

  void OnFirstFrame() override;
  void OnFrame() override;
  const LoadingCountdown& Countdown() const { return countdown_; }

 private:
  LoadingCountdown countdown_;
};
