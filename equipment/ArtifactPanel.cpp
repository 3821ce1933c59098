/*
 * Draws the artifact page from two pieces of state: the equip slot chosen here, and the selected
 * artifact index, which the lobby holds. toselect_eq_tap changes both and then redraws through
 * SetUI_This, which draws the detail or empties it and then refreshes the slot row. The equip,
 * upgrade and break handlers only pass the request to the lobby, with the slot type and, where it
 * matters, the chosen slot. SlotOpen decides both whether the equip button shows and whether its
 * handler acts, so the two agree.
 */
#include "equipment/ArtifactPanel.h"

#include <string>

#include "core/ServiceLookup.h"
#include "core/State_Manager.h"
#include "core/save/GameData.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"
#include "equipment/Lobby_Equipment.h"
#include "equipment/PanelKit.h"
#include "equipment/SlotPanels.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"

INVEN_UI_EQ_ARTIFACT* INVEN_UI_EQ_ARTIFACT::instance = nullptr;

using engine::widgets::Show;
using engine::widgets::Text;
using engine::widgets::Tint;
using panel_kit::Entry;

namespace {

constexpr std::int32_t kArtifact = 21;

// An equip slot takes an artifact from its unlock level on; below it the slot row shows its lock.
bool SlotOpen(std::int32_t slot) {
  // Without the rules service every slot counts as closed. The limit is inclusive: with an unlock
  // level of 30, a player at 29 is refused and one at 30 is let in.
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  return rules && RulesRecord::Get().playerLevel >= rules->Get_Unlock_Artifact_Lv(slot);
}

}  // namespace

INVEN_UI_EQ_ARTIFACT::INVEN_UI_EQ_ARTIFACT() : EquipmentPanel(kPanelEq) {
  EQ_TYPE = kArtifact;
  // Starting values only; DrawItem replaces both with the item's rarity and the cap from the
  // rules.
  Eq_Rare_ins_ = 1;
  Eq_Max_Plus_ins_ = 10;
}

void INVEN_UI_EQ_ARTIFACT::OnCreate() {
  // The page starts on the first slot, whatever the field held before.
  State_Selected_Tap = 0;
  ClaimSlot(kArtifact, Object().Path());
}

// Redraws everything, in three steps: the detail, the inherited SetUI_OnOff_Inven, then the slot
// row. No lobby means index 0, which draws the empty detail.
void INVEN_UI_EQ_ARTIFACT::SetUI_This() {
  const Lobby_Equipment* lobby = SceneService<Lobby_Equipment>();
  std::int32_t i = lobby ? lobby->Selected_Eq_Index[kArtifact] : 0;
  // Indexes the record directly, so State_Selected_Tap has to stay within 0 to 4; toselect_eq_tap
  // refuses anything else. DrawItem later compares this value with the item to choose the buttons.
  Eq_Equiped_This = RulesRecord::Get().Equiped_21_Artifact[State_Selected_Tap];
  Index_This = i;
  // The capacity itself is still a valid index: with a capacity of 40, 40 is drawn, while 41 is
  // logged and drawn empty. Index_This has already been set and keeps the raw number.
  if (i > DB_Equipment_Manager::RecordCapacity(kArtifact)) {
    engine::Log::Error("Artifact panel: selected artifact " + std::to_string(i) + " is out of range; drawn empty");
    i = 0;
  }
  // Zero or less means nothing is selected, as after choosing an empty slot.
  if (i <= 0) {
    Show(UI_ACTIVE_THIS.Get(), false);
    for (engine::Label* l :
         {Label_selected_eq_Name.Get(), Label_selected_eq_Rare.Get(), Label_selected_eq_Plus.Get(), Label_Have.Get()})
      Text(l, "");
    // DrawItem enables the icon again, so the two branches must stay paired.
    if (engine::Sprite* icon = Sprite_selected_eq_Icon.Get()) icon->SetEnabled(false);
    if (const DataBaseScript* rules = SceneService<DataBaseScript>()) {
      Tint(Sprite_selected_eq_frame.Get(), rules->Get_Color_Gray());
      Tint(Sprite_selected_eq_frame_bg.Get(), rules->Get_Color_Gray());
    }
  } else {
    DrawItem(i);
  }
  SetUI_OnOff_Inven();
  SetUI_Tap();
}

