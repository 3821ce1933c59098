#pragma once
// What core asks of the folders above it (the rules, the battle, the lobby): the few calls that
// run up the stack. Each owner fills its slot with `Hold(this, ...)` when its instance is set and
// keeps the lease; an empty slot is an owner this scene lacks, and core goes on without it (each
// caller says what it does then).

#include <cstdint>
#include <string>

#include "core/HookSlot.h"

struct CoreUpHooks {
  // ---- the rules (DB_Dungeon_Manager, DataBaseScript), for the timer keeper and the save repairs

  // DB_Dungeon_Manager::Max_Dungeon_Ticekt(mode): ticket maximum of a mode.
  static inline HookSlot<std::int32_t(std::int32_t)> Max_Dungeon_Ticekt;
  // DB_Dungeon_Manager::Max_Ticket_Time(mode): seconds per ticket.
  static inline HookSlot<float(std::int32_t)> Max_Ticket_Time;
  // DataBaseScript::Now_Player_Total_Icestone(): ice stones held and spent.
  static inline HookSlot<std::int32_t()> Now_Player_Total_Icestone;
  // DataBaseScript::Get_Total_Icestone_This(): ice stones the cleared stages can have given.
  static inline HookSlot<std::int32_t()> Get_Total_Icestone_This;
  // DataBaseScript::Reset_Icestone_Upgrade(): clears the ice-stone abilities and holdings.
  static inline HookSlot<void()> Reset_Icestone_Upgrade;

  // ---- the battle scene's screen (GameScript_UI_Battle)

  // GameScript_UI_Battle::topause_ingame(): opens the battle's pause screen.
  static inline HookSlot<void()> topause_ingame;

  // ---- the lobby's wallet (Lobby_Wallet, a part of the lobby object), filled by Lobby_Main

  // Lobby_Main::SAVE_DATA(bool_with_power_change), kept by the wallet part: writes the wallet
  // cache back, saves, redraws.
  static inline HookSlot<void(bool)> SAVE_DATA;
  // Lobby_Main::DATA_CHANGED(), kept by the wallet part: redraws the open screens and renews the
  // ticket maxima.
  static inline HookSlot<void()> DATA_CHANGED;

  // ---- the options panel (Game_Option, or the older Lobby_Script), for the cloud client

  // The open panel's answers to a cloud save or load it asked for, called when the slot answers.
  static inline HookSlot<void()> saveend;
  static inline HookSlot<void()> saveend_error;
  static inline HookSlot<void(const std::string&)> loadend;
  static inline HookSlot<void()> loadend_error;
};
