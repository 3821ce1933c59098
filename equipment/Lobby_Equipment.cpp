// The lobby's equipment actions: which item is selected in each slot type, selecting, equipping,
// taking off, upgrading with spare copies, breaking spare copies and buying a sword soul, the
// effects every equipment action plays, and the look messages to the lobby's hero figure.
//
// The per-slot handlers (toequip_3_helmet, tobreak_6_belt_all, ...) and the slot-type handlers
// (toequip_eq, tobreak_eq, ...) are thin names over one core below; what differs between the
// slot types is a row of kSlots.

#include "equipment/Lobby_Equipment.h"

#include <string>
#include <vector>

#include "core/Amounts.h"
#include "core/SceneService.h"
#include "core/State_Manager.h"
#include "core/audio/EffectManager_Click.h"
#include "core/popups/EffectManager.h"
#include "core/save/GameData.h"
#include "core/services/TrackingManager.h"
#include "core/tables/TableOf.h"
#include "data/RefSwordsoul.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Numbers.h"
#include "engine/SceneObject.h"
#include "equipment/SlotPanels.h"
#include "lobby/Lobby_Pages_Spine.h"
#include "lobby/Lobby_Wallet.h"
#include "lobby/UIEF_W_Script.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"
#include "rules/RulesTables.h"
#include "rules/Vocabulary.h"

