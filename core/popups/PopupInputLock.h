#pragma once
// The holders of the global input lock (State_Manager::UI_ACTIVE false) at the moment: the
// popups shown, and the waits and transfers that keep the player's taps out (the level-up's
// effect, a cloud transfer, the lobby's black cover). A holder takes the lock while it needs it
// and hands it back when it is done, however it ends: its close button, a timer, a newer popup in
// its slot, or its scene being unloaded. Input opens again only once no holder is left, so a
// holder that lets go never opens input under another that still holds it, and a holder gives
// back only its own hold. A new scene starts with no holds: the list is emptied, and input
// opened, whenever a scene is loaded.

#include <concepts>
#include <cstddef>
#include <string>
#include <utility>

#include "engine/Component.h"

class PopupInputLock {
 public:
  // Locks input on behalf of a popup on screen, the holder (again is harmless): while it holds,
  // the buttons of its object are taken (and numbered), the rest wait. `what` names the hold for
  // the screen and a refused tap ("the upgrade's result"); a popup on screen need not say.
  template <class Popup>
  requires std::derived_from<Popup, engine::Component>
  static void Take(const Popup* popup, std::string what = {}) {
    Take(static_cast<const void*>(popup), popup->Object(), std::move(what));
  }
  // The same for a holder that shows the popup `shown` (a panel of its screen).
  static void Take(const void* holder, engine::SceneObject& shown, std::string what = {});
  // The same for a hold that puts nothing of its own to tap on the screen (a wait, a transfer, a
  // cover): while only such holds hold, no button is taken. `seconds`, when given, is how long it
  // lasts: the screen counts down the time left ("the level-up, 0.8 s left"). `through`, when
  // given, is a panel whose buttons ask no lock and are taken all the same (the repeats' Stop).
  // Taken again, a hold takes the new kind: a popup becomes a wait (between its buttons), a wait a
  // popup.
  static void TakeForWait(const void* holder, std::string what, double seconds = -1.0,
                          engine::SceneObject* through = nullptr);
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
  explicit InputHold(std::string what, double seconds = -1.0, engine::SceneObject* through = nullptr) {
    PopupInputLock::TakeForWait(this, std::move(what), seconds, through);
  }
  ~InputHold() { PopupInputLock::Give(this); }
  // The wait hands its hold to the popup it made, until that popup holds its own: the popup's
  // buttons are taken as soon as it shows.
  void Show(engine::SceneObject& popup) { PopupInputLock::Take(this, popup); }
  InputHold(const InputHold&) = delete;
  InputHold& operator=(const InputHold&) = delete;
};
