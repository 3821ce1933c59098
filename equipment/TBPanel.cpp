/*
 * Draws the panel of slot type 18 and carries out its actions: select, equip, upgrade, merge and
 * break. The handlers share one path: check that input is open, fetch the selected row and save
 * entry through Selection, refuse before anything is changed, then edit the save record, save
 * through the wallet, redraw and play the effect. The redraw reads the same record, so it has to
 * come after the edit. The selection itself lives in the lobby's Selected_Eq_Index, not in this
 * panel.
 */
#include "equipment/TBPanel.h"

#include <string>

#include "core/Amounts.h"
#include "core/SceneService.h"
#include "core/State_Manager.h"
#include "core/popups/EffectManager.h"
#include "core/save/GameData.h"
#include "core/tables/TableOf.h"
#include "data/RefTB.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "equipment/EquipmentCells.h"
#include "equipment/Lobby_Equipment.h"
#include "equipment/PanelKit.h"
#include "equipment/SlotPanels.h"
#include "lobby/Lobby_Wallet.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"
#include "rules/RulesTables.h"

using engine::widgets::Alpha;
using engine::widgets::kGreen;
using engine::widgets::kGrey;
using engine::widgets::Picture;
using engine::widgets::Show;
using engine::widgets::Text;
using engine::widgets::Tint;
using panel_kit::N;

INVEN_UI_EQ_18* INVEN_UI_EQ_18::instance = nullptr;

namespace {

constexpr engine::Color kRed{1, 0, 0, 1};

// The selected TB with its row and save entries; null (logged) when the selection is no TB.
struct Selected {
  std::int32_t i = 0;
  // A null row is the only sign of failure; i may still hold the index that was turned down.
  const RefTB* row = nullptr;
};

// The three save arrays are indexed without further checks after this test, so an index has to fit
// all of them.
bool HasEntry(const GameData& g, std::int32_t i) {
  return i >= 0 && i < g.Eq_18_Tb_Bool.Length() && i < g.Eq_18_Tb_Plus.Length() && i < g.Eq_18_Tb_Have.Length();
}

Selected Selection() {
  Selected s;
  const Lobby_Equipment* lobby = SceneService<Lobby_Equipment>();
  if (!lobby) return s;
  s.i = lobby->Selected_Eq_Index[18];
  s.row = TableOf<RefTB>(RulesTables::Get()).Find(s.i);
  if (!s.row || !HasEntry(RulesRecord::Get(), s.i)) {
    engine::Log::Error("TB panel: selected TB " + N(s.i) + " has no row or save entry");
    // Cleared also when the row exists but the save entry does not, so callers need to test row
    // alone.
    s.row = nullptr;
  }
  return s;
}

}  // namespace

void INVEN_UI_EQ_18::OnCreate() { ClaimSlot(18, Object().Path()); }

