/*
 * Draws the adventurer page from the grade index the lobby holds, the ref19Adv row for it and the
 * ownership flags in the game record. SetUI_This fills the detail and finishes with
 * SetUI_OnOff_Inven, which makes the cells redraw themselves. RedrawSlot leads to the same path,
 * so one call refreshes the page. Nothing here writes to the record.
 */
#include "equipment/AdventurerPanel.h"

#include <string>

#include "core/ServiceLookup.h"
#include "core/save/GameData.h"
#include "core/tables/TableOf.h"
#include "data/Ref19Adv.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"
#include "equipment/EquipmentCells.h"
#include "equipment/Lobby_Equipment.h"
#include "equipment/SlotPanels.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"
#include "rules/RulesTables.h"

INVEN_UI_EQ_19* INVEN_UI_EQ_19::instance = nullptr;

using engine::widgets::Show;
using engine::widgets::Text;

namespace {}  // namespace

void INVEN_UI_EQ_19::OnCreate() { ClaimSlot(19, Object().Path()); }

void INVEN_UI_EQ_19::SetUI_This() {
  // All three services are fetched before anything is drawn, so a missing one leaves the page
  // exactly as it was.
  const DB_Equipment_Manager* db = SceneService<DB_Equipment_Manager>();
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  const Lobby_Equipment* lobby = SceneService<Lobby_Equipment>();
  if (!db || !rules || !lobby) return;
  const std::int32_t i = lobby->Selected_Eq_Index[19];
  const Ref19Adv* row = TableOf<Ref19Adv>(RulesTables::Get()).Find(i);
  // An index without a row keeps the previous detail and working values, but the cells are still
  // redrawn. Returning here also keeps that index away from Bool_Advanturer below.
  if (!row) {
    engine::Log::Error("Adventurer panel: grade " + std::to_string(i) + " is not in ref19Adv; not drawn");
    SetUI_OnOff_Inven();
    return;
  }
  Index_This = i;
  damup = row->EQ_DAM_UP;
  hpup = row->EQ_HP_UP;
  potionup = row->EQ_POTION_UP;

  Text(Label_No.Get(), "no." + std::to_string(i));
  Text(Label_selected_eq_Name.Get(), db->Get_String_Name_Equipment(19, i, true));
  engine::Sprite* icon = Sprite_selected_eq_Icon.Get();
  if (icon) {
    icon->SetSpriteName(db->Get_Sprite_Name_Equipment(19, i));
    icon->SetColor(engine::Color::White());
  }
  const engine::Color grade = rules->Get_Color_Advanturer_Grade(i);
  Sprite_selected_eq_frame.Each([&](std::int32_t, engine::Sprite& s) { s.SetColor(grade); });
  if (engine::Label* name = Label_selected_eq_Name.Get()) name->SetColor(grade);

  Text(Label_Damup.Get(), "+" + std::to_string(damup) + "%");
  Text(Label_Hpup.Get(), "+" + std::to_string(hpup));
  Text(Label_Potionup.Get(), "+" + std::to_string(potionup));

  const GameData& record = RulesRecord::Get();
  // An owned grade shows one of two buttons: with Now_Advanturer at 3, grade 3 shows BTN_EQUIPED
  // and an owned grade 2 shows BTN_EQUIP.
  if (record.Bool_Advanturer[i]) {
    const bool current = record.Now_Advanturer == i;
    Show(BTN_EQUIPED.Get(), current);
    Show(BTN_EQUIP.Get(), !current);
    Show(BTN_LOCKED.Get(), false);
    Show(UI_OB_LOCK.Get(), false);
  } else {
    Show(BTN_EQUIP.Get(), false);
    Show(BTN_EQUIPED.Get(), false);
    Show(BTN_LOCKED.Get(), true);
    Show(UI_OB_LOCK.Get(), true);
    // Must come after the white tint above, which would otherwise undo the grey.
    if (icon) icon->SetColor(rules->Get_Color_Gray());
  }
  SetUI_OnOff_Inven();
}

void INVEN_UI_EQ_19::SetUI_OnOff_Inven() {
  DIV_INVENS_19.Each([](std::int32_t, engine::SceneObject& o) {
    // Objects without a BTN_19 component are skipped.
    if (BTN_19* cell = o.GetComponent<BTN_19>()) cell->SETUI();
  });
}

const engine::MethodTable* INVEN_UI_EQ_19::Methods() const {
  static const auto table = engine::MethodTable::Of<INVEN_UI_EQ_19>({
      {"SetUI_This", &INVEN_UI_EQ_19::SetUI_This},
      {"SetUI_OnOff_Inven", &INVEN_UI_EQ_19::SetUI_OnOff_Inven},
  });
  return &table;
}
