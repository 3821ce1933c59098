// The lobby's action buttons do what their own screen says: each button is tapped, by the
// player's own road to it, and the record must change where that button's kind is kept. A
// button of the scene data bound to a sibling's method (a shield page's Lock that locks the
// weapon, a "Buy 100" that buys ten) reaches an existing method and opens without an error, so
// only what it changed can tell it apart.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/save/DataManager.h"
#include "core/save/GameData.h"
#include "tests/support/EngineHarness.h"

namespace {

template <class T>
std::string ValueText(const T& v) {
  if constexpr (std::is_same_v<T, bool>) {
    return v ? "true" : "false";
  } else if constexpr (std::is_same_v<T, SaveString>) {
    return v ? "\"" + *v + "\"" : "null";
  } else if constexpr (std::is_floating_point_v<T>) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
    return text;
  } else {
    return std::to_string(v);
  }
}

// Every scalar and every array element of the record, in stored order, as "Name = value" and
// "Name[i] = value".
std::vector<std::string> RecordValues(const GameData& record) {
  std::vector<std::string> values;
  GameData::ForEachMember(record, [&values](std::string_view name, const auto& member) {
    if constexpr (requires { member.Length(); }) {
      for (std::int32_t i = 0; i < member.Length(); ++i)
        values.push_back(std::string(name) + "[" + std::to_string(i) + "] = " + ValueText(member[i]));
    } else {
      values.push_back(std::string(name) + " = " + ValueText(member));
    }
  });
  return values;
}

// Whether the change from `before` to `after` holds `want`: "Name[i] = value" (the value after
// the tap, and a change), "Name[i] += step" (a number moved by the step), "Name[i] falls" or
// "Name[i] rises".
std::string MissedChange(const std::vector<std::string>& before, const std::vector<std::string>& after,
                         const std::string& want) {
  const std::size_t step = want.find(" += ");
  const auto ends = [&want](std::string_view word) {
    return want.size() > word.size() && want.compare(want.size() - word.size(), word.size(), word) == 0;
  };
  const bool falls = ends(" falls"), rises = ends(" rises");
  const std::size_t end = falls || rises ? want.size() - 6 : step != std::string::npos ? step : want.find(" = ");
  const std::string key = want.substr(0, end) + " = ";
  for (std::size_t i = 0; i < after.size() && i < before.size(); ++i) {
    if (after[i].rfind(key, 0) != 0) continue;
    if (!falls && !rises && step == std::string::npos)
      return after[i] == want && before[i] != want ? "" : "it holds " + after[i];
    const double from = std::stod(before[i].substr(key.size()));
    const double to = std::stod(after[i].substr(key.size()));
    const bool held = falls ? to < from : rises ? to > from : to - from == std::stod(want.substr(step + 4));
    return held ? "" : "it went from " + before[i] + " to " + after[i];
  }
  return "the record has no " + key;
}

// An action button and the values its tap must leave in the record.
struct LobbyAction {
  std::string button;
  std::vector<std::string> expected;
};
// A screen of action buttons: the taps that bring it up from the lobby's first screen (the
// panel's selection among them), and its buttons.
struct ActionScreen {
  std::string name;
  std::vector<std::string> road;
  std::vector<LobbyAction> actions;  // tapped in order, on the screen the road reached
};

class LobbyActionButtons : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LoadScene("0_Logo");
    base = DataManager::Instance()->gameData;
  }

  GameData& Live() { return DataManager::Instance()->gameData; }

  // Opens the lobby on the record and lets its entry settle (popups of the entry closed).
  void OpenLobby(const GameData& record) {
    LoadScene("0_Logo");
    DataManager::Instance()->gameData = record;
    LoadScene("4_Lobby");
    Seconds(3);
  }

  // Plays the screen's road, then each action; a failure names the tap and what it changed.
  void Play(const GameData& record, const ActionScreen& screen) {
    SCOPED_TRACE(screen.name);
    OpenLobby(record);
    for (const std::string& tap : screen.road) {
      ASSERT_TRUE(Tap(tap)) << "on the road: " << tap << "\n" << Ui();
      Frames(3);
    }
    for (const LobbyAction& action : screen.actions) {
      const std::vector<std::string> before = RecordValues(Live());
      ASSERT_TRUE(Tap(action.button)) << Ui();
      Frames(3);
      const std::vector<std::string> after = RecordValues(Live());
      std::string changed;
      for (std::size_t i = 0; i < after.size() && i < before.size(); ++i)
        if (before[i] != after[i]) changed += "\n  " + after[i];
      for (const std::string& want : action.expected) {
        const std::string missed = MissedChange(before, after, want);
        EXPECT_TRUE(missed.empty()) << action.button << " should leave " << want << "; " << missed
                                    << "; the tap changed:" << changed;
      }
    }
  }

  GameData base;
};

