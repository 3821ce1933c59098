/*
 * Draws the page for slot type 13 from three services: the lobby for the selected index,
 * DB_Equipment_Manager for the player's and catalogue's data, and DataBaseScript for colours,
 * names and prices. SetUI_This is the full redraw: it refreshes the working values, hands the
 * selection to DrawDetail, switches the tab pages and finishes with SetUI_OnOff_Inven, which lays
 * out the cells. totap changes State_Tap and runs the full redraw, while toview flips
 * Bool_View_All and needs just the grid. Those two fields are all the panel decides for itself;
 * the selection stays in the lobby and is read again on each full redraw.
 */
#include "equipment/CharmPanel.h"

#include <string>

#include "core/ServiceLookup.h"
#include "core/audio/EffectManager_Click.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"
#include "equipment/Lobby_Equipment.h"
#include "equipment/SlotPanels.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/Database_Etc.h"

INVEN_UI_EQ_13* INVEN_UI_EQ_13::instance = nullptr;

using engine::widgets::Show;
using engine::widgets::Text;
using engine::widgets::Tint;

namespace {

// Must agree with the cases in TabCells: a fourth tab needs a new list there as well as a higher
// count here.
constexpr std::int32_t kTabs = 3;

}  // namespace

void INVEN_UI_EQ_13::OnCreate() {
  // Overwrites a tab number set in the scene data, so the panel starts on tab 0.
  State_Tap = 0;
  ClaimSlot(13, Object().Path());
}

// Null stands for a tab without cells; SetUI_OnOff_Inven tests for it and then leaves the grid as
// it was.
const SceneList<engine::SceneObject>* INVEN_UI_EQ_13::TabCells(std::int32_t tab) const {
  switch (tab) {
    case 0:
      return &DIV_INVENS_0;
    case 1:
      return &DIV_INVENS_1;
    case 2:
      return &DIV_INVENS_2;
    default:
      return nullptr;
  }
}

void INVEN_UI_EQ_13::SetUI_This() {
  DB_Equipment_Manager* db = SceneService<DB_Equipment_Manager>();
  if (!db) return;
  const Lobby_Equipment* lobby = SceneService<Lobby_Equipment>();
  // Without a lobby the index is 0, which the checks below treat as nothing selected.
  Index_This = lobby ? lobby->Selected_Eq_Index[13] : 0;
  Max_Index_This = db->MAX_EQ_INDEX[13];
  Now_Owned_This = db->Get_Eq_Unlocked_Number(13);
  Text(Label_Charm_Now_On.Get(), std::to_string(Now_Owned_This) + " / " + std::to_string(Max_Index_This));

  // The capacity itself is still a valid index. An index of 0 or less draws nothing and logs
  // nothing, so the detail keeps its earlier contents.
  if (Index_This > DB_Equipment_Manager::RecordCapacity(13)) {
    engine::Log::Error("Charm panel: selected charm " + std::to_string(Index_This) + " is out of range; not drawn");
  } else if (Index_This > 0) {
    DrawDetail(Index_This);
  }

  // Tabs: only the shown tab's page, its tab lit.
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  // Hiding every page first means the previous tab need not be remembered.
  INVENS_DIFFICULT.Each([](std::int32_t, engine::SceneObject& page) { page.SetActive(false); });
  if (rules) {
    Sprite_Tap.Each([&](std::int32_t, engine::Sprite& tab) {
      tab.SetSpriteName(rules->Get_String_Sprite_Btn_ONOFF_Orange(false));
    });
  }
  // State_Tap is a public field, so it is checked here too and not just in totap; a bad value
  // leaves every page hidden.
  if (State_Tap >= 0 && State_Tap < kTabs) {
    if (INVENS_DIFFICULT.Has(State_Tap)) Show(INVENS_DIFFICULT.At(State_Tap), true);
    if (rules && Sprite_Tap.Has(State_Tap))
      if (engine::Sprite* tab = Sprite_Tap.At(State_Tap))
        tab->SetSpriteName(rules->Get_String_Sprite_Btn_ONOFF_Orange(true));
  }
  SetUI_OnOff_Inven();
}

