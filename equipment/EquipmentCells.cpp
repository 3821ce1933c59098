/*
 * Draws and handles the item cells of every equipment grid with one class, whose differences by
 * slot type sit in a table of EquipmentCellTraits rows. SETUI checks the item's index, reads the
 * player's and catalogue's data, then sets the frames, icon, labels and markers as the row
 * directs. The pointer events compare themselves with the cell's trigger and, on a match, call
 * Send, which either selects the item in the lobby directly or sends its index in a named message.
 * Drawing and sending both take the item from ItemIndex, so the item shown is the item selected.
 */
#include "equipment/EquipmentCells.h"

#include <string>

#include "core/ServiceLookup.h"
#include "core/save/GameData.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"
#include "equipment/Lobby_Equipment.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"

struct EquipmentCellTraits {
  // What Label_numb (or Label_Have) shows.
  enum class Count { Copies, None, PetLevel, Have };
  // What Label_Lv shows.
  enum class Plus { Plus, SoulLevel, Empty };
  // Where the rarity colour comes from.
  enum class Colour { Star, Grade, Equipment };

  // The rows below fill these fields by position, so a field added anywhere but at the end shifts
  // the meaning of every row.
  std::int32_t type;
  bool generic;      // BTN_EQ: any slot type, selects through Lobby_Equipment::toselect_eq
  bool offsetIndex;  // the item is Index_This + Plus_Index
  Count count;
  Plus plus;
  // Alpha of frame 0 for an item not owned; 1.0 means no fading, as in row 17, which relies on the
  // lock marker instead.
  float alphaNotOwned;
  bool lockMarker;  // shown when not owned
  bool bothFrames;  // the rarity colour goes on frames 0 and 1
  Colour colour;
};

using T = EquipmentCellTraits;
// clang-format off
//                           type generic offset count            plus           alpha lock   frames colour
const T kCell3  {3,  false, false, T::Count::Copies,   T::Plus::Plus,      0.3f, false, false, T::Colour::Star};
const T kCell4  {4,  false, false, T::Count::Copies,   T::Plus::Plus,      0.3f, false, false, T::Colour::Star};
const T kCell5  {5,  false, false, T::Count::Copies,   T::Plus::Plus,      0.3f, false, false, T::Colour::Star};
const T kCell6  {6,  false, false, T::Count::Copies,   T::Plus::Plus,      0.3f, false, false, T::Colour::Star};
const T kCell7  {7,  false, false, T::Count::Copies,   T::Plus::Plus,      0.3f, false, false, T::Colour::Star};
const T kCell8  {8,  false, false, T::Count::Copies,   T::Plus::Plus,      0.3f, false, false, T::Colour::Star};
const T kCell9  {9,  false, false, T::Count::None,     T::Plus::Plus,      0.3f, false, false, T::Colour::Star};
const T kCell10 {10, false, false, T::Count::None,     T::Plus::Plus,      0.3f, false, false, T::Colour::Star};
const T kCell11 {11, false, false, T::Count::Copies,   T::Plus::Plus,      0.3f, false, false, T::Colour::Star};
const T kCell12 {12, false, false, T::Count::None,     T::Plus::Plus,      0.3f, false, false, T::Colour::Star};
// The one fixed-type row that adds Plus_Index, so cells numbered alike on different tabs can stand
// for different charms: 7 with an offset of 100 is charm 107.
const T kCell13 {13, false, true,  T::Count::None,     T::Plus::Plus,      0.3f, false, false, T::Colour::Star};
const T kCell14 {14, false, false, T::Count::None,     T::Plus::Plus,      0.3f, false, false, T::Colour::Star};
const T kCell15 {15, false, false, T::Count::PetLevel, T::Plus::Plus,      0.3f, false, false, T::Colour::Star};
const T kCell16 {16, false, false, T::Count::None,     T::Plus::Plus,      0.3f, false, true,  T::Colour::Star};
const T kCell17 {17, false, false, T::Count::None,     T::Plus::SoulLevel, 1.0f, true,  true,  T::Colour::Star};
const T kCell18 {18, false, false, T::Count::Have,     T::Plus::Plus,      0.7f, true,  false, T::Colour::Star};
// Type 19 has no plus level, so that label is kept empty, and its colour comes from the grade of
// the item's index instead of its rarity.
const T kCell19 {19, false, false, T::Count::Have,     T::Plus::Empty,     0.7f, true,  false, T::Colour::Grade};
// Type 9 is just the starting value here: being generic, the cell draws and selects by EQ_TYPE,
// which may be changed afterwards.
const T kCellEq {9,  true,  true,  T::Count::Copies,   T::Plus::Plus,      0.3f, false, false, T::Colour::Equipment};
// clang-format on

using engine::widgets::kGreen;
using engine::widgets::Show;
using engine::widgets::Text;