constexpr const char* kEquipmentPage = "Canvas/All/Page/Pages/Page0/";
constexpr const char* kPotionPage = "Canvas/All/Page/Pages/Page12/";

// A player some weeks in: every screen open by level, money, materials, pieces and boxes for
// every purchase and upgrade, three weapons and three shields beside those worn, and no potion
// carried.
GameData ArmedRecord(GameData r) {
  r.playerLevel = 60;
  r.gold = 1e9;
  r.gem = 1000000;
  r.ruby = 1000000;
  r.mileage = 1000000;
  r.magic_stone = 1000000;
  r.sliver = 1000000;
  r.Potion_Have.Fill(0);
  for (std::int32_t m = 1; m < r.Material_Have.Length(); ++m) r.Material_Have[m] = 10000;
  r.Avator_Piece.Fill(10000);
  for (std::int32_t box = 4; box <= 8; ++box) r.Box_Have[box] = 100;
  for (std::int32_t e = 0; e < 5; ++e) r.Inven_Weapon_Index[e] = 1 + e;
  for (std::int32_t e = 0; e < 4; ++e) r.Inven_Shield_Index[e] = 1 + e;
  return r;
}

// The plain kinds' record members, by the panel that shows them.
struct PlainKind {
  int type;
  int row;  // of the slot-type carousel
  const char* worn;
  const char* plus;
};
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
    if constexpr (requires { member.Length(); }) {
      for (const PlainKind& k : kPlainKinds) {
        const std::string t = "Eq_" + std::to_string(k.type) + "_";
        if (name.rfind(t, 0) != 0) continue;
        if (name.size() > 5 && name.substr(name.size() - 5) == "_Bool") member[1] = true;
        if (name == t + "Have") member[1] = 10;
      }
    }
  });
}

std::string Item(const char* member, int index, const std::string& value) {
  return std::string(member) + "[" + std::to_string(index) + "] = " + value;
}

// The weapon and the shield pages: the entry chosen is locked, unlocked, upgraded, worn, and
// another entry sold.
TEST_F(LobbyActionButtons, WeaponAndShieldDetailsActOnTheirOwnList) {
  const GameData record = ArmedRecord(base);
  struct List {
    int slot;
    const char* index;
    const char* plus;
    const char* lock;
  };
  for (List l : {List{1, "Inven_Weapon_Index", "Inven_Weapon_Plus", "Inven_Weapon_Lock"},
                 List{2, "Inven_Shield_Index", "Inven_Shield_Plus", "Inven_Shield_Lock"}}) {
    const std::string slot = std::string(kEquipmentPage) + "Slots/Slot" + std::to_string(l.slot) + "/";
    const std::string detail = slot + "Detail/";
    Play(record,
         {l.index,
          {"Canvas/Bottom/Equipment", std::string(kEquipmentPage) + "SlotTypes/Row0Slots/Slot" + std::to_string(l.slot),
           slot + "List/Cells/Entry2"},
          {{detail + "Lock", {Item(l.lock, 2, "true")}},
           {detail + "Unlock", {Item(l.lock, 2, "false")}},
           {detail + "Upgrade", {Item(l.plus, 2, "1")}},
           {detail + "Equip", {Item(l.index, 0, "3")}},
           {slot + "List/Cells/Entry3", {}},
           {detail + "Sell", {Item(l.index, 3, l.slot == 1 ? "5" : "0")}}}});
  }
}