void INVEN_UI_EQ_18::SetUI_This() {
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  const DB_Equipment_Manager* db = SceneService<DB_Equipment_Manager>();
  const Selected s = Selection();
  // Without a usable selection the detail keeps what it showed before, and only the cells are
  // redrawn.
  if (!rules || !db || !s.row) {
    SetUI_Invens();
    return;
  }
  const GameData& g = RulesRecord::Get();
  // L is the plus, which serves as the level: it sets the upgrade price and is compared with M
  // below. c is the number of spare copies.
  const std::int32_t i = s.i, r = s.row->ITEM_RARE, L = g.Eq_18_Tb_Plus[i], c = g.Eq_18_Tb_Have[i];
  const std::int32_t M = rules->Get_Max_Lv_TB(r), merge = rules->Get_Data_TB_Merge_numb();
  const std::int32_t P = rules->Get_Price_Upgrade_TB(L);
  const engine::Color colour = rules->Get_Color_Star(r);

  Text(Label_no.Get(), "no." + N(i));
  Text(Label_selected_3_helmet_Name.Get(), db->Get_String_Name_Equipment(18, i, true));
  Text(Label_selected_3_helmet_Rare.Get(), rules->Get_String_Rare_Name(r));
  Tint(Label_selected_3_helmet_Name.Get(), colour);
  Tint(Label_selected_3_helmet_Rare.Get(), colour);
  Text(Label_selected_3_helmet_Plus.Get(), "+" + N(L));
  const std::string icon = db->Get_Sprite_Name_Equipment(18, i);
  Picture(Sprite_selected_3_helmet_Icon.Get(), icon);
  Tint(Sprite_selected_3_helmet_Icon.Get(), engine::Color::White());
  Tint(Sprite_selected_3_helmet_frame.Get(), colour);
  Tint(Sprite_selected_3_helmet_frame_bg.Get(), colour);
  Picture(Sprite_Icon_Merge_Now.Get(), icon);
  Picture(Sprite_Icon_Merge_Next.Get(), db->Get_Sprite_Name_Equipment(18, i + 1));

  Text(Label_Have.Get(), c <= 0 ? "" : N(c));
  Text(Label_Damup.Get(), "+" + N(s.row->ITME_DAM_UP) + "%");
  Text(Label_ATK.Get(), "+" + N(s.row->ITME_ATK));
  Text(Label_DEF.Get(), "+" + N(s.row->ITME_DEF));
  // L is widened before the multiplication, so the product cannot overflow 32 bits. With L = 3, 50
  // HP per level and a base of 200, the label reads +200([99FF66]+150[-]).
  const std::int64_t hpUp = std::int64_t{L} * s.row->ITME_HP_UP;
  Text(Label_HP.Get(), hpUp > 0 ? "+" + N(s.row->ITME_HP) + "([99FF66]+" + N(hpUp) + "[-])" : "+" + N(s.row->ITME_HP));

  Text(Label_Price_Upgrade.Get(), rules->Get_String_Number_Gold(P));
  Text(Label_Price_Merge.Get(), N(c) + " / " + N(merge));
  // The dimming compares with the gold of the record; the upgrade pays from the wallet.
  Alpha(Sprite_Alpha_Upgrade.Get(), g.gold < P ? 0.5f : 1.0f);
  // Exactly enough copies count as enough: with merge at 5, a stock of 5 is bright and green,
  // while 4 is dimmed and red.
  Alpha(Sprite_Alpha_Merge.Get(), c < merge ? 0.5f : 1.0f);
  Tint(Label_Price_Merge.Get(), c < merge ? kRed : kGreen);
  Alpha(Sprite_Alpha_Break.Get(), c <= 0 ? 0.5f : 1.0f);
  Alpha(Sprite_Alpha_Break_All.Get(), c <= 0 ? 0.5f : 1.0f);

  if (g.Eq_18_Tb_Bool[i]) {
    const bool worn = g.Equiped_18_Tb == i;
    Show(BTN_EQUIPED.Get(), worn);
    Show(BTN_EQUIP.Get(), !worn);
    Show(BTN_LOCKED.Get(), false);
    Show(BTN_BREAK.Get(), true);
    Show(BTN_UPGRADE.Get(), L < M);
    // The TB with the highest index has no successor, so its merge button is hidden.
    Show(BTN_MERGE.Get(), i < db->MAX_EQ_INDEX[18]);
    Show(UI_OB_LOCK.Get(), false);
  } else {
    for (engine::SceneObject* o :
         {BTN_EQUIP.Get(), BTN_EQUIPED.Get(), BTN_MERGE.Get(), BTN_UPGRADE.Get(), BTN_BREAK.Get()})
      Show(o, false);
    Show(BTN_LOCKED.Get(), true);
    // Has to come after the header, which painted the icon white and wrote the plus for owned and
    // locked items alike.
    Tint(Sprite_selected_3_helmet_Icon.Get(), kGrey);
    Text(Label_selected_3_helmet_Plus.Get(), "");
    Show(UI_OB_LOCK.Get(), true);
  }
  SetUI_Invens();
}

void INVEN_UI_EQ_18::SetUI_Invens() {
  // A hidden cell draws itself when it is shown again.
  Invens_Eq.Each([](std::int32_t, engine::SceneObject& cell) {
    if (!cell.ActiveInHierarchy()) return;
    if (EquipmentCell* drawn = cell.GetComponent<EquipmentCell>()) drawn->SETUI();
  });
}

