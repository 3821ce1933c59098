#pragma once

#include <cstdint>
#include <string>

#include "core/startup/LoadingCountdown.h"
#include "engine/Component.h"

// The timed loading scene back to the lobby: lets the lobby music play again, waits whole
// seconds and loads the next scene.
class loading : public engine::Component {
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
