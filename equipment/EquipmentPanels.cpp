/*
 * Draws an equipment panel for one item type: the details of the selected item above a grid of
 * item cells. SetUI_This takes the selection from Lobby_Equipment, copies the item's data into the
 * panel's fields, and then lets the Draw methods work from those fields, so the copying has to
 * come first. It ends in SetUI_OnOff_Inven, which redraws the cells and closes the gaps in the
 * grid. A traits row given at construction decides where the generic panel and the per-slot ones
 * differ. The generic panel also passes its button operations on to Lobby_Equipment together with
 * its current type.
 */
#include "equipment/EquipmentPanels.h"

#include <string>

#include "core/ServiceLookup.h"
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

// One constant row per panel class; the shared code asks these flags instead of overriding
// methods.
struct EquipmentPanelTraits {
  std::int32_t type;  // the kind of a per-slot panel; the generic panel's default
  bool generic;       // BTN_EQ cells redrawn directly, Bool_On_All, its own button operations
  bool bareName;      // the name without "(no.N) ", its colour left as the scene set it
};

// clang-format off
const EquipmentPanelTraits kPanel3 {3,  false, true};
const EquipmentPanelTraits kPanel4 {4,  false, false};
const EquipmentPanelTraits kPanel5 {5,  false, false};
const EquipmentPanelTraits kPanel6 {6,  false, false};
const EquipmentPanelTraits kPanel7 {7,  false, false};
const EquipmentPanelTraits kPanel8 {8,  false, false};
const EquipmentPanelTraits kPanel11{11, false, false};
const EquipmentPanelTraits kPanelEq{9,  true,  false};
// clang-format on

INVEN_UI_EQ* INVEN_UI_EQ::instance = nullptr;
INVEN_UI_EQ_3_HELMET* INVEN_UI_EQ_3_HELMET::instance = nullptr;
INVEN_UI_EQ_4_GLOVE* INVEN_UI_EQ_4_GLOVE::instance = nullptr;
INVEN_UI_EQ_5* INVEN_UI_EQ_5::instance = nullptr;
INVEN_UI_EQ_6* INVEN_UI_EQ_6::instance = nullptr;
INVEN_UI_EQ_7* INVEN_UI_EQ_7::instance = nullptr;
INVEN_UI_EQ_8* INVEN_UI_EQ_8::instance = nullptr;
INVEN_UI_EQ_11* INVEN_UI_EQ_11::instance = nullptr;

using engine::widgets::Alpha;
using engine::widgets::kGreen;
using engine::widgets::kGrey;
using engine::widgets::Picture;
using engine::widgets::Show;
using engine::widgets::Text;
using engine::widgets::Tint;

namespace {}  // namespace

EquipmentPanel::EquipmentPanel(const EquipmentPanelTraits& traits) : EQ_TYPE(traits.type), traits_(traits) {}

void EquipmentPanel::OnCreate() { ClaimSlot(EQ_TYPE, Object().Path()); }

// Lays out the grid only; the detail area is filled when SetUI_This is called.
void EquipmentPanel::OnFirstFrame() { SetUI_OnOff_Inven(); }

bool EquipmentPanel::ShownInGrid(std::int32_t index) const {
  // Show-all answers before any lookup, so the generic panel then lists unowned items as well.
  if (traits_.generic && Bool_On_All) return true;
  DB_Equipment_Manager* db = SceneService<DB_Equipment_Manager>();
  // The capacity test stands before the ownership query, so a cell numbered beyond the save record
  // is hidden without the record being asked for it. A missing manager hides the cell too.
  return db && index <= DB_Equipment_Manager::RecordCapacity(EQ_TYPE) && db->Get_Equipment_Bool(EQ_TYPE, index, false);
}

