/*
 * Redraws the detail area and the item grid for pets and sword souls, one body of code steered by
 * a row of traits. SetUI_This takes the selected index from the lobby, copies the table row and
 * save entries into one PetSoulItem and hands it to the drawing steps, which touch only widgets.
 * Their order matters: the header paints the icon white and writes the plus, and the equip state
 * then greys and clears them for an item not owned. Once the services are found, each path ends in
 * the grid redraw.
 */
#include "equipment/PetSoulPanels.h"

#include <algorithm>

#include "core/ServiceLookup.h"
#include "core/save/GameData.h"
#include "core/tables/TableOf.h"
#include "data/Ref15Pet.h"
#include "data/RefSwordsoul.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Numbers.h"
#include "engine/SceneObject.h"
#include "engine/ui/FillBar.h"
#include "equipment/EquipmentCells.h"
#include "equipment/Lobby_Equipment.h"
#include "equipment/PanelKit.h"
#include "equipment/SlotPanels.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"
#include "rules/RulesTables.h"

using engine::widgets::Alpha;
using engine::widgets::Enable;
using engine::widgets::kGreen;
using engine::widgets::kGrey;
using engine::widgets::Picture;
using engine::widgets::Show;
using engine::widgets::Text;
using engine::widgets::Tint;
using panel_kit::N;
using panel_kit::Place;

struct PetSoulPanelTraits {
  // Serves both as the index into the lobby's Selected_Eq_Index and as the redraw entry claimed in
  // OnCreate, so the two must go on sharing one numbering.
  std::int32_t type;
  bool pet;  // pets: an empty selection, upgrade and break areas, owned-only grid; souls: the buy area
};

// A panel keeps a reference to its traits, not a copy, so these must live as long as the panels
// do. The extern declaration in the header gives them external linkage; a plain const here would
// be local to this file.
const PetSoulPanelTraits kPetPanel{15, true};
const PetSoulPanelTraits kSoulPanel{17, false};

INVEN_UI_EQ_15* INVEN_UI_EQ_15::instance = nullptr;
INVEN_UI_EQ_17* INVEN_UI_EQ_17::instance = nullptr;

// What the redraw reads of one pet or sword soul: its row and its save entries.
struct PetSoulItem {
  // Read fills these fields by position from a braced list. A field added or moved here must be
  // added or moved in both of its lists, because two swapped integers still compile and simply
  // show the wrong numbers.
  std::int32_t rare = 0, damage = 0, passive = 0;
  std::int32_t sp1 = 0, sp1Value = 0, sp2 = 0, sp2Value = 0;
  std::int32_t buyType = 0, buyPrice = 0;
  bool owned = false;
  // worn is the index of the item worn in this slot, not a flag; the redraw compares it with the
  // selected index.
  std::int32_t plus = 0, copies = 0, level = 0, exp = 0, worn = 0;
};

namespace {

// Tests one array at a time, negative indices included, so that the caller can index it directly
// afterwards.
template <class T>
bool In(const SaveArray<T>& a, std::int32_t i) {
  return i >= 0 && i < a.Length();
}

// Returns true only when the table has row i and each save array read below reaches i. On false,
// out is left untouched, so the caller must not draw from it.
bool Read(bool pet, std::int32_t i, PetSoulItem& out) {
  const GameData& g = RulesRecord::Get();
  const DataTables& tables = RulesTables::Get();
  if (pet) {
    const Ref15Pet* row = TableOf<Ref15Pet>(tables).Find(i);
    if (!row || !In(g.Eq_15_Pet_Bool, i) || !In(g.Eq_15_Pet_Plus, i) || !In(g.Eq_15_Have, i) ||
        !In(g.Eq_15_Pet_Level, i) || !In(g.Eq_15_Pet_Exp, i))
      return false;
    // The two zeros are buyType and buyPrice. Only DrawBuy reads them, and the redraw does not
    // call it for pets.
    out = {row->ITEM_RARE,
           row->ITEM_DAM,
           row->EQ_DAM_PASSIVE,
           row->ITME_SP_1_INDEX,
           row->ITME_SP_1_VAL,
           row->ITME_SP_2_INDEX,
           row->ITME_SP_2_VAL,
           0,
           0,
           g.Eq_15_Pet_Bool[i],
           g.Eq_15_Pet_Plus[i],
           g.Eq_15_Have[i],
           g.Eq_15_Pet_Level[i],
           g.Eq_15_Pet_Exp[i],
           g.Equiped_15_Pet};
    return true;
  }
  const RefSwordsoul* row = TableOf<RefSwordsoul>(tables).Find(i);
  if (!row || !In(g.Eq_17_Swordsoul_Bool, i) || !In(g.Eq_17_Swordsoul_Plus, i) || !In(g.Eq_17_Swordsoul_Have, i) ||
      !In(g.Eq_17_Soul_Level, i) || !In(g.Eq_17_Soul_Exp, i))
    return false;
  // Same field order as the pet list, with the soul's own damage and passive columns and the real
  // purchase fields in place of the zeros.
  out = {row->ITEM_RARE,        row->SOUL_DAMAGE_PERSENT,  row->ITME_DAM_UP,          row->ITME_SP_1_INDEX,
         row->ITME_SP_1_VAL,    row->ITME_SP_2_INDEX,      row->ITME_SP_2_VAL,        row->BUY_TYPE,
         row->BUY_PRICE,        g.Eq_17_Swordsoul_Bool[i], g.Eq_17_Swordsoul_Plus[i], g.Eq_17_Swordsoul_Have[i],
         g.Eq_17_Soul_Level[i], g.Eq_17_Soul_Exp[i],       g.Equiped_17_Swordsoul};
  return true;
}

}  // namespace

