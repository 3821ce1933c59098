/*
 * Draws the detail of the honor item selected in the lobby and carries out its purchase and its
 * upgrade. Read() copies the selection's table row, saved plus level, prices and wallet stocks
 * into the fields; the redraw and both actions work from that copy and stop when it fails. An
 * action that can be paid changes the save record, takes the payment, saves through the wallet,
 * then redraws the pages and this panel before it asks the lobby for the effect. The record, the
 * wallet and the lobby's selection are shared, so the fields are only a snapshot of them.
 */
#include "equipment/HonorPanel.h"

#include <string>

#include "core/Amounts.h"
#include "core/ServiceLookup.h"
#include "core/save/GameData.h"
#include "core/services/TrackingManager.h"
#include "core/tables/TableOf.h"
#include "data/Ref16Honor.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Numbers.h"
#include "equipment/Lobby_Equipment.h"
#include "equipment/PanelKit.h"
#include "equipment/SlotPanels.h"
#include "lobby/Lobby_Pages_Spine.h"
#include "lobby/Lobby_Wallet.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"
#include "rules/RulesTables.h"
#include "rules/Vocabulary.h"

using engine::widgets::Alpha;
using engine::widgets::kGreen;
using engine::widgets::kGrey;
using engine::widgets::Picture;
using engine::widgets::Show;
using engine::widgets::Text;
using engine::widgets::Tint;
using panel_kit::N;

INVEN_UI_EQ_16* INVEN_UI_EQ_16::instance = nullptr;

// The slot type 16 also indexes the lobby's selection and goes into the name, sprite and effect
// calls below, so all of them must agree.
void INVEN_UI_EQ_16::OnCreate() { ClaimSlot(16, Object().Path()); }

// All the checks come before the first field is written. A false return therefore leaves the
// values of the last successful read in place, and a caller must stop instead of using them.
bool INVEN_UI_EQ_16::Read() {
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  const Lobby_Equipment* lobby = SceneService<Lobby_Equipment>();
  if (!rules || !lobby) return false;
  const GameData& g = RulesRecord::Get();
  const std::int32_t i = lobby->Selected_Eq_Index[16];
  const Ref16Honor* row = TableOf<Ref16Honor>(RulesTables::Get()).Find(i);
  // The index must have a table row and lie inside both save arrays, because this method, the
  // redraw and the two actions index those arrays with it and test nothing more.
  if (!row || i >= g.Eq_16_Honor_Bool.Length() || i >= g.Eq_16_Honor_Plus.Length()) {
    engine::Log::Error("Honor panel: selected item " + N(i) + " has no row or save entry");
    return false;
  }
  Index_This = i;
  Rare_This = row->ITEM_RARE;
  Plus_This = g.Eq_16_Honor_Plus[i];
  Default_Damup = row->ITEM_DAM_UP;
  // This is the extra damage the plus level gives, kept apart from the row's own damage because
  // the label shows the two separately.
  Plus_Damup = rules->Plus_Damup_by_Avator_Up(Plus_This, Default_Damup);
  Default_Hpup = row->ITEM_HP_UP;
  Max_Plus = rules->Get_Max_Plus_Equipment();
  Buy_Type = row->ITEM_BUY_TYPE;
  Need_Mat_Index_Buy = row->ITEM_BUY_NEED_MATERIAL_INDEX;
  Need_Mat_Numb_Buy = row->ITEM_BUY_NEED_MATERIAL_NUMBER;
  Upgrade_Type = row->ITEM_UPGRADE_TYPE;
  Need_Mat_Index_Upgrade = row->ITEM_UPGRADE_NEED_MATERIAL_INDEX;
  // The upgrade price grows from the buy amount.
  Need_Mat_Numb_Upgrade_Default = row->ITEM_BUY_NEED_MATERIAL_NUMBER;
  Need_Mat_Numb_Upgrade = rules->GetData_Avator_UpgradePrice(Need_Mat_Numb_Upgrade_Default, Plus_Damup);
  // The stocks are read where the payment takes them from: the lobby's wallet.
  const Lobby_Wallet* wallet = SceneService<Lobby_Wallet>();
  // Without a wallet both stocks count as 0: the panel still draws, and anything with a price
  // above 0 shows as out of reach.
  Now_Mat_Numb_Buy = wallet ? wallet->ItemNow(Buy_Type, Need_Mat_Index_Buy) : 0;
  Now_Mat_Numb_Upgrade = wallet ? wallet->ItemNow(Upgrade_Type, Need_Mat_Index_Upgrade) : 0;
  return true;
}

