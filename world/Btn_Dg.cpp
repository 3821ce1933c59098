/*
 * Draws a stage button and turns pointer events into one message carrying the stage number.
 * Enabling the component runs SetUI, which fills the labels and stars and ends in SetUI_CheckBtn,
 * where saved progress picks one of three faces. The pointer handlers compare their event with the
 * configured trigger and, on a match, go through Send.
 */
#include "world/Btn_Dg.h"

#include "core/ServiceLookup.h"
#include "core/save/DataManager.h"
#include "core/tables/TableOf.h"
#include "data/RefStage.h"
#include "data/StageEquipmentDropRow.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/input/Pointer.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "rules/RulesRecord.h"
#include "rules/RulesTables.h"

namespace {

// The boss level of a stage from the kind's own stage table.
int32_t BossLevel(int32_t mode, int32_t stage) {
  const DataTables& tables = RulesTables::Get();
  if (mode == 1) return TableOf<RefStageBoss>(tables)[stage].BOSS_LV;
  if (mode == 2) return TableOf<RefStagePet>(tables)[stage].BOSS_LV;
  return TableOf<RefStage>(tables)[stage].BOSS_LV;
}

}  // namespace

void Btn_Dg::SetUI() {
  stage_string = std::to_string(stage);
  mapui::Text(Label_Lv.Get(), "LV." + std::to_string(BossLevel(mode_, stage)));
  if (Label_Lv) mapui::Show(&Label_Lv->Object(), false);
  if (mode_ == 0) {
    // Hiding every star first clears what an earlier run left on, since SetUI runs again at each
    // enabling.
    for (int32_t i = 0; i < OB_STAR.Length(); i++) mapui::Show(OB_STAR[i], false);
    // One more object than stars: the first is always shown.
    const int32_t n = RulesRecord::Get().Star_Dungeon_0_Normal[stage];
    for (int32_t i = 0; i <= n; i++) mapui::Show(OB_STAR[i], true);
  }
  mapui::Text(Label_Stage[0], stage_string);
  mapui::Text(Label_Stage[1], stage_string);
  SetUI_CheckBtn();
}

void Btn_Dg::SetUI_CheckBtn() {
  const GameData& r = RulesRecord::Get();
  const int32_t m = r.Max_stageclear[mode_];
  // With a highest cleared stage of 4, stage 5 can be entered, stages up to 4 are cleared and 6
  // onward are locked, so exactly one face is chosen.
  const bool enter = stage == m + 1;
  const bool cleared = stage <= m;
  mapui::Show(BTN_ENTER.Get(), enter);
  mapui::Show(BTN_CLEARED.Get(), cleared);
  mapui::Show(BTN_LOCKED.Get(), !enter && !cleared);
  mapui::TapArea(Collider_EnterBtn.Get(), enter || cleared, "is locked: clear the stage before it first");
  if (mode_ == 1 || mode_ == 2) {
    // Running out of tickets only dims the sprites here; the tap area set above stays as it was.
    const float alpha = r.Now_Ticket[mode_] <= 0 ? 0.3f : 1.0f;
    for (int32_t i = 0; i < Sprite_On.Length(); i++) mapui::Alpha(Sprite_On[i], alpha);
  }
}

void Btn_Dg::Send() {
  if (functionName.empty()) return;
  // An unset target becomes the button's own object and stays so for later sends.
  if (!target) target = &Object();
  engine::SceneObject* to = target.Get();
  if (includeChildren)
    to->BroadcastMessage(functionName, engine::Arg(stage), engine::Receiver::Optional);
  else
    to->SendMessage(functionName, engine::Arg(stage), engine::Receiver::Optional);
}

void Btn_Dg::OnClick() {
  if (Enabled() && trigger == Trigger::OnClick) Send();
}

void Btn_Dg::OnDoubleClick() {
  if (Enabled() && trigger == Trigger::OnDoubleClick) Send();
}

void Btn_Dg::OnHover(bool over) {
  if (Enabled() && ((over && trigger == Trigger::OnMouseOver) || (!over && trigger == Trigger::OnMouseOut))) Send();
}

void Btn_Dg::OnPress(bool pressed) {
  if (Enabled() && ((pressed && trigger == Trigger::OnPress) || (!pressed && trigger == Trigger::OnRelease))) Send();
}

void Btn_Dg::OnSelect(bool selected) {
  // Losing selection is handled as the pointer leaving under any control scheme, while gaining it
  // counts as hovering only with a controller.
  if (!selected || engine::Pointer::Scheme() == engine::ControlScheme::Controller) OnHover(selected);
}

const engine::MethodTable* Btn_Dg::Methods() const {
  static const auto table = engine::MethodTable::Of<Btn_Dg>({
      {"SetUI", &Btn_Dg::SetUI},
      {"SetUI_CheckBtn", &Btn_Dg::SetUI_CheckBtn},
      {"Send", &Btn_Dg::Send},
  });
  return &table;
}
