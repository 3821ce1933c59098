#pragma once
// Frame time. The engine sets these at the start of each frame; game code reads them.

#include <cstdint>

namespace engine {

class Time {
 public:
  // Game seconds of this frame: the unscaled frame time times the time scale.
  static float DeltaTime();
  // Real seconds of this frame (the fixed frame time in tests and scripts).
  static float UnscaledDeltaTime();
  // 1 is normal speed, 0 pauses game time (waits, delayed destruction, physics).
  static float TimeScale();
  static void SetTimeScale(float scale);
  // Game seconds since the engine started (scaled).
  static float SinceStart();
  static double SinceStartPrecise();
  // Real seconds since the engine started (unscaled).
  static float RealSinceStart();
  static double RealSinceStartPrecise();
  // Frames begun since the engine started; 0 before the first frame.
  static int64_t FrameCount();
  // The physics step in game seconds.
  static constexpr float FixedDeltaTime() { return 0.02f; }

  // Engine use: a new frame of the given real length.
  static void BeginFrame(float unscaledDelta);
  static void Reset();
};

}  // namespace engine
