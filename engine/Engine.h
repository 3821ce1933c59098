#pragma once
// The frame loop. Each frame, in this order:
//   1. frame-start hooks, injected input (taps, back key, pointer), the completion queue;
//   2. OnFirstFrame of components enabled since the last frame, in creation order (after a
//      scene was built, the input of step 1 waits until these have run, then takes effect);
//   3. physics steps of 0.02 game seconds while the accumulated game time allows;
//   4. OnFrame in creation order;
//   5. routines whose wait is over, in the order they were started;
//   6. end-of-frame waits, then deferred destruction, then a requested scene load;
//   7. a flush of the settings store if anything in it changed.

#include <cstdint>

namespace engine {

// How the engine starts (engine/EngineOptions.h).
struct EngineOptions;

class Engine {
 public:
  // Starts the engine with no scene loaded, holding the data directory's lock until Shutdown.
  // Throws DataDirLockError when another run holds the directory, and SettingsError when the
  // settings store cannot be opened or read (the file is left untouched).
  static void Start(EngineOptions options);
  static bool Running();
  // Runs one frame.
  static void Frame();
  // A scene was built (at the end of the last frame, or at once) and its objects' first frames
  // have not run yet: what it shows is not set up, and the next frame runs them before input.
  static bool SceneAwaitsFirstFrame();
  static void RunFrames(int64_t frames);
  // Runs frames until this many real seconds (frame time) have passed.
  static void RunSeconds(double seconds);
  // The fixed frame time, or 0 when frames follow the wall clock.
  static float FrameTime();
  // OnAppQuit to every component, every object destroyed, the settings flushed and closed.
  static void Shutdown();
};

}  // namespace engine