void INVEN_UI_EQ_18::toselect_18(std::int32_t numb) {
  Lobby_Equipment* lobby = SceneService<Lobby_Equipment>();
  if (!State_Manager::InputOpen() || !lobby) return;
  if (!TableOf<RefTB>(RulesTables::Get()).Find(numb) || !HasEntry(RulesRecord::Get(), numb)) {
    engine::Log::Error("TB panel: TB " + N(numb) + " has no row or save entry; not selected");
    return;
  }
  // Stored only after the row and save entry were found, so a bad number leaves the earlier
  // selection in place.
  lobby->Selected_Eq_Index[18] = numb;
  SetUI_This();
  lobby->toEffect_Select(18);
}

void INVEN_UI_EQ_18::toequip_18() {
  Lobby_Equipment* lobby = SceneService<Lobby_Equipment>();
  if (!State_Manager::InputOpen() || !lobby) return;
  const Selected s = Selection();
  if (!s.row) return;
  // Set before the save and the redraw, since SetUI_This compares this field with the selection to
  // swap the equip button for the equipped mark.
  RulesRecord::Get().Equiped_18_Tb = s.i;
  if (Lobby_Wallet* wallet = SceneService<Lobby_Wallet>()) wallet->SAVE_DATA(true);
  SetUI_This();
  lobby->toEffect_Equip(18);
}

void INVEN_UI_EQ_18::toupgrade_18() {
  Lobby_Equipment* lobby = SceneService<Lobby_Equipment>();
  Lobby_Wallet* wallet = SceneService<Lobby_Wallet>();
  if (!State_Manager::InputOpen() || !lobby || !wallet || !SceneService<DataBaseScript>()) return;
  const Selected s = Selection();
  if (!s.row) return;
  GameData& g = RulesRecord::Get();
  // Priced from the plus before it grows; reading it after the step would charge for the next
  // level.
  const std::int32_t price = RequiredService<DataBaseScript>().Get_Price_Upgrade_TB(g.Eq_18_Tb_Plus[s.i]);
  // Refused before the gold or the plus is touched, so a failed upgrade leaves the record
  // unchanged.
  if (wallet->Now_Gold() < price) return engine::Input::RefuseShort("gold for the upgrade", wallet->Now_Gold(), price);
  wallet->Minus_Gold(price);
  g.Eq_18_Tb_Plus[s.i] = amounts::Grow(g.Eq_18_Tb_Plus[s.i], 1);
  wallet->SAVE_DATA_POWER_Change_With_Popup();
  SetUI_This();
  lobby->toEffect_Upgrade(18);
}

void INVEN_UI_EQ_18::tomerge_18() {
  Lobby_Equipment* lobby = SceneService<Lobby_Equipment>();
  if (!State_Manager::InputOpen() || !lobby || !SceneService<DataBaseScript>()) return;
  const Selected s = Selection();
  if (!s.row) return;
  GameData& g = RulesRecord::Get();
  const std::int32_t n = RequiredService<DataBaseScript>().Get_Data_TB_Merge_numb();
  const std::int32_t c = g.Eq_18_Tb_Have[s.i];
  // Guards the division c / n below; a count of 0 or less makes merging do nothing.
  if (n <= 0) return;
  if (c < n) return engine::Input::RefuseShort("copies to merge", c, n);
  // The last TB has nothing to merge into.
  const std::int32_t next = s.i + 1;
  // Checked before the first copy is paid, so no copies are lost when there is nothing to receive
  // them.
  if (!TableOf<RefTB>(RulesTables::Get()).Find(next) || !HasEntry(g, next)) {
    engine::Log::Error("TB panel: TB " + N(s.i) + " has no next TB to merge into; nothing merged");
    return;
  }
  // Merges as often as the copies allow: 11 copies at 5 each make 2 steps and leave 1 copy over.
  const std::int32_t k = c / n;
  for (std::int32_t step = 0; step < k; step++) {
    g.Eq_18_Tb_Have[s.i] = amounts::Pay(g.Eq_18_Tb_Have[s.i], n);
    // The first step into a TB not yet owned unlocks it and adds no spare copy. The flag is read
    // again in each step, so 2 steps into a locked TB unlock it and then add 1 copy.
    if (g.Eq_18_Tb_Bool[next])
      g.Eq_18_Tb_Have[next] = amounts::Grow(g.Eq_18_Tb_Have[next], 1);
    else
      g.Eq_18_Tb_Bool[next] = true;
  }
  if (Lobby_Wallet* wallet = SceneService<Lobby_Wallet>()) wallet->SAVE_DATA_POWER_Change_With_Popup();
  SetUI_This();
  lobby->toEffect_Upgrade(18);
}

