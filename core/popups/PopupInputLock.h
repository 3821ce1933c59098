#pragma once
// The holders of the global input lock (State_Manager::UI_ACTIVE false) at the moment: the
// popups shown, and the waits and transfers that keep the player's taps out (the level-up's
// effect, a cloud transfer, the lobby's black cover). A holder takes the lock while it needs it
// and hands it back when it is done, however it ends: its close button, a timer, a newer popup in
// its slot, or its scene being unloaded. Input opens again only once no holder is left, so a
// holder that lets go never opens input under another that still holds it, and a holder gives
// back only its own hold. A new scene starts with no holds: the list is emptied, and input
// opened, whenever a scene is loaded.

#include <cstddef>
#include <string>
#include <utility>

class PopupInputLock {
 public:
  // Locks input on behalf of a popup, the holder (again is harmless). `what` names the hold for
  // the screen and a refused tap ("the tutorial page"); a popup on screen need not say.
  static void Take(const void* holder, std::string what = {});
  // The same for a hold that puts nothing of its own to tap on the screen (a wait, a transfer, a
  // cover): while only such holds hold, no button is taken. `seconds`, when given, is how long it
  // lasts: the screen counts down the time left ("the level-up, 0.8 s left").
  static void TakeForWait(const void* holder, std::string what, double seconds = -1.0);
  // The holder lets go; input opens when it was the last one. Nothing for one that holds nothing.
  static void Give(const void* holder);
  // Whether this holder has the lock now.
  static bool Holds(const void* holder);
  static size_t Holders();
};

// A hold for as long as it lives: a wait keeps one as its local, so the hold is given back
// however the wait ends (its last step, or its owner going with the scene).
class InputHold {
 public:
  explicit InputHold(std::string what, double seconds = -1.0) {
    PopupInputLock::TakeForWait(this, std::move(what), seconds);
  }
  ~InputHold() { PopupInputLock::Give(this); }
  InputHold(const InputHold&) = delete;
  InputHold& operator=(const InputHold&) = delete;
};
