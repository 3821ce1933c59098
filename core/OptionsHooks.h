#pragma once

#include <string>

#include "core/HookSlot.h"

// The options panel's answers to a cloud save or load (`Game_Option`, or the older
// `Lobby_Script`): the open panel fills these when its instance is set, and the cloud-save
// service calls them when the slot answers.
struct OptionsHooks {
  static inline HookSlot<void()> saveend;
  static inline HookSlot<void()> saveend_error;
  static inline HookSlot<void(const std::string&)> loadend;
  static inline HookSlot<void()> loadend_error;
};