void EquipmentPanel::SetUI_OnOff_Inven() {
  const std::int32_t count = DIV_INVENS.Length();
  // A cell's place in the list is its item index. Items count from 1, so entry 0 is skipped here
  // and in the second loop.
  for (std::int32_t i = 1; i < count; i++) {
    engine::SceneObject* cell = DIV_INVENS.At(i);
    if (!cell) continue;
    if (traits_.generic) {
      if (BTN_EQ* eq = cell->GetComponent<BTN_EQ>()) eq->SETUI();
    } else {
      // The per-slot cells belong to different classes, so they are reached by method name;
      // Optional accepts a cell that has no such method.
      cell->SendMessage("SETUI", engine::Arg(), engine::Receiver::Optional);
    }
  }
  // Counts shown cells only, which lets later cells move up into the places of hidden ones.
  std::int32_t n = 0;
  for (std::int32_t i = 1; i < count; i++) {
    engine::SceneObject* cell = DIV_INVENS.At(i);
    if (!cell) continue;
    if (!ShownInGrid(i)) {
      cell->SetActive(false);
      continue;
    }
    cell->SetActive(true);
    // Five columns, 130 apart, run from x -260 to 260, and each new row lies 130 lower. The
    // seventh shown cell has n = 6, so column 1 and row 1, at (-130, -130).
    cell->SetLocalPosition({130.0f * static_cast<float>(n % 5) - 260.0f, -130.0f * static_cast<float>(n / 5), 0.0f});
    n++;
  }
}

// The state for no selected item. The type-wide passive bonus is left alone, since it doesn't
// depend on a selection.
void EquipmentPanel::DrawEmpty() {
  for (engine::SceneObject* o : {BTN_EQ_EQUIP.Get(), BTN_EQ_EQUIPED.Get(), BTN_EQ_LOCKED.Get(), BTN_EQ_UPGRADE.Get(),
                                 BTN_EQ_UPGRADE_MAX.Get(), BTN_BREAK.Get(), OB_PASSIVE_DAMUP.Get()})
    Show(o, false);
  for (engine::Label* l :
       {Label_selected_eq_Name.Get(), Label_selected_eq_Rare.Get(), Label_selected_eq_Plus.Get(),
        Label_selected_eq_SP1_NAME.Get(), Label_selected_eq_SP2_NAME.Get(), Label_selected_eq_SP1.Get(),
        Label_selected_eq_SP2.Get(), Label_Have.Get(), Label_Ability.Get()})
    Text(l, "");
  // Switches off the sprite itself, not its object; SetUI_This has to enable it again for the next
  // item.
  if (engine::Sprite* icon = Sprite_selected_eq_Icon.Get()) icon->SetEnabled(false);
  Tint(Sprite_selected_eq_frame.Get(), kGrey);
  Tint(Sprite_selected_eq_frame_bg.Get(), kGrey);
}