namespace {

// The message Equip sends to the hero figure: Pet and SwordSoul carry the worn index, or 0 when
// taken off, while Avatar goes through Change_Skin, which reads the record instead.
enum class Look { None, Pet, Avatar, SwordSoul };

// What one slot type's per-slot handlers do beyond the common model (the helmet's).
struct SlotRow {
  // The key Row searches by. A row's position in kSlots is not its type: type 11 sits at position
  // 6.
  std::int32_t type;
  // Read only by the named select handlers; toselect_eq passes false for both the lock and the
  // pages, whatever the row says.
  bool lockOnSelect;    // select waits for the input lock
  bool lockOnEquip;     // equip and unequip wait for the input lock
  bool pagesOnSelect;   // select redraws the lobby pages
  bool pagesOnEquip;    // equip and unequip redraw the lobby pages
  bool pagesOnUpgrade;  // upgrade redraws the lobby pages
  // Without this, taking an item off resets the selection to 0, and Upgrade and Break then do
  // nothing until something is selected again. Charms never reach that reset, so their selection
  // stays although their flag here is false.
  bool keepOnUnequip;   // unequip keeps the selection
  // When false, Equip saves with SAVE_DATA(true) instead. EquipSlot does not read the rows and
  // saves with the popup for every type.
  bool saveWithPopup;   // equip saves with the power-change popup
  Look look;            // the hero-look message of equip and unequip
};

// The values are matched to SlotRow's fields by position, and seven of them are neighbouring
// bools, so a swapped pair still compiles. Keep the column order when adding a row. The first row
// also serves as Row's fallback.
constexpr SlotRow kSlots[] = {
    // type lockSel lockEq pagesSel pagesEq pagesUp keep popup look
    {3, false, false, false, false, false, false, false, Look::None},
    {4, false, false, false, false, false, false, false, Look::None},
    {5, false, false, false, false, false, false, false, Look::None},
    {6, false, false, false, false, true, false, false, Look::None},
    {7, false, false, false, false, false, false, false, Look::None},
    {8, false, false, false, false, false, false, false, Look::None},
    {11, false, false, true, false, false, false, false, Look::None},
    {13, false, false, true, true, true, false, false, Look::None},
    {15, false, false, true, false, false, false, false, Look::Pet},
    {16, true, true, true, true, false, true, false, Look::Avatar},
    {17, false, false, true, true, false, true, false, Look::SwordSoul},
    {19, true, true, true, true, false, false, true, Look::None},
};

const SlotRow& Row(std::int32_t type) {
  for (const SlotRow& row : kSlots)
    if (row.type == type) return row;
  // Only the named handlers below call this, each with its own row's type.
  engine::Log::Error("Lobby: no slot row for eq_type " + std::to_string(type));
  // A reference has to refer to something, so an unknown type gets the helmet row: no locks, no
  // page redraws, no look message. The array is static, so the reference stays valid after the
  // return.
  return kSlots[0];
}

// The slot types whose panel SetUI_Eq redraws.
bool HasPanel(std::int32_t type) { return (type >= 3 && type <= 19) || type == 21; }

// May be null, so each action tests the result before it changes anything.
DB_Equipment_Manager* Switchboard() { return SceneService<DB_Equipment_Manager>(); }

// An item index of a slot type's save arrays; anything else is logged and refused.
bool ValidItem(std::int32_t type, std::int32_t index) {
  const std::int32_t capacity = DB_Equipment_Manager::RecordCapacity(type);
  // The capacity itself is a usable index: with a capacity of 30, 0 to 30 pass while -1 and 31 are
  // refused. Index 0 passes too and stands for no item, so callers that need a real item must also
  // turn 0 away.
  if (type >= 0 && type < 50 && index >= 0 && index <= capacity) return true;
  engine::Log::Error("Lobby: item " + std::to_string(index) + " of eq_type " + std::to_string(type) +
                     " is out of range; nothing done");
  return false;
}

// The selected index of a slot type, checked; -1 when it is not a usable item.
std::int32_t SelectedIndex(const Lobby_Equipment& lobby, std::int32_t type) {
  // The type comes straight from the caller in the slot-type handlers, so it is checked against
  // the array's size before it is used to index it.
  if (type < 0 || type >= static_cast<std::int32_t>(lobby.Selected_Eq_Index.size())) {
    engine::Log::Error("Lobby: no selection for eq_type " + std::to_string(type));
    return -1;
  }
  const std::int32_t index = lobby.Selected_Eq_Index[static_cast<std::size_t>(type)];
  // The stored index is checked again on each use because Start_Data_Equipment fills the array
  // without ValidItem. A stored 0 comes back as 0, not as -1.
  return ValidItem(type, index) ? index : -1;
}

// A look message to the hero figure the spine holds.
void Send(const Lobby_Pages& pages, const char* message, std::int32_t value) {
  // With no figure present the message is dropped and nothing is queued, so a figure that appears
  // later needs Change_Skin or Set_Soul_Ob to be told its look.
  if (engine::SceneObject* figure = pages.Player_Items_Send.Get())
    figure->SendMessage(message, engine::Arg(value), engine::Receiver::Optional);
}

// One effect of the lobby at the equipment anchor, and one interface sound.
void Effect(void (UIEF_W_Script::*effect)(std::int32_t), void (EffectManager_Click::*sound)(std::int32_t),
            std::int32_t type) {
  // The two services are looked up separately, so a missing effect layer still leaves the sound,
  // and the other way round. Only the visual effect is given the slot type; the sound gets 0.
  if (UIEF_W_Script* fx = SceneService<UIEF_W_Script>()) (fx->*effect)(type);
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) (click->*sound)(0);
}

}  // namespace

// ---- The equipment core: one implementation for every slot type ----

struct EquipmentActions {
  // Which kind of handler is calling. ByType makes Upgrade and Break wait for the input lock;
  // PerSlot skips that wait and makes Break report to tracking.
  enum class Family { PerSlot, ByType };

  static void Redraw(Lobby_Equipment& lobby, bool pages, std::int32_t type) {
    if (pages) lobby.pages_->SetUI();
    lobby.SetUI_Eq(type);
  }

  // Stores the index only after ValidItem accepts it, then redraws and plays the effect. A closed
  // input lock ends the call silently. Index 0 is accepted and clears the selection. Nothing is
  // saved here, as selecting changes only the lobby's own array.
  static void Select(Lobby_Equipment& lobby, std::int32_t type, std::int32_t index, bool lock, bool pages) {
    if (lock && !State_Manager::InputOpen()) return;
    if (!ValidItem(type, index)) return;
    lobby.Selected_Eq_Index[static_cast<std::size_t>(type)] = index;
    Redraw(lobby, pages, type);
    lobby.toEffect_Select(type);
  }

