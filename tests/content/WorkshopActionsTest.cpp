// The workshop's and the potion page's action buttons: the recipes, the purchases and the moves
// between bag and store.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/content/ActionTable.h"

namespace {

// The workshop's material recipes make one or ten of their own product, and the potion page's
// full charge fills the bag for gems.
std::vector<ActionScreen> MaterialCraftsMakeTheirOwnCountAndTheFullChargeFillsRows(const GameData& start) {
  std::vector<ActionScreen> out;
  const GameData record = ArmedRecord(start);
  const std::string tabs = "Canvas/All/Page/Pages/Page3/WorkshopTabs/";
  const std::string ores = tabs + "Panels/Panel1/MaterialTabs/Panels/Panel0/";
  out.push_back(
      OnRecord(record, {"material crafts",
                        {"Canvas/Bottom/Workshop", tabs + "Tabs/Tab1", tabs + "Panels/Panel1/MaterialTabs/Tabs/Tab0"},
                        {{ores + "Material2/Craft", {"Material_Have[2] += 1", "gold falls"}},
                         {ores + "Material2/Craft10", {"Material_Have[2] += 10", "gold falls"}}}}));
  out.push_back(
      OnRecord(record, {"full charge",
                        {"Canvas/Bottom/Potions"},
                        {{std::string(kPotionPage) + "FullCharge/Gems", {"Potion_Have[0] rises", "gem falls"}}}}));
  return out;
}

// The workshop's weapon and shield recipes craft one or eleven of their own kind: each takes its
// own count of its recipe's material (the first ore for a weapon, the second for a shield) and
// gold.
std::vector<ActionScreen> EachCraftButtonMakesItsOwnCountOfItsKindRows(const GameData& start) {
  std::vector<ActionScreen> out;
  const GameData record = ArmedRecord(start);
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
    out.push_back(OnRecord(
        record, {std::string(r.row) + " " + r.button,
                 {"Canvas/Bottom/Workshop", tabs + "Tabs/Tab0", panel + "Tabs/Tab" + std::to_string(r.panel)},
                 {{panel + "Panels/Panel" + std::to_string(r.panel) + "/" + r.row + "/" + r.button, r.taken}}}));
  }
  return out;
}

// The potion page's purchases buy their own count of their own kind; the moves between bag and
// store move one or all of their kind (the bag holds 30 by weight: a red potion weighs 3, the
// others 20).
std::vector<ActionScreen> PotionButtonsBuyAndMoveTheirOwnCountOfTheirKindRows(const GameData& start) {
  std::vector<ActionScreen> out;
  const GameData record = ArmedRecord(start);
  const std::string kind = std::string(kPotionPage) + "Kind";
  for (auto [button, count] : {std::pair{"One", "1"}, std::pair{"Ten", "10"}, std::pair{"Hundred", "100"}}) {
    std::vector<LobbyAction> buys;
    for (int k = 0; k < 4; ++k)
      buys.push_back({kind + std::to_string(k) + "/Buy/" + button, {Item("Potion_Have", k, count)}});
    out.push_back(OnRecord(record, {std::string("Buy ") + button, {"Canvas/Bottom/Potions"}, buys}));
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
  out.push_back(OnRecord(carried, {"moves", {"Canvas/Bottom/Potions"}, moves}));
  return out;
}

const bool kMaterialCraftsMakeTheirOwnCountAndTheFullChargeFillsTable =
    ActionTables::Add("Workshop", "MaterialCraftsMakeTheirOwnCountAndTheFullChargeFills",
                      &MaterialCraftsMakeTheirOwnCountAndTheFullChargeFillsRows);
const bool kEachCraftButtonMakesItsOwnCountOfItsKindTable = ActionTables::Add(
    "Workshop", "EachCraftButtonMakesItsOwnCountOfItsKind", &EachCraftButtonMakesItsOwnCountOfItsKindRows);
const bool kPotionButtonsBuyAndMoveTheirOwnCountOfTheirKindTable =
    ActionTables::Add("Workshop", "PotionButtonsBuyAndMoveTheirOwnCountOfTheirKind",
                      &PotionButtonsBuyAndMoveTheirOwnCountOfTheirKindRows);

}  // namespace
