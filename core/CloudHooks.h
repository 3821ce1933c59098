#pragma once

#include <string>

#include "core/HookSlot.h"
#include "engine/platform/Bytes.h"

// The cloud-save and sign-in services (`GPC_SaveLoad`, `SocialManager`) as the save service
// uses them. They fill these when their instance is set; until then the player counts as not
// signed in and has no name.
struct CloudHooks {
  // GPC_SaveLoad::IsLogined()
  static inline HookSlot<bool()> IsLogined;
  // GPC_SaveLoad::Check_Bool_Opend(): the cloud slot is open.
  static inline HookSlot<bool()> Check_Bool_Opend;
  // GPC_SaveLoad::Check_Data_Opened(): asks the slot to open.
  static inline HookSlot<void()> Check_Data_Opened;
  // GPC_SaveLoad::Save_Cloud(bytes): writes the bytes into the slot.
  static inline HookSlot<void(const engine::Bytes&)> Save_Cloud;
  // GPC_SaveLoad::SAVE_FAIL(why): a save that stops before the slot answers still answers
  // the options panel when it asked for it.
  static inline HookSlot<void(const std::string&)> SAVE_FAIL;
  // SocialManager::CheckGPC_Name(): the signed-in player's name, empty when none.
  static inline HookSlot<std::string()> CheckGPC_Name;
};