  // Puts on or takes off the selected item for the named handlers, steered by the type's row. The
  // order is: change the worn state, save, redraw, then effects and look messages.
  static void Equip(Lobby_Equipment& lobby, std::int32_t type, bool on) {
    Lobby_Wallet& wallet = *lobby.wallet_;
    const SlotRow& row = Row(type);
    if (row.lockOnEquip && !State_Manager::InputOpen()) return;
    DB_Equipment_Manager* db = Switchboard();
    // Copied before the selection may be reset below, so the later steps do not depend on what is
    // left in the array. Zero is let through: equipping with nothing selected writes 0, the same
    // call as taking off.
    const std::int32_t index = SelectedIndex(lobby, type);
    if (!db || index < 0) return;
    if (type == 13) {
      // Charms: a flag per charm, any number worn at once.
      RulesRecord::Get().Eq_13_Charm_Equiped[index] = on;
    } else {
      // Runs only on taking off, and only for rows that do not keep the selection. The write below
      // passes 0 in that case anyway, so it does not need the old index.
      if (!on && !row.keepOnUnequip) lobby.Selected_Eq_Index[static_cast<std::size_t>(type)] = 0;
      // The true makes this call write; Start_Data_Equipment passes false to read the worn item.
      // Wearing 0 means the slot is empty. The last argument is the slot, which is 0 for the named
      // handlers.
      db->Get_Eq_Equiped_and_toEquip(type, true, on ? index : 0, 0);
    }
    if (row.saveWithPopup)
      wallet.SAVE_DATA_POWER_Change_With_Popup();
    else
      wallet.SAVE_DATA(true);
    Redraw(lobby, row.pagesOnEquip, type);
    // For example, equipping pet 7 sends SetOB_Pet with 7, and taking it off sends 0.
    const std::int32_t worn = on ? index : 0;
    if (row.look == Look::Pet) Send(*lobby.pages_, "SetOB_Pet", worn);
    // A charm's unequip plays the equip hook; both give the same output.
    if (on || type == 13)
      lobby.toEffect_Equip(type);
    else
      lobby.toEffect_unEquip(type);
    // Change_Skin sends Equiped_Skin from the record and not the worn index, so it has to come
    // after the write above.
    if (row.look == Look::Avatar) lobby.Change_Skin();
    if (row.look == Look::SwordSoul) Send(*lobby.pages_, "SetOB_Swordsoul", worn);
  }

  // Equips or takes off for the slot-type handlers. Unlike Equip it uses no row, so it also takes
  // types that kSlots lacks. It waits for the lock for every type, leaves the selection alone when
  // taking off, and sends no look message.
  static void EquipSlot(Lobby_Equipment& lobby, std::int32_t type, std::int32_t slot, bool on) {
    Lobby_Wallet& wallet = *lobby.wallet_;
    if (!State_Manager::InputOpen()) return;
    // There are five slots, 0 to 4. The check comes before anything is read or written. Charms
    // must pass it too, although their flags are kept per charm and the slot is then not used.
    if (slot < 0 || slot > 4) {
      engine::Log::Error("Lobby: equipment slot " + std::to_string(slot) + " is out of range; nothing done");
      return;
    }
    DB_Equipment_Manager* db = Switchboard();
    const std::int32_t index = SelectedIndex(lobby, type);
    if (!db || index < 0) return;
    if (type == 13)
      RulesRecord::Get().Eq_13_Charm_Equiped[index] = on;
    else
      db->Get_Eq_Equiped_and_toEquip(type, true, on ? index : 0, slot);
    wallet.SAVE_DATA_POWER_Change_With_Popup();
    lobby.SetUI_Eq(type);
    if (on)
      lobby.toEffect_Equip(type);
    else
      lobby.toEffect_unEquip(type);
  }

