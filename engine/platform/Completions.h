#pragma once
// Work finished on another thread (a web reply) or answered later by a platform
// stand-in is posted here and run on the main thread at the start of a frame,
// never inside the call that asked for it.

#include <functional>

namespace engine {

class Completions {
 public:
  // Thread-safe. The callback runs on the main thread during a later Deliver().
  static void Post(std::function<void()> callback);
  // Main thread, once per frame (frame step 1). Runs what was posted before this
  // call began; callbacks posted while delivering wait for the next frame.
  static void Deliver();
  // Number of callbacks waiting (tests).
  static size_t Pending();
  // Drops everything waiting (engine shutdown and test teardown).
  static void Clear();
};

}  // namespace engine
