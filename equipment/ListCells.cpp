/*
 * Draws the weapon, shield and skin cells from the save record and turns pointer events into one
 * message carrying the cell's number. Each SETUI copies its entry into the cell's fields and then
 * draws; weapons and shields share DrawEntry, while skins draw themselves. The first draw comes
 * with the first frame, and later enables draw again. A click relies on the ACTIVE_BUTTON value
 * left by the last draw, whereas the other events ask HoldsItem at the moment they fire.
 */
#include "equipment/ListCells.h"

#include <string>

#include "core/ServiceLookup.h"
#include "core/save/GameData.h"
#include "core/tables/TableOf.h"
#include "data/RefShield.h"
#include "data/RefSkin.h"
#include "data/RefWeapon.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"
#include "equipment/Lobby_Skins.h"
#include "equipment/Lobby_Weapons.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"
#include "rules/RulesTables.h"
#include "rules/Unlock_Lv_Manager.h"

using engine::widgets::Show;
using engine::widgets::Text;

namespace {

// Gives null for a frame the scene did not supply, so a cell with fewer than two frames still
// draws the rest.
engine::Sprite* Frame(const SceneList<engine::Sprite>& frames, std::int32_t k) {
  return frames.Has(k) ? frames.At(k) : nullptr;
}
// Plus 3 gives "+3"; plus 0 gives an empty text, which clears the label.
std::string PlusText(std::int32_t plus) { return plus != 0 ? "+" + std::to_string(plus) : ""; }

// What a weapon or shield entry holds, as the cell draws it.
struct ListEntry {
  // Index 0 marks an empty list entry; the other values then have no meaning.
  std::int32_t index = 0, plus = 0, rare = 1;
  bool lock = false;
};

// A saved index that has no table row is logged and drawn at rarity 1, so one bad entry does not
// stop the grid from drawing.
template <class Row>
std::int32_t TableRarity(const TableDictionary<Row>& table, std::int32_t index, const char* what) {
  if (const Row* row = table.Find(index)) return row->ITEM_RARE;
  engine::Log::Error(std::string("List cell: no ") + what + " " + std::to_string(index) + " in " + table.Name() +
                     "; drawn at rarity 1");
  return 1;
}

// Draws an entry of the weapon or shield list: icon, frame, plus label, lock mark.
void DrawEntry(ListCell& cell, engine::Sprite* icon, const ListEntry& e, const char* prefix) {
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  engine::Sprite* frame0 = Frame(cell.Sprite_Flame, 0);
  engine::Sprite* frame1 = Frame(cell.Sprite_Flame, 1);
  // Both branches set the same parts, because the same cell is drawn again whenever its entry
  // changes; a part set in only one branch would keep the look of the previous item.
  if (e.index != 0) {
    if (icon) {
      icon->SetEnabled(true);
      // The sprite name is the prefix and the item index: "wp_" with index 12 gives "wp_12".
      icon->SetSpriteName(prefix + std::to_string(e.index));
    }
    if (frame1 && rules) frame1->SetColor(rules->Get_Color_Star(e.rare));
    Text(cell.Label_Lv.Get(), PlusText(e.plus));
    Show(cell.UIOB_LOCK.Get(), e.lock);
    if (frame0) frame0->SetAlpha(1.0f);
  } else {
    // The caller has just set this to true; an empty entry takes it back so that a click on it
    // sends nothing.
    cell.ACTIVE_BUTTON = false;
    if (icon) icon->SetEnabled(false);
    if (frame1 && rules) frame1->SetColor(rules->Get_Color_Gray());
    Text(cell.Label_Lv.Get(), "");
    Show(cell.UIOB_LOCK.Get(), false);
    if (frame0) frame0->SetAlpha(0.3f);
  }
}

}  // namespace

// ---- Sending and pointer events ----

void ListCell::Send() {
  if (functionName.empty()) return;
  // The default is stored in target, so the first send settles it for the later ones.
  if (!target) target = &Object();
  engine::SceneObject* to = target.Get();
  if (!to) return;
  const engine::Arg arg(SentIndex());
  if (includeChildren)
    to->BroadcastMessage(functionName, arg, engine::Receiver::Optional);
  else
    to->SendMessage(functionName, arg, engine::Receiver::Optional);
}

// The shared gate of every event but the click: it asks the record through HoldsItem, not the
// ACTIVE_BUTTON of the last draw.
void ListCell::SendIf(bool fire) {
  if (fire && Enabled() && HoldsItem()) Send();
}

void ListCell::OnFirstFrame() {
  mStarted = true;
  SETUI();
  FirstRun = true;
}

void ListCell::OnEnable() {
  // An enable that comes before the first frame draws nothing; OnFirstFrame makes the first draw
  // and only then sets FirstRun.
  if (!FirstRun) return;
  SETUI();
  // Brings the hover state up to date after the cell was disabled. With the pointer elsewhere this
  // counts as leaving, so a cell set to OnMouseOut sends here.
  OnHover(engine::Pointer::IsOver(Object()));
}

void ListCell::OnClick() {
  if (Enabled() && trigger == Trigger::OnClick && ACTIVE_BUTTON) Send();
}
void ListCell::OnDoubleClick() { SendIf(trigger == Trigger::OnDoubleClick); }
void ListCell::OnHover(bool over) {
  SendIf((over && trigger == Trigger::OnMouseOver) || (!over && trigger == Trigger::OnMouseOut));
}
void ListCell::OnPress(bool pressed) {
  SendIf((pressed && trigger == Trigger::OnPress) || (!pressed && trigger == Trigger::OnRelease));
}
void ListCell::OnSelect(bool selected) {
  // Losing the selection always counts as the pointer leaving, but gaining it counts as hovering
  // only under the controller scheme.
  if (Enabled() && (!selected || engine::Pointer::Scheme() == engine::ControlScheme::Controller)) OnHover(selected);
}