namespace {

void Number(engine::Label* label, std::int32_t n) { Text(label, n > 0 ? std::to_string(n) : ""); }
// "Lv." and the level in white; "Lv.Max" in green at the top; empty at level 0.
void Level(engine::Label* label, std::int32_t level, std::int32_t max) {
  // Zero is tested before the maximum, so a maximum of 0 still gives an empty label rather than
  // "Lv.Max".
  if (level == 0)
    Text(label, "");
  else if (level >= max)
    Text(label, "Lv.Max", kGreen);
  else
    Text(label, "Lv." + std::to_string(level), engine::Color::White());
}

}  // namespace

EquipmentCell::EquipmentCell(const EquipmentCellTraits& traits) : EQ_TYPE(traits.type), traits_(traits) {}

std::int32_t EquipmentCell::ItemIndex() const { return traits_.offsetIndex ? Index_This + Plus_Index : Index_This; }

void EquipmentCell::SETUI() {
  // Set again on every draw, so a cell switched off by a bad index works again once its index is
  // valid.
  ACTIVE_BUTTON = true;
  DB_Equipment_Manager* db = SceneService<DB_Equipment_Manager>();
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  if (!db || !rules) return;
  const std::int32_t t = traits_.generic ? EQ_TYPE : traits_.type;
  const std::int32_t i = ItemIndex();
  // The capacity itself is allowed. This check also guards the record's lists, which are indexed
  // with i further down.
  if (i < 0 || i > DB_Equipment_Manager::RecordCapacity(t)) {
    engine::Log::Error("Equipment cell " + Object().Path() + ": item " + std::to_string(i) + " of eq_type " +
                       std::to_string(t) + " is out of range; not drawn");
    // OnClick tests this flag, so a cell that was not drawn does not answer a click.
    ACTIVE_BUTTON = false;
    return;
  }
  GameData& record = RulesRecord::Get();
  // Type 19 is not looked up for plus, rarity or copies. Its fixed 0 copies leave Label_Have
  // empty.
  const bool adventurer = t == 19;
  EQ_Bool_ = db->Get_Equipment_Bool(t, i, false);
  EQ_Plus_ = adventurer ? 0 : db->Get_Eq_Plus_and_toPlus(t, i, false, 0);
  EQ_Rare = adventurer ? 1 : db->Get_Rare_Equipments(t, i);
  EQ_Have = adventurer ? 0 : db->Get_Eq_Have_and_toPlus(t, i, false, 0);

  engine::Color colour = rules->Get_Color_Star(EQ_Rare);
  if (traits_.colour == T::Colour::Grade) colour = rules->Get_Color_Advanturer_Grade(i);
  if (traits_.colour == T::Colour::Equipment) colour = db->Get_Color_Equipment(t, i);
  // Frame 1 takes the colour in every row, frame 0 only where bothFrames is set.
  if (Sprite_Flame.Has(1))
    if (engine::Sprite* frame = Sprite_Flame.At(1)) frame->SetColor(colour);
  engine::Sprite* frame0 = Sprite_Flame.Has(0) ? Sprite_Flame.At(0) : nullptr;
  if (traits_.bothFrames && frame0) frame0->SetColor(colour);

  if (engine::Sprite* icon = Sprite_EQ.Get()) {
    Sprite_Name_MM = db->Get_Sprite_Name_Equipment(t, i);
    icon->SetSpriteName(Sprite_Name_MM);
    // For an item not owned the icon keeps the colour it already had.
    if (EQ_Bool_) icon->SetColor(engine::Color::White());
  }
  // Comes after the colouring above, since a colour brings its own alpha and could undo the fade.
  if (frame0) frame0->SetAlpha(EQ_Bool_ ? 1.0f : traits_.alphaNotOwned);

  switch (traits_.plus) {
    case T::Plus::Plus:
      Text(Label_Lv.Get(), EQ_Bool_ && EQ_Plus_ != 0 ? "+" + std::to_string(EQ_Plus_) : "");
      break;
    case T::Plus::SoulLevel:
      // A soul at level 12 of 30 shows "Lv.12", at 30 or above "Lv.Max"; one not owned shows
      // nothing, whatever its level.
      EQ_LV_ = record.Eq_17_Soul_Level[i];
      Max_Lv_ = rules->Get_Max_Lv_Soul(EQ_Rare);
      if (EQ_Bool_)
        Level(Label_Lv.Get(), EQ_LV_, Max_Lv_);
      else
        Text(Label_Lv.Get(), "");
      break;
    case T::Plus::Empty:
      Text(Label_Lv.Get(), "");
      break;
  }
  switch (traits_.count) {
    case T::Count::Copies:
      Number(Label_numb.Get(), EQ_Have);
      break;
    case T::Count::PetLevel:
      // The pet's level takes the place of the copy count in Label_numb. Ownership is not tested;
      // level 0 is what leaves it empty.
      EQ_LV_ = record.Eq_15_Pet_Level[i];
      Max_Lv_ = rules->Get_Max_Lv_Pet(EQ_Rare);
      Level(Label_numb.Get(), EQ_LV_, Max_Lv_);
      break;
    case T::Count::Have:
      Number(Label_Have.Get(), EQ_Have);
      break;
    case T::Count::None:
      break;
  }
  if (traits_.lockMarker) Show(UIOB_LOCK.Get(), !EQ_Bool_);

  const Lobby_Equipment* lobby = SceneService<Lobby_Equipment>();
  // The bounds of EQ_TYPE are tested before it is used as a position; a type outside the list, or
  // no lobby, shows the cell as not selected.
  const bool selected = lobby && EQ_TYPE >= 0 && EQ_TYPE < static_cast<std::int32_t>(lobby->Selected_Eq_Index.size()) &&
                        lobby->Selected_Eq_Index[static_cast<std::size_t>(EQ_TYPE)] == i;
  Show(UI_SELECT.Get(), selected);
  bool equipped = false;
  // Each charm has its own flag, so several can show as equipped together. Generic cells of type
  // 21 ask the database about the item; for the rest one equipped index is compared with this
  // item.
  if (t == 13) {
    equipped = record.Eq_13_Charm_Equiped[i];
  } else if (traits_.generic && t == 21) {
    equipped = db->Check_Equiped_Slot(t, i);
  } else {
    Equiped_Index = db->Get_Eq_Equiped_and_toEquip(t, false, 0, 0);
    equipped = Equiped_Index == i;
  }
  Show(UI_EQUIP_Eq.Get(), equipped);
}

