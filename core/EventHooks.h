#pragma once

#include "core/HookSlot.h"

// What core asks of the event state `Event_Main`: it fills these when its instance is set.
struct EventHooks {
  // Switches the drop and gold doubling events off (ON_Event_Drop2x, ON_Event_Gold2x).
  static inline HookSlot<void()> Clear_Doubling_Events;
};
