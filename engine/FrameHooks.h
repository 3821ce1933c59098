#pragma once
// Callbacks other engine parts hang on the frame loop without the loop knowing them.
//   AddFrameStart: run at the start of each frame (step 1, before injected input and the
//     completion queue) with the frame's game delta time; platform stand-ins tick here.
//   AddFixedStep: run at each physics step of frame step 3, once per 0.02 game seconds
//     accumulated (none while the time scale is 0); the physics world hangs its step here.
// Each list runs in the order the hooks were added. A hook lives until its token is removed, so
// one caller never switches off another's; engine shutdown leaves hooks in place.

#include <cstdint>
#include <functional>

namespace engine {

class FrameHooks {
 public:
  using Token = uint64_t;
  static Token AddFrameStart(std::function<void(float dt)> hook);
  static Token AddFixedStep(std::function<void(float step)> hook);
  // Removes a hook of either list; a hook removed while its list runs is not called again.
  static void Remove(Token token);

  // Engine use.
  static void RunFrameStart(float dt);
  static void RunFixedStep(float step);
};

}  // namespace engine
