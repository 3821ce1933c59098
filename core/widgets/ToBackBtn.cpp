#include "core/widgets/ToBackBtn.h"

#include "core/popups/EffectManager.h"
#include "engine/Input.h"
#include "engine/Scenes.h"

void ToBackBtn::OnFrame() {
  if (!engine::Input::BackPressed()) return;
  // The screen's popup and sound service, when it has one.
  if (EffectManager::instance) EffectManager::instance->AudioPlay(0);
  engine::Scenes::Load(BackScene);
}
