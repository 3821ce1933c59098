// The hero page's action buttons: the skin merge's modes and every ability row.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/content/ActionTable.h"

namespace {

// The skin merge's forty-four and twenty copy modes each merge their own count: forty-four copies
// into eleven skins, or twenty copies of one star into one skin of the next.
std::vector<ActionScreen> EachSkinMergeModeMergesItsOwnCountRows(const GameData& start) {
  std::vector<ActionScreen> out;
  GameData record = ArmedRecord(start);
  record.Skin_Have[1] = 30, record.Skin_Have[3] = 24;
  const std::string merge = "Canvas/All/Page/Pages/Page1/HeroTabs/Panels/Panel2/";
  const std::vector<std::string> merged[] = {{"MERGE_NUM += 11"}, {"MERGE_NUM += 1", "Skin_Have[1] = 10"}};
  for (int mode : {0, 1}) {
    const std::string panel = merge + "MergeTabs/Panels/Panel" + std::to_string(mode) + "/";
    out.push_back(
        OnRecord(record, {"merge mode " + std::to_string(mode),
                          {"Canvas/Bottom/Hero", "Canvas/All/Page/Pages/Page1/HeroTabs/Tabs/Tab2",
                           merge + "SkinMerge/Stars/Star1", merge + "MergeTabs/Tabs/Tab" + std::to_string(mode)},
                          {{panel + "Fill", {}}, {panel + "Merge", merged[mode]}}}));
  }
  return out;
}

// Every ability row's Upgrade raises its own ability and pays with its own currency: rubies for
// row 0, gems for 2 and 21 to 23, fire stones for 11 to 14, ice stones for 15 to 19, gold for the
// others but the material rows 6 to 10 (row 20 is unused: at its top from the start).
std::vector<ActionScreen> EachAbilityRowUpgradesItsOwnAbilityRows(const GameData& start) {
  std::vector<ActionScreen> out;
  const GameData record = ArmedRecord(start);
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
    out.push_back(OnRecord(record, {"ability tab " + std::to_string(tab),
                                    {"Canvas/Bottom/Hero", "Canvas/All/Page/Pages/Page1/HeroTabs/Tabs/Tab3",
                                     abilities + "Tabs/Tab" + std::to_string(tab)},
                                    upgrades}));
  }
  return out;
}

const bool kEachSkinMergeModeMergesItsOwnCountTable =
    ActionTables::Add("Hero", "EachSkinMergeModeMergesItsOwnCount", &EachSkinMergeModeMergesItsOwnCountRows);
const bool kEachAbilityRowUpgradesItsOwnAbilityTable =
    ActionTables::Add("Hero", "EachAbilityRowUpgradesItsOwnAbility", &EachAbilityRowUpgradesItsOwnAbilityRows);

}  // namespace
