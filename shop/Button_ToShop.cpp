/*
 * Stores the tab before loading the scene; a value outside 0 to 3 leaves the earlier setting, and
 * the scene still loads.
 */
#include "shop/Button_ToShop.h"

#include "core/ServiceLookup.h"
#include "core/popups/EffectManager.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"

void Button_ToShop::OnClick() {
  if (!Enabled()) return;
  const auto tab = static_cast<std::int32_t>(STATE_IGAWDA);
  if (tab >= 0 && tab <= 3) engine::Settings::SetInt("SHOP", tab);
  if (EffectManager* fx = SceneService<EffectManager>()) fx->AudioPlay(0);
  engine::Scenes::Load(kScene);
}