PetSoulPanel::PetSoulPanel(const PetSoulPanelTraits& traits) : EQ_TYPE(traits.type), traits_(traits) {}

// From here on a call on this type's entry in SlotPanels reaches SetUI_This through RedrawSlot.
void PetSoulPanel::OnCreate() { ClaimSlot(traits_.type, Object().Path()); }

// Only the grid is drawn at the start; the detail area waits for a call to SetUI_This.
void PetSoulPanel::OnFirstFrame() { SetUI_OnOff_Inven(); }

// Used for pets only. What is hidden here is turned on again by the step that draws it, such as
// OB_LV_EXP by DrawLevel, so a widget added to this list needs a matching Show in one of those
// steps.
void PetSoulPanel::DrawEmpty() {
  for (engine::SceneObject* o : {BTN_3_HELMET_EQUIP.Get(), BTN_3_HELMET_EQUIPED.Get(), BTN_3_HELMET_LOCKED.Get(),
                                 BTN_3_HELMET_UPGRADE.Get(), BTN_3_HELMET_UPGRADE_MAX.Get(), BTN_BREAK.Get(),
                                 OB_PASSIVE_DAMUP.Get(), OB_LV_EXP.Get(), OB_SP1.Get(), OB_SP2.Get()})
    Show(o, false);
  for (engine::Label* l :
       {Label_selected_3_helmet_Name.Get(), Label_selected_3_helmet_Rare.Get(), Label_selected_3_helmet_Plus.Get(),
        Label_selected_3_helmet_SP1_NAME.Get(), Label_selected_3_helmet_SP2_NAME.Get(),
        Label_selected_3_helmet_SP1.Get(), Label_selected_3_helmet_SP2.Get(), Label_Have.Get(), Label_Defense.Get()})
    Text(l, "");
  Enable(Sprite_selected_3_helmet_Icon.Get(), false);
  Tint(Sprite_selected_3_helmet_frame.Get(), kGrey);
  Tint(Sprite_selected_3_helmet_frame_bg.Get(), kGrey);
}