// Every plain kind's panel: one spare copy of its piece broken, the piece upgraded, worn, taken
// off, then the other spare copies broken.
TEST_F(LobbyActionButtons, EachPlainKindsPanelActsOnItsOwnKind) {
  GameData record = ArmedRecord(base);
  OwnPlainPieces(record);
  for (const PlainKind& k : kPlainKinds) {
    const std::string t = std::to_string(k.type);
    const std::string panel = std::string(kEquipmentPage) + "Slots/Slot" + t + "/Panel/";
    std::vector<std::string> road{"Canvas/Bottom/Equipment"};
    if (k.row > 0) road.push_back(std::string(kEquipmentPage) + "SlotTypes/Rows/Row" + std::to_string(k.row));
    road.push_back(std::string(kEquipmentPage) + "SlotTypes/Row" + std::to_string(k.row) + "Slots/Slot" + t);
    road.push_back(panel + "Grid/Item1");
    const std::string have = "Eq_" + t + "_Have";
    Play(record, {"kind " + t,
                  road,
                  {{panel + "Detail/Break/BreakOne", {Item(have.c_str(), 1, "9")}},
                   {panel + "Detail/Upgrade", {Item(k.plus, 1, "1")}},
                   {panel + "Detail/Equip", {std::string(k.worn) + " = 1"}},
                   {panel + "Detail/Equipped", {std::string(k.worn) + " = 0"}},
                   {panel + "Grid/Item1", {}},
                   {panel + "Detail/Break/BreakAll", {Item(have.c_str(), 1, "0")}}}});
  }
}

// The companion panels (pet, honor, sword soul, TB): each buys, breaks, upgrades and wears its
// own kind's piece.
TEST_F(LobbyActionButtons, EachCompanionPanelActsOnItsOwnKind) {
  GameData record = ArmedRecord(base);
  record.Eq_15_Pet_Bool[1] = true, record.Eq_15_Have[1] = 10;
  record.Eq_18_Tb_Bool[1] = true, record.Eq_18_Tb_Have[1] = 10;
  const auto road = [](int type) {
    const std::string t = std::to_string(type);
    return std::vector<std::string>{"Canvas/Bottom/Equipment", std::string(kEquipmentPage) + "SlotTypes/Rows/Row2",
                                    std::string(kEquipmentPage) + "SlotTypes/Row2Slots/Slot" + t,
                                    std::string(kEquipmentPage) + "Slots/Slot" + t + "/Panel/Grid/Item1"};
  };
  const auto panel = [](int type) {
    return std::string(kEquipmentPage) + "Slots/Slot" + std::to_string(type) + "/Panel/";
  };
  Play(record, {"pet",
                road(15),
                {{panel(15) + "Detail/Break/BreakOne", {"Eq_15_Have[1] = 9"}},
                 {panel(15) + "Detail/Upgrade", {"Eq_15_Pet_Plus[1] = 1"}},
                 {panel(15) + "Detail/Equip", {"Equiped_15_Pet = 1"}},
                 {panel(15) + "Detail/Equipped", {"Equiped_15_Pet = 0"}},
                 {panel(15) + "Grid/Item1", {}},
                 {panel(15) + "Detail/Break/BreakAll", {"Eq_15_Have[1] = 0"}}}});
  Play(record, {"honor",
                road(16),
                {{panel(16) + "Detail/NotOwned/Buy", {"Eq_16_Honor_Bool[1] = true"}},
                 {panel(16) + "Detail/Owned/Upgrade", {"Eq_16_Honor_Plus[1] = 1"}},
                 {panel(16) + "Detail/Owned/Equip", {"Equiped_16_Honor = 1"}},
                 {panel(16) + "Detail/Owned/Unequip", {"Equiped_16_Honor = 0"}}}});
  Play(record, {"sword soul",
                road(17),
                {{panel(17) + "Detail/Buy", {"Eq_17_Swordsoul_Bool[1] = true"}},
                 {panel(17) + "Detail/Equip", {"Equiped_17_Swordsoul = 1"}},
                 {panel(17) + "Detail/Equipped", {"Equiped_17_Swordsoul = 0"}}}});
  Play(record, {"TB",
                road(18),
                {{panel(18) + "Detail/Break/BreakOne", {"Eq_18_Tb_Have[1] = 9"}},
                 {panel(18) + "Detail/Upgrade", {"Eq_18_Tb_Plus[1] = 1"}},
                 {panel(18) + "Detail/Merge", {"Eq_18_Tb_Bool[2] = true"}},
                 {panel(18) + "Detail/Equip", {"Equiped_18_Tb = 1"}},
                 {panel(18) + "Detail/Break/BreakAll", {"Eq_18_Tb_Have[1] = 0"}}}});
}

