// The equipment page's action buttons, each tapped on its own panel: the weapon and shield
// lists, the plain kinds' panels, the companions', the artifacts' and the skin list's detail.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "equipment/Lobby_Equipment.h"
#include "equipment/Lobby_Weapons.h"
#include "tests/content/ActionTable.h"

namespace {

// A list's re-selection: the entry of the weapon (slot 1) or shield (slot 2) list chosen, and the
// piece it holds.
std::function<std::string()> ListSelects(int slot, int entry, int piece) {
  // The closure captures just the three numbers and looks up Lobby_Weapons::instance when it is
  // called, so it can be built before the page exists and reads the lists as they stand after the
  // tap. An empty string means the selection matches; otherwise the text says what was found.
  return [slot, entry, piece]() -> std::string {
    const Lobby_Weapons* lists = Lobby_Weapons::instance;
    if (!lists) return "the lists are gone";
    const int e = slot == 1 ? lists->Selected_Weapon : lists->Selected_Shield;
    const int p = slot == 1 ? lists->Selected_Weapon_Index : lists->Selected_Shield_Index;
    // Entry and piece are checked together: the entry is the position in the list, the piece is
    // what lies there. In the table below, entry 3 has to hold piece 4.
    if (e == entry && p == piece) return "";
    return "the list selects entry " + std::to_string(e) + ", piece " + std::to_string(p);
  };
}

// A panel's re-selection: the piece of the kind chosen.
std::function<std::string()> PanelSelects(int type, int piece) {
  // Same contract as ListSelects: the page is looked up at call time, and an empty string means a
  // match.
  return [type, piece]() -> std::string {
    const Lobby_Equipment* lobby = Lobby_Equipment::instance;
    if (!lobby) return "the equipment page is gone";
    // The kind's number is the index into Selected_Eq_Index, so it has to be a valid index there;
    // the highest passed in these tables is 21, for the artifacts.
    const int now = lobby->Selected_Eq_Index[static_cast<std::size_t>(type)];
    return now == piece ? "" : "the panel selects piece " + std::to_string(now);
  };
}

// The plain kinds' record members, by the panel that shows them.
struct PlainKind {
  // The number that ties a kind together: it goes into the panel's path (Slots/Slot3) and into the
  // record's member prefix (Eq_3_).
  int type;
  int row;  // of the slot-type carousel
  // Member with the number of the piece worn; the tables expect 0 once the piece is taken off.
  const char* worn;
  // Array member of upgrade levels, indexed by piece.
  const char* plus;
};
// The member names carry a word that can't be derived from the number, so they are written out, in
// the record's own spelling. Number 13 is not among them, so a plain range of types would not do
// in place of this list.
constexpr PlainKind kPlainKinds[] = {
    {3, 0, "Equiped_3_Helmet", "Eq_3_Helmet_Plus"},
    {4, 0, "Equiped_4_Glove", "Eq_4_Glove_Plus"},
    {5, 0, "Equiped_5_Armor", "Eq_5_Armor_Plus"},
    {6, 0, "Equiped_6_Belt", "Eq_6_Belt_Plus"},
    {7, 0, "Equiped_7_Wing", "Eq_7_Wing_Plus"},
    {8, 1, "Equiped_8_Shoes", "Eq_8_Shoes_Plus"},
    {9, 1, "Equiped_9_Kneck", "Eq_9_Kneck_Plus"},
    {10, 1, "Equiped_10_Earing", "Eq_10_Earing_Plus"},
    {11, 1, "Equiped_11_Ring", "Eq_11_Ring_Plus"},
    {12, 1, "Equiped_12_Guarder", "Eq_12_Guarder_Plus"},
    {14, 1, "Equiped_14_MagicBook", "Eq_14_MagicBook_Plus"},
};

// One piece (number 1) of each plain kind owned, with ten spare copies.
void OwnPlainPieces(GameData& r) {
  GameData::ForEachMember(r, [](std::string_view name, auto& member) {
    // The lambda is instantiated for each member's type. Members without Length() are dropped at
    // compile time, because member[1] need not compile on a plain number.
    if constexpr (requires { member.Length(); }) {
      for (const PlainKind& k : kPlainKinds) {
        // For type 3 this gives "Eq_3_". The closing underscore ends the number, so the prefix
        // can't match a longer number that starts with the same digits.
        const std::string t = "Eq_" + std::to_string(k.type) + "_";
        // rfind with position 0 can match at the very start and nowhere else, which makes it a
        // prefix test.
        if (name.rfind(t, 0) != 0) continue;
        // The owned flag is found by its suffix, since the word in the middle differs by kind. The
        // length is tested first because size() - 5 would wrap around on a shorter name and substr
        // would then throw.
        if (name.size() > 5 && name.substr(name.size() - 5) == "_Bool") member[1] = true;
        // The spare count has no kind word in its name, so the whole name is compared, such as
        // "Eq_3_Have".
        if (name == t + "Have") member[1] = 10;
      }
    }
  });
}

// The weapon and the shield pages: the entry chosen is locked, unlocked, upgraded, worn, and
// another entry sold.
std::vector<ActionScreen> WeaponAndShieldDetailsActOnTheirOwnListRows(const GameData& start) {
  std::vector<ActionScreen> out;
  // Both lists start from this one record, which is why it is const.
  const GameData record = ArmedRecord(start);
  struct List {
    int slot;
    // Array of the pieces held, by list entry. Element 0 takes the piece worn: Equip on entry 2 is
    // expected to write that entry's piece, 3, to element 0. The name also labels the screen.
    const char* index;
    const char* plus;
    const char* lock;
  };
  for (List l : {List{1, "Inven_Weapon_Index", "Inven_Weapon_Plus", "Inven_Weapon_Lock"},
                 List{2, "Inven_Shield_Index", "Inven_Shield_Plus", "Inven_Shield_Lock"}}) {
    const std::string slot = std::string(kEquipmentPage) + "Slots/Slot" + std::to_string(l.slot) + "/";
    const std::string detail = slot + "Detail/";
    // The order of the steps matters. Lock comes before Unlock so that the second tap has a change
    // to show, and entry 2 stays chosen through Equip. Entry 3 is then tapped, which changes the
    // selection and not the record, so that Sell acts on entry 3 and not on the piece just worn.
    // Element 3 held 4 before the sale; afterwards the weapon list has 5 there and the shield list
    // 0.
    out.push_back(OnRecord(record, {l.index,
                                    {"Canvas/Bottom/Equipment",
                                     std::string(kEquipmentPage) + "SlotTypes/Row0Slots/Slot" + std::to_string(l.slot),
                                     slot + "List/Cells/Entry2"},
                                    {{detail + "Lock", {Item(l.lock, 2, "true")}},
                                     {detail + "Unlock", {Item(l.lock, 2, "false")}},
                                     {detail + "Upgrade", {Item(l.plus, 2, "1")}},
                                     {detail + "Equip", {Item(l.index, 0, "3")}},
                                     {slot + "List/Cells/Entry3", {}, ListSelects(l.slot, 3, 4)},
                                     {detail + "Sell", {Item(l.index, 3, l.slot == 1 ? "5" : "0")}}}}));
  }
  return out;
}

// Every plain kind's panel: one spare copy of its piece broken, the piece upgraded, worn, taken
// off, then the other spare copies broken.
std::vector<ActionScreen> EachPlainKindsPanelActsOnItsOwnKindRows(const GameData& start) {
  std::vector<ActionScreen> out;
  GameData record = ArmedRecord(start);
  // Done once ahead of the loop: the kinds' pieces live in separate members, so one prepared
  // record serves the whole table.
  OwnPlainPieces(record);
  for (const PlainKind& k : kPlainKinds) {
    const std::string t = std::to_string(k.type);
    const std::string panel = std::string(kEquipmentPage) + "Slots/Slot" + t + "/Panel/";
    std::vector<std::string> road{"Canvas/Bottom/Equipment"};
    // Row 0 needs no tap on the carousel, later rows do. Type 3 goes straight to Row0Slots/Slot3,
    // while type 8 first taps Rows/Row1 and then Row1Slots/Slot8.
    if (k.row > 0) road.push_back(std::string(kEquipmentPage) + "SlotTypes/Rows/Row" + std::to_string(k.row));
    road.push_back(std::string(kEquipmentPage) + "SlotTypes/Row" + std::to_string(k.row) + "Slots/Slot" + t);
    road.push_back(panel + "Grid/Item1");
    const std::string have = "Eq_" + t + "_Have";
    // BreakOne has to come before BreakAll: it takes the ten spares to 9, and BreakAll takes the
    // rest to 0. Equipped is the button that takes the piece off, so it follows Equip. The second
    // tap on Item1 expects no record change, just that piece 1 is still the one selected.
    out.push_back(OnRecord(record, {"kind " + t,
                                    road,
                                    {{panel + "Detail/Break/BreakOne", {Item(have.c_str(), 1, "9")}},
                                     {panel + "Detail/Upgrade", {Item(k.plus, 1, "1")}},
                                     {panel + "Detail/Equip", {std::string(k.worn) + " = 1"}},
                                     {panel + "Detail/Equipped", {std::string(k.worn) + " = 0"}},
                                     {panel + "Grid/Item1", {}, PanelSelects(k.type, 1)},
                                     {panel + "Detail/Break/BreakAll", {Item(have.c_str(), 1, "0")}}}}));
  }
  return out;
}

// The companion panels (pet, honor, sword soul, TB): each buys, breaks, upgrades and wears its
// own kind's piece.
std::vector<ActionScreen> EachCompanionPanelActsOnItsOwnKindRows(const GameData& start) {
  std::vector<ActionScreen> out;
  GameData record = ArmedRecord(start);
  // The pet and the TB are given a piece with ten spares because their screens begin by breaking
  // one. The honor and sword soul pieces stay unowned here, since their screens begin with Buy.
  // The members are set by hand: OwnPlainPieces covers just the kinds in its list, and would not
  // find a count named like Eq_18_Tb_Have.
  record.Eq_15_Pet_Bool[1] = true, record.Eq_15_Have[1] = 10;
  record.Eq_18_Tb_Bool[1] = true, record.Eq_18_Tb_Have[1] = 10;
  // These four kinds share row 2 of the carousel, so the row is tapped before the slot. The road
  // ends on piece 1, the piece that the screens' steps act on.
  const auto road = [](int type) {
    const std::string t = std::to_string(type);
    return std::vector<std::string>{"Canvas/Bottom/Equipment", std::string(kEquipmentPage) + "SlotTypes/Rows/Row2",
                                    std::string(kEquipmentPage) + "SlotTypes/Row2Slots/Slot" + t,
                                    std::string(kEquipmentPage) + "Slots/Slot" + t + "/Panel/Grid/Item1"};
  };
  const auto panel = [](int type) {
    return std::string(kEquipmentPage) + "Slots/Slot" + std::to_string(type) + "/Panel/";
  };
  out.push_back(OnRecord(record, {"pet",
                                  road(15),
                                  {{panel(15) + "Detail/Break/BreakOne", {"Eq_15_Have[1] = 9"}},
                                   {panel(15) + "Detail/Upgrade", {"Eq_15_Pet_Plus[1] = 1"}},
                                   {panel(15) + "Detail/Equip", {"Equiped_15_Pet = 1"}},
                                   {panel(15) + "Detail/Equipped", {"Equiped_15_Pet = 0"}},
                                   {panel(15) + "Grid/Item1", {}, PanelSelects(15, 1)},
                                   {panel(15) + "Detail/Break/BreakAll", {"Eq_15_Have[1] = 0"}}}}));
  // Buy sits in the NotOwned group and the other buttons in the Owned group, so the purchase has
  // to be the first step.
  out.push_back(OnRecord(record, {"honor",
                                  road(16),
                                  {{panel(16) + "Detail/NotOwned/Buy", {"Eq_16_Honor_Bool[1] = true"}},
                                   {panel(16) + "Detail/Owned/Upgrade", {"Eq_16_Honor_Plus[1] = 1"}},
                                   {panel(16) + "Detail/Owned/Equip", {"Equiped_16_Honor = 1"}},
                                   {panel(16) + "Detail/Owned/Unequip", {"Equiped_16_Honor = 0"}}}}));
  out.push_back(OnRecord(record, {"sword soul",
                                  road(17),
                                  {{panel(17) + "Detail/Buy", {"Eq_17_Swordsoul_Bool[1] = true"}},
                                   {panel(17) + "Detail/Equip", {"Equiped_17_Swordsoul = 1"}},
                                   {panel(17) + "Detail/Equipped", {"Equiped_17_Swordsoul = 0"}}}}));
  // Unlike the other upgrade rows, this one also expects a price, written as a change in gold (+=
  // -1000) and not as a balance. Merge is expected to make piece 2 owned, and it runs while spares
  // of piece 1 remain, ahead of BreakAll.
  out.push_back(OnRecord(record, {"TB",
                                  road(18),
                                  {{panel(18) + "Detail/Break/BreakOne", {"Eq_18_Tb_Have[1] = 9"}},
                                   {panel(18) + "Detail/Upgrade", {"Eq_18_Tb_Plus[1] = 1", "gold += -1000"}},
                                   {panel(18) + "Detail/Merge", {"Eq_18_Tb_Bool[2] = true"}},
                                   {panel(18) + "Detail/Equip", {"Equiped_18_Tb = 1"}},
                                   {panel(18) + "Detail/Break/BreakAll", {"Eq_18_Tb_Have[1] = 0"}}}}));
  return out;
}

// The artifact panel acts on the artifact chosen: one spare copy broken, then all the others.
std::vector<ActionScreen> TheArtifactPanelBreaksOneCopyOrAllRows(const GameData& start) {
  std::vector<ActionScreen> out;
  GameData record = ArmedRecord(start);
  // Ten spares let BreakOne show 9 and still leave copies for BreakAll to take to 0.
  record.Artipact_Bool[1] = true, record.Artipact_Have[1] = 10;
  const std::string panel = std::string(kEquipmentPage) + "Slots/Slot21/Panel/";
  out.push_back(OnRecord(record, {"artifact",
                                  {"Canvas/Bottom/Equipment", std::string(kEquipmentPage) + "SlotTypes/Rows/Row2",
                                   std::string(kEquipmentPage) + "SlotTypes/Row2Slots/Slot21", panel + "Grid/Item1"},
                                  {{panel + "Detail/Break/BreakOne", {"Artipact_Have[1] = 9"}},
                                   {panel + "Grid/Item1", {}, PanelSelects(21, 1)},
                                   {panel + "Detail/Break/BreakAll", {"Artipact_Have[1] = 0"}}}}));
  return out;
}

// The skin list's detail upgrades and wears the skin chosen in the list.
std::vector<ActionScreen> TheSkinDetailActsOnTheChosenSkinRows(const GameData& start) {
  std::vector<ActionScreen> out;
  GameData record = ArmedRecord(start);
  record.Skin_Bool[6] = true, record.Skin_Have[6] = 10;
  // The skin list is reached through slot 0's OpenSkins button but lies under the hero tabs, so
  // its path is written out in full.
  const std::string list = "Canvas/All/Page/Pages/Page1/HeroTabs/Panels/Panel1/";
  // The road picks a grade, then the All view, then skin 6. Both buttons must carry that choice
  // into the record: the upgrade raises element 6 of Skin_Lv, and Equip stores the number 6
  // itself.
  out.push_back(
      OnRecord(record, {"skins",
                        {"Canvas/Bottom/Equipment", std::string(kEquipmentPage) + "SlotTypes/Row0Slots/Slot0",
                         std::string(kEquipmentPage) + "Slots/Slot0/OpenSkins", list + "SkinList/Grades/Grade2",
                         list + "SkinList/View/All", list + "SkinList/Scroll/Skin6"},
                        {{list + "SkinDetail/Upgrades/Upgrade", {"Skin_Lv[6] = 1"}},
                         {list + "SkinDetail/Equip", {"Equiped_Skin = 6"}}}}));
  return out;
}

// The constants from here on exist for their initialisers, which add the tables while the program
// starts up. The row functions are passed by address, so no rows are built until one is called
// with a start record.
const bool kWeaponAndShieldDetailsActOnTheirOwnListTable = ActionTables::Add(
    "Equipment", "WeaponAndShieldDetailsActOnTheirOwnList", &WeaponAndShieldDetailsActOnTheirOwnListRows);
const bool kEachPlainKindsPanelActsOnItsOwnKindTable =
    ActionTables::Add("Equipment", "EachPlainKindsPanelActsOnItsOwnKind", &EachPlainKindsPanelActsOnItsOwnKindRows);
const bool kEachCompanionPanelActsOnItsOwnKindTable =
    ActionTables::Add("Equipment", "EachCompanionPanelActsOnItsOwnKind", &EachCompanionPanelActsOnItsOwnKindRows);
const bool kTheArtifactPanelBreaksOneCopyOrAllTable =
    ActionTables::Add("Equipment", "TheArtifactPanelBreaksOneCopyOrAll", &TheArtifactPanelBreaksOneCopyOrAllRows);
const bool kTheSkinDetailActsOnTheChosenSkinTable =
    ActionTables::Add("Equipment", "TheSkinDetailActsOnTheChosenSkin", &TheSkinDetailActsOnTheChosenSkinRows);

}  // namespace
