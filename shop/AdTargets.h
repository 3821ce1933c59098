#pragma once
// Owners of rewarded videos whose classes are not in the game yet. Each fills its slot with
// `Hold(this, ...)` when its instance is set and keeps the lease as a member; an empty slot is
// an owner this scene lacks, and the video pays nothing.

#include <cstdint>

#include "core/HookSlot.h"

struct AdTargets {
  // Quest_Script::Quest_End_Normal_VideoView(quest) and Quest_End_VideoView(quest).
  static inline HookSlot<void(std::int32_t)> Quest_End_Normal_VideoView;
  static inline HookSlot<void(std::int32_t)> Quest_End_VideoView;
};