// Draws the whole panel from the current selection and save state. It keeps no record of what
// changed, so it can be called again after any action. With a service absent it returns before
// touching a widget.
void PetSoulPanel::SetUI_This() {
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  const DB_Equipment_Manager* db = SceneService<DB_Equipment_Manager>();
  const Lobby_Equipment* lobby = SceneService<Lobby_Equipment>();
  if (!rules || !db || !lobby) return;
  const bool pet = traits_.pet;
  const std::int32_t t = traits_.type;
  if (pet) {
    // This bonus belongs to the slot type and not to one pet, so it is drawn before the selection
    // is looked at and stays right with nothing selected.
    const std::int32_t bonus = rules->Get_Eq_Upgrade_Hp_up_by_type(15);
    Text(Label_UP_Passive.Get(), "+" + rules->Get_String_Number_Gold(bonus));
    Tint(Label_UP_Passive.Get(), bonus > 0 ? kGreen : kGrey);
    // Leaves the working value at 0 on the early returns below, instead of the damage of the pet
    // drawn before.
    Pet_Damage_End = 0;
  }
  const std::int32_t i = lobby->Selected_Eq_Index[static_cast<std::size_t>(t)];
  PetSoulItem item;
  // For pets an index below 1 is the ordinary state of nothing selected, so it clears the detail
  // without a log entry. A sword soul has no such state and goes on to Read.
  if (pet && i < 1) {
    DrawEmpty();
    SetUI_OnOff_Inven();
    return;
  }
  if (!Read(pet, i, item)) {
    engine::Log::Error("Panel of eq_type " + N(t) + ": item " + N(i) + " has no row or save entry; not drawn");
    if (pet) DrawEmpty();
    SetUI_OnOff_Inven();
    return;
  }
  const std::int32_t r = item.rare;
  const std::int32_t M = pet ? rules->Get_Max_Lv_Pet(r) : rules->Get_Max_Lv_Soul(r);
  Pet_Damage_End = pet ? rules->Get_Total_Pet_Damage_by_Index(i) : rules->Get_Total_Soul_Damage_by_Index(i);
  // Must be set before DrawDamageLine, which appends it. A total formatted as 1200 becomes
  // ([FB00FF]1200[-]).
  String_Back_Pet_Damage = "([FB00FF]" + rules->Get_String_Number_Gold(Pet_Damage_End) + "[-])";

  // The sprite name is kept because a pet's upgrade and break areas show the same icon.
  const std::string icon = DrawHeader(*rules, *db, i, item);
  // Special abilities: shown whenever the item has them (an empty selection before hid them).
  DrawSpecial(*rules, item.sp1, item.sp1Value, OB_SP1.Get(), Label_selected_3_helmet_SP1_NAME.Get(),
              Label_selected_3_helmet_SP1.Get());
  DrawSpecial(*rules, item.sp2, item.sp2Value, OB_SP2.Get(), Label_selected_3_helmet_SP2_NAME.Get(),
              Label_selected_3_helmet_SP2.Get());
  DrawEquipState(item.owned, item.worn == i);
  DrawDamageLine(*rules, item);
  DrawLevel(*rules, item, M);
  DrawPassive(*rules, item, M);
  const std::int32_t c = item.copies;
  Text(Label_Have.Get(), c < 1 ? "" : N(c));
  if (pet)
    DrawUpgradeAndBreak(*rules, item, icon);
  else
    DrawBuy(*rules, item);
  SetUI_OnOff_Inven();
}

// Header: number, name, rarity, plus and icon in the item's colour; the icon's sprite name.
std::string PetSoulPanel::DrawHeader(const DataBaseScript& rules, const DB_Equipment_Manager& db, std::int32_t i,
                                     const PetSoulItem& item) {
  const bool pet = traits_.pet;
  const std::int32_t t = traits_.type, r = item.rare;
  if (!pet) Text(Label_no.Get(), "no." + N(i));
  // A pet's colour is looked up by item, a sword soul's by rarity alone.
  const engine::Color colour = pet ? db.Get_Color_Equipment(15, i) : rules.Get_Color_Star(r);
  Text(Label_selected_3_helmet_Name.Get(), db.Get_String_Name_Equipment(t, i, true));
  Text(Label_selected_3_helmet_Rare.Get(), rules.Get_String_Rare_Name(r));
  Tint(Label_selected_3_helmet_Name.Get(), colour);
  Tint(Label_selected_3_helmet_Rare.Get(), colour);
  Tint(Sprite_selected_3_helmet_frame.Get(), colour);
  Tint(Sprite_selected_3_helmet_frame_bg.Get(), colour);
  Text(Label_selected_3_helmet_Plus.Get(), "+" + N(item.plus));
  const std::string icon = db.Get_Sprite_Name_Equipment(t, i);
  engine::Sprite* iconSprite = Sprite_selected_3_helmet_Icon.Get();
  // Undoes the disabling in DrawEmpty; without it the icon would stay hidden after an empty
  // selection.
  Enable(iconSprite, true);
  Picture(iconSprite, icon);
  // Clears the grey that DrawEquipState leaves on the icon of an item not owned.
  Tint(iconSprite, engine::Color::White());
  return icon;
}

// One special ability: its name and its value, hidden when the item has none.
void PetSoulPanel::DrawSpecial(const DataBaseScript& rules, std::int32_t s, std::int32_t value,
                               engine::SceneObject* holder, engine::Label* name, engine::Label* shown) {
  // OB_SP1 and OB_SP2 are used by the pet scene only, so a sword soul shows or hides the name
  // label itself.
  if (traits_.pet)
    Show(holder, s != 0);
  else
    Show(name, s != 0);
  if (s == 0) return;
  // The three parts are the name, the text before the value and the text after it. With "+" and
  // "%" around a value of 12 the label reads +12%.
  const TextTriple text = rules.Get_String_Sp_Data(s);
  Text(name, text[0]);
  Text(shown, text[1] + N(value) + text[2]);
}

