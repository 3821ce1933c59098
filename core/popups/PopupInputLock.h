#pragma once
// The popups that hold the global input lock (State_Manager::UI_ACTIVE false) at the moment.
// A popup takes the lock while it is shown and hands it back when it goes, however it goes:
// its close button, a timer, a newer popup in its slot, or its scene being unloaded. Input
// opens again only once no such popup is left, so a newer popup that took the lock in an
// older one's place keeps it when the older one is destroyed after it.

#include <cstddef>

class PopupInputLock {
 public:
  // Locks input on behalf of the holder (again is harmless).
  static void Take(const void* holder);
  // The holder lets go; input opens when it was the last one.
  static void Give(const void* holder);
  // Whether this holder has the lock now.
  static bool Holds(const void* holder);
  static size_t Holders();
};
