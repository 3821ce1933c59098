#pragma once
// The lobby controller's slots under their older name, kept only while the controller (hub/)
// still fills them so; nothing new includes this. What core asks of it is in CoreUpHooks, and the
// idle fight's coins are the battle's to ask (BattleUpHooks::Plus_Gold_Lobby, bound in battle/).

#include "core/CoreUpHooks.h"

struct LobbyHooks {
  static inline HookSlot<void(bool)>& SAVE_DATA = CoreUpHooks::SAVE_DATA;
  static inline HookSlot<void()>& DATA_CHANGED = CoreUpHooks::DATA_CHANGED;
  static HookSlot<void(double)>& Plus_Gold_Lobby;
};
