#pragma once
// Injected input. What is injected between frames takes effect in step 1 of the next frame:
// taps press their buttons then, and the back key and pointer read as pressed for that frame.

#include <string>
#include <string_view>

#include "engine/Vector3.h"

namespace engine {

class Input {
 public:
  // Queues a tap on the button at an object path. Returns "" when it was queued, else the
  // reason nothing will happen ("no object at ...", "... is hidden", ...).
  static std::string Tap(std::string_view path);
  // The reason a tap on this path would do nothing, or "" when it would press the button.
  static std::string CheckTap(std::string_view path);
  static void PressBack();
  // True during the frame after PressBack.
  static bool BackPressed();
  // The pointer in screen pixels; PressPointer also makes PointerPressed true for a frame.
  static void SetPointer(Vector3 screen);
  static void PressPointer(Vector3 screen);
  static Vector3 PointerPosition();
  static bool PointerPressed();

  // Engine use: frame step 1.
  static void BeginFrame();
  static void Reset();
};

}  // namespace engine
