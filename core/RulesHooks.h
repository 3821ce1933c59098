#pragma once

#include <cstdint>

#include "core/HookSlot.h"

// The rules that core's timer keeper and save repairs call (`DB_Dungeon_Manager`,
// `DataBaseScript`): they fill these when their instance is set.
struct RulesHooks {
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
};
