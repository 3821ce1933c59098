/*
 * Filters the skin grid by star grade and by ownership and packs the cells that pass into rows of
 * five. The tab and view handlers only change State_Star or Bool_All_View and then call
 * SetUI_OnOff_Inven, which works out the tabs, the view buttons and the cells afresh from those
 * two fields. The handlers therefore have to set their state before the redraw.
 */
#include "equipment/SkinList.h"

#include <string>

#include "core/ServiceLookup.h"
#include "core/State_Manager.h"
#include "core/audio/EffectManager_Click.h"
#include "core/save/GameData.h"
#include "core/tables/TableOf.h"
#include "data/RefSkin.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "equipment/ListCells.h"
#include "rules/Database_Etc.h"
#include "rules/RulesRecord.h"
#include "rules/RulesTables.h"

INVEN_UI_EQ_SKIN* INVEN_UI_EQ_SKIN::instance = nullptr;

void INVEN_UI_EQ_SKIN::OnFirstFrame() {
  State_Star = 0;
  Bool_All_View = false;
  SetUI_OnOff_Inven();
}

void INVEN_UI_EQ_SKIN::SetUI_OnOff_Inven() {
  if (const Database_Etc* etc = SceneService<Database_Etc>()) {
    // All tabs are switched off first and the current one is lit afterwards, so the tab chosen
    // before needs no remembering.
    Sprite_Tap_Star.Each(
        [&](std::int32_t, engine::Sprite& tab) { tab.SetSpriteName(etc->Get_String_Sprite_Btn_ONOFF_Green(false)); });
    if (engine::Sprite* tab = Sprite_Tap_Star.At(State_Star))
      tab->SetSpriteName(etc->Get_String_Sprite_Btn_ONOFF_Green(true));
  }
  if (engine::SceneObject* all = OB_BTN_ALL_VIEW.Has(0) ? OB_BTN_ALL_VIEW.At(0) : nullptr)
    all->SetActive(Bool_All_View);
  if (engine::SceneObject* owned = OB_BTN_ALL_VIEW.Has(1) ? OB_BTN_ALL_VIEW.At(1) : nullptr)
    owned->SetActive(!Bool_All_View);
  // Tab 0 stands for all grades, so the grade comparison below is bypassed.
  Bool_All_Grade = State_Star <= 0;

  const std::int32_t count = DIV_INVENS.Length();
  for (std::int32_t k = 1; k < count; k++)
    if (BTN_Skin_Inven* cell = DIV_INVENS.At(k)) cell->SETUI();

  const GameData& record = RulesRecord::Get();
  const auto& skins = TableOf<RefSkin>(RulesTables::Get());
  now_in_am = 0;
  for (std::int32_t k = 1; k < count; k++) {
    BTN_Skin_Inven* cell = DIV_INVENS.At(k);
    if (!cell) continue;
    this_rare = skins.at(k).S_RARE;
    const bool grade = Bool_All_Grade || this_rare == State_Star;
    // With State_Star 3 and Bool_All_View false, an owned skin of grade 3 is shown, while one not
    // owned or of grade 4 is hidden.
    const bool shown = grade && (Bool_All_View || record.Skin_Bool[k]);
    engine::SceneObject& o = cell->Object();
    if (!shown) {
      o.SetActive(false);
      // Leaves now_in_am as it is, so a hidden skin takes no place in the grid.
      continue;
    }
    o.SetActive(true);
    // The seventh shown cell has now_in_am 6, giving column 1 and row 1, which is x -130 and y
    // -130.
    x_p = now_in_am % 5;
    y_p = now_in_am / 5;
    o.SetLocalPosition({130.0f * static_cast<float>(x_p) - 260.0f, -130.0f * static_cast<float>(y_p), 0.0f});
    now_in_am++;
  }
}

void INVEN_UI_EQ_SKIN::totap_skin(std::int32_t star) {
  if (!State_Manager::InputOpen()) return;
  // The tab buttons pass 0 up to the number of tabs minus 1; anything else names no tab.
  if (!Sprite_Tap_Star.Has(star)) {
    engine::Log::Error("Skin list: grade tab " + std::to_string(star) + " does not exist (" +
                       std::to_string(Sprite_Tap_Star.Length()) + " tabs); ignored");
    return;
  }
  State_Star = star;
  SetUI_OnOff_Inven();
  ScrollToStart();
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Click(0);
}

void INVEN_UI_EQ_SKIN::toview_all(std::int32_t numb) {
  if (!State_Manager::InputOpen()) return;
  // A number other than 0 or 1 keeps the current view, yet the list is still redrawn and scrolled
  // back.
  if (numb == 0) Bool_All_View = true;
  if (numb == 1) Bool_All_View = false;
  SetUI_OnOff_Inven();
  ScrollToStart();
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Click(0);
}

void INVEN_UI_EQ_SKIN::ScrollToStart() {
  if (engine::SceneObject* scroll = Pos_Scroll.Get()) scroll->SetLocalPosition({0.0f, -770.0f, 0.0f});
}

const engine::MethodTable* INVEN_UI_EQ_SKIN::Methods() const {
  static const auto table = engine::MethodTable::Of<INVEN_UI_EQ_SKIN>({
      {"SetUI_OnOff_Inven", &INVEN_UI_EQ_SKIN::SetUI_OnOff_Inven},
      {"SetUI_This", &INVEN_UI_EQ_SKIN::SetUI_This},
      {"totap_skin", &INVEN_UI_EQ_SKIN::totap_skin},
      {"toview_all", &INVEN_UI_EQ_SKIN::toview_all},
  });
  return &table;
}
