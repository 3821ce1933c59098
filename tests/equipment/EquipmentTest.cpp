// The equipment page on the shipped lobby: the slot actions on the save record, the item cells
// and the slot panels that draw them.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/State_Manager.h"
#include "core/save/GameData.h"
#include "core/tables/TableOf.h"
#include "data/RefSwordsoul.h"
#include "engine/EventLog.h"
#include "engine/MethodTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "equipment/EquipmentCells.h"
#include "equipment/EquipmentPanels.h"
#include "equipment/Lobby_Equipment.h"
#include "lobby/Lobby_Pages_Spine.h"
#include "lobby/Lobby_Wallet.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesTables.h"
#include "tests/equipment/IndexSpy.h"
#include "tests/support/lobby/LobbyFixture.h"

namespace {

// A hero figure that keeps the look messages it is sent.
class LookSpy : public engine::Component {
 public:
  // Keeps messages in arrival order and never clears them. Tests compare the whole list, so one
  // message too many fails just as a missing one does.
  std::vector<std::string> got;
  void SetOB_Pet(std::int32_t i) { got.push_back("SetOB_Pet " + std::to_string(i)); }
  void SetOB_Armor(std::int32_t i) { got.push_back("SetOB_Armor " + std::to_string(i)); }
  void SetOB_Swordsoul(std::int32_t i) { got.push_back("SetOB_Swordsoul " + std::to_string(i)); }
  // Messages arrive by name, so a look message the tests should see needs an entry here as well as
  // a method. The table is a function static: it is built once, shared by all spies, and the
  // returned pointer stays valid.
  const engine::MethodTable* Methods() const override {
    static const auto table = engine::MethodTable::Of<LookSpy>({
        {"SetOB_Pet", &LookSpy::SetOB_Pet},
        {"SetOB_Armor", &LookSpy::SetOB_Armor},
        {"SetOB_Swordsoul", &LookSpy::SetOB_Swordsoul},
    });
    return &table;
  }
};

class EquipmentTest : public LobbyTest {
 protected:
  // Dereferences the singleton without a check, so a test has to enter the lobby before it uses
  // this or Call.
  Lobby_Equipment& Lobby() { return *Lobby_Equipment::instance; }
  void Call(const char* method, engine::Arg arg = {}) { Lobby().Object().SendMessage(method, arg); }
  // Puts itself in place as the object that receives the figure's look messages. It goes through
  // Lobby_Pages::instance, so call it after entering the lobby and before the actions whose
  // messages matter.
  LookSpy& Spy() {
    auto& o = engine::SceneObject::Create("Spy");
    auto& spy = o.AddComponent<LookSpy>();
    Lobby_Pages::instance->Player_Items_Send = &o;
    return spy;
  }
  // Returns a marker instead of an empty string when the object or its label is missing, so a
  // check for "" cannot pass on a wrong path.
  std::string Text(const std::string& path) {
    engine::SceneObject* o = Find(path);
    if (!o || !o->GetComponent<engine::Label>()) return "<none>";
    return o->GetComponent<engine::Label>()->Text();
  }
  // Opens the equipment page on a slot type's panel.
  void Open(int type) {
    // Tests that tap cells or buttons call this first. Those that only send messages read the
    // panels without it.
    Call("SelectBot", 0);
    Call("toselect_type_0", type);
  }
  // Reads the object's own flag, not that of its parents, so a panel can be checked while its page
  // is closed. A path that finds nothing also counts as off.
  bool On(const std::string& path) {
    engine::SceneObject* o = Find(path);
    return o && o->ActiveSelf();
  }
  static std::string Panel(int type) {
    return "Canvas/All/Page/Pages/Page0/Slots/Slot" + std::to_string(type) + "/Panel";
  }
};

// The worn armour is written before entering because the selection is filled in on entry. Slot 3
// wears nothing and gets 0, slot 5 gets the worn 4, and the five kinds in the loop start at 1 with
// nothing set up for them.
TEST_F(EquipmentTest, EnteringSelectsWhatIsWornAndTheFirstOfTheKindsThatAlwaysShowOne) {
  Record().Equiped_5_Armor = 4;
  auto& lobby = EnterAs<Lobby_Equipment>();
  EXPECT_EQ(lobby.Selected_Eq_Index[3], 0);
  EXPECT_EQ(lobby.Selected_Eq_Index[5], 4);
  for (int t : {13, 16, 17, 18, 19}) EXPECT_EQ(lobby.Selected_Eq_Index[t], 1) << t;
  EXPECT_EQ(lobby.Selected_Eq_Index[0], 0);
  // Nothing selected: the empty detail, the bonus still drawn.
  EXPECT_FALSE(On(Panel(3) + "/Detail/Equip"));
  EXPECT_FALSE(On(Panel(3) + "/Detail/Break"));
  EXPECT_EQ(Text(Panel(3) + "/UpgradeBonus"), "+0");
}

// Every per-slot kind with spare copies: equip, upgrade, break one, break all, unequip.
TEST_F(EquipmentTest, PerSlotActionsChangeTheRecordAndRedrawThePanel) {
  // The handler names follow no single pattern (toequip_3_helmet but toequip_5), so each kind
  // spells out its five names instead of building them from the type.
  struct Kind {
    int type;
    std::string equip, unequip, upgrade, breakOne, breakAll;
  };
  const std::vector<Kind> kinds = {
      {3, "toequip_3_helmet", "tounequip_3_helmet", "toupgrade_eq_3", "tobreak_3_helmet", "tobreak_3_helmet_all"},
      {4, "toequip_4_glove", "tounequip_4_glove", "toupgrade_eq_4", "tobreak_4_glove", "tobreak_4_glove_all"},
      {5, "toequip_5", "tounequip_5", "toupgrade_eq_5", "tobreak_5_armor", "tobreak_5_armor_all"},
      {6, "toequip_6", "tounequip_6", "toupgrade_eq_6", "tobreak_6_belt", "tobreak_6_belt_all"},
      {7, "toequip_7", "tounequip_7", "toupgrade_eq_7", "tobreak_7_wing", "tobreak_7_wing_all"},
      {8, "toequip_8", "tounequip_8", "toupgrade_eq_8", "tobreak_8_shoes", "tobreak_8_shoes_all"},
      {11, "toequip_11", "tounequip_11", "toupgrade_eq_11", "tobreak_11_ring", "tobreak_11_ring_all"},
      {15, "toequip_15", "tounequip_15", "toupgrade_eq_15", "tobreak_15_pet", "tobreak_15_pet_all"},
  };
  Enter();
  DB_Equipment_Manager& db = *DB_Equipment_Manager::instance;
  const DataBaseScript& rules = *DataBaseScript::instance;
  LookSpy& spy = Spy();
  // Each kind runs the same sum on item 2: 6 copies, 1 spent on the upgrade leaves 5, one broken
  // leaves 4, and break-all takes the last 4.
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.type);
    const int item = 2;
    // In these database calls the flag chooses between writing and reading: true grants the item
    // or adds the given amount, false only returns the present value.
    db.Get_Equipment_Bool(k.type, item, true);
    db.Get_Eq_Have_and_toPlus(k.type, item, true, 6);
    // Taken afresh for each kind, because the record lives through the whole loop and the
    // statistic keeps growing.
    const int breaks = Record().Infor_Break_Eq;
    Call(("toselect_" + std::to_string(k.type)).c_str(), item);
    EXPECT_EQ(Lobby().Selected_Eq_Index[static_cast<size_t>(k.type)], item);

