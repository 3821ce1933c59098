#pragma once
// The equipment page's slot panels, one per slot type, as the equipment screens and the draw
// shop redraw them (entry = eq_type). Each panel fills its entry with `Hold(this, ...)` when it
// is made and keeps the lease as a member; an empty entry is a slot type this scene shows no
// panel for, and the redraw goes on without it.

#include <array>

#include "core/HookSlot.h"

struct SlotPanels {
  static inline std::array<HookSlot<void()>, 22> SetUI_This_Eq;
};