void EquipmentPanel::SetUI_This() {
  DB_Equipment_Manager* db = SceneService<DB_Equipment_Manager>();
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  const Lobby_Equipment* lobby = SceneService<Lobby_Equipment>();
  // The lobby is not required here: without it the selection stays 0 and the panel is drawn empty.
  if (!db || !rules) return;
  const std::int32_t t = EQ_TYPE;

  // This bonus belongs to the whole type, so it is written before the selection is looked at and
  // shows on an empty panel too.
  const std::int32_t bonus = rules->Get_Eq_Upgrade_Hp_up_by_type(t);
  Text(Label_UP_Passive.Get(), "+" + rules->Get_String_Number_Gold(bonus));
  Tint(Label_UP_Passive.Get(), bonus > 0 ? kGreen : kGrey);

  std::int32_t i = 0;
  // The type is used as an index into the lobby's list, so it is checked against both ends first;
  // a type outside the list counts as nothing selected.
  if (lobby && t >= 0 && t < static_cast<std::int32_t>(lobby->Selected_Eq_Index.size()))
    i = lobby->Selected_Eq_Index[static_cast<std::size_t>(t)];
  Index_This = i;
  // Has to run before the queries below, which read by this index. Setting it to 0 sends the item
  // down the empty path.
  if (i > DB_Equipment_Manager::RecordCapacity(t)) {
    engine::Log::Error("Equipment panel " + Object().Path() + ": selected item " + std::to_string(i) +
                       " is out of range; drawn empty");
    i = 0;
  }
  if (i < 1) {
    DrawEmpty();
    // The grid is refreshed on this path as well, since ownership may have changed even with
    // nothing selected.
    SetUI_OnOff_Inven();
    return;
  }

  if (engine::Sprite* icon = Sprite_selected_eq_Icon.Get()) icon->SetEnabled(true);
  // Columns as used below: 0 rarity, 1 base ability, 2 and 3 the first special ability and its
  // value, 4 and 5 the second, 6 the passive damage percentage.
  const EqSummary row = db->Get_Eq_Csv_Data(t, i);
  Eq_Bool_ins_ = db->Get_Equipment_Bool(t, i, false);
  Eq_Rare_ins_ = traits_.generic ? db->Get_Rare_Equipments(t, i) : static_cast<std::int32_t>(row[0]);
  Eq_Plus_ins_ = db->Get_Eq_Plus_and_toPlus(t, i, false, 0);
  Eq_Have_ins_ = db->Get_Eq_Have_and_toPlus(t, i, false, 0);
  Eq_Max_Plus_ins_ = rules->Get_Max_Plus_Equipment();
  // The price depends on the current plus level, so that must already have been read.
  Eq_Need_Upgrade_Price_ins_ = rules->Get_Price_Upgrade_Eq(Eq_Plus_ins_);
  default_ab_data = static_cast<std::int32_t>(row[1]);
  default_sp1_index = static_cast<std::int32_t>(row[2]);
  default_sp1_value = static_cast<std::int32_t>(row[3]);
  default_sp2_index = static_cast<std::int32_t>(row[4]);
  default_sp2_value = static_cast<std::int32_t>(row[5]);
  default_passive_atkup_value = static_cast<std::int32_t>(row[6]);

  DrawAbility(*rules);
  // The sprite name is handed back because the upgrade and break areas show the same icon.
  const std::string icon = DrawHeader(*db, *rules, i);
  DrawSpecial(*rules, default_sp1_index, default_sp1_value, Label_selected_eq_SP1_NAME.Get(),
              Label_selected_eq_SP1.Get());
  DrawSpecial(*rules, default_sp2_index, default_sp2_value, Label_selected_eq_SP2_NAME.Get(),
              Label_selected_eq_SP2.Get());
  // Must follow DrawHeader: for an item not owned it greys the icon and blanks the plus text,
  // which DrawHeader would otherwise set back to white and "+0".
  DrawStateButtons(*db, i);
  DrawUpgradeArea(*rules, icon);
  DrawBreakArea(*rules, icon);
  // Passive damage.
  Show(OB_PASSIVE_DAMUP.Get(), true);
  Text(Label_Selected_eq_damup.Get(), "+" + std::to_string(default_passive_atkup_value) + "%");

  SetUI_OnOff_Inven();
}

// Base ability and its plus bonus.
void EquipmentPanel::DrawAbility(const DataBaseScript& rules) {
  const std::int32_t t = EQ_TYPE, p = Eq_Plus_ins_;
  // The generic panel can stand for any type and so passes it along; the per-slot panels share one
  // formula without a type.
  plus_ab_data = traits_.generic ? rules.Get_Equipment_Default_Ability_Plus(t, p, default_ab_data)
                                 : rules.Plus_Hp_Equipment(p, default_ab_data);
  std::string ability = std::to_string(default_ab_data);
  // A base of 100 with a bonus of 15 reads "100(+15)" with the bonus in green; at plus 0 the base
  // stands alone.
  if (p > 0) ability += "[99FF66](+" + std::to_string(plus_ab_data) + ")[-]";
  Text(Label_Ability.Get(), ability);
}

