/*
 * Places an anchor at the pointer, makes the chosen effect under it and then moves the effect to
 * its final parent.
 */
#include "battle/UIEF_Battle_Script.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/camera/Camera.h"

UIEF_Battle_Script* UIEF_Battle_Script::instance = nullptr;

const engine::MethodTable* UIEF_Battle_Script::Methods() const {
  static const auto table =
      engine::MethodTable::Of<UIEF_Battle_Script>({{"Make_UI_Effect", &UIEF_Battle_Script::Make_UI_Effect}});
  return &table;
}

void UIEF_Battle_Script::Make_UI_Effect(std::int32_t n) {
  if (n < 0 || static_cast<std::size_t>(n) >= UI_EFFECT.size()) {
    engine::Log::Error("UIEF_Battle_Script::Make_UI_Effect: no effect " + std::to_string(n));
    return;
  }
  if (!POS_EFFECT) return;
  // Without a camera the anchor stays where it was, and the effect appears there.
  if (UI_Cam) POS_EFFECT->SetPosition(UI_Cam->ScreenToWorldPoint(engine::Input::PointerPosition()));
  engine::SceneObject* effect = engine::Templates::Instantiate(UI_EFFECT[static_cast<std::size_t>(n)], &*POS_EFFECT);
  if (!effect) return;
  // Offset and scale are reset while the anchor is still the parent, so they are relative to it;
  // the change of parent has to come after.
  effect->SetLocalPosition({0, 0, 0});
  effect->SetLocalScale({1, 1, 1});
  if (POS_UP) effect->SetParent(&*POS_UP, true);
}