void INVEN_UI_EQ_18::tobreak_18() {
  Lobby_Equipment* lobby = SceneService<Lobby_Equipment>();
  if (!State_Manager::InputOpen() || !lobby) return;
  const Selected s = Selection();
  if (!s.row) return;
  GameData& g = RulesRecord::Get();
  // Only spare copies can be broken; owning the TB is a separate flag that breaking does not
  // touch.
  if (g.Eq_18_Tb_Have[s.i] < 1) return engine::Input::Refuse("nothing to break: no spare copy of this item");
  // One copy yields as much material as its rarity, so rarity 4 gives 4.
  const std::int32_t r = s.row->ITEM_RARE;
  g.Eq_18_Tb_Have[s.i] = amounts::Pay(g.Eq_18_Tb_Have[s.i], 1);
  if (Lobby_Wallet* wallet = SceneService<Lobby_Wallet>()) {
    wallet->Plus_Material(49, r);
    wallet->SAVE_DATA(false);
  }
  SetUI_This();
  if (EffectManager* fx = SceneService<EffectManager>()) fx->SystemMessage_Material("+" + N(r), 1, 49);
  lobby->toEffect_Break(18);
}

void INVEN_UI_EQ_18::tobreak_18_all() {
  Lobby_Equipment* lobby = SceneService<Lobby_Equipment>();
  if (!State_Manager::InputOpen() || !lobby) return;
  const Selected s = Selection();
  if (!s.row) return;
  GameData& g = RulesRecord::Get();
  // Read once, so the copies paid and the material gained rest on the same count even though the
  // entry changes in between.
  const std::int32_t c = g.Eq_18_Tb_Have[s.i];
  if (c <= 0) return engine::Input::Refuse("nothing to break: no spare copy of this item");
  // One product covers the whole stack: 7 copies of rarity 4 give 28. It is brought back to 32
  // bits before it reaches the wallet and the message.
  const std::int32_t gained = amounts::Saturate(amounts::Mul(c, s.row->ITEM_RARE));
  g.Eq_18_Tb_Have[s.i] = amounts::Pay(g.Eq_18_Tb_Have[s.i], c);
  if (Lobby_Wallet* wallet = SceneService<Lobby_Wallet>()) {
    wallet->Plus_Material(49, gained);
    wallet->SAVE_DATA(false);
  }
  SetUI_This();
  if (EffectManager* fx = SceneService<EffectManager>()) fx->SystemMessage_Material("+" + N(gained), 1, 49);
  lobby->toEffect_Break(18);
}

const engine::MethodTable* INVEN_UI_EQ_18::Methods() const {
  // Built on the first call and kept for the life of the program, so callers may hold on to the
  // pointer.
  static const auto table = engine::MethodTable::Of<INVEN_UI_EQ_18>({
      {"SetUI_This", &INVEN_UI_EQ_18::SetUI_This},
      {"SetUI_Invens", &INVEN_UI_EQ_18::SetUI_Invens},
      {"toselect_18", &INVEN_UI_EQ_18::toselect_18},
      {"toequip_18", &INVEN_UI_EQ_18::toequip_18},
      {"toupgrade_18", &INVEN_UI_EQ_18::toupgrade_18},
      {"tomerge_18", &INVEN_UI_EQ_18::tomerge_18},
      {"tobreak_18", &INVEN_UI_EQ_18::tobreak_18},
      {"tobreak_18_all", &INVEN_UI_EQ_18::tobreak_18_all},
  });
  return &table;
}

SW_SCENE_SERVICE(INVEN_UI_EQ_18);
