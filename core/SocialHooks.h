#pragma once

#include "core/HookSlot.h"

// What the sign-in front needs from the popups, which are built above it: the sign-in-needed
// message (EffectManager::SYS_MSG_NEED_LOGIN). Its owner holds the slot while it exists.
class SocialHooks {
 public:
  static inline HookSlot<void()> SYS_MSG_NEED_LOGIN;

  // The filled slot, or a log line without one.
  static void NeedLoginMessage();
};