// Expects an index from 1 to the capacity, as SetUI_This has checked. Columns used from the row: 0
// rarity, 1 defence, 2 and 3 the first special's index and value, 4 and 5 the second's.
void INVEN_UI_EQ_13::DrawDetail(std::int32_t i) {
  DB_Equipment_Manager* db = SceneService<DB_Equipment_Manager>();
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  if (!db || !rules) return;
  const EqSummary row = db->Get_Eq_Csv_Data(13, i);
  const auto rare = static_cast<std::int32_t>(row[0]);
  const bool owned = db->Get_Equipment_Bool(13, i, false);
  const std::int32_t plus = db->Get_Eq_Plus_and_toPlus(13, i, false, 0);
  const std::int32_t copies = db->Get_Eq_Have_and_toPlus(13, i, false, 0);
  const engine::Color colour = rules->Get_Color_Star(rare);

  Text(Label_no.Get(), "no." + std::to_string(i));
  Text(Label_selected_3_helmet_Name.Get(), db->Get_String_Name_Equipment(13, i, true));
  Text(Label_selected_3_helmet_Rare.Get(), rules->Get_String_Rare_Name(rare));
  Tint(Label_selected_3_helmet_Name.Get(), colour);
  Tint(Label_selected_3_helmet_Rare.Get(), colour);
  Tint(Sprite_selected_3_helmet_frame.Get(), colour);
  Tint(Sprite_selected_3_helmet_frame_bg.Get(), colour);
  Text(Label_selected_3_helmet_Plus.Get(), "+" + std::to_string(plus));
  const std::string icon = db->Get_Sprite_Name_Equipment(13, i);
  if (engine::Sprite* s = Sprite_selected_3_helmet_Icon.Get()) {
    s->SetSpriteName(icon);
    // Clears the grey left by a charm that was not owned; the grey for this one is applied further
    // down, so the order matters.
    s->SetColor(engine::Color::White());
  }

  // Index 0 means the charm has no such special: the name is hidden and no text is looked up.
  // Otherwise the value loses its fraction and goes between the two remaining texts, so 12.9 is
  // shown as 12.
  auto special = [&](float index, float value, engine::Label* name, engine::Label* shown) {
    const auto s = static_cast<std::int32_t>(index);
    if (s == 0) {
      if (name) Show(&name->Object(), false);
      return;
    }
    const TextTriple text = rules->Get_String_Sp_Data(s);
    if (name) Show(&name->Object(), true);
    Text(name, text[0]);
    Text(shown, text[1] + std::to_string(static_cast<std::int32_t>(value)) + text[2]);
  };
  special(row[2], row[3], Label_selected_3_helmet_SP1_NAME.Get(), Label_selected_3_helmet_SP1.Get());
  special(row[4], row[5], Label_selected_3_helmet_SP2_NAME.Get(), Label_selected_3_helmet_SP2.Get());

  // Owned charms all count: shown worn; never an equip button.
  Show(BTN_3_HELMET_EQUIP.Get(), false);
  Show(BTN_3_HELMET_EQUIPED.Get(), owned);
  Show(BTN_3_HELMET_LOCKED.Get(), !owned);
  Show(UI_OB_LOCK.Get(), !owned);
  // Has to follow the general drawing above, since it replaces the white icon colour and the plus
  // text already set there.
  if (!owned) {
    Tint(Sprite_selected_3_helmet_Icon.Get(), rules->Get_Color_Gray());
    Text(Label_selected_3_helmet_Plus.Get(), "");
  }

  const auto defence = static_cast<std::int32_t>(row[1]);
  std::string line = std::to_string(defence);
  // The bonus is worked out from the plus level and the whole-number defence; at plus 0 the line
  // is the bare defence.
  if (plus > 0) line += "[99FF66](+" + std::to_string(rules->Plus_Hp_Equipment(plus, defence)) + ")[-]";
  Text(Label_Defense.Get(), line);

  // The price is counted in copies of the charm, not gold. With 3 copies against a price of 5 the
  // sprite fades to 0.3; with 5 against 5 it is fully opaque.
  const std::int32_t price = rules->Get_Price_Upgrade_Eq(plus);
  if (engine::Sprite* s = Sprite_Icon_Upgrade.Get()) s->SetSpriteName("eq_13_" + std::to_string(i));
  Text(Label_Have.Get(), copies > 0 ? rules->Get_String_Number_Gold(copies) : "");
  Text(Label_Price_Upgrade.Get(), rules->Get_String_Number_Gold(copies) + " / " + rules->Get_String_Number_Gold(price));
  if (engine::Sprite* s = Sprite_Alpha_Upgrade.Get()) s->SetAlpha(copies < price ? 0.3f : 1.0f);
  Show(BTN_3_HELMET_UPGRADE.Get(), false);
  Show(BTN_3_HELMET_UPGRADE_MAX.Get(), false);
}