void INVEN_UI_EQ_16::SetUI_This() {
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  const DB_Equipment_Manager* db = SceneService<DB_Equipment_Manager>();
  if (!rules || !db) return;
  // The two passive totals do not depend on the selection, so they are drawn before Read() and
  // stay current even when the selected item cannot be read.
  Plus_Passive_ATK = rules->Get_Total_Data_Avator_Dam_Plus_Passive_Data();
  Plus_Passive_HP = rules->Get_Total_Data_Avator_Hp_Plus_Passive_Data();
  Text(Label_UP_Passive_ATK.Get(), "+" + rules->Get_String_Number_Gold(Plus_Passive_ATK));
  Tint(Label_UP_Passive_ATK.Get(), Plus_Passive_ATK > 0 ? kGreen : kGrey);
  Text(Label_UP_Passive_HP.Get(), "+" + rules->Get_String_Number_Gold(Plus_Passive_HP));
  Tint(Label_UP_Passive_HP.Get(), Plus_Passive_HP > 0 ? kGreen : kGrey);
  if (!Read()) return;
  const GameData& g = RulesRecord::Get();
  const std::int32_t i = Index_This;
  const engine::Color colour = rules->Get_Color_Star(Rare_This);

  Text(Label_no.Get(), "no." + N(i));
  Text(Label_selected_Name.Get(), db->Get_String_Name_Equipment(16, i, true));
  Text(Label_selected_Rare.Get(), rules->Get_String_Rare_Name(Rare_This));
  Tint(Label_selected_Name.Get(), colour);
  Tint(Label_selected_Rare.Get(), colour);
  // With a default of 50 and a bonus of 5 the text is "+50[99FF66](+5)[-]", where the
  // square-bracket codes colour the bonus alone; with no bonus it is just "+50".
  Text(Label_selected_DAMUP_VALUE.Get(),
       Plus_Damup > 0 ? "+" + N(Default_Damup) + "[99FF66](+" + N(Plus_Damup) + ")[-]" : "+" + N(Default_Damup));
  Text(Label_selected_HPUP_VALUE.Get(), "+" + N(Default_Hpup));
  Text(Label_selected_Plus.Get(), Plus_This > 0 ? "+" + N(Plus_This) : "");
  Picture(Sprite_selected_EQ_Icon.Get(), db->Get_Sprite_Name_Equipment(16, i));
  Tint(Sprite_selected_EQ_Icon.Get(), engine::Color::White());
  Sprite_selected_EQ_frame.Each([&](std::int32_t, engine::Sprite& s) { s.SetColor(colour); });

  const bool owned = g.Eq_16_Honor_Bool[i];
  Show(BTN_ALL_OWNED.Get(), owned);
  Show(BTN_ALL_LOCKED.Get(), !owned);
  Show(UI_OB_LOCK.Get(), !owned);
  // The equip pair is set only for an owned item. For any other it keeps its earlier state while
  // BTN_ALL_OWNED is hidden.
  if (owned) {
    const bool worn = g.Equiped_16_Honor == i;
    Show(BTN_UNEQUIP.Get(), worn);
    Show(BTN_EQUIP.Get(), !worn);
  }

  Picture(Sprite_Icon_Upgrade.Get(), rules->Get_Item_Sprite_Name(Upgrade_Type, Need_Mat_Index_Upgrade));
  // Stocks are doubles and are cut to whole numbers only for the label; the dimming below compares
  // the full value. A stock of 9.7 against a price of 10 reads "9 / 10" and is dimmed.
  Text(Label_Price_Upgrade.Get(), rules->Get_String_Number_Gold(engine::TruncToInt64(Now_Mat_Numb_Upgrade)) + " / " +
                                      rules->Get_String_Number_Gold(Need_Mat_Numb_Upgrade));
  Alpha(Sprite_Alpha_Upgrade.Get(), Now_Mat_Numb_Upgrade >= Need_Mat_Numb_Upgrade ? 1.0f : 0.3f);
  // The two tests are exact opposites, so one button shows at a time: with Max_Plus 10, plus 9
  // shows the upgrade button and plus 10 the maximum one.
  Show(BTN_UPGRADE.Get(), Plus_This < Max_Plus);
  Show(BTN_UPGRADE_MAX.Get(), Plus_This >= Max_Plus);

  Picture(Sprite_Icon_Buy.Get(), rules->Get_Item_Sprite_Name(Buy_Type, Need_Mat_Index_Buy));
  Text(Label_Price_Buy.Get(), rules->Get_String_Number_Gold(engine::TruncToInt64(Now_Mat_Numb_Buy)) + " / " +
                                  rules->Get_String_Number_Gold(Need_Mat_Numb_Buy));
  Alpha(Sprite_Alpha_Buy.Get(), Now_Mat_Numb_Buy >= Need_Mat_Numb_Buy ? 1.0f : 0.3f);
}

