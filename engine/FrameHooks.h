#pragma once
// Callbacks other engine parts hang on the frame loop without the loop knowing them.
//   AddFrameStart: run at the start of each frame (step 1, before injected input and the
//     completion queue) with the frame's game delta time; platform stand-ins tick here.
//   SetFixedStep: the physics step of frame step 3, called once per 0.02 game seconds
//     accumulated (none while the time scale is 0); one slot, filled by the physics world.
// Hooks live until removed; engine shutdown leaves them in place.

#include <cstdint>
#include <functional>

namespace engine {

class FrameHooks {
 public:
  using Token = uint64_t;
  static Token AddFrameStart(std::function<void(float dt)> hook);
  static void Remove(Token token);
  static void SetFixedStep(std::function<void(float step)> step);
  static void ClearFixedStep() { SetFixedStep(nullptr); }

  // Engine use.
  static void RunFrameStart(float dt);
  static void RunFixedStep(float step);
  static bool HasFixedStep();
};

}  // namespace engine
