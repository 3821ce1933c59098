#include "world/MapRefs.h"

#include "core/audio/EffectManager_Click.h"

namespace mapui {

void Click() { EffectManager_Click::Click(); }

void ErrorSound() {
  if (EffectManager_Click::instance) EffectManager_Click::instance->AudioPlay_Error(0);
}

void SuccessSound() {
  if (EffectManager_Click::instance) EffectManager_Click::instance->AudioPlay_Success(0);
}

}  // namespace mapui