// Both actions read the price and the stock again at the tap: what the last redraw showed may be
// older than the wallet.
void INVEN_UI_EQ_16::tobuy_eq_16() {
  Lobby_Equipment* lobby = SceneService<Lobby_Equipment>();
  Lobby_Wallet* wallet = SceneService<Lobby_Wallet>();
  // Read() stands last so that it runs only when both services exist; after it the fields hold the
  // price and stock of this moment.
  if (!lobby || !wallet || !Read()) return;
  // A stock equal to the price is enough. The refusal returns before the record or the wallet is
  // touched.
  if (Now_Mat_Numb_Buy < Need_Mat_Numb_Buy)
    return engine::Input::RefuseShort(
        std::string(Vocabulary::ItemWords(Buy_Type, Need_Mat_Index_Buy)) + " for this avatar", Now_Mat_Numb_Buy,
        Need_Mat_Numb_Buy);
  // Ownership and payment both change before the save call, so a single save carries the two
  // together.
  RulesRecord::Get().Eq_16_Honor_Bool[Index_This] = true;
  wallet->Item_Minus(Buy_Type, Need_Mat_Index_Buy, Need_Mat_Numb_Buy);
  wallet->SAVE_DATA_POWER_Change_With_Popup();
  if (Lobby_Pages* pages = SceneService<Lobby_Pages>()) pages->SetUI();
  // This has to follow the payment, since the redraw reads ownership and stock again and swaps the
  // locked group for the owned one.
  SetUI_This();
  lobby->toEffect_Buy(16);
}

void INVEN_UI_EQ_16::toupgrade_eq_16() {
  Lobby_Equipment* lobby = SceneService<Lobby_Equipment>();
  Lobby_Wallet* wallet = SceneService<Lobby_Wallet>();
  if (!lobby || !wallet || !Read()) return;
  if (Now_Mat_Numb_Upgrade < Need_Mat_Numb_Upgrade)
    return engine::Input::RefuseShort(
        std::string(Vocabulary::ItemWords(Upgrade_Type, Need_Mat_Index_Upgrade)) + " for the upgrade",
        Now_Mat_Numb_Upgrade, Need_Mat_Numb_Upgrade);
  // The fields still hold the price of the old plus level until the next Read(), so the payment
  // below takes exactly the amount that was tested, although the level has already risen.
  RulesRecord::Get().Eq_16_Honor_Plus[Index_This] = amounts::Grow(RulesRecord::Get().Eq_16_Honor_Plus[Index_This], 1);
  if (TrackingManager* tracking = SceneService<TrackingManager>()) tracking->TRK_UPGRADE();
  wallet->Item_Minus(Upgrade_Type, Need_Mat_Index_Upgrade, Need_Mat_Numb_Upgrade);
  wallet->SAVE_DATA_POWER_Change_With_Popup();
  if (Lobby_Pages* pages = SceneService<Lobby_Pages>()) pages->SetUI();
  // Reads the raised level back, and with it the new bonus, the next price and whether the maximum
  // is reached.
  SetUI_This();
  lobby->toEffect_Upgrade(16);
}

const engine::MethodTable* INVEN_UI_EQ_16::Methods() const {
  // Built on the first call and shared from then on; the strings are the names the handlers are
  // reached by, so renaming a method must not change them.
  static const auto table = engine::MethodTable::Of<INVEN_UI_EQ_16>({
      {"SetUI_This", &INVEN_UI_EQ_16::SetUI_This},
      {"tobuy_eq_16", &INVEN_UI_EQ_16::tobuy_eq_16},
      {"toupgrade_eq_16", &INVEN_UI_EQ_16::toupgrade_eq_16},
  });
  return &table;
}
