// The workshop's other kinds and box conversions: each kind's recipe crafts one or eleven pieces
// of its own kind, and each conversion turns its own boxes into its own product.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/save/DataManager.h"
#include "rules/DataBaseScript.h"
#include "tests/content/ActionTable.h"

namespace {

const std::string kCraftTabs = "Canvas/All/Page/Pages/Page3/WorkshopTabs/";

// The pieces held of these kinds: each owned number counts one, and each spare copy one more.
int PiecesOfKinds(const std::vector<int>& kinds) {
  int pieces = 0;
  GameData::ForEachMember(DataManager::Instance()->gameData, [&](std::string_view name, const auto& member) {
    if constexpr (requires { member.Length(); }) {
      for (int kind : kinds) {
        const std::string t = "Eq_" + std::to_string(kind) + "_";
        if (name.rfind(t, 0) != 0) continue;
        const bool owned = name.size() > 5 && name.substr(name.size() - 5) == "_Bool";
        if (!owned && name != t + "Have") continue;
        for (std::int32_t i = 0; i < member.Length(); ++i) pieces += static_cast<int>(member[i]);
      }
    }
  });
  return pieces;
}

std::function<std::string()> CraftedPieces(std::vector<int> kinds, int pieces) {
  return [kinds, pieces]() -> std::string {
    const int now = PiecesOfKinds(kinds);
    return now == pieces ? "" : "the kinds hold " + std::to_string(now) + " pieces";
  };
}

// Each kind's recipe of the first rarity makes one piece, and its eleven-fold recipe eleven,
// of its own kind: a piece of armour of a kind 3 to 8, a ring, a pet, a necklace, an earring or a
// guard, paid in materials and gold.
std::vector<ActionScreen> EachKindsRecipeCraftsItsOwnKindRows(const GameData& start) {
  const GameData record = ArmedRecord(start);
  struct Kind {
    const char* row;
    std::vector<int> kinds;
  };
  std::vector<ActionScreen> out;
  for (const Kind& k : {Kind{"Armour1", {3, 4, 5, 6, 7, 8}}, Kind{"Ring1", {11}}, Kind{"Pet1", {15}},
                        Kind{"Necklace1", {9}}, Kind{"Earring1", {10}}, Kind{"Guard1", {12}}}) {
    const std::string row = kCraftTabs + "Panels/Panel0/OtherKinds/" + k.row + "/";
    // Each on its own screen: the draw's result cards hold the input until they are closed.
    for (auto [button, pieces] : {std::pair{"Craft", 1}, std::pair{"Craft11", 11}})
      out.push_back(OnRecord(record, {std::string(k.row) + " " + button,
                                      {"Canvas/Bottom/Workshop", kCraftTabs + "Tabs/Tab0"},
                                      {{row + button, {"gold falls"}, CraftedPieces(k.kinds, pieces)}}}));
  }
  return out;
}

// The box conversions: each takes its own count of its own source box and adds its own count of
// its own product box.
std::vector<ActionScreen> EachBoxConversionTurnsItsOwnBoxesRows(const GameData& start) {
  GameData record = ArmedRecord(start);
  record.Box_Have.Fill(100);
  const std::string boxes = kCraftTabs + "Panels/Panel2/BoxTabs/";
  std::vector<ActionScreen> out;
  for (int type : {0, 2, 4, 5, 6, 7, 8, 9}) {
    const auto converted = [type]() -> std::string {
      const CardRecipe r = DataBaseScript::instance->GetData_Craft_Card_By_Type(type);
      const GameData& now = DataManager::Instance()->gameData;
      const int from = now.Box_Have[r[0]], to = now.Box_Have[r[2]];
      if (from == 100 - r[1] && to == 100 + r[3]) return "";
      return "boxes " + std::to_string(r[0]) + " and " + std::to_string(r[2]) + " hold " + std::to_string(from) +
             " and " + std::to_string(to);
    };
    out.push_back(
        OnRecord(record, {"conversion " + std::to_string(type),
                          {"Canvas/Bottom/Workshop", kCraftTabs + "Tabs/Tab2", boxes + "Tabs/Tab0"},
                          {{boxes + "Panels/Panel0/Box" + std::to_string(type) + "/Convert", {}, converted}}}));
  }
  return out;
}

const bool kEachKindsRecipeCraftsItsOwnKindTable =
    ActionTables::Add("Workshop", "EachKindsRecipeCraftsItsOwnKind", &EachKindsRecipeCraftsItsOwnKindRows);
const bool kEachBoxConversionTurnsItsOwnBoxesTable =
    ActionTables::Add("Workshop", "EachBoxConversionTurnsItsOwnBoxes", &EachBoxConversionTurnsItsOwnBoxesRows);

}  // namespace
