#pragma once

#include <cstdint>
#include <string>

#include "core/startup/LoadingCountdown.h"
#include "engine/Component.h"

// A timed loading scene: waits whole seconds and loads the next scene.
class loading_test : public engine::Component {
 public:
  // Scene data.
  std::string NextScene;
  std::int32_t Time_Next = 1;

  void OnFirstFrame() override;
  void OnFrame() override;
  const LoadingCountdown& Countdown() const { return countdown_; }

 private:
  LoadingCountdown countdown_;
};