const engine::MethodTable* ListCell::Methods() const {
  // SETUI is virtual, so this one table reaches the draw of whichever cell class it is called on.
  static const auto table = engine::MethodTable::Of<ListCell>({
      {"SETUI", &ListCell::SETUI},
      {"Send", &ListCell::Send},
  });
  return &table;
}

// ---- Weapons ----

bool BTN_Wp_Inven::HoldsItem() const { return RulesRecord::Get().Inven_Weapon_Index[Wp_Inven] != 0; }

void BTN_Wp_Inven::SETUI() {
  // Set before DrawEntry, which may clear it; a cell that was empty becomes clickable again once
  // its entry is filled.
  ACTIVE_BUTTON = true;
  const GameData& record = RulesRecord::Get();
  Wp_Index_Real = record.Inven_Weapon_Index[Wp_Inven];
  Wp_Plus_ = record.Inven_Weapon_Plus[Wp_Inven];
  Wp_Lock_ = record.Inven_Weapon_Lock[Wp_Inven];
  Wp_Rare = 1;
  // Looked up only for a filled entry, as index 0 would be reported as a missing row.
  if (Wp_Index_Real != 0) Wp_Rare = TableRarity(TableOf<RefWeapon>(RulesTables::Get()), Wp_Index_Real, "weapon");
  DrawEntry(*this, Sprite_Wp.Get(), {Wp_Index_Real, Wp_Plus_, Wp_Rare, Wp_Lock_}, "wp_");

  const Lobby_Weapons* lobby = SceneService<Lobby_Weapons>();
  // The selection is a list entry, not a weapon index, so two copies of the same weapon are not
  // both marked.
  Show(UI_SELECT.Get(), lobby && lobby->Selected_Weapon == Wp_Inven);
  // The main weapon is always worn; the support weapon from its unlock level on.
  const Unlock_Lv_Manager* unlock = SceneService<Unlock_Lv_Manager>();
  // What is worn follows from the position in the list: entry 1 gets the mark at the unlock level
  // itself, and never without the unlock manager.
  const bool support = Wp_Inven == 1 && unlock && record.playerLevel >= unlock->LV_Weapon_On;
  Show(UI_EQUIP_Wp.Get(), Wp_Inven == 0 || support);
}

// ---- Shields ----

bool BTN_Sd_Inven::HoldsItem() const { return RulesRecord::Get().Inven_Shield_Index[Wp_Inven + Plus_Numb] != 0; }

void BTN_Sd_Inven::SETUI() {
  // SentIndex sends this stored sum while HoldsItem adds the parts anew, so a change of Plus_Numb
  // needs a redraw before the next send. Wp_Inven 3 with Plus_Numb 20 draws and sends entry 23.
  Final_Numb = Wp_Inven + Plus_Numb;
  ACTIVE_BUTTON = true;
  const GameData& record = RulesRecord::Get();
  Wp_Index_Real = record.Inven_Shield_Index[Final_Numb];
  Wp_Plus_ = record.Inven_Shield_Plus[Final_Numb];
  Wp_Lock_ = record.Inven_Shield_Lock[Final_Numb];
  Wp_Rare = 1;
  if (Wp_Index_Real != 0) Wp_Rare = TableRarity(TableOf<RefShield>(RulesTables::Get()), Wp_Index_Real, "shield");
  DrawEntry(*this, Sprite_Wp.Get(), {Wp_Index_Real, Wp_Plus_, Wp_Rare, Wp_Lock_}, "sd_");

  const Lobby_Weapons* lobby = SceneService<Lobby_Weapons>();
  Show(UI_SELECT.Get(), lobby && lobby->Selected_Shield == Final_Numb);
  Show(UI_EQUIP_Wp.Get(), Final_Numb == 0);
}

// ---- Skins ----

void BTN_Skin_Inven::SETUI() {
  // Stays true for locked skins too, so they can be clicked and selected.
  ACTIVE_BUTTON = true;
  const GameData& record = RulesRecord::Get();
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  const DB_Equipment_Manager* db = SceneService<DB_Equipment_Manager>();
  sk_Have_ = record.Skin_Have[skin_index];
  sk_Unlocked_ = record.Skin_Bool[skin_index];
  // Unlike the weapon and shield lookup this has no fallback rarity, so skin_index must have a
  // table row.
  sk_Rare = TableOf<RefSkin>(RulesTables::Get()).at(skin_index).S_RARE;

  if (engine::Sprite* icon = Sprite_skin.Get()) {
    if (db) icon->SetSpriteName(db->Get_Sprite_Name_Skin(skin_index));
    if (rules) icon->SetColor(sk_Unlocked_ ? engine::Color::White() : rules->Get_Color_Gray());
  }
  if (engine::Sprite* frame0 = Frame(Sprite_Flame, 0)) frame0->SetAlpha(sk_Unlocked_ ? 1.0f : 0.3f);
  if (engine::Sprite* frame1 = Frame(Sprite_Flame, 1); frame1 && rules)
    frame1->SetColor(rules->Get_Color_Star(sk_Rare));
  // The count appears only for an unlocked skin with at least one copy: 4 shows "4", while 0 or a
  // locked skin shows nothing.
  Text(Label_Lv.Get(), sk_Unlocked_ && sk_Have_ != 0 ? std::to_string(sk_Have_) : "");
  Show(UIOB_LOCK.Get(), !sk_Unlocked_);

  const Lobby_Skins* lobby = SceneService<Lobby_Skins>();
  Show(UI_SELECT.Get(), lobby && lobby->Selected_Skin_Index == skin_index);
  Show(UI_EQUIP_Wp.Get(), record.Equiped_Skin == skin_index);
}
