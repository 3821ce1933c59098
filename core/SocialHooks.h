#pragma once

#include <string>

#include "core/HookSlot.h"

// What the sign-in front needs from parts of the game built above it or after it: the gold
// number format of the rule book (DataBaseScript::Get_String_Number_Gold) and the
// sign-in-needed message of the popups (EffectManager::SYS_MSG_NEED_LOGIN). Their owners fill
// the slots while they exist.
class SocialHooks {
 public:
  static inline HookSlot<std::string(double)> Get_String_Number_Gold;
  static inline HookSlot<void()> SYS_MSG_NEED_LOGIN;

  // The filled slot, or plain digits of the whole number / a log line without one.
  static std::string NumberGold(double number);
  static void NeedLoginMessage();
};