    Call(k.equip.c_str());
    EXPECT_EQ(db.Get_Eq_Equiped_and_toEquip(k.type, false, 0, 0), item);
    // The panel checks leave out the pet, type 15. Its record, wallet and figure messages are
    // still checked.
    if (k.type != 15) {
      EXPECT_TRUE(On(Panel(k.type) + "/Detail/Equipped"));
      EXPECT_FALSE(On(Panel(k.type) + "/Detail/Equip"));
    }

    Call(k.upgrade.c_str());  // plus 0 -> 1 costs one copy
    EXPECT_EQ(db.Get_Eq_Plus_and_toPlus(k.type, item, false, 0), 1);
    EXPECT_EQ(db.Get_Eq_Have_and_toPlus(k.type, item, false, 0), 5);
    if (k.type != 15) {
      // Copies held against the price of the next step. The price doubles with each plus: 1 at
      // plus 0, 2 at plus 1, 8 at plus 3, 512 at plus 9.
      EXPECT_EQ(Text(Panel(k.type) + "/Detail/Upgrade/Price"), "5 / 2");
    }

    // The yield depends on type and rarity. Its first entry names the material, its second is the
    // amount for one copy.
    const MaterialAmount yield = rules.Get_Mat_Break_Equipment(k.type, db.Get_Rare_Equipments(k.type, item));
    const double before = Wallet().Now_Material(yield[0]);
    Call(k.breakOne.c_str());
    Call(k.breakAll.c_str());
    EXPECT_EQ(db.Get_Eq_Have_and_toPlus(k.type, item, false, 0), 0);
    // One copy from the single break and four from break-all, each paying the full yield.
    EXPECT_EQ(Wallet().Now_Material(yield[0]), before + 5 * yield[1]);
    // The statistic counts copies and not actions: two calls raise it by 5.
    EXPECT_EQ(Record().Infor_Break_Eq, breaks + 5);
    // The broken item stays owned, worn and upgraded.
    EXPECT_TRUE(db.Get_Equipment_Bool(k.type, item, false));
    EXPECT_EQ(db.Get_Eq_Plus_and_toPlus(k.type, item, false, 0), 1);

