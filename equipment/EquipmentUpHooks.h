#pragma once
// What the equipment screens ask of the folders above them (the shop). Each owner fills its slot
// with `Hold(this, ...)` when its instance is set and keeps the lease; an empty slot is an owner
// this scene lacks.

#include <cstdint>

#include "core/HookSlot.h"

struct EquipmentUpHooks {
  // Shop_Draw::Get_Eq_1(random_rare, rare, kind) and Get_eq_11x(...): the crafting of the kinds
  // that the draw makes.
  static inline HookSlot<void(bool, std::int32_t, std::int32_t)> Get_Eq_1;
  static inline HookSlot<void(bool, std::int32_t, std::int32_t)> Get_eq_11x;
};