  // Spends spare copies of the selected item to raise its plus level by one. Each check comes
  // before the first write, so a refused upgrade leaves both counts as they were.
  static void Upgrade(Lobby_Equipment& lobby, std::int32_t type, Family family, bool pages) {
    Lobby_Wallet& wallet = *lobby.wallet_;
    if (family == Family::ByType && !State_Manager::InputOpen()) return;
    DB_Equipment_Manager* db = Switchboard();
    const std::int32_t index = SelectedIndex(lobby, type);
    // Index 0 is no item and -1 is a refused one, so both stop here. DataBaseScript is tested here
    // because RequiredService is used for it further down.
    if (!db || !SceneService<DataBaseScript>() || index <= 0) return;
    // With false and 0 this call and the next only read; the same two functions with true apply a
    // signed change.
    const std::int32_t copies = db->Get_Eq_Have_and_toPlus(type, index, false, 0);
    const std::int32_t plus = db->Get_Eq_Plus_and_toPlus(type, index, false, 0);
    // The price depends on the present plus level, so it must be read before the level is raised.
    const std::int32_t price = RequiredService<DataBaseScript>().Get_Price_Upgrade_Eq(plus);
    // Its art is dimmed beforehand; the tap says what is short.
    if (copies < price) return engine::Input::RefuseShort("spare copies for the upgrade", copies, price);
    // With 5 copies, a price of 3 and plus 4, this leaves 2 copies and the next line makes it plus
    // 5. Copies cannot fall below zero, since fewer than the price was refused above.
    db->Get_Eq_Have_and_toPlus(type, index, true, -price);
    db->Get_Eq_Plus_and_toPlus(type, index, true, 1);
    if (TrackingManager* tracking = SceneService<TrackingManager>()) tracking->TRK_UPGRADE();
    // Saved once, after both changes, so no save is made between paying the copies and gaining the
    // level.
    wallet.SAVE_DATA_POWER_Change_With_Popup();
    Redraw(lobby, pages, type);
    lobby.toEffect_Upgrade(type);
  }

  // Turns one spare copy, or all of them, into material. The plus level and the worn state are not
  // touched.
  static void Break(Lobby_Equipment& lobby, std::int32_t type, Family family, bool all) {
    Lobby_Wallet& wallet = *lobby.wallet_;
    if (family == Family::ByType && !State_Manager::InputOpen()) return;
    DB_Equipment_Manager* db = Switchboard();
    const std::int32_t index = SelectedIndex(lobby, type);
    if (!db || !SceneService<DataBaseScript>() || index <= 0) return;
    // The rarity is needed only to look up the yield, which depends on the slot type and the
    // rarity together.
    const std::int32_t rare = db->Get_Rare_Equipments(type, index);
    const std::int32_t copies = db->Get_Eq_Have_and_toPlus(type, index, false, 0);
    // The item itself is kept: only spare copies break, and the art is dimmed while there are none.
    if (copies < 1)
      return engine::Input::Refuse("nothing to break: no spare copy of this item (the item itself is kept)");
    // At least one copy is known to exist here, so count is never 0.
    const std::int32_t count = all ? copies : 1;
    // The first element names the material and the second is the amount one copy gives. Breaking
    // all of 4 copies that yield 3 each gives 12; breaking a single copy gives 3.
    const MaterialAmount yield = RequiredService<DataBaseScript>().Get_Mat_Break_Equipment(type, rare);
    // Copies times yield grows as every amount does: it stops at the bound instead of wrapping.
    const std::int32_t gained = amounts::Saturate(amounts::Mul(count, yield[1]));
    db->Get_Eq_Have_and_toPlus(type, index, true, -count);
    // Adds the bounded amount, the same value the message below shows, so the player reads what
    // was credited.
    wallet.Plus_Material(yield[0], gained);
    // Only the named handlers report a break, and they report the number of copies broken, not the
    // material gained.
    if (family == Family::PerSlot && SceneService<TrackingManager>())
      RequiredService<TrackingManager>().TRK_BREAK_EQUIPMENT(count);
    wallet.SAVE_DATA(false);
    // Only this slot's panel is redrawn; breaking never redraws the lobby pages, whichever handler
    // called.
    lobby.SetUI_Eq(type);
    if (EffectManager* fx = SceneService<EffectManager>())
      fx->SystemMessage_Material("+" + RequiredService<DataBaseScript>().Get_String_Number_Gold(gained), 1, yield[0]);
    lobby.toEffect_Break(type);
  }
};

using Family = EquipmentActions::Family;

// ---- Selection and panels ----

void Lobby_Equipment::OpenLobby() {
  // The pet is copied from the record separately; Start_Data_Equipment then fills the selection of
  // every slot type from 3 to 49, pets included.
  Selected_Pet = RulesRecord::Get().Equiped_15_Pet;
  Start_Data_Equipment();
}