// The artifact panel acts on the artifact chosen: one spare copy broken, then all the others.
TEST_F(LobbyActionButtons, TheArtifactPanelBreaksOneCopyOrAll) {
  GameData record = ArmedRecord(base);
  record.Artipact_Bool[1] = true, record.Artipact_Have[1] = 10;
  const std::string panel = std::string(kEquipmentPage) + "Slots/Slot21/Panel/";
  Play(record, {"artifact",
                {"Canvas/Bottom/Equipment", std::string(kEquipmentPage) + "SlotTypes/Rows/Row2",
                 std::string(kEquipmentPage) + "SlotTypes/Row2Slots/Slot21", panel + "Grid/Item1"},
                {{panel + "Detail/Break/BreakOne", {"Artipact_Have[1] = 9"}},
                 {panel + "Grid/Item1", {}},
                 {panel + "Detail/Break/BreakAll", {"Artipact_Have[1] = 0"}}}});
}

// The skin list's detail upgrades and wears the skin chosen in the list.
TEST_F(LobbyActionButtons, TheSkinDetailActsOnTheChosenSkin) {
  GameData record = ArmedRecord(base);
  record.Skin_Bool[6] = true, record.Skin_Have[6] = 10;
  const std::string list = "Canvas/All/Page/Pages/Page1/HeroTabs/Panels/Panel1/";
  Play(record, {"skins",
                {"Canvas/Bottom/Equipment", std::string(kEquipmentPage) + "SlotTypes/Row0Slots/Slot0",
                 std::string(kEquipmentPage) + "Slots/Slot0/OpenSkins", list + "SkinList/Grades/Grade2",
                 list + "SkinList/View/All", list + "SkinList/Scroll/Skin6"},
                {{list + "SkinDetail/Upgrades/Upgrade", {"Skin_Lv[6] = 1"}},
                 {list + "SkinDetail/Equip", {"Equiped_Skin = 6"}}}});
}

// The skin merge's forty-four and twenty copy modes each merge their own count: forty-four copies
// into eleven skins, or twenty copies of one star into one skin of the next.
TEST_F(LobbyActionButtons, EachSkinMergeModeMergesItsOwnCount) {
  GameData record = ArmedRecord(base);
  record.Skin_Have[1] = 30, record.Skin_Have[3] = 24;
  const std::string merge = "Canvas/All/Page/Pages/Page1/HeroTabs/Panels/Panel2/";
  const std::vector<std::string> merged[] = {{"MERGE_NUM += 11"}, {"MERGE_NUM += 1", "Skin_Have[1] = 10"}};
  for (int mode : {0, 1}) {
    const std::string panel = merge + "MergeTabs/Panels/Panel" + std::to_string(mode) + "/";
    Play(record, {"merge mode " + std::to_string(mode),
                  {"Canvas/Bottom/Hero", "Canvas/All/Page/Pages/Page1/HeroTabs/Tabs/Tab2",
                   merge + "SkinMerge/Stars/Star1", merge + "MergeTabs/Tabs/Tab" + std::to_string(mode)},
                  {{panel + "Fill", {}}, {panel + "Merge", merged[mode]}}});
  }
}

// Every ability row's Upgrade raises its own ability and pays with its own currency: rubies for
// row 0, gems for 2 and 21 to 23, fire stones for 11 to 14, ice stones for 15 to 19, gold for the
// others but the material rows 6 to 10 (row 20 is unused: at its top from the start).
TEST_F(LobbyActionButtons, EachAbilityRowUpgradesItsOwnAbility) {
  const GameData record = ArmedRecord(base);
  const std::string abilities = "Canvas/All/Page/Pages/Page1/HeroTabs/Panels/Panel3/AbilityTabs/";
  for (int tab : {0, 1}) {
    std::vector<LobbyAction> upgrades;
    for (int n = 0; n < 24; ++n) {
      if (n == 20 || (n >= 11 && n <= 19) != (tab == 1)) continue;
      std::vector<std::string> changes{"Ability_Lv[" + std::to_string(n) + "] += 1"};
      if (n == 0) changes.push_back("ruby falls");
      if (n == 2 || n >= 21) changes.push_back("gem falls");
      if (n >= 11 && n <= 14) changes.push_back("Material_Have[47] falls");
      if (n >= 15 && n <= 19) changes.push_back("Material_Have[48] falls");
      if (n == 1 || (n >= 3 && n <= 5)) changes.push_back("gold falls");
      upgrades.push_back(
          {abilities + "Panels/Panel" + std::to_string(tab) + "/Ability" + std::to_string(n) + "/Upgrade", changes});
    }
    Play(record, {"ability tab " + std::to_string(tab),
                  {"Canvas/Bottom/Hero", "Canvas/All/Page/Pages/Page1/HeroTabs/Tabs/Tab3",
                   abilities + "Tabs/Tab" + std::to_string(tab)},
                  upgrades});
  }
}

