/*
 * Keeps the latest pick-ups in three parallel arrays and draws them on the battle screen. Battle
 * code reaches Get_Item through a hook; each call shifts the arrays, redraws the lines and
 * restarts one countdown that they share. OnFrame runs the countdown down and then clears the
 * lines together.
 */
#include "shop/UI_Manager_Get_Item.h"

#include <string>

#include "battle/BattleUpHooks.h"
#include "core/ServiceLookup.h"
#include "core/text/DisplayNumber.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "rules/DB_Equipment_Manager.h"

UI_Manager_Get_Item* UI_Manager_Get_Item::instance = nullptr;

void UI_Manager_Get_Item::OnCreate() {
  // The battle's chests add their lines through this.
  leases_ += BattleUpHooks::Get_Item.Hold(
      this, [this](std::int32_t type, std::int32_t index, std::int32_t count) { Get_Item(type, index, count); });
}

void UI_Manager_Get_Item::OnFirstFrame() { ClearLines(); }

void UI_Manager_Get_Item::ClearLines() {
  for (std::size_t i = 0; i < kLines; i++) {
    // Index 0 marks the line as empty for DrawLines.
    Index_Get_Item[i] = Num_Get_Item[i] = Type_Get_Item[i] = 0;
    if (engine::SceneObject* line = OB_GET_ITEMS_UI[i].Get()) line->SetActive(false);
  }
}

void UI_Manager_Get_Item::Get_Item(std::int32_t type_, std::int32_t index_, std::int32_t numb_) {
  for (std::size_t i = kLines - 1; i > 0; i--) {
    Index_Get_Item[i] = Index_Get_Item[i - 1];
    Num_Get_Item[i] = Num_Get_Item[i - 1];
    Type_Get_Item[i] = Type_Get_Item[i - 1];
  }
  Index_Get_Item[0] = index_;
  Num_Get_Item[0] = numb_;
  Type_Get_Item[0] = type_;
  DrawLines();
  // A new pick-up also gives the older lines another full Time_Stream.
  Time_Stream_Down = Time_Stream;
  Bool_Streaming = true;
}

void UI_Manager_Get_Item::DrawLines() {
  const DB_Equipment_Manager* catalogue = SceneService<DB_Equipment_Manager>();
  for (std::size_t i = 0; i < kLines; i++) {
    engine::SceneObject* line = OB_GET_ITEMS_UI[i].Get();
    if (line) line->SetActive(false);
    if (Index_Get_Item[i] == 0 || !line) continue;
    line->SetActive(true);
    const bool material = Type_Get_Item[i] == 0;
    // Type 0 with index 12 gives "m12"; for another type the catalogue's name replaces it.
    std::string sprite = "m" + std::to_string(Index_Get_Item[i]);
    if (!material) sprite = catalogue ? catalogue->Get_Sprite_Name_Equipment(Type_Get_Item[i], Index_Get_Item[i]) : "";
    // Both pictures get the name, then only the one that fits the type is left active.
    for (auto* picture : {Sprite_Get_Item[i].Get(), Sprite_Get_Item_Equipmnet[i].Get()})
      if (picture) picture->SetSpriteName(sprite);
    if (engine::Sprite* picture = Sprite_Get_Item[i].Get()) picture->Object().SetActive(material);
    if (engine::Sprite* picture = Sprite_Get_Item_Equipmnet[i].Get()) picture->Object().SetActive(!material);
    if (engine::Label* label = Label_Get_Item[i].Get()) label->SetText("+" + DisplayNumber::Gold(Num_Get_Item[i]));
    if (engine::Sprite* alpha = Sprite_Alpha[i].Get()) alpha->SetAlpha(1);
    if (engine::TweenAlpha* fade = Tween_Alpha[i].Get()) {
      // The entries have moved down a line, so the fade starts over on each filled line, not just
      // on the newest.
      fade->SetEnabled(true);
      fade->ResetToBeginning();
      fade->PlayForward();
    }
  }
}

void UI_Manager_Get_Item::OnFrame() {
  if (!Bool_Streaming) return;
  if (Time_Stream_Down > 0) {
    // The frame that brings the countdown to zero still returns here; the lines go on the next
    // one.
    Time_Stream_Down -= engine::Time::DeltaTime();
    return;
  }
  Bool_Streaming = false;
  ClearLines();
}