// Sets each selection to the item now worn, replacing whatever the player had selected. Entries 0
// to 2 are left as they are, and the array must hold at least 50 entries.
void Lobby_Equipment::Start_Data_Equipment() {
  DB_Equipment_Manager* db = SceneService<DB_Equipment_Manager>();
  for (std::int32_t t = 3; t < 50; t++) {
    std::int32_t& entry = Selected_Eq_Index[static_cast<std::size_t>(t)];
    // Without the switchboard each type starts at 0, nothing selected, before the default on the
    // next line is applied.
    entry = db ? db->Get_Eq_Equiped_and_toEquip(t, false, 0, 0) : 0;
    // Charms and types 16 to 19 start on item 1 when nothing is worn. Other types stay at 0: with
    // no ring worn, type 11 has no selection, and its upgrade and break do nothing until one is
    // picked.
    if ((t == 13 || (t >= 16 && t <= 19)) && entry <= 0) entry = 1;
  }
}

// Types without a panel are ignored without a log entry, so the actions can call this for whatever
// type they were given.
void Lobby_Equipment::SetUI_Eq(std::int32_t eq_type_) {
  if (!HasPanel(eq_type_)) return;
  // Calls the redraw function stored for the type. Every type HasPanel admits needs a callable
  // entry in this table, so change the two together.
  SlotPanels::SetUIThisEq[static_cast<std::size_t>(eq_type_)]();
}

// ---- Effect hooks ----

void Lobby_Equipment::toEffect_Select(std::int32_t eq_type_) {
  Effect(&UIEF_W_Script::MAKE_HUD_EF_SELECT_EQUIPMENT, &EffectManager_Click::AudioPlay_Click, eq_type_);
}
void Lobby_Equipment::toEffect_Equip(std::int32_t eq_type_) {
  Effect(&UIEF_W_Script::MAKE_HUD_EF_EQUIP_EQUIPMENT, &EffectManager_Click::AudioPlay_Equip, eq_type_);
}
// Shares the equip effect and sound, so a change to toEffect_Equip changes taking off as well.
void Lobby_Equipment::toEffect_unEquip(std::int32_t eq_type_) { toEffect_Equip(eq_type_); }
void Lobby_Equipment::toEffect_Break(std::int32_t eq_type_) {
  Effect(&UIEF_W_Script::MAKE_HUD_EF_BREAK_EQUIPMENT, &EffectManager_Click::AudioPlay_Sell, eq_type_);
}
// Locking has no effect of its own and plays the select one.
void Lobby_Equipment::toEffect_Lock(std::int32_t eq_type_) { toEffect_Select(eq_type_); }
void Lobby_Equipment::toEffect_Buy(std::int32_t eq_type_) {
  Effect(&UIEF_W_Script::MAKE_HUD_EF_BUY_EQUIPMENT, &EffectManager_Click::AudioPlay_Buy, eq_type_);
}
void Lobby_Equipment::toEffect_Upgrade(std::int32_t eq_type_) {
  Effect(&UIEF_W_Script::MAKE_HUD_EF_UPGRADE_EQUIPMENT, &EffectManager_Click::AudioPlay_Upgrade, eq_type_);
}

// ---- Hero look ----

void Lobby_Equipment::Change_Skin() { Send(*pages_, "SetOB_Armor", RulesRecord::Get().Equiped_Skin); }
// Sends the recorded sword soul again without any equip action; Equip sends the index it has just
// written instead.
void Lobby_Equipment::Set_Soul_Ob() { Send(*pages_, "SetOB_Swordsoul", RulesRecord::Get().Equiped_17_Swordsoul); }

// ---- Per-slot handlers ----

#define EQ_SELECT(type)                                                                            \
  void Lobby_Equipment::toselect_##type(std::int32_t numb_) {                                      \
    EquipmentActions::Select(*this, type, numb_, Row(type).lockOnSelect, Row(type).pagesOnSelect); \
  }