// The draw shop's box rows: each opens one, eleven or fifty-five of its own kind's boxes.
TEST_F(LobbyActionButtons, EachBoxDrawOpensItsOwnCountOfItsOwnBoxes) {
  const GameData record = ArmedRecord(base);
  struct BoxRow {
    int tab;
    const char* row;
    int box;
  };
  const std::string shop = "Canvas/All/Page/Pages/Page4/ShopTabs/";
  for (BoxRow b : {BoxRow{1, "Armour", 6}, BoxRow{1, "Rings", 7}, BoxRow{1, "Pets", 8}, BoxRow{2, "Weapons", 4},
                   BoxRow{3, "Shields", 5}})
    for (auto [button, opened] :
         {std::pair{"BoxSingle", "-1"}, std::pair{"BoxEleven", "-11"}, std::pair{"BoxFifty", "-55"}}) {
      const std::string tab = std::to_string(b.tab);
      Play(record, {std::string(b.row) + " " + button,
                    {"Canvas/Bottom/Shop", shop + "Tabs/Tab1", shop + "Panels/Panel1/ItemTabs/Tabs/Tab" + tab},
                    {{shop + "Panels/Panel1/ItemTabs/Panels/Panel" + tab + "/" + b.row + "/" + button,
                      {"Box_Have[" + std::to_string(b.box) + "] += " + opened}}}});
    }
}

// The draw shop's gem draws pay their own count's price and draw their own count: the weapon
// row's eleven and fifty-five (a new weapon list entry each), the skin rows' gem and box draws, and the
// mileage exchange's offers, each its own product for its own price.
TEST_F(LobbyActionButtons, EachGemSkinAndMileageDrawTakesItsOwnPriceForItsOwnCount) {
  // The gem draws show where no box of their kind is held.
  GameData record = ArmedRecord(base);
  record.Box_Have[2] = 100;
  GameData noBoxes = record;
  noBoxes.Box_Have[2] = 0, noBoxes.Box_Have[4] = 0;
  const std::string shop = "Canvas/All/Page/Pages/Page4/ShopTabs/";
  const std::string items = shop + "Panels/Panel1/ItemTabs/";
  Play(noBoxes, {"weapon gem draws",
                 {"Canvas/Bottom/Shop", shop + "Tabs/Tab1", items + "Tabs/Tab2"},
                 {{items + "Panels/Panel2/Weapons/GemEleven",
                   {"gem += -3000", "Inven_Weapon_Index[5] rises", "Inven_Weapon_Index[15] rises"}},
                  {"Canvas/Popups/SMSG_GETWP_11X/OpenAll", {}},
                  {"Canvas/Popups/SMSG_GETWP_11X/Close", {}},
                  {items + "Panels/Panel2/Weapons/GemFifty", {"gem falls", "Inven_Weapon_Index[70] rises"}}}});
  const std::string skins = items + "Panels/Panel0/";
  Play(record, {"skin draws",
                {"Canvas/Bottom/Shop", shop + "Tabs/Tab1", items + "Tabs/Tab0"},
                {{skins + "Rare/Box", {"Box_Have[2] += -1"}},
                 {"Canvas/Popups/SMSG_GET_SKIN_1X/Closed/Open", {}},
                 {"Canvas/Popups/SMSG_GET_SKIN_1X/Result/Close", {}},
                 {skins + "RareEleven/Box", {"Box_Have[2] += -11"}},
                 {"Canvas/Popups/SMSG_GET_SKIN_11X/OpenAll", {}},
                 {"Canvas/Popups/SMSG_GET_SKIN_11X/Close", {}}}});
  Play(noBoxes, {"skin gem draws",
                 {"Canvas/Bottom/Shop", shop + "Tabs/Tab1", items + "Tabs/Tab0"},
                 {{skins + "RareEleven/Gem", {"gem += -3000"}}}});
  const std::string mileage = skins + "Mileage/";
  Play(record, {"mileage exchange",
                {"Canvas/Bottom/Shop", shop + "Tabs/Tab1", items + "Tabs/Tab0"},
                {{mileage + "Offer1", {"mileage += -500", "Box_Have[4] += 1"}},
                 {mileage + "Offer2", {"mileage += -500", "Box_Have[5] += 1"}},
                 {mileage + "Offer5", {"mileage += -20000", "Eq_15_Pet_Bool[40] = true"}}}});
}

