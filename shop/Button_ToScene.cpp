#include "shop/Button_ToScene.h"

#include "core/ServiceLookup.h"
#include "core/audio/EffectManager_Click.h"
#include "engine/Scenes.h"

// A scene the game does not have is logged by the scene loader and nothing happens.
void Button_ToScene::OnClick() {
  if (!Enabled()) return;
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Click(0);
  engine::Scenes::Load(NEXTSCENE);
}