// The number is both pasted into the handler's name and passed as the type, so each line defines
// one handler, such as toselect_3 for type 3. Each type listed needs a row in kSlots, or Row logs
// an error and uses the helmet's.
EQ_SELECT(3)
EQ_SELECT(4)
EQ_SELECT(5)
EQ_SELECT(6)
EQ_SELECT(7)
EQ_SELECT(8)
EQ_SELECT(11)
EQ_SELECT(13)
EQ_SELECT(15)
EQ_SELECT(16)
EQ_SELECT(17)
EQ_SELECT(19)
#undef EQ_SELECT

#define EQ_EQUIP(name, type)                                                             \
  void Lobby_Equipment::toequip_##name() { EquipmentActions::Equip(*this, type, true); } \
  void Lobby_Equipment::tounequip_##name() { EquipmentActions::Equip(*this, type, false); }
EQ_EQUIP(3_helmet, 3)
EQ_EQUIP(4_glove, 4)
EQ_EQUIP(5, 5)
EQ_EQUIP(6, 6)
EQ_EQUIP(7, 7)
EQ_EQUIP(8, 8)
EQ_EQUIP(11, 11)
EQ_EQUIP(13, 13)
EQ_EQUIP(15, 15)
EQ_EQUIP(16, 16)
EQ_EQUIP(17, 17)
#undef EQ_EQUIP
void Lobby_Equipment::toequip_19() { EquipmentActions::Equip(*this, 19, true); }

#define EQ_BREAK(name, type)                                                                               \
  void Lobby_Equipment::tobreak_##name() { EquipmentActions::Break(*this, type, Family::PerSlot, false); } \
  void Lobby_Equipment::tobreak_##name##_all() { EquipmentActions::Break(*this, type, Family::PerSlot, true); }
// Each line defines two handlers, one for a single copy and one for all copies. Types 13, 16, 17
// and 19 get no named break handlers.
EQ_BREAK(3_helmet, 3)
EQ_BREAK(4_glove, 4)
EQ_BREAK(5_armor, 5)
EQ_BREAK(6_belt, 6)
EQ_BREAK(7_wing, 7)
EQ_BREAK(8_shoes, 8)
EQ_BREAK(11_ring, 11)
EQ_BREAK(15_pet, 15)
#undef EQ_BREAK

#define EQ_UPGRADE(type)                                                               \
  void Lobby_Equipment::toupgrade_eq_##type() {                                        \
    EquipmentActions::Upgrade(*this, type, Family::PerSlot, Row(type).pagesOnUpgrade); \
  }
EQ_UPGRADE(3)
EQ_UPGRADE(4)
EQ_UPGRADE(5)
EQ_UPGRADE(6)
EQ_UPGRADE(7)
EQ_UPGRADE(8)
EQ_UPGRADE(11)
EQ_UPGRADE(13)
EQ_UPGRADE(15)
#undef EQ_UPGRADE

// Buys the selected sword soul with what the wallet holds of its price (the record lags the
// wallet between saves, so the wallet is what is tested and paid from).
void Lobby_Equipment::tobuy_eq_17() {
  Lobby_Wallet& wallet = *wallet_;
  const std::int32_t index = SelectedIndex(*this, 17);
  // Only -1 stops here. A selection of 0 goes on to the table lookup and is handled like any other
  // index.
  if (index < 0) return;
  // Find gives null when the table has no such row. That is tested before the price is read.
  const RefSwordsoul* row = TableOf<RefSwordsoul>(RulesTables::Get()).Find(index);
  if (!row) {
    engine::Log::Error("Lobby: no sword soul " + std::to_string(index) + " in refSwordsoul; nothing bought");
    return;
  }
  // The fraction is dropped before comparing, so holding 99.9 does not cover a price of 100.
  const std::int64_t have = engine::TruncToInt64(wallet.ItemNow(row->BUY_TYPE, 0));
  if (have < row->BUY_PRICE)
    return engine::Input::RefuseShort(std::string(Vocabulary::ItemWords(row->BUY_TYPE, 0)) + " for this sword soul",
                                      have, row->BUY_PRICE);
  // Payment and ownership are both set before the one save below, so no save is made here with the
  // price paid and the sword soul still missing.
  wallet.Item_Minus(row->BUY_TYPE, 0, row->BUY_PRICE);
  // Buying only marks the sword soul as owned; wearing it takes a separate equip.
  RulesRecord::Get().Eq_17_Swordsoul_Bool[index] = true;
  wallet.SAVE_DATA_POWER_Change_With_Popup();
  pages_->SetUI();
  SetUI_Eq(17);
  toEffect_Buy(17);
}