    // For these kinds taking an item off also clears the selection. Avatars, sword souls and the
    // generic handlers keep theirs, as later tests check.
    Call(k.unequip.c_str());
    EXPECT_EQ(db.Get_Eq_Equiped_and_toEquip(k.type, false, 0, 0), 0);
    EXPECT_EQ(Lobby().Selected_Eq_Index[static_cast<size_t>(k.type)], 0);
  }
  // Of the eight kinds only the pet tells the figure: its index when equipped, and 0 when taken
  // off.
  EXPECT_EQ(spy.got, (std::vector<std::string>{"SetOB_Pet 2", "SetOB_Pet 0"}));
  // The same outcome read through Stored() and not Record(): the helmet is off but still owned.
  EXPECT_EQ(Stored().Equiped_3_Helmet, 0);
  EXPECT_TRUE(Stored().Eq_3_Helmet_Bool[2]);
}

TEST_F(EquipmentTest, UpgradesNeedThePriceInSpareCopiesAndBreaksNeedACopy) {
  Enter();
  DB_Equipment_Manager& db = *DB_Equipment_Manager::instance;
  db.Get_Equipment_Bool(4, 3, true);
  // Adds 3 to a glove that starts at plus 0, which makes the next price 8, one more than the 7
  // copies granted below.
  db.Get_Eq_Plus_and_toPlus(4, 3, true, 3);
  db.Get_Eq_Have_and_toPlus(4, 3, true, 7);  // plus 3 needs 8
  Call("toselect_4", 3);
  engine::EventLog::Clear();
  Call("toupgrade_eq_4");
  Call("tobreak_4_glove");  // one copy: fine
  // A negative amount takes copies away. The refused upgrade cost nothing and the single break
  // took one, so 7 - 1 - 6 leaves none for the break-all that follows.
  db.Get_Eq_Have_and_toPlus(4, 3, true, -6);
  Call("tobreak_4_glove_all");
  EXPECT_EQ(db.Get_Eq_Plus_and_toPlus(4, 3, false, 0), 3);
  EXPECT_EQ(db.Get_Eq_Have_and_toPlus(4, 3, false, 0), 0);
  // Cleared here so that sounds from the earlier break, which did succeed, do not count against
  // the three refusals below.
  engine::EventLog::Clear();
  Call("tobreak_4_glove");
  Call("tobreak_4_glove_all");
  Call("toupgrade_eq_4");
  // A refused action is silent, so an empty sound list stands for all three calls having been
  // turned down.
  EXPECT_TRUE(engine::EventLog::OfKind("sound").empty());
  // Nothing selected changes nothing either.
  Call("toselect_4", 0);
  // Cleared after selecting, so anything the selection itself logs is not taken for a sound of the
  // two actions.
  engine::EventLog::Clear();
  Call("toupgrade_eq_4");
  Call("tobreak_4_glove_all");
  EXPECT_TRUE(engine::EventLog::OfKind("sound").empty());
}

