#pragma once
// Injected input. What is injected between frames takes effect in step 1 of the next frame:
// taps press their buttons and drags move their sliders then, and the back key and pointer read
// as pressed for that frame.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Vector3.h"

namespace engine {

class SceneObject;

class Input {
 public:
  // Queues a tap on the button at an object path. Returns "" when it was queued, else the
  // reason nothing will happen ("no object at ...", "... is hidden", "... is covered by ...",
  // "...: input is locked for ..."): the screen's numbering asks the same (engine/ui/Reach.h). A
  // tap the screen no longer takes when its frame comes is refused then (TakeRefused).
  static std::string Tap(std::string_view path);
  // The reason a tap on this path would do nothing, or "" when it would press the button.
  static std::string CheckTap(std::string_view path);
  // Queues a drag of the slider at an object path to a value from 0 to 1. Returns "" when it was
  // queued, else the reason nothing will happen, as for a tap.
  static std::string Slide(std::string_view path, float value);
  // The reason a drag of this path would do nothing, or "" when it would move the slider.
  static std::string CheckSlide(std::string_view path);
  static void PressBack();
  // True during the frame after PressBack.
  static bool BackPressed();
  // The pointer in screen pixels; PressPointer also makes PointerPressed true for a frame.
  static void SetPointer(Vector3 screen);
  // `what` names the press where a refusal of it is told ("PracticeFight/Pot", "640 360").
  static void PressPointer(Vector3 screen, std::string what = {});
  static Vector3 PointerPosition();
  static bool PointerPressed();

  // The game's hold on input (its input lock): why a tap is not taken now, "" when taps are
  // taken, and the objects of the popups that hold it: while it holds, only their buttons are
  // taken and numbered (engine/ui/Reach.h), none while only waits hold it (no popup of its own).
  // Set by the game.
  static void SetHold(std::function<std::string()> why, std::function<std::vector<SceneObject*>()> popups = {});
  static std::string Held();
  static std::vector<SceneObject*> HoldingPopups();
  // Called by a button's action that will not act (input held, nothing to act on): while a tap
  // is being handled, the tap is noted as refused with why (outside a tap it is nobody's).
  static void Refuse(std::string_view why);
  // Refuse for a price not met, in the one wording every such tap uses: "not enough WHAT (HAVE of
  // NEED)", the amounts as whole numbers ("gems for this draw", 40, 300).
  static void RefuseShort(std::string_view what, double have, double need);
  // How RefuseShort writes its amounts: the game's own grouping of digits once set, plain digits
  // before (an empty function sets them back).
  static void SetAmountText(std::function<std::string(std::int64_t)> text);
  // The same for a press of the pointer on the game world that the game will not take: noted in
  // the frame the press reads as pressed, under the name it was pressed with.
  static void RefuseTouch(std::string_view why);
  // The taps and presses refused since the last call, "path: why" each.
  static std::vector<std::string> TakeRefused();

  // Engine use: frame step 1.
  static void BeginFrame();
  static void Reset();
};

}  // namespace engine