// ---- Slot-type handlers ----

void Lobby_Equipment::toselect_eq(std::int32_t eq_type_, std::int32_t eq_index_) {
  // No lock and no page redraw for any type, so selecting type 16 this way differs from
  // toselect_16, whose row asks for both.
  EquipmentActions::Select(*this, eq_type_, eq_index_, false, false);
}
// The forms without a slot argument act on slot 0.
void Lobby_Equipment::toequip_eq(std::int32_t eq_type_) { EquipmentActions::EquipSlot(*this, eq_type_, 0, true); }
void Lobby_Equipment::tounequip_eq(std::int32_t eq_type_) { EquipmentActions::EquipSlot(*this, eq_type_, 0, false); }
void Lobby_Equipment::toequip_eq_slot(std::int32_t eq_type_, std::int32_t slot_) {
  EquipmentActions::EquipSlot(*this, eq_type_, slot_, true);
}
void Lobby_Equipment::tounequip_eq_slot(std::int32_t eq_type_, std::int32_t slot_) {
  EquipmentActions::EquipSlot(*this, eq_type_, slot_, false);
}
void Lobby_Equipment::toupgrade_eq(std::int32_t eq_type_) {
  // The false leaves the lobby pages alone, so upgrading a belt or a charm this way redraws only
  // its panel, while toupgrade_eq_6 and toupgrade_eq_13 redraw the pages too.
  EquipmentActions::Upgrade(*this, eq_type_, Family::ByType, false);
}
void Lobby_Equipment::tobreak_eq(std::int32_t eq_type_) {
  EquipmentActions::Break(*this, eq_type_, Family::ByType, false);
}
void Lobby_Equipment::tobreak_eq_all(std::int32_t eq_type_) {
  EquipmentActions::Break(*this, eq_type_, Family::ByType, true);
}

