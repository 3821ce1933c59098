/*
 * Makes floating texts from templates and maps world points onto the interface layer.
 * Make_HUD_TEXT hands its copy a world position by message and does no mapping itself; Get_Pos_HUD
 * does that.
 */
#include "battle/EffectManager_GamePlay.h"

#include "core/SceneList.h"
#include "engine/MethodTable.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/camera/Camera.h"

const engine::MethodTable* EffectManager_GamePlay::Methods() const {
  static const auto table = engine::MethodTable::Of<EffectManager_GamePlay>({
      {"AudioPlay_GetItem", &EffectManager_GamePlay::AudioPlay_GetItem},
  });
  return &table;
}

void EffectManager_GamePlay::Make_HUD_TEXT(std::int32_t k, const std::string& text, float x, float y, float z) {
  // Spreads texts made at one point, mostly in height. UPPOS_RANDOM changes even when no text is
  // made.
  UPPOS_RANDOM = {engine::Random::RangeFloat(-0.2f, 0.2f), engine::Random::RangeFloat(-1.0f, 1.0f), 0};
  const std::string& name = scene_list::NameAt(Effect_GUI_Text, k, "EffectManager_GamePlay.Effect_GUI_Text");
  if (name.empty()) return;
  engine::SceneObject* made = engine::Templates::Instantiate(name);
  if (!made) return;
  made->SendMessage("SetUI_Text", text, engine::Receiver::Optional);
  made->SendMessage("SetPOS", engine::Vector3{x, y, z} + UPPOS_RANDOM, engine::Receiver::Optional);
}

engine::Vector3 EffectManager_GamePlay::Get_Pos_HUD(float x, float y, float z) const {
  const engine::Vector3 world{x, y, z};
  // Without both cameras the world point is returned unmapped.
  if (!Worldcam || !UIcam) return world;
  return UIcam->ViewportToWorldPoint(Worldcam->WorldToViewportPoint(world));
}