void INVEN_UI_EQ_13::SetUI_OnOff_Inven() {
  DB_Equipment_Manager* db = SceneService<DB_Equipment_Manager>();
  const SceneList<engine::SceneObject>* cells = TabCells(State_Tap);
  if (db && cells) {
    std::int32_t n = 0;
    for (std::int32_t k = 1; k < cells->Length(); k++) {
      engine::SceneObject* cell = cells->At(k);
      if (!cell) continue;
      // Cell 7 of tab 2 stands for charm 207.
      const std::int32_t index = 100 * State_Tap + k;
      // The capacity test comes first so that the database is not asked about a charm beyond it;
      // such a cell counts as not owned.
      const bool owned = index <= DB_Equipment_Manager::RecordCapacity(13) && db->Get_Equipment_Bool(13, index, false);
      if (Bool_View_All && !owned) {
        cell->SetActive(false);
        continue;
      }
      cell->SetActive(true);
      // n counts shown cells only, so hidden ones leave no gaps. Five columns run from x = -260 to
      // 260: the eighth shown cell (n = 7) lands in column 2, row 1, at (0, -130).
      cell->SetLocalPosition({130.0f * static_cast<float>(n % 5) - 260.0f, -130.0f * static_cast<float>(n / 5), 0.0f});
      n++;
    }
  }
  if (const Database_Etc* etc = SceneService<Database_Etc>())
    if (engine::Sprite* mark = Sprite_Mark.Get()) mark->SetSpriteName(etc->Get_Sprite_Name_CheckMark(Bool_View_All));
}

void INVEN_UI_EQ_13::totap(std::int32_t numb) {
  // The tab pages and tab sprites are indexed by the tab: only 0, 1 and 2 name one.
  if (numb < 0 || numb >= kTabs) {
    engine::Log::Error("Charm panel: tab " + std::to_string(numb) + " does not exist; ignored");
    return;
  }
  // Set before the redraw, which reads it to choose the page and the cells. A refused tab has
  // already returned, without a click sound.
  State_Tap = numb;
  SetUI_This();
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Click(0);
}

void INVEN_UI_EQ_13::toview() {
  Bool_View_All = !Bool_View_All;
  SetUI_OnOff_Inven();
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Click(0);
}

const engine::MethodTable* INVEN_UI_EQ_13::Methods() const {
  static const auto table = engine::MethodTable::Of<INVEN_UI_EQ_13>({
      {"SetUI_This", &INVEN_UI_EQ_13::SetUI_This},
      {"SetUI_OnOff_Inven", &INVEN_UI_EQ_13::SetUI_OnOff_Inven},
      {"totap", &INVEN_UI_EQ_13::totap},
      {"toview", &INVEN_UI_EQ_13::toview},
  });
  return &table;
}
