// The book, collection and mastery pages' action buttons: each claim books its own kind's item and
// pays the gems of its rarity, each collection row enables or levels its own entry with its own
// stock, and each mastery card levels its own kind.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/content/ActionTable.h"

namespace {

constexpr const char* kBooks = "Canvas/All/Page/Pages/Page9/BookTabs/";
constexpr const char* kCollections = "Canvas/All/Page/Pages/Page13/CollectionTabs/";
constexpr const char* kMastery = "Canvas/All/Page/Pages/Page14/MasteryTabs/";

// Every book tab claims its own kind's items: one item, then all the others at once. Weapons 1, 11
// and 31 are of rarity 1, 3 and 7 (5, 15 and 50 gems).
std::vector<ActionScreen> EachBookClaimsItsOwnKindRows(const GameData& start) {
  std::vector<ActionScreen> out;
  GameData record = ArmedRecord(start);
  for (int n = 1; n <= 3; ++n) {
    record.Skin_Bool[n] = record.Weapon_Bool[n] = record.Shield_Bool[n] = true;
    record.Eq_15_Pet_Bool[n] = record.Eq_3_Helmet_Bool[n] = record.Eq_13_Charm_Bool[n] = true;
    record.Skin_Book[n] = record.Weapon_Book[n] = record.Shield_Book[n] = false;
    record.Eq_15_Pet_Book[n] = record.Eq_3_Helmet_Book[n] = record.Eq_13_Charm_Book[n] = false;
  }
  record.Weapon_Bool[2] = record.Weapon_Bool[3] = false;
  record.Weapon_Bool[11] = record.Weapon_Bool[31] = true;
  record.Weapon_Book[11] = record.Weapon_Book[31] = false;
  struct Book {
    const char* name;
    std::vector<std::string> tabs;
    int panel;
    const char* booked;
  };
  const std::string tabs = std::string(kBooks) + "Tabs/";
  for (const Book& b :
       {Book{"skins", {tabs + "Tab0"}, 0, "Skin_Book"}, Book{"weapons", {tabs + "Tab1"}, 1, "Weapon_Book"},
        Book{"shields", {tabs + "Tab2"}, 2, "Shield_Book"},
        Book{"helmets", {tabs + "Armour", std::string(kBooks) + "ArmourTabs/Tab3"}, 3, "Eq_3_Helmet_Book"},
        Book{"pets", {tabs + "Tab14"}, 14, "Eq_15_Pet_Book"}}) {
    const std::string panel = std::string(kBooks) + "Panels/Panel" + std::to_string(b.panel) + "/";
    std::vector<std::string> road{"Canvas/Bottom/Books"};
    road.insert(road.end(), b.tabs.begin(), b.tabs.end());
    std::vector<std::string> one{Item(b.booked, 1, "true"), "gem rises"};
    std::vector<std::string> all{Item(b.booked, 2, "true"), Item(b.booked, 3, "true"), "gem rises"};
    if (b.panel == 1) all = {"Weapon_Book[11] = true", "Weapon_Book[31] = true", "gem += 65"}, one.back() = "gem += 5";
    out.push_back(OnRecord(record, {b.name, road, {{panel + "No1/Claim", one}, {panel + "ClaimAll", all}}}));
  }
  // The charms of the second tab are charms 101 to 200.
  GameData charms = record;
  charms.Eq_13_Charm_Bool[102] = true;
  const std::string charmTabs = std::string(kBooks) + "Panels/Panel13/CharmTabs/";
  out.push_back(
      OnRecord(charms, {"charms",
                        {"Canvas/Bottom/Books", tabs + "Tab13", charmTabs + "Tabs/Tab0"},
                        {{charmTabs + "Panels/Panel0/No1/Claim", {"Eq_13_Charm_Book[1] = true", "gem rises"}}}}));
  out.push_back(
      OnRecord(charms, {"hard charms",
                        {"Canvas/Bottom/Books", tabs + "Tab13", charmTabs + "Tabs/Tab1"},
                        {{charmTabs + "Panels/Panel1/No2/Claim", {"Eq_13_Charm_Book[102] = true", "gem rises"}},
                         {std::string(kBooks) + "Panels/Panel13/ClaimAll",
                          {"Eq_13_Charm_Book[2] = true", "Eq_13_Charm_Book[3] = true", "gem rises"}}}}));
  return out;
}

// The road to a collection's first rarity group.
std::vector<std::string> CollectionRoad(int tab) {
  const std::string panel = std::string(kCollections) + "Panels/Panel" + std::to_string(tab) + "/";
  return {"Canvas/Bottom/Collections", std::string(kCollections) + "Tabs/Tab" + std::to_string(tab),
          panel + "RarityTabs/Tabs/Tab0"};
}
std::string Entry(int tab, int n, const char* button) {
  return std::string(kCollections) + "Panels/Panel" + std::to_string(tab) + "/RarityTabs/Panels/Panel0/No" +
         std::to_string(n) + "/" + button;
}

// Every collection's row enables its own entry with its own stock, and the levelled collections
// level it up: entry 1 of each (its table row's counts), in a record that holds the stock for
// both steps.
std::vector<ActionScreen> EachCollectionRowActsOnItsOwnEntryRows(const GameData& start) {
  std::vector<ActionScreen> out;
  GameData record = ArmedRecord(start);
  record.KILL_MON[1] = 100;
  for (auto* have : {&record.Eq_3_Have, &record.Eq_4_Have, &record.Eq_5_Have, &record.Eq_6_Have, &record.Eq_7_Have,
                     &record.Eq_8_Have, &record.Eq_11_Have, &record.Eq_15_Have})
    (*have)[1] = 5;
  record.Weapon_Bool[1] = record.Shield_Bool[1] = record.Skin_Bool[1] = true;
  record.Wp_Break_Soul[1] = record.Sd_Break_Soul[1] = 10;
  record.Skin_Have[1] = 10;
  // Monsters: 20 kills of monster 1 to enable, 20 more and 2 of material 11 to level.
  out.push_back(OnRecord(
      record,
      {"monsters",
       CollectionRoad(1),
       {{Entry(1, 1, "Enable"), {"MONSTER_COLLECTION[1] = true", "KILL_MON[1] += -20"}},
        {Entry(1, 1, "Upgrade"), {"MONSTER_COLLECTION_LV[1] = 1", "KILL_MON[1] += -20", "Material_Have[11] += -2"}}}}));
  // Equipment: one copy of helmet, gloves, armour and belt 1; the second: wings, shoes, ring, pet.
  out.push_back(OnRecord(record, {"equipment",
                                  CollectionRoad(2),
                                  {{Entry(2, 1, "Enable"),
                                    {"EQ_COLLECTION[1] = true", "Eq_3_Have[1] = 4", "Eq_4_Have[1] = 4",
                                     "Eq_5_Have[1] = 4", "Eq_6_Have[1] = 4", "Eq_7_Have[1] stays"}}}}));
  out.push_back(OnRecord(record, {"equipment 2",
                                  CollectionRoad(3),
                                  {{Entry(3, 1, "Enable"),
                                    {"WP_COLLECTION[1] = true", "Eq_7_Have[1] = 4", "Eq_8_Have[1] = 4",
                                     "Eq_11_Have[1] = 4", "Eq_15_Have[1] = 4", "Eq_3_Have[1] stays"}}}}));
  // Materials: 5, 6, 7, 8 and 9 of materials 1, 8, 15, 22 and 29, for either step from level 0.
  const std::vector<std::string> paid{"Material_Have[1] += -5", "Material_Have[8] += -6", "Material_Have[15] += -7",
                                      "Material_Have[22] += -8", "Material_Have[29] += -9"};
  std::vector<std::string> enabled{"MATERIAL_COLLECTION[1] = true"}, levelled{"MATERIAL_COLLECTION_LV[1] = 1"};
  enabled.insert(enabled.end(), paid.begin(), paid.end());
  levelled.insert(levelled.end(), paid.begin(), paid.end());
  out.push_back(OnRecord(
      record,
      {"materials", CollectionRoad(4), {{Entry(4, 1, "Enable"), enabled}, {Entry(4, 1, "Upgrade"), levelled}}}));
  // Souls of weapon and shield 1, two to enable and two more with two of the row's material to
  // level; skin pieces, one copy of skin 1 each step and two of material 36.
  struct Soul {
    const char* name;
    int tab;
    const char* flag;
    const char* level;
    const char* stock;
    const char* step;
    int material;
  };
  for (const Soul& s :
       {Soul{"weapon souls", 6, "WP_Break_COLLECTION", "WP_Break_COLLECTION_LV", "Wp_Break_Soul", "-2", 16},
        Soul{"shield souls", 7, "SD_Break_COLLECTION", "SD_Break_COLLECTION_LV", "Sd_Break_Soul", "-2", 31},
        Soul{"skin pieces", 8, "Skin_Piece_COLLECTION", "Skin_Piece_COLLECTION_LV", "Skin_Have", "-1", 36}}) {
    const std::string stock = std::string(s.stock) + "[1] += " + s.step;
    out.push_back(OnRecord(
        record, {s.name,
                 CollectionRoad(s.tab),
                 {{Entry(s.tab, 1, "Enable"), {Item(s.flag, 1, "true"), stock}},
                  {Entry(s.tab, 1, "Upgrade"),
                   {Item(s.level, 1, "1"), stock, "Material_Have[" + std::to_string(s.material) + "] += -2"}}}}));
  }
  return out;
}

// Every mastery card levels its own kind's mastery with the exp gathered, which it spends.
std::vector<ActionScreen> EachMasteryCardLevelsItsOwnKindRows(const GameData& start) {
  std::vector<ActionScreen> out;
  GameData record = ArmedRecord(start);
  record.Skin_Bool[1] = record.Weapon_Bool[1] = record.Shield_Bool[1] = true;
  record.Skin_Pro_Exp[1] = record.Weapon_Pro_Exp[1] = record.Shield_Pro_Exp[1] = 1000;
  struct Kind {
    const char* name;
    const char* level;
    const char* exp;
    const char* other;
  };
  const Kind kinds[] = {{"skins", "Skin_Pro_Level", "Skin_Pro_Exp", "Weapon_Pro_Level"},
                        {"weapons", "Weapon_Pro_Level", "Weapon_Pro_Exp", "Shield_Pro_Level"},
                        {"shields", "Shield_Pro_Level", "Shield_Pro_Exp", "Weapon_Pro_Level"}};
  for (int t = 0; t < 3; ++t) {
    const std::string panel = std::string(kMastery) + "Panels/Panel" + std::to_string(t) + "/CardTabs/";
    out.push_back(OnRecord(
        record,
        {kinds[t].name,
         {"Canvas/Bottom/Mastery", std::string(kMastery) + "Tabs/Tab" + std::to_string(t), panel + "Tabs/Tab0"},
         {{panel + "Panels/Panel0/No1/Upgrade",
           {Item(kinds[t].level, 1, "1"), Item(kinds[t].exp, 1, "0"), std::string(kinds[t].other) + "[1] stays"}}}}));
  }
  return out;
}

const bool kEachBookClaimsItsOwnKindTable =
    ActionTables::Add("Collections", "EachBookClaimsItsOwnKind", &EachBookClaimsItsOwnKindRows);
const bool kEachCollectionRowActsOnItsOwnEntryTable =
    ActionTables::Add("Collections", "EachCollectionRowActsOnItsOwnEntry", &EachCollectionRowActsOnItsOwnEntryRows);
const bool kEachMasteryCardLevelsItsOwnKindTable =
    ActionTables::Add("Collections", "EachMasteryCardLevelsItsOwnKind", &EachMasteryCardLevelsItsOwnKindRows);

}  // namespace