// Equip state: worn, wearable, or locked (a sword soul not owned offers its purchase).
void PetSoulPanel::DrawEquipState(bool owned, bool worn) {
  const bool pet = traits_.pet;
  // Each branch leaves exactly one of the equip, equipped and locked objects shown, whatever the
  // previous item had left on.
  if (owned) {
    Show(BTN_3_HELMET_EQUIPED.Get(), worn);
    Show(BTN_3_HELMET_EQUIP.Get(), !worn);
    Show(BTN_3_HELMET_LOCKED.Get(), false);
    if (!pet) {
      Show(BTN_3_HELMET_BUY.Get(), false);
      Show(UI_OB_LOCK.Get(), false);
    }
  } else {
    Show(BTN_3_HELMET_EQUIP.Get(), false);
    Show(BTN_3_HELMET_EQUIPED.Get(), false);
    Show(BTN_3_HELMET_LOCKED.Get(), true);
    Tint(Sprite_selected_3_helmet_Icon.Get(), kGrey);
    Text(Label_selected_3_helmet_Plus.Get(), "");
    if (!pet) {
      Show(BTN_3_HELMET_BUY.Get(), true);
      Show(UI_OB_LOCK.Get(), true);
    }
  }
}

// Damage line: the row's damage, what the plus and the level add, and the damage dealt now.
void PetSoulPanel::DrawDamageLine(const DataBaseScript& rules, const PetSoulItem& item) {
  const bool pet = traits_.pet;
  const std::int32_t D = item.damage, p = item.plus, L = item.level;
  // C is the part added by plus and level. With D = 50 and C = 12 the line starts
  // 50[99FF66](+12)[-]%, and with C at 0 it starts 50%; the total damage follows in both cases.
  const std::int32_t C = pet ? rules.Plus_Pet_Dam(p, D, L) : rules.Plus_Soul_Dam(p, D, L);
  Text(pet ? Label_Defense.Get() : Label_Damage_Persent.Get(),
       C > 0 ? N(D) + "[99FF66](+" + N(C) + ")[-]%" + String_Back_Pet_Damage : N(D) + "%" + String_Back_Pet_Damage);
}

// Level and experience, against the maximum level M of the item's rarity.
void PetSoulPanel::DrawLevel(const DataBaseScript& rules, const PetSoulItem& item, std::int32_t M) {
  const std::int32_t L = item.level, E = item.exp;
  const std::int32_t need = traits_.pet ? rules.NeedExpLvupPet() : rules.NeedExpLvupSoul();
  Show(OB_LV_EXP.Get(), true);
  Text(Label_Lv.Get(), "Lv." + N(L) + " ([99FF66]Max:" + N(M) + "[-])");
  float F = 1.0f;
  // At the maximum level the bar is full whatever the experience. Below it, 30 of 120 gives 0.25,
  // and a need of 0 or less gives a full bar instead of a division by zero.
  if (L < M) F = need > 0 ? static_cast<float>(E) / static_cast<float>(need) : 1.0f;
  // Experience beyond the need, or below zero, would otherwise push the bar and the percentage
  // outside 0 to 1.
  F = std::clamp(F, 0.0f, 1.0f);
  Text(Label_Exp.Get(), rules.View_Persent_Exp_String(F) + "%");
  if (engine::Slider* bar = Bar_Exp.Get()) bar->SetValue(F);
}

// Passive bonus, raised at the maximum level M.
void PetSoulPanel::DrawPassive(const DataBaseScript& rules, const PetSoulItem& item, std::int32_t M) {
  const bool pet = traits_.pet;
  const std::int32_t r = item.rare;
  const std::int32_t B = pet ? rules.Get_Pet_MaxLv_Damup_by_Rare(r) : rules.Get_Soul_MaxLv_Damup_by_Rare(r);
  // With a passive of 5 and B = 10, an item at level M reads +5([99FF66]+10[-])% and one below it
  // reads +5%.
  const std::string passive =
      item.level >= M ? "+" + N(item.passive) + "([99FF66]+" + N(B) + "[-])%" : "+" + N(item.passive) + "%";
  if (pet) {
    Show(OB_PASSIVE_DAMUP.Get(), true);
    Text(Label_Selected_eq_damup.Get(), passive);
  } else {
    Text(Label_Damup.Get(), passive);
  }
}

