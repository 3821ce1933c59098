#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/InstanceClaim.h"

// Sets the frame rate from the stored option "fps". Nothing in the game writes "fps", so the
// game runs at 60 frames a second unless the setting is placed by other means.
class FrameManager : public engine::Component {
 public:
  static FrameManager* instance;

  // What SetFrame chose; the interactive frame loop paces itself by TargetFrameRate.
  static inline std::int32_t TargetFrameRate = 60;
  static inline std::int32_t VSyncCount = 0;
  // The screen never dims or sleeps while the game runs.
  static inline bool NeverSleep = true;

  void OnCreate() override;
  void SetFrame();

  // The frame rate for an "fps" value: 30 for 2, 45 for 1, 60 for any other.
  static std::int32_t FrameRateFor(std::int32_t fps);

 private:
  engine::InstanceClaim<FrameManager> claim_{instance, this, "FrameManager"};
};
