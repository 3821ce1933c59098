/*
 * Helpers that let the draw code play a click, error, upgrade or success sound without holding on
 * to the sound object. It is looked up at the time of the call, and a null result means silence,
 * not a failed purchase or draw.
 */
#pragma once
// What the draw shop's files share: the sounds.
// Private to shop/Shop_Draw*.cpp.

#include <cstdint>

#include "core/ServiceLookup.h"
#include "core/audio/EffectManager_Click.h"
#include "core/save/DataManager.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"

namespace shop_draw {

inline void PlayClick() {
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Click(0);
}
inline void PlayError() {
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Error(0);
}
inline void PlayUpgrade() {
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Upgrade(0);
}
inline void PlaySuccess() {
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Success(0);
}

}  // namespace shop_draw