// Generic cells call the lobby and ignore functionName and target. The others need a functionName,
// and without one do nothing.
void EquipmentCell::Send() {
  if (traits_.generic) {
    if (Lobby_Equipment* lobby = SceneService<Lobby_Equipment>()) lobby->toselect_eq(EQ_TYPE, ItemIndex());
    return;
  }
  if (functionName.empty()) return;
  // An unset target becomes the cell's own object and stays so for later sends.
  if (!target) target = &Object();
  engine::SceneObject* to = target.Get();
  if (!to) return;
  if (includeChildren)
    to->BroadcastMessage(functionName, engine::Arg(ItemIndex()), engine::Receiver::Optional);
  else
    to->SendMessage(functionName, engine::Arg(ItemIndex()), engine::Receiver::Optional);
}

// FirstRun is set after the draw, which keeps OnEnable from drawing before the first frame.
void EquipmentCell::OnFirstFrame() {
  mStarted = true;
  SETUI();
  FirstRun = true;
}

void EquipmentCell::OnEnable() {
  if (!FirstRun) return;
  SETUI();
  // Reports the pointer's present position as a hover change, so enabling can itself send: a cell
  // set to OnMouseOut sends if the pointer is elsewhere.
  OnHover(engine::Pointer::IsOver(Object()));
}

// A cell has one trigger, so of all the event methods only the one matching it leads to Send.
void EquipmentCell::OnClick() {
  if (Enabled() && trigger == Trigger::OnClick && ACTIVE_BUTTON) Send();
}
void EquipmentCell::OnDoubleClick() {
  if (Enabled() && trigger == Trigger::OnDoubleClick) Send();
}
void EquipmentCell::OnHover(bool over) {
  if (Enabled() && ((over && trigger == Trigger::OnMouseOver) || (!over && trigger == Trigger::OnMouseOut))) Send();
}
void EquipmentCell::OnPress(bool pressed) {
  if (Enabled() && ((pressed && trigger == Trigger::OnPress) || (!pressed && trigger == Trigger::OnRelease))) Send();
}
// Losing the selection always counts as the pointer leaving; gaining it counts as hovering only
// with a controller, where there is no pointer to hover.
void EquipmentCell::OnSelect(bool selected) {
  if (Enabled() && (!selected || engine::Pointer::Scheme() == engine::ControlScheme::Controller)) OnHover(selected);
}

const engine::MethodTable* EquipmentCell::Methods() const {
  static const auto table = engine::MethodTable::Of<EquipmentCell>({
      {"SETUI", &EquipmentCell::SETUI},
      {"Send", &EquipmentCell::Send},
  });
  return &table;
}

// Item numbering starts at 1 here, so a cell left unset shows the first item after its Plus_Index
// offset.
BTN_EQ::BTN_EQ() : EquipmentCell(kCellEq) { Index_This = 1; }

// Skips the trigger and ACTIVE_BUTTON tests of the pointer events. With the generic row, Send ends
// in the lobby's toselect_eq with EQ_TYPE and Index_This + Plus_Index.
void BTN_EQ::toselect_eq() { Send(); }
