#pragma once

#include "core/HookSlot.h"

// What core asks of the lobby scene's `Lobby_Main`: it fills these when its instance is set.
struct LobbyHooks {
  // Lobby_Main::SAVE_DATA(bool_with_power_change): writes the wallet cache back, saves, redraws.
  static inline HookSlot<void(bool)> SAVE_DATA;
  // Lobby_Main::DATA_CHANGED(): redraws the open screens and renews the ticket maxima.
  static inline HookSlot<void()> DATA_CHANGED;
  // Lobby_Main::Plus_Gold_Lobby(gold): the idle fight's coins paid into the wallet cache, with the
  // deferred save armed. battle/ItemManager pays them through it as it makes them.
  static inline HookSlot<void(double)> Plus_Gold_Lobby;
};
