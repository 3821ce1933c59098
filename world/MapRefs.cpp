/*
 * Small helpers for the map widgets: one switches a tap area together with its refusal text, the
 * others play interface sounds.
 */
#include "world/MapRefs.h"

#include "core/ServiceLookup.h"
#include "core/audio/EffectManager_Click.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"

namespace mapui {

void TapArea(engine::Collider* area, bool on, const std::string& why) {
  if (!area) return;
  area->SetEnabled(on);
  // Switching on clears the reason, so an unlocked button doesn't keep the text of its locked
  // state.
  if (auto* button = area->Object().GetComponent<engine::Button>()) button->SetDisabledWhy(on ? std::string() : why);
}

void Click() { EffectManager_Click::Click(); }

void ErrorSound() {
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Error(0);
}

void SuccessSound() {
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Success(0);
}

}  // namespace mapui
