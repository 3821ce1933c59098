#pragma once
// The back key as the lobby's screens share it: one press is handled by one screen. The first
// screen that takes the press in a frame has it; a second asking in the same frame (the options
// panel after a popup closed on it) sees nothing.

#include "engine/FrameHooks.h"
#include "engine/Input.h"

namespace LobbyBackKey {

// Whether this frame's press was handled; cleared at the start of every frame.
inline bool& Taken() {
  static bool taken = false;
  [[maybe_unused]] static const engine::FrameHooks::Token clear =
      engine::FrameHooks::AddFrameStart([](float) { taken = false; });
  return taken;
}

// True once per press: the caller handles it, nobody else does this frame.
inline bool Take() {
  if (!engine::Input::BackPressed() || Taken()) return false;
  Taken() = true;
  return true;
}

}  // namespace LobbyBackKey
