#pragma once
// The options panel's answers under their older name: they are core's upward slots now
// (CoreUpHooks). Kept only while the lobby's older options panel (Lobby_Script) still spells it
// so; nothing new includes this.

#include "core/CoreUpHooks.h"

using OptionsHooks = CoreUpHooks;