// Fills the detail for an index SetUI_This has already checked to be positive and within capacity.
// It first draws the item as if owned and then overrides parts of that for one that is not, so the
// order of the steps matters. If either service is missing it returns before changing anything,
// and the earlier drawing stays.
void INVEN_UI_EQ_ARTIFACT::DrawItem(std::int32_t i) {
  DB_Equipment_Manager* db = SceneService<DB_Equipment_Manager>();
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  if (!db || !rules) return;
  Show(UI_ACTIVE_THIS.Get(), true);
  Show(BTN_ACTIVE.Get(), false);
  engine::Sprite* icon = Sprite_selected_eq_Icon.Get();
  if (icon) icon->SetEnabled(true);

  // The summary is read by position here: 0 is the rarity, 1 the base ability, 2 the special
  // ability's index and 3 its value. Each entry is cast to a whole number, which drops any
  // fraction.
  GetData_csv = db->Get_Eq_Csv_Data(kArtifact, i);
  Eq_Bool_ins_ = db->Get_Equipment_Bool(kArtifact, i, false);
  Eq_Rare_ins_ = static_cast<std::int32_t>(GetData_csv[0]);
  Eq_Plus_ins_ = db->Get_Eq_Plus_and_toPlus(kArtifact, i, false, 0);
  Eq_Have_ins_ = db->Get_Eq_Have_and_toPlus(kArtifact, i, false, 0);
  Eq_Max_Plus_ins_ = rules->Get_Max_Plus_Equipment_by_Type(kArtifact);
  // The price follows the current plus level, so it has to be read after Eq_Plus_ins_ is set.
  Eq_Need_Upgrade_Price_ins_ = rules->Get_Price_Upgrade_Eq(Eq_Plus_ins_);
  const std::int32_t p = Eq_Plus_ins_, c = Eq_Have_ins_, price = Eq_Need_Upgrade_Price_ins_;
  const bool owned = Eq_Bool_ins_;

  // Base ability with its plus bonus.
  default_ab_data = static_cast<std::int32_t>(GetData_csv[1]);
  plus_ab_data = rules->Get_Equipment_Default_Ability_Plus(kArtifact, p, default_ab_data);
  std::string ability = "+" + std::to_string(default_ab_data);
  // The bonus appears only from plus 1 on, in its own colour. A base of 10 with a bonus of 6 reads
  // "+10[99FF66](+6)[-]", where [-] ends the colour.
  if (p > 0) ability += "[99FF66](+" + std::to_string(plus_ab_data) + ")[-]";
  Text(Label_Ability.Get(), ability);

  // Header, in the item's colour.
  const engine::Color colour = db->Get_Color_Equipment(kArtifact, i);
  Text(Label_selected_eq_Name.Get(), db->Get_String_Name_Equipment(kArtifact, i, true));
  Tint(Label_selected_eq_Name.Get(), colour);
  Text(Label_selected_eq_Rare.Get(), rules->Get_String_Rare_Name(Eq_Rare_ins_));
  Tint(Label_selected_eq_Rare.Get(), colour);
  Text(Label_selected_eq_Plus.Get(), "+" + std::to_string(p));
  const std::string sprite = db->Get_Sprite_Name_Equipment(kArtifact, i);
  if (icon) {
    icon->SetSpriteName(sprite);
    icon->SetColor(engine::Color::White());
  }
  Tint(Sprite_selected_eq_frame.Get(), colour);
  Tint(Sprite_selected_eq_frame_bg.Get(), colour);
  default_sp1_index = static_cast<std::int32_t>(GetData_csv[2]);
  default_sp1_value = static_cast<std::int32_t>(GetData_csv[3]);
  // Index 0 means the item has no special ability, and then the name label's object is hidden. It
  // is shown again for an item that has one, since the same label serves every selection.
  engine::Label* spName = Label_selected_eq_SP1_NAME.Get();
  if (default_sp1_index != 0) {
    const TextTriple text = rules->Get_String_Sp_Data(default_sp1_index);
    if (spName) Show(&spName->Object(), true);
    Text(spName, text[0]);
    // The value goes between the second and third parts of the rule text, so parts "HP +" and "%"
    // with a value of 5 give "HP +5%".
    Text(Label_selected_eq_SP1.Get(), text[1] + std::to_string(default_sp1_value) + text[2]);
  } else if (spName) {
    Show(&spName->Object(), false);
  }

  // Equip state against the chosen slot and the other four.
  Show(BTN_ACTIVE.Get(), owned);
  // At most one of the four buttons shows. An owned artifact offers unequip if it sits in the
  // chosen slot, the equipped mark if it sits in another, and equip if it is worn nowhere and the
  // slot is open. If the slot is still locked, none of them shows.
  if (owned) {
    const bool here = i == Eq_Equiped_This;
    const bool elsewhere = !here && db->Check_Equiped_Slot(kArtifact, i);
    Show(BTN_EQ_EQUIP.Get(), !here && !elsewhere && SlotOpen(State_Selected_Tap));
    Show(BTN_EQ_UNEQUIP.Get(), here);
    Show(BTN_EQ_EQUIPED.Get(), elsewhere);
    Show(BTN_EQ_LOCKED.Get(), false);
  } else {
    Show(BTN_EQ_EQUIP.Get(), false);
    Show(BTN_EQ_UNEQUIP.Get(), false);
    Show(BTN_EQ_EQUIPED.Get(), false);
    Show(BTN_EQ_LOCKED.Get(), true);
    // Overrides the white tint and the plus text set in the header above, so this has to run after
    // them.
    if (icon) icon->SetColor(rules->Get_Color_Gray());
    Text(Label_selected_eq_Plus.Get(), "");
  }

  // Upgrade by copies, up to the cap.
  if (engine::Sprite* s = Sprite_Icon_Upgrade.Get()) s->SetSpriteName(sprite);
  // With no copies this label is blank, while the price line below still reads 0 against the
  // price.
  Text(Label_Have.Get(), c > 0 ? rules->Get_String_Number_Gold(c) : "");
  Tint(Label_Have.Get(), rules->Get_Color_Star(Eq_Rare_ins_));
  Text(Label_Price_Upgrade.Get(), rules->Get_String_Number_Gold(c) + " / " + rules->Get_String_Number_Gold(price));
  // Having exactly the price is enough: with a price of 5, 4 copies dim the area to 0.3 and 5 show
  // it in full.
  if (engine::Sprite* s = Sprite_Alpha_Upgrade.Get()) s->SetAlpha(c < price ? 0.3f : 1.0f);
  // An owned item shows exactly one of these, with the cap itself counting as finished: at a cap
  // of 10, plus 9 shows the upgrade button and plus 10 the other. An unowned item shows neither.
  Show(BTN_EQ_UPGRADE.Get(), owned && p < Eq_Max_Plus_ins_);
  Show(BTN_EQ_UPGRADE_MAX.Get(), owned && p >= Eq_Max_Plus_ins_);

  // Break area.
  const MaterialAmount yield = rules->Get_Mat_Break_Equipment(kArtifact, Eq_Rare_ins_);
  if (engine::Sprite* s = Sprite_break_Icon_eq.Get()) s->SetSpriteName(sprite);
  if (engine::Sprite* s = Sprite_break_Icon_mat.Get()) s->SetSpriteName("m" + std::to_string(yield[0]));
  // Without copies the break area is only dimmed; its button stays shown.
  if (engine::Sprite* s = Sprite_Alpha_Break.Get()) s->SetAlpha(c <= 0 ? 0.4f : 1.0f);
  if (engine::Sprite* s = Sprite_Alpha_Break_all.Get()) s->SetAlpha(c <= 0 ? 0.4f : 1.0f);
  Show(BTN_BREAK.Get(), true);
}

