#pragma once
// What the battle asks of the folders above it (the lobby's parts, the shop). The lobby
// controller (lobby/Lobby_Main) fills the lobby's slots for its parts and the shop's ticker its own,
// each with `Hold(this, ...)` at creation, keeping the lease; an empty slot is an owner this scene
// lacks, and the battle goes on without it.

#include <cstdint>

#include "core/HookSlot.h"

struct BattleUpHooks {
  // Lobby_Pages::UI_STATE_ALL: what lies over the lobby view (0 nothing), as the companions read it
  // to know whether the idle fight shows.
  static inline HookSlot<std::int32_t()> LobbyUIStateAll;
  // Lobby_Wallet::Plus_Gold_Lobby(gold): the idle fight's coins paid into the wallet cache, with
  // the deferred save armed. The item manager pays a spill of coins through it as it makes them,
  // and a coin it did not pay ahead pays when it is collected.
  static inline HookSlot<void(double)> Plus_Gold_Lobby;
  // UI_Manager_Get_Item::Get_Item(type, index, count): a line of the battle's pick-up ticker.
  static inline HookSlot<void(std::int32_t, std::int32_t, std::int32_t)> Get_Item;
};
