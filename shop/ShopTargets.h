#pragma once
// Calls of the shop into screens of the lobby whose classes are not in the game yet. Each fills
// its slot with `Hold(this, ...)` when its instance is set and keeps the lease as a member; an
// empty slot is a screen this scene lacks, and the shop goes on without it.

#include "core/HookSlot.h"

struct ShopTargets {
  // Check_7::GetReward_Coupon(): the check-in's next day claimed at once (coupon 99).
  static inline HookSlot<void()> GetReward_Coupon;
};
