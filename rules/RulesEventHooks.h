#pragma once
// What the drop rules ask of the event state above them: the event state fills these when its
// instance is set and clears them when it goes. Empty means no event is running.

#include "core/HookSlot.h"

struct RulesEventHooks {
  // Whether the drop doubling event is on (Event_Main::ON_Event_Drop2x).
  static inline HookSlot<bool()> ON_Event_Drop2x;
};