// Redraws all five slots from the record, not from the selected item. Every marker is switched off
// in the loop and the chosen one switched on afterwards, so exactly one slot is marked whichever
// was marked before.
void INVEN_UI_EQ_ARTIFACT::SetUI_Tap() {
  DB_Equipment_Manager* db = SceneService<DB_Equipment_Manager>();
  if (!db) return;
  const GameData& record = RulesRecord::Get();
  for (std::int32_t s = 0; s < kSlots; s++) {
    Show(Entry(OB_Selected_Eq, s), false);
    const std::int32_t a = record.Equiped_21_Artifact[s];
    if (engine::Sprite* icon = Entry(Sprite_Equiped_Eq, s)) icon->SetSpriteName(db->Get_Sprite_Name_Equipment(21, a));
    const engine::Color colour = db->Get_Color_Equipment(kArtifact, a);
    Tint(Entry(Sprite_Equiped_Bg, s), colour);
    Tint(Entry(Sprite_Equiped_Round, s), colour);
    // An empty slot holds 0 and skips the plus lookup. Plus 0 is drawn as blank text, not as "+0".
    const std::int32_t plus = a > 0 ? db->Get_Eq_Plus_and_toPlus(kArtifact, a, false, 0) : 0;
    Text(Entry(Label_Equiped_Eq_Plus, s), plus > 0 ? "+" + std::to_string(plus) : "");
  }
  Show(Entry(OB_Selected_Eq, State_Selected_Tap), true);
}