// A pet's upgrade with spare copies and its break into materials.
void PetSoulPanel::DrawUpgradeAndBreak(const DataBaseScript& rules, const PetSoulItem& item, const std::string& icon) {
  const std::int32_t c = item.copies, p = item.plus;
  // This price is a number of copies, not gold: 3 copies against a price of 5 show as 3 / 5, and
  // the button is dimmed.
  const std::int32_t price = rules.Get_Price_Upgrade_Eq(p);
  Picture(Sprite_Icon_Upgrade.Get(), icon);
  Text(Label_Price_Upgrade.Get(), N(c) + " / " + N(price));
  Alpha(Sprite_Alpha_Upgrade.Get(), c < price ? 0.3f : 1.0f);
  // A plus equal to the maximum already counts as maxed. A pet not owned shows neither of the two
  // buttons.
  const bool below = p < rules.Get_Max_Plus_Equipment();
  Show(BTN_3_HELMET_UPGRADE.Get(), item.owned && below);
  Show(BTN_3_HELMET_UPGRADE_MAX.Get(), item.owned && !below);
  const MaterialAmount yield = rules.Get_Mat_Break_Equipment(15, item.rare);
  Picture(Sprite_break_Icon_eq.Get(), icon);
  Picture(Sprite_break_Icon_mat.Get(), rules.Get_Sprite_Name_Material(yield[0]));
  // No copies only dims the two break areas; BTN_BREAK itself is shown for each pet drawn.
  Alpha(Sprite_Alpha_Break.Get(), c < 1 ? 0.4f : 1.0f);
  Alpha(Sprite_Alpha_Break_all.Get(), c < 1 ? 0.4f : 1.0f);
  Show(BTN_BREAK.Get(), true);
}

// A sword soul's purchase: its price in the currency of its row, dimmed while the stock is short.
void PetSoulPanel::DrawBuy(const DataBaseScript& rules, const PetSoulItem& item) {
  Picture(Sprite_Icon_Buy.Get(), rules.Get_Item_Sprite_Name(item.buyType, 0));
  Text(Label_Price_Buy.Get(), rules.Get_String_Number_Gold(item.buyPrice));
  // The comparison is made in 64-bit integers. A stock equal to the price is enough for full
  // alpha.
  const std::int64_t stock = engine::TruncToInt64(rules.Now_Item_By_Type(item.buyType, 0));
  Alpha(Sprite_Alpha_Buy.Get(), stock < item.buyPrice ? 0.5f : 1.0f);
}

// Works in two passes: cells now visible redraw their contents, then the pet grid decides which
// cells are visible and where they sit.
void PetSoulPanel::SetUI_OnOff_Inven() {
  const std::int32_t count = DIV_INVENS.Length();
  for (std::int32_t k = 1; k < count; k++)
    if (engine::SceneObject* cell = DIV_INVENS.At(k); cell && cell->ActiveInHierarchy())
      if (EquipmentCell* drawn = cell->GetComponent<EquipmentCell>()) drawn->SETUI();
  // Souls stay where the scene put them, unowned ones with their lock mark.
  if (!traits_.pet) return;
  const GameData& g = RulesRecord::Get();
  std::int32_t n = 0;
  for (std::int32_t k = 1; k < count; k++) {
    engine::SceneObject* cell = DIV_INVENS.At(k);
    if (!cell) continue;
    // A cell whose index lies past the end of the save array counts as not owned and is hidden.
    const bool owned = In(g.Eq_15_Pet_Bool, k) && g.Eq_15_Pet_Bool[k];
    cell->SetActive(owned);
    // n advances only for owned pets, which closes the gaps: pets 2, 5 and 9 take places 0, 1 and
    // 2. The sixth owned pet has n = 5 and starts the second row at x -260, y -130.
    if (owned) Place(*cell, n++);
  }
}

const engine::MethodTable* PetSoulPanel::Methods() const {
  static const auto table = engine::MethodTable::Of<PetSoulPanel>({
      {"SetUI_This", &PetSoulPanel::SetUI_This},
      {"SetUI_OnOff_Inven", &PetSoulPanel::SetUI_OnOff_Inven},
  });
  // The table is static, built on the first call and shared by both panels, so the returned
  // pointer stays valid.
  return &table;
}