// Lists the handlers that can be called by name. The strings are separate from the C++ names, so
// renaming a method does not rename its entry, and a new handler is not found by name until it is
// added here.
const engine::MethodTable* Lobby_Equipment::Methods() const {
  // Built once, on the first call, and shared by all instances; it holds member pointers and no
  // object.
  static const auto table = engine::MethodTable::Of<Lobby_Equipment>({
      {"toselect_3", &Lobby_Equipment::toselect_3},
      {"toselect_4", &Lobby_Equipment::toselect_4},
      {"toselect_5", &Lobby_Equipment::toselect_5},
      {"toselect_6", &Lobby_Equipment::toselect_6},
      {"toselect_7", &Lobby_Equipment::toselect_7},
      {"toselect_8", &Lobby_Equipment::toselect_8},
      {"toselect_11", &Lobby_Equipment::toselect_11},
      {"toselect_13", &Lobby_Equipment::toselect_13},
      {"toselect_15", &Lobby_Equipment::toselect_15},
      {"toselect_16", &Lobby_Equipment::toselect_16},
      {"toselect_17", &Lobby_Equipment::toselect_17},
      {"toselect_19", &Lobby_Equipment::toselect_19},
      {"toequip_3_helmet", &Lobby_Equipment::toequip_3_helmet},
      {"toequip_4_glove", &Lobby_Equipment::toequip_4_glove},
      {"toequip_5", &Lobby_Equipment::toequip_5},
      {"toequip_6", &Lobby_Equipment::toequip_6},
      {"toequip_7", &Lobby_Equipment::toequip_7},
      {"toequip_8", &Lobby_Equipment::toequip_8},
      {"toequip_11", &Lobby_Equipment::toequip_11},
      {"toequip_13", &Lobby_Equipment::toequip_13},
      {"toequip_15", &Lobby_Equipment::toequip_15},
      {"toequip_16", &Lobby_Equipment::toequip_16},
      {"toequip_17", &Lobby_Equipment::toequip_17},
      {"toequip_19", &Lobby_Equipment::toequip_19},
      {"tounequip_3_helmet", &Lobby_Equipment::tounequip_3_helmet},
      {"tounequip_4_glove", &Lobby_Equipment::tounequip_4_glove},
      {"tounequip_5", &Lobby_Equipment::tounequip_5},
      {"tounequip_6", &Lobby_Equipment::tounequip_6},
      {"tounequip_7", &Lobby_Equipment::tounequip_7},
      {"tounequip_8", &Lobby_Equipment::tounequip_8},
      {"tounequip_11", &Lobby_Equipment::tounequip_11},
      {"tounequip_13", &Lobby_Equipment::tounequip_13},
      {"tounequip_15", &Lobby_Equipment::tounequip_15},
      {"tounequip_16", &Lobby_Equipment::tounequip_16},
      {"tounequip_17", &Lobby_Equipment::tounequip_17},
      {"tobreak_3_helmet", &Lobby_Equipment::tobreak_3_helmet},
      {"tobreak_3_helmet_all", &Lobby_Equipment::tobreak_3_helmet_all},
      {"tobreak_4_glove", &Lobby_Equipment::tobreak_4_glove},
      {"tobreak_4_glove_all", &Lobby_Equipment::tobreak_4_glove_all},
      {"tobreak_5_armor", &Lobby_Equipment::tobreak_5_armor},
      {"tobreak_5_armor_all", &Lobby_Equipment::tobreak_5_armor_all},
      {"tobreak_6_belt", &Lobby_Equipment::tobreak_6_belt},
      {"tobreak_6_belt_all", &Lobby_Equipment::tobreak_6_belt_all},
      {"tobreak_7_wing", &Lobby_Equipment::tobreak_7_wing},
      {"tobreak_7_wing_all", &Lobby_Equipment::tobreak_7_wing_all},
      {"tobreak_8_shoes", &Lobby_Equipment::tobreak_8_shoes},
      {"tobreak_8_shoes_all", &Lobby_Equipment::tobreak_8_shoes_all},
      {"tobreak_11_ring", &Lobby_Equipment::tobreak_11_ring},
      {"tobreak_11_ring_all", &Lobby_Equipment::tobreak_11_ring_all},
      {"tobreak_15_pet", &Lobby_Equipment::tobreak_15_pet},
      {"tobreak_15_pet_all", &Lobby_Equipment::tobreak_15_pet_all},
      {"toupgrade_eq_3", &Lobby_Equipment::toupgrade_eq_3},
      {"toupgrade_eq_4", &Lobby_Equipment::toupgrade_eq_4},
      {"toupgrade_eq_5", &Lobby_Equipment::toupgrade_eq_5},
      {"toupgrade_eq_6", &Lobby_Equipment::toupgrade_eq_6},
      {"toupgrade_eq_7", &Lobby_Equipment::toupgrade_eq_7},
      {"toupgrade_eq_8", &Lobby_Equipment::toupgrade_eq_8},
      {"toupgrade_eq_11", &Lobby_Equipment::toupgrade_eq_11},
      {"toupgrade_eq_13", &Lobby_Equipment::toupgrade_eq_13},
      {"toupgrade_eq_15", &Lobby_Equipment::toupgrade_eq_15},
      {"tobuy_eq_17", &Lobby_Equipment::tobuy_eq_17},
      {"toselect_eq", &Lobby_Equipment::toselect_eq},
      {"toequip_eq", &Lobby_Equipment::toequip_eq},
      {"tounequip_eq", &Lobby_Equipment::tounequip_eq},
      {"toequip_eq_slot", &Lobby_Equipment::toequip_eq_slot},
      {"tounequip_eq_slot", &Lobby_Equipment::tounequip_eq_slot},
      {"toupgrade_eq", &Lobby_Equipment::toupgrade_eq},
      {"tobreak_eq", &Lobby_Equipment::tobreak_eq},
      {"tobreak_eq_all", &Lobby_Equipment::tobreak_eq_all},
  });
  // The table is static, so the pointer stays valid after the return and the caller must not free
  // it.
  return &table;
}

SW_SCENE_SERVICE(Lobby_Equipment);
