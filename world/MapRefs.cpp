#include "world/MapRefs.h"

#include "core/SceneService.h"
#include "core/audio/EffectManager_Click.h"

namespace mapui {

void Click() { EffectManager_Click::Click(); }

void ErrorSound() {
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Error(0);
}

void SuccessSound() {
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Success(0);
}

}  // namespace mapui