// Choosing a slot also selects the artifact worn in it, so the detail follows the slot. Both
// values must be set before SetUI_This reads them.
void INVEN_UI_EQ_ARTIFACT::toselect_eq_tap(std::int32_t numb) {
  if (!State_Manager::InputOpen()) return;
  // The slot arrays hold five slots: anything else names none.
  if (numb < 0 || numb >= kSlots) {
    engine::Log::Error("Artifact panel: equip slot " + std::to_string(numb) + " does not exist; ignored");
    return;
  }
  State_Selected_Tap = numb;
  if (Lobby_Equipment* lobby = SceneService<Lobby_Equipment>())
    lobby->Selected_Eq_Index[kArtifact] = RulesRecord::Get().Equiped_21_Artifact[numb];
  SetUI_This();
}

void INVEN_UI_EQ_ARTIFACT::toequip_eq() {
  // The level is checked again because this method can also be reached by name through the method
  // table, not just from a visible button.
  if (!SlotOpen(State_Selected_Tap)) return;
  if (Lobby_Equipment* lobby = SceneService<Lobby_Equipment>()) lobby->toequip_eq_slot(kArtifact, State_Selected_Tap);
}
// Has no level check, unlike equipping.
void INVEN_UI_EQ_ARTIFACT::tounequip_eq() {
  if (Lobby_Equipment* lobby = SceneService<Lobby_Equipment>()) lobby->tounequip_eq_slot(kArtifact, State_Selected_Tap);
}
void INVEN_UI_EQ_ARTIFACT::toupgrade_eq() {
  if (Lobby_Equipment* lobby = SceneService<Lobby_Equipment>()) lobby->toupgrade_eq(kArtifact);
}
void INVEN_UI_EQ_ARTIFACT::tobreak_eq() {
  if (Lobby_Equipment* lobby = SceneService<Lobby_Equipment>()) lobby->tobreak_eq(kArtifact);
}
void INVEN_UI_EQ_ARTIFACT::tobreak_eq_all() {
  if (Lobby_Equipment* lobby = SceneService<Lobby_Equipment>()) lobby->tobreak_eq_all(kArtifact);
}

const engine::MethodTable* INVEN_UI_EQ_ARTIFACT::Methods() const {
  // Built once, on the first call, and given the base panel's table as well.
  static const auto table = engine::MethodTable::Of<INVEN_UI_EQ_ARTIFACT>(
      {
          {"SetUI_This", &INVEN_UI_EQ_ARTIFACT::SetUI_This},
          {"SetUI_Tap", &INVEN_UI_EQ_ARTIFACT::SetUI_Tap},
          {"toselect_eq_tap", &INVEN_UI_EQ_ARTIFACT::toselect_eq_tap},
          {"toequip_eq", &INVEN_UI_EQ_ARTIFACT::toequip_eq},
          {"tounequip_eq", &INVEN_UI_EQ_ARTIFACT::tounequip_eq},
          {"toupgrade_eq", &INVEN_UI_EQ_ARTIFACT::toupgrade_eq},
          {"tobreak_eq", &INVEN_UI_EQ_ARTIFACT::tobreak_eq},
          {"tobreak_eq_all", &INVEN_UI_EQ_ARTIFACT::tobreak_eq_all},
      },
      EquipmentPanel::Methods());
  return &table;
}
