#pragma once
// Injected input. What is injected between frames takes effect in step 1 of the next frame:
// taps press their buttons and drags move their sliders then, and the back key and pointer read
// as pressed for that frame.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Vector3.h"

namespace engine {

class Input {
 public:
  // Queues a tap on the button at an object path. Returns "" when it was queued, else the
  // reason nothing will happen ("no object at ...", "... is hidden", ...).
  static std::string Tap(std::string_view path);
  // The reason a tap on this path would do nothing, or "" when it would press the button.
  static std::string CheckTap(std::string_view path);
  // Queues a drag of the slider at an object path to a value from 0 to 1. Returns "" when it was
  // queued, else the reason nothing will happen.
  static std::string Slide(std::string_view path, float value);
  // The reason a drag of this path would do nothing, or "" when it would move the slider.
  static std::string CheckSlide(std::string_view path);
  static void PressBack();
  // True during the frame after PressBack.
  static bool BackPressed();
  // The pointer in screen pixels; PressPointer also makes PointerPressed true for a frame.
  static void SetPointer(Vector3 screen);
  static void PressPointer(Vector3 screen);
  static Vector3 PointerPosition();
  static bool PointerPressed();

  // The game's hold on input (its input lock): why a button's action does nothing now, "" when
  // taps are taken. Set by the game; while it holds, the screen shows the buttons that are not
  // in the popup on top without a number, as it shows covered ones.
  static void SetHold(std::function<std::string()> why);
  static std::string Held();
  // Called by a button's action that finds input held: while a tap is being handled, the tap is
  // noted as refused with why (outside a tap it is nobody's).
  static void Refuse(std::string_view why);
  // The taps refused since the last call, "path: why" each.
  static std::vector<std::string> TakeRefused();

  // Engine use: frame step 1.
  static void BeginFrame();
  static void Reset();
};

}  // namespace engine
