/*
 * Sets a floating text's label and moves it to the interface position of a world point.
 */
#include "battle/UI_TEXT_Ingame.h"

#include "battle/EffectManager_GamePlay.h"
#include "engine/MethodTable.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"

const engine::MethodTable* UI_TEXT_Ingame::Methods() const {
  static const auto table = engine::MethodTable::Of<UI_TEXT_Ingame>({
      {"SetUI_Text", &UI_TEXT_Ingame::SetUI_Text},
      {"SetPOS", &UI_TEXT_Ingame::SetPOS},
  });
  return &table;
}

void UI_TEXT_Ingame::SetUI_Text(std::string text) {
  if (Label_TEXT) Label_TEXT->SetText(std::move(text));
}

void UI_TEXT_Ingame::SetPOS(engine::Vector3 world) {
  // Without the effect manager the world point is used unconverted.
  PosThis = EffectManager_GamePlay::instance ? EffectManager_GamePlay::instance->Get_Pos_HUD(world.x, world.y, world.z)
                                             : world;
  Object().SetPosition(PosThis);
  StartRoutine(Hold_Pos(), "Hold_Pos");
}

// Reads PosThis only after the wait, so if SetPOS runs twice in a frame, both routines restore the
// later place.
engine::Routine UI_TEXT_Ingame::Hold_Pos() {
  co_await engine::EndOfFrame();
  Object().SetPosition(PosThis);
}