// Header: name, rarity, plus and icon in the item's colour; the icon's sprite name.
std::string EquipmentPanel::DrawHeader(DB_Equipment_Manager& db, const DataBaseScript& rules, std::int32_t i) {
  const std::int32_t t = EQ_TYPE, r = Eq_Rare_ins_;
  // One colour for name, rarity and both frames. The generic panel asks for it by item, the others
  // by rarity.
  const engine::Color colour = traits_.generic ? db.Get_Color_Equipment(t, i) : rules.Get_Color_Star(r);
  Text(Label_selected_eq_Name.Get(), db.Get_String_Name_Equipment(t, i, !traits_.bareName));
  if (!traits_.bareName) Tint(Label_selected_eq_Name.Get(), colour);
  Text(Label_selected_eq_Rare.Get(), rules.Get_String_Rare_Name(r));
  Tint(Label_selected_eq_Rare.Get(), colour);
  Tint(Sprite_selected_eq_frame.Get(), colour);
  Tint(Sprite_selected_eq_frame_bg.Get(), colour);
  Text(Label_selected_eq_Plus.Get(), "+" + std::to_string(Eq_Plus_ins_));
  const std::string icon = db.Get_Sprite_Name_Equipment(t, i);
  Picture(Sprite_selected_eq_Icon.Get(), icon);
  // Takes back the grey that DrawStateButtons leaves on the icon after an item that isn't owned.
  Tint(Sprite_selected_eq_Icon.Get(), engine::Color::White());
  return icon;
}

// One special ability: its name and its value, hidden when the item has none.
void EquipmentPanel::DrawSpecial(const DataBaseScript& rules, std::int32_t s, std::int32_t value, engine::Label* name,
                                 engine::Label* shown) {
  // Index 0 means the item has no such ability; the name label's object is hidden here and shown
  // again for the next item that has one.
  if (s == 0) {
    if (name) Show(&name->Object(), false);
    return;
  }
  const TextTriple text = rules.Get_String_Sp_Data(s);
  if (name) Show(&name->Object(), true);
  Text(name, text[0]);
  // The triple holds the name, then the text before and after the number: with "+" and "%" around
  // it, a value of 5 reads "+5%".
  Text(shown, text[1] + std::to_string(value) + text[2]);
}

// State buttons: worn, wearable, or locked.
void EquipmentPanel::DrawStateButtons(DB_Equipment_Manager& db, std::int32_t i) {
  // Exactly one of the three buttons is shown on either branch; an owned item is worn when its
  // index equals the one equipped for this type.
  if (Eq_Bool_ins_) {
    const bool equipped = db.Get_Eq_Equiped_and_toEquip(EQ_TYPE, false, 0, 0) == i;
    Show(BTN_EQ_LOCKED.Get(), false);
    Show(BTN_EQ_EQUIPED.Get(), equipped);
    Show(BTN_EQ_EQUIP.Get(), !equipped);
  } else {
    Show(BTN_EQ_EQUIP.Get(), false);
    Show(BTN_EQ_EQUIPED.Get(), false);
    Show(BTN_EQ_LOCKED.Get(), true);
    Tint(Sprite_selected_eq_Icon.Get(), kGrey);
    Text(Label_selected_eq_Plus.Get(), "");
  }
}

// Upgrade area: the spare copies against the price of the next plus.
void EquipmentPanel::DrawUpgradeArea(const DataBaseScript& rules, const std::string& icon) {
  const std::int32_t p = Eq_Plus_ins_, c = Eq_Have_ins_, m = Eq_Max_Plus_ins_, n = Eq_Need_Upgrade_Price_ins_;
  Picture(Sprite_Icon_Upgrade.Get(), icon);
  // The count label goes blank without spare copies, while the price line below still writes the
  // zero.
  Text(Label_Have.Get(), c < 1 ? "" : rules.Get_String_Number_Gold(c));
  Tint(Label_Have.Get(), rules.Get_Color_Star(Eq_Rare_ins_));
  Text(Label_Price_Upgrade.Get(), rules.Get_String_Number_Gold(c) + " / " + rules.Get_String_Number_Gold(n));
  // Dims the picture without hiding the button: 2 copies against a price of 5 draw at 0.3, 5
  // against 5 at full strength.
  Alpha(Sprite_Alpha_Upgrade.Get(), c < n ? 0.3f : 1.0f);
  // The two buttons exclude each other and both need an owned item. With a maximum of 10, plus 9
  // shows the upgrade button and plus 10 the maximum one.
  Show(BTN_EQ_UPGRADE.Get(), Eq_Bool_ins_ && p < m);
  Show(BTN_EQ_UPGRADE_MAX.Get(), Eq_Bool_ins_ && p >= m);
}