TEST_F(EquipmentTest, CharmsAvatarsSoulsAndAdventurersFollowTheirOwnRules) {
  Enter();
  LookSpy& spy = Spy();
  DB_Equipment_Manager& db = *DB_Equipment_Manager::instance;
  // Charms: several at once, each by its flag.
  Call("toselect_13", 5);
  Call("toequip_13");
  Call("toselect_13", 105);
  Call("toequip_13");
  EXPECT_TRUE(Record().Eq_13_Charm_Equiped[5]);
  EXPECT_TRUE(Record().Eq_13_Charm_Equiped[105]);
  // Acts on the selected charm only. The selection is still 105, so charm 5 keeps its flag.
  Call("tounequip_13");
  EXPECT_FALSE(Record().Eq_13_Charm_Equiped[105]);
  EXPECT_TRUE(Record().Eq_13_Charm_Equiped[5]);
  // A charm upgrade: the price in copies, plus exactly 1.
  db.Get_Eq_Have_and_toPlus(13, 5, true, 3);
  db.Get_Eq_Plus_and_toPlus(13, 5, true, 1);  // plus 1 costs 2
  Call("toselect_13", 5);
  // Starts with 3 copies at plus 1: the price of 2 leaves 1 copy, and the plus becomes 2.
  Call("toupgrade_eq_13");
  EXPECT_EQ(db.Get_Eq_Plus_and_toPlus(13, 5, false, 0), 2);
  EXPECT_EQ(db.Get_Eq_Have_and_toPlus(13, 5, false, 0), 1);

  // Avatars and sword souls keep their selection when taken off; both tell the figure.
  Record().Equiped_Skin = 4;
  Call("toselect_16", 2);
  Call("toequip_16");
  EXPECT_EQ(Record().Equiped_16_Honor, 2);
  Call("tounequip_16");
  EXPECT_EQ(Record().Equiped_16_Honor, 0);
  EXPECT_EQ(Lobby().Selected_Eq_Index[16], 2);
  Call("toselect_17", 3);
  Call("toequip_17");
  Call("tounequip_17");
  EXPECT_EQ(Lobby().Selected_Eq_Index[17], 3);
  // Equipping and taking off an avatar both send the worn skin, 4, and not the avatar's own index
  // 2. The sword soul sends its index 3 and then 0. The charm actions above sent nothing.
  EXPECT_EQ(spy.got,
            (std::vector<std::string>{"SetOB_Armor 4", "SetOB_Armor 4", "SetOB_Swordsoul 3", "SetOB_Swordsoul 0"}));

  // Avatars and adventurers wait for the input lock.
  State_Manager::instance->UI_ACTIVE = false;
  // Of the four calls made with UI_ACTIVE off, only the generic select takes effect. Slot 19 keeps
  // the 1 it got on entry, and the avatar stays off although number 2 is still selected.
  Call("toselect_19", 4);
  Call("toequip_16");
  Call("toselect_eq", engine::IntPair{9, 6});  // the generic select does not wait
  Call("toequip_eq", 9);
  // Switched back on before the checks. The same adventurer select is then repeated and works,
  // which shows that the flag was what held it back.
  State_Manager::instance->UI_ACTIVE = true;
  EXPECT_EQ(Lobby().Selected_Eq_Index[19], 1);
  EXPECT_EQ(Record().Equiped_16_Honor, 0);
  EXPECT_EQ(Lobby().Selected_Eq_Index[9], 6);
  EXPECT_EQ(Record().Equiped_9_Kneck, 0);
  Call("toselect_19", 4);
  Call("toequip_19");
  EXPECT_EQ(Record().Now_Advanturer, 4);
}

TEST_F(EquipmentTest, SlotTypeHandlersServeTheGenericPanelAndLeaveTheBreakStatisticAlone) {
  Enter();
  DB_Equipment_Manager& db = *DB_Equipment_Manager::instance;
  db.Get_Equipment_Bool(12, 7, true);
  db.Get_Eq_Have_and_toPlus(12, 7, true, 4);
  const int breaks = Record().Infor_Break_Eq;
  // The generic cell selects, the panel's own buttons act.
  Open(12);
  // Calls the cell's handler directly; the panel's buttons below go through Tap.
  Find(Panel(12) + "/Grid/Item7")->GetComponent<BTN_EQ>()->toselect_eq();
  EXPECT_EQ(Lobby().Selected_Eq_Index[12], 7);
  ASSERT_TRUE(Tap(Panel(12) + "/Detail/Equip"));
  EXPECT_EQ(Record().Equiped_12_Guarder, 7);
  ASSERT_TRUE(Tap(Panel(12) + "/Detail/Upgrade"));
  // The upgrade took 1 of the 4 copies, so break-all clears the remaining 3.
  ASSERT_TRUE(Tap(Panel(12) + "/Detail/Break/BreakAll"));
  EXPECT_EQ(db.Get_Eq_Plus_and_toPlus(12, 7, false, 0), 1);
  EXPECT_EQ(db.Get_Eq_Have_and_toPlus(12, 7, false, 0), 0);
  // The per-slot break handlers add each copy to this statistic; the generic ones leave it as it
  // was.
  EXPECT_EQ(Record().Infor_Break_Eq, breaks);
  // The Equipped mark doubles as the take-off button. Unlike the per-slot handlers, this path
  // keeps item 7 selected.
  ASSERT_TRUE(Tap(Panel(12) + "/Detail/Equipped"));
  EXPECT_EQ(Record().Equiped_12_Guarder, 0);
  EXPECT_EQ(Lobby().Selected_Eq_Index[12], 7);
  // Artifacts by slot.
  Call("toselect_eq", engine::IntPair{21, 3});
  // The second number of the pair is an item for toselect_eq but a slot here. The item put into
  // slot 2 is the selected one, 3.
  Call("toequip_eq_slot", engine::IntPair{21, 2});
  EXPECT_EQ(Record().Equiped_21_Artifact[2], 3);
  Call("toequip_eq_slot", engine::IntPair{21, 5});  // no such slot: logged, nothing done
  EXPECT_TRUE(Logged("slot 5 is out of range"));
}

