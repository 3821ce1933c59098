#pragma once

#include "core/HookSlot.h"

// What core asks of the battle scene's screen: it fills these when its instance is set.
struct BattleHooks {
  // GameScript_UI_Battle::topause_ingame(): opens the battle's pause screen.
  static inline HookSlot<void()> topause_ingame;
};