// Break area: the material a copy breaks into.
void EquipmentPanel::DrawBreakArea(const DataBaseScript& rules, const std::string& icon) {
  const std::int32_t c = Eq_Have_ins_;
  // The first entry of the yield numbers the material and picks its sprite, so 3 gives "m3".
  const MaterialAmount yield = rules.Get_Mat_Break_Equipment(EQ_TYPE, Eq_Rare_ins_);
  Picture(Sprite_break_Icon_eq.Get(), icon);
  Picture(Sprite_break_Icon_mat.Get(), "m" + std::to_string(yield[0]));
  Alpha(Sprite_Alpha_Break.Get(), c < 1 ? 0.4f : 1.0f);
  Alpha(Sprite_Alpha_Break_all.Get(), c < 1 ? 0.4f : 1.0f);
  // Shown even with no copies, when both pictures are only dimmed; DrawEmpty may have hidden it
  // before.
  Show(BTN_BREAK.Get(), true);
}

const engine::MethodTable* EquipmentPanel::Methods() const {
  static const auto table = engine::MethodTable::Of<EquipmentPanel>({
      {"SetUI_This", &EquipmentPanel::SetUI_This},
      {"SetUI_OnOff_Inven", &EquipmentPanel::SetUI_OnOff_Inven},
  });
  return &table;
}

// ---- The generic panel ----

INVEN_UI_EQ::INVEN_UI_EQ() : EquipmentPanel(kPanelEq) { instance = this; }
INVEN_UI_EQ::~INVEN_UI_EQ() {
  // Clears the pointer only if it still names this panel, so destroying an older panel doesn't
  // drop one created after it.
  if (instance == this) instance = nullptr;
}

// Like the four operations below, it reads EQ_TYPE at the moment of the call, so it follows the
// type the panel has then; without a lobby nothing happens.
void INVEN_UI_EQ::toequip_eq() {
  if (Lobby_Equipment* lobby = SceneService<Lobby_Equipment>()) lobby->toequip_eq(EQ_TYPE);
}
void INVEN_UI_EQ::tounequip_eq() {
  if (Lobby_Equipment* lobby = SceneService<Lobby_Equipment>()) lobby->tounequip_eq(EQ_TYPE);
}
void INVEN_UI_EQ::toupgrade_eq() {
  if (Lobby_Equipment* lobby = SceneService<Lobby_Equipment>()) lobby->toupgrade_eq(EQ_TYPE);
}
void INVEN_UI_EQ::tobreak_eq() {
  if (Lobby_Equipment* lobby = SceneService<Lobby_Equipment>()) lobby->tobreak_eq(EQ_TYPE);
}
void INVEN_UI_EQ::tobreak_eq_all() {
  if (Lobby_Equipment* lobby = SceneService<Lobby_Equipment>()) lobby->tobreak_eq_all(EQ_TYPE);
}

// Chains to the base table so the two drawing methods stay callable by name. The qualified call
// matters: a plain Methods() would come back into this function while its table is still being
// built.
const engine::MethodTable* INVEN_UI_EQ::Methods() const {
  static const auto table = engine::MethodTable::Of<INVEN_UI_EQ>(
      {
          {"toequip_eq", &INVEN_UI_EQ::toequip_eq},
          {"tounequip_eq", &INVEN_UI_EQ::tounequip_eq},
          {"toupgrade_eq", &INVEN_UI_EQ::toupgrade_eq},
          {"tobreak_eq", &INVEN_UI_EQ::tobreak_eq},
          {"tobreak_eq_all", &INVEN_UI_EQ::tobreak_eq_all},
      },
      EquipmentPanel::Methods());
  return &table;
}