// Copies times yield of a break-all stops at the 32-bit bound: the stack goes, the material held
// grows by the most one grant gives, and the message says so.
TEST_F(EquipmentTest, BreakingAHugeStackGrowsTheMaterialToTheBound) {
  Enter();
  DB_Equipment_Manager& db = *DB_Equipment_Manager::instance;
  const int necklace = 19;  // rarity 7: 10 Mythic Crystal a copy
  // The sums below rest on this rarity, so a change in the table data stops the test here instead
  // of failing later with a puzzling amount.
  ASSERT_EQ(db.Get_Rare_Equipments(9, necklace), 7);
  db.Get_Equipment_Bool(9, necklace, true);
  // At 10 a copy this would yield 3,000,000,000, which is more than the 2,147,483,647 a signed
  // 32-bit number can hold.
  db.Get_Eq_Have_and_toPlus(9, necklace, true, 300'000'000);
  Lobby_Wallet::instance->Plus_Material(82, 5000);
  Call("toselect_eq", engine::IntPair{9, necklace});
  Call("tobreak_eq_all", 9);
  EXPECT_EQ(db.Get_Eq_Have_and_toPlus(9, necklace, false, 0), 0);
  // The bound applies to the single grant and not to the balance: the 5,000 already held is added
  // on top, so the total passes the 32-bit limit.
  EXPECT_EQ(Lobby_Wallet::instance->Now_Material(82), 5000.0 + 2'147'483'647.0);
  bool message = false;
  // Searches every label for the amount, so the test does not depend on where the message is
  // drawn.
  for (engine::Label* l : engine::FindComponents<engine::Label>())
    message = message || l->Text().find("+2,147,483,647") != std::string::npos;
  EXPECT_TRUE(message);
}

TEST_F(EquipmentTest, IndexesOutsideTheRecordDoNothingAndAreLogged) {
  Enter();
  // Three ways to be out of range: an item past the end, a negative item and an unknown type. Each
  // leaves the selections as they were.
  Call("toselect_3", 200);
  Call("toselect_eq", engine::IntPair{9, -1});
  Call("toselect_eq", engine::IntPair{60, 1});
  EXPECT_EQ(Lobby().Selected_Eq_Index[3], 0);
  EXPECT_EQ(Lobby().Selected_Eq_Index[9], 0);
  EXPECT_TRUE(Logged("item 200 of eq_type 3 is out of range"));
  // Written straight into the array, past the check in the select handlers, so toequip_5 itself
  // has to turn the index down.
  Lobby().Selected_Eq_Index[5] = 500;
  Call("toequip_5");
  EXPECT_EQ(Record().Equiped_5_Armor, 0);
}

TEST_F(EquipmentTest, ASwordSoulIsPaidFromTheWallet) {
  Enter();
  const RefSwordsoul& soul = TableOf<RefSwordsoul>(RulesTables::Get()).at(2);
  Lobby().Selected_Eq_Index[17] = 2;
  // The record says enough, the wallet does not: no purchase.
  Wallet().Item_Plus(soul.BUY_TYPE, 0, soul.BUY_PRICE - 1);
  // The wallet is one short while the record claims ten times the price in both currencies. A
  // purchase that looked at the record would go through and fail the check.
  Record().gem = soul.BUY_PRICE * 10;
  Record().gold = soul.BUY_PRICE * 10;
  Call("tobuy_eq_17");
  EXPECT_FALSE(Record().Eq_17_Swordsoul_Bool[2]);
  // Exactly the price: bought, nothing left.
  Wallet().Item_Plus(soul.BUY_TYPE, 0, 1);
  Call("tobuy_eq_17");
  EXPECT_TRUE(Record().Eq_17_Swordsoul_Bool[2]);
  // Buying grants the soul but does not put it on.
  EXPECT_EQ(Record().Equiped_17_Swordsoul, 0);
  EXPECT_EQ(DataBaseScript::instance->Now_Item_By_Type(soul.BUY_TYPE, 0), 0);
}

// ---- Cells ----

struct CellCase {
  const char* what;
  // Adds the cell class under test to the given object and returns it as the common base, so one
  // loop can drive every kind.
  std::function<EquipmentCell&(engine::SceneObject&)> make;
  // The item is index + plusIndex. Except for the charm, the loop replaces index with an unused
  // one, so the 4 in the rows is only a filler.
  int type, index, plusIndex;
  bool owned;
  int plus, copies, level;
  // A countText of "-" means that the cell must leave the count label alone, since the label holds
  // "-" before drawing.
  std::string plusText, countText;
  float alpha;
  // Compared only for types 17 to 19.
  bool lock;
};

template <class Cell>
std::function<EquipmentCell&(engine::SceneObject&)> Make() {
  return [](engine::SceneObject& o) -> EquipmentCell& { return o.AddComponent<Cell>(); };
}

TEST_F(EquipmentTest, CellsDrawOwnedPlusCopiesAlphaLockAndEquippedByKind) {
  Enter();
  const DataBaseScript& rules = *DataBaseScript::instance;
  // A marker, not a level. The real maximum depends on the pet's rarity, which is known only once
  // the loop has picked the item.
  const int petMax = -1;  // the top level of the case's own pet
  // An item that is not owned hides its plus but still shows its copies where the kind shows any.
  // Its frame fades to 0.3, or 0.7 for types 18 and 19, while type 17 stays at 1.0 and relies on
  // the lock. Pets show their level in place of copies.
  const std::vector<CellCase> cases = {
      {"helmet owned +3", Make<BTN_3_Helmet>(), 3, 4, 0, true, 3, 2, 0, "+3", "2", 1.0f, false},
      {"helmet owned +0", Make<BTN_3_Helmet>(), 3, 4, 0, true, 0, 0, 0, "", "", 1.0f, false},
      {"helmet not owned", Make<BTN_3_Helmet>(), 3, 4, 0, false, 3, 2, 0, "", "2", 0.3f, false},
      {"gloves", Make<BTN_4_Glove>(), 4, 4, 0, true, 1, 1, 0, "+1", "1", 1.0f, false},
      {"armour", Make<BTN_5_armor>(), 5, 4, 0, true, 1, 1, 0, "+1", "1", 1.0f, false},
      {"belt", Make<BTN_6>(), 6, 4, 0, true, 1, 1, 0, "+1", "1", 1.0f, false},
      {"wings", Make<BTN_7>(), 7, 4, 0, false, 1, 1, 0, "", "1", 0.3f, false},
      {"shoes", Make<BTN_8>(), 8, 4, 0, true, 1, 1, 0, "+1", "1", 1.0f, false},
      {"necklace: no copies", Make<BTN_9>(), 9, 4, 0, true, 2, 5, 0, "+2", "-", 1.0f, false},
      {"earring", Make<BTN_10>(), 10, 4, 0, true, 2, 5, 0, "+2", "-", 1.0f, false},
      {"ring", Make<BTN_11>(), 11, 4, 0, true, 2, 5, 0, "+2", "5", 1.0f, false},
      {"guard", Make<BTN_12>(), 12, 4, 0, false, 2, 5, 0, "", "-", 0.3f, false},
      {"charm 5 + 100", Make<BTN_13>(), 13, 5, 100, true, 3, 1, 0, "+3", "-", 1.0f, false},
      {"magic book", Make<BTN_14>(), 14, 4, 0, true, 2, 5, 0, "+2", "-", 1.0f, false},
      {"pet level 0", Make<BTN_15>(), 15, 4, 0, true, 0, 3, 0, "", "", 1.0f, false},
      {"pet level 2", Make<BTN_15>(), 15, 4, 0, true, 0, 3, 2, "", "Lv.2", 1.0f, false},
      {"pet at max", Make<BTN_15>(), 15, 4, 0, true, 0, 3, petMax, "", "Lv.Max", 1.0f, false},
      {"avatar", Make<BTN_16>(), 16, 4, 0, false, 0, 0, 0, "", "-", 0.3f, false},
      {"sword soul not owned", Make<BTN_17>(), 17, 4, 0, false, 0, 0, 3, "", "-", 1.0f, true},
      {"sword soul owned", Make<BTN_17>(), 17, 4, 0, true, 0, 0, 3, "Lv.3", "-", 1.0f, false},
      {"TB not owned", Make<BTN_18>(), 18, 4, 0, false, 1, 2, 0, "", "2", 0.7f, true},
      {"adventurer not owned", Make<BTN_19>(), 19, 4, 0, false, 0, 0, 0, "", "", 0.7f, true},
      {"adventurer owned", Make<BTN_19>(), 19, 4, 0, true, 0, 0, 0, "", "", 1.0f, false},
      {"generic of 21", Make<BTN_EQ>(), 21, 4, 0, true, 2, 5, 0, "+2", "5", 1.0f, false},
  };
  DB_Equipment_Manager& db = *DB_Equipment_Manager::instance;
  // Plus and copies are added to what an item already has. If the second helmet case reused the
  // first one's item, its +0 would still read +3.
  std::map<int, int> fresh;  // the next unused item of each kind
  // Taken by value because the index and the level are filled in below.
  for (CellCase c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh item each time (the charm case keeps its 5 + 100).
    if (c.type != 13) c.index = ++fresh[c.type];
    const int item = c.index + c.plusIndex;
    if (c.level < 0) c.level = rules.Get_Max_Lv_Pet(db.Get_Rare_Equipments(15, item));
    // Adventurers keep ownership in their own array and get no plus or copies. The other kinds are
    // only ever granted here, so a case that is not owned relies on its fresh item starting that
    // way.
    if (c.type == 19)
      Record().Bool_Advanturer[item] = c.owned;
    else if (c.owned)
      db.Get_Equipment_Bool(c.type, item, true);
    if (c.type != 19) {
      db.Get_Eq_Plus_and_toPlus(c.type, item, true, c.plus);
      db.Get_Eq_Have_and_toPlus(c.type, item, true, c.copies);
    }
    Record().Eq_15_Pet_Level[item] = c.level;
    Record().Eq_17_Soul_Level[item] = c.level;
    // Worn state is kept in three ways: a flag for each charm, a list of slots for artifacts, and
    // one worn index for the rest. Slot 3 makes the cell look past the first artifact slot.
    if (c.type == 13)
      Record().Eq_13_Charm_Equiped[item] = true;
    else if (c.type == 21)
      Record().Equiped_21_Artifact[3] = item;
    else
      db.Get_Eq_Equiped_and_toEquip(c.type, true, item, 0);
    Lobby().Selected_Eq_Index[static_cast<size_t>(c.type)] = item;

    auto& o = engine::SceneObject::Create(std::string("Cell ") + c.what);
    EquipmentCell& cell = c.make(o);
    cell.EQ_TYPE = c.type;
    cell.Index_This = c.index;
    cell.Plus_Index = c.plusIndex;
    auto label = [&](const char* name) -> engine::Label* {
      return &engine::SceneObject::Create(name, &o).AddComponent<engine::Label>();
    };
    cell.Label_Lv = label("Plus");
    engine::Label* numb = label("Copies");
    // Both count fields point at the same label, so whichever one a kind writes to, the check
    // reads it from numb.
    cell.Label_numb = numb;
    cell.Label_Have = numb;
    auto& frame = engine::SceneObject::Create("Frame", &o).AddComponent<engine::Sprite>();
    auto& rarity = engine::SceneObject::Create("Rarity", &o).AddComponent<engine::Sprite>();
    cell.Sprite_Flame.Set({&frame, &rarity});
    cell.Sprite_EQ = &o.AddComponent<engine::Sprite>();
    auto& lock = engine::SceneObject::Create("Lock", &o);
    auto& selected = engine::SceneObject::Create("Selected", &o);
    auto& equipped = engine::SceneObject::Create("Equipped", &o);
    cell.UIOB_LOCK = &lock;
    cell.UI_SELECT = &selected;
    cell.UI_EQUIP_Eq = &equipped;
    // Set before drawing, so that an untouched label can be told from one cleared to an empty
    // string.
    numb->SetText("-");
    cell.SETUI();

    EXPECT_EQ(cell.ItemIndex(), item);
    EXPECT_EQ(cell.Label_Lv->Text(), c.plusText);
    EXPECT_EQ(numb->Text(), c.countText);
    EXPECT_FLOAT_EQ(frame.Alpha(), c.alpha);
    if (c.type >= 17 && c.type <= 19) {
      EXPECT_EQ(lock.ActiveSelf(), c.lock);
    }
    // Each case selects and equips its item, owned or not, so both marks must be on throughout.
    EXPECT_TRUE(selected.ActiveSelf());
    EXPECT_TRUE(equipped.ActiveSelf());
    EXPECT_EQ(cell.Sprite_EQ->SpriteName(), db.Get_Sprite_Name_Equipment(c.type, item));
    if (c.countText == "Lv.Max") {
      EXPECT_EQ(numb->GetColor(), (engine::Color{0, 1, 0, 1}));
    }
  }
}

TEST_F(EquipmentTest, CellsSendOnTheirTriggerAndNotBeforeTheirFirstDraw) {
  Enter();
  auto& receiver = engine::SceneObject::Create("Receiver");
  IndexSpy& spy = receiver.AddComponent<IndexSpy>();
  auto& a = engine::SceneObject::Create("A", &receiver);
  IndexSpy& childA = a.AddComponent<IndexSpy>();
  auto& b = engine::SceneObject::Create("B", &receiver);
  IndexSpy& childB = b.AddComponent<IndexSpy>();

  auto& o = engine::SceneObject::Create("Cell");
  BTN_13& cell = o.AddComponent<BTN_13>();
  cell.Index_This = 5;
  cell.Plus_Index = 100;
  cell.target = &receiver;
  cell.functionName = "Take";
  // Index and target are already set, yet nothing is sent until SETUI has run once.
  cell.OnClick();  // not drawn yet
  EXPECT_TRUE(spy.got.empty());
  cell.SETUI();
  cell.OnClick();
  // The cell sends the full item number, 5 + 100, and not its bare index.
  EXPECT_EQ(spy.got, std::vector<std::int32_t>{105});

  // With this trigger only the press sends. The release and the click add nothing, so the three
  // calls leave one more entry.
  cell.trigger = EquipmentCell::Trigger::OnPress;
  cell.OnPress(true);
  cell.OnPress(false);
  cell.OnClick();
  EXPECT_EQ(spy.got, (std::vector<std::int32_t>{105, 105}));

  // The receiver still gets its own message, and each child gets one as well.
  cell.includeChildren = true;
  cell.OnPress(true);
  EXPECT_EQ(spy.got.size(), 3u);
  EXPECT_EQ(childA.got, std::vector<std::int32_t>{105});
  EXPECT_EQ(childB.got, std::vector<std::int32_t>{105});

  // Without a method name nothing is sent, even though the target and trigger are still set.
  cell.functionName.clear();
  cell.OnPress(true);
  EXPECT_EQ(spy.got.size(), 3u);
}

TEST_F(EquipmentTest, TappingAHelmetCellSelectsItAndTheGridShowsOwnedItemsInFiveColumns) {
  // Six owned helmets fill a row of five and start a second one. They are set before entering,
  // along with 512 copies of number 9 at plus 9, which is exactly the next price.
  for (int i : {2, 7, 9, 11, 12, 20}) Record().Eq_3_Helmet_Bool[i] = true;
  Record().Eq_3_Have[9] = 512;
  Record().Eq_3_Helmet_Plus[9] = 9;
  Enter();
  Open(3);
  const std::string grid = Panel(3) + "/Grid/Item";
  // Cells are packed in index order with no gaps for missing items. Columns stand 130 apart from
  // -260 to 260 and a new row lies 130 lower, so number 20, the sixth, starts the second row.
  const std::vector<std::pair<int, engine::Vector3>> placed = {{2, {-260, 0, 0}}, {7, {-130, 0, 0}},
                                                               {9, {0, 0, 0}},    {11, {130, 0, 0}},
                                                               {12, {260, 0, 0}}, {20, {-260, -130, 0}}};
  for (const auto& [i, at] : placed) {
    SCOPED_TRACE(i);
    engine::SceneObject* cell = Find(grid + std::to_string(i));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->ActiveSelf());
    EXPECT_EQ(cell->LocalPosition().x, at.x);
    EXPECT_EQ(cell->LocalPosition().y, at.y);
  }
  // The cell of an item that is not owned exists but is hidden.
  EXPECT_FALSE(Find(grid + "3")->ActiveSelf());

  ASSERT_TRUE(Tap(grid + "9"));
  EXPECT_EQ(Lobby().Selected_Eq_Index[3], 9);
  EXPECT_TRUE(On(grid + "9/Selected"));
  EXPECT_FALSE(On(grid + "2/Selected"));
  EXPECT_EQ(Text(Panel(3) + "/Detail/Upgrade/Price"), "512 / 512");
  EXPECT_EQ(Text(Panel(3) + "/Detail/Plus"), "+9");
  EXPECT_TRUE(On(Panel(3) + "/Detail/Equip"));
  ASSERT_TRUE(Tap(Panel(3) + "/Detail/Upgrade"));
  // All 512 copies went into the step to plus 10, whose next price is 1,024. The price text is
  // still written although its button is now hidden in favour of UpgradeMax.
  EXPECT_EQ(Text(Panel(3) + "/Detail/Upgrade/Price"), "0 / 1,024");
  EXPECT_EQ(Text(Panel(3) + "/Detail/Copies"), "");
  EXPECT_FALSE(On(Panel(3) + "/Detail/Upgrade"));
  EXPECT_TRUE(On(Panel(3) + "/Detail/UpgradeMax"));
  // Upgrade bonus: ten times the owned plus levels, in green.
  EXPECT_EQ(Text(Panel(3) + "/UpgradeBonus"), "+100");
  // The helmet shows the bare name, the others number it.
  EXPECT_EQ(Text(Panel(3) + "/Detail/Name").rfind("(no.", 0), std::string::npos);
  Record().Eq_4_Glove_Bool[7] = true;
  Call("toselect_4", 7);
  EXPECT_EQ(Text(Panel(4) + "/Detail/Name").rfind("(no.7) ", 0), 0u);
}

TEST_F(EquipmentTest, ANotOwnedSelectionShowsTheLockAndTheBreakArea) {
  Enter();
  // Armour 3 is never granted, so this selects an item that is not owned. Selecting it is allowed;
  // only the equip and upgrade buttons disappear.
  Call("toselect_5", 3);
  EXPECT_TRUE(On(Panel(5) + "/Detail/Locked"));
  EXPECT_FALSE(On(Panel(5) + "/Detail/Equip"));
  EXPECT_FALSE(On(Panel(5) + "/Detail/Upgrade"));
  EXPECT_FALSE(On(Panel(5) + "/Detail/UpgradeMax"));
  EXPECT_TRUE(On(Panel(5) + "/Detail/Break"));
  EXPECT_EQ(Text(Panel(5) + "/Detail/Upgrade/Price"), "0 / 1");
  EXPECT_EQ(Text(Panel(5) + "/Detail/Plus"), "");
  // With no copies to break, the button stays in view but is faded.
  EXPECT_FLOAT_EQ(Find(Panel(5) + "/Detail/Break/BreakOne")->GetComponent<engine::Sprite>()->Alpha(), 0.4f);
}

}  // namespace