// The workshop's material recipes make one or ten of their own product, and the potion page's
// full charge fills the bag for gems.
TEST_F(LobbyActionButtons, MaterialCraftsMakeTheirOwnCountAndTheFullChargeFills) {
  const GameData record = ArmedRecord(base);
  const std::string tabs = "Canvas/All/Page/Pages/Page3/WorkshopTabs/";
  const std::string ores = tabs + "Panels/Panel1/MaterialTabs/Panels/Panel0/";
  Play(record, {"material crafts",
                {"Canvas/Bottom/Workshop", tabs + "Tabs/Tab1", tabs + "Panels/Panel1/MaterialTabs/Tabs/Tab0"},
                {{ores + "Material2/Craft", {"Material_Have[2] += 1", "gold falls"}},
                 {ores + "Material2/Craft10", {"Material_Have[2] += 10", "gold falls"}}}});
  Play(record, {"full charge",
                {"Canvas/Bottom/Potions"},
                {{std::string(kPotionPage) + "FullCharge/Gems", {"Potion_Have[0] rises", "gem falls"}}}});
}

// The workshop's weapon and shield recipes craft one or eleven of their own kind: each takes its
// own count of its recipe's material (the first ore for a weapon, the second for a shield) and
// gold.
TEST_F(LobbyActionButtons, EachCraftButtonMakesItsOwnCountOfItsKind) {
  const GameData record = ArmedRecord(base);
  const std::string tabs = "Canvas/All/Page/Pages/Page3/WorkshopTabs/";
  struct Recipe {
    int panel;
    const char* row;
    const char* button;
    std::vector<std::string> taken;
  };
  for (const Recipe& r : {Recipe{0, "Weapon1", "Craft", {"Material_Have[1] += -10", "gold += -500"}},
                          Recipe{0, "Weapon1", "Craft11", {"Material_Have[1] += -110", "gold += -5500"}},
                          Recipe{1, "Shield1", "Craft", {"Material_Have[2] += -10", "gold += -500"}},
                          Recipe{1, "Shield1", "Craft11", {"Material_Have[2] += -110", "gold += -5500"}}}) {
    const std::string panel = tabs + "Panels/Panel0/EquipmentTabs/";
    Play(record, {std::string(r.row) + " " + r.button,
                  {"Canvas/Bottom/Workshop", tabs + "Tabs/Tab0", panel + "Tabs/Tab" + std::to_string(r.panel)},
                  {{panel + "Panels/Panel" + std::to_string(r.panel) + "/" + r.row + "/" + r.button, r.taken}}});
  }
}

// The potion page's purchases buy their own count of their own kind; the moves between bag and
// store move one or all of their kind (the bag holds 30 by weight: a red potion weighs 3, the
// others 20).
TEST_F(LobbyActionButtons, PotionButtonsBuyAndMoveTheirOwnCountOfTheirKind) {
  const GameData record = ArmedRecord(base);
  const std::string kind = std::string(kPotionPage) + "Kind";
  for (auto [button, count] : {std::pair{"One", "1"}, std::pair{"Ten", "10"}, std::pair{"Hundred", "100"}}) {
    std::vector<LobbyAction> buys;
    for (int k = 0; k < 4; ++k)
      buys.push_back({kind + std::to_string(k) + "/Buy/" + button, {Item("Potion_Have", k, count)}});
    Play(record, {std::string("Buy ") + button, {"Canvas/Bottom/Potions"}, buys});
  }
  // The store side is not counted: to the bag creates potions within the room left, to the store
  // takes them out of the bag.
  GameData carried = record;
  for (int k = 0; k < 4; ++k) carried.Potion_Have[k] = 2;
  auto moved = [&kind](int k, const char* button, const std::string& change) {
    return LobbyAction{kind + std::to_string(k) + "/" + button, {"Potion_Have[" + std::to_string(k) + "] " + change}};
  };
  std::vector<LobbyAction> moves;
  for (int k = 0; k < 4; ++k) {
    moves.push_back(moved(k, "ToStore", "+= -1"));
    moves.push_back(moved(k, "AllToStore", "= 0"));
  }
  // The bag empty: a blue potion and a red one, then red ones to fill the 7 left.
  moves.push_back(moved(3, "ToBag", "+= 1"));
  moves.push_back(moved(0, "ToBag", "+= 1"));
  moves.push_back(moved(0, "AllToBag", "+= 2"));
  Play(carried, {"moves", {"Canvas/Bottom/Potions"}, moves});
}

}  // namespace
