#include "core/ToBackBtn.h"

#include "engine/Input.h"
#include "engine/Scenes.h"

void ToBackBtn::OnFrame() {
    if (!engine::Input::BackPressed()) return;
    // TODO(popups8): the interface click, EffectManager::AudioPlay(0), once the sound service lands.
    engine::Scenes::Load(BackScene);
}
