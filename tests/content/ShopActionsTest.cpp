// The shop page's action buttons: the draw shop's boxes, gem draws and mileage exchange, and the
// gold tab's paid resets.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/content/ActionTable.h"

namespace {

// The draw shop's box rows: each opens one, eleven or fifty-five of its own kind's boxes.
std::vector<ActionScreen> EachBoxDrawOpensItsOwnCountOfItsOwnBoxesRows(const GameData& start) {
  std::vector<ActionScreen> out;
  const GameData record = ArmedRecord(start);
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
      out.push_back(
          OnRecord(record, {std::string(b.row) + " " + button,
                            {"Canvas/Bottom/Shop", shop + "Tabs/Tab1", shop + "Panels/Panel1/ItemTabs/Tabs/Tab" + tab},
                            {{shop + "Panels/Panel1/ItemTabs/Panels/Panel" + tab + "/" + b.row + "/" + button,
                              {"Box_Have[" + std::to_string(b.box) + "] += " + opened}}}}));
    }
  return out;
}

// The draw shop's gem draws pay their own count's price and draw their own count: the weapon
// row's eleven and fifty-five (a new weapon list entry each), the skin rows' gem and box draws, and the
// mileage exchange's offers, each its own product for its own price.
std::vector<ActionScreen> EachGemSkinAndMileageDrawTakesItsOwnPriceForItsOwnCountRows(const GameData& start) {
  std::vector<ActionScreen> out;
  // The gem draws show where no box of their kind is held.
  GameData record = ArmedRecord(start);
  record.Box_Have[2] = 100;
  GameData noBoxes = record;
  noBoxes.Box_Have[2] = 0, noBoxes.Box_Have[4] = 0;
  const std::string shop = "Canvas/All/Page/Pages/Page4/ShopTabs/";
  const std::string items = shop + "Panels/Panel1/ItemTabs/";
  out.push_back(
      OnRecord(noBoxes, {"weapon gem draws",
                         {"Canvas/Bottom/Shop", shop + "Tabs/Tab1", items + "Tabs/Tab2"},
                         {{items + "Panels/Panel2/Weapons/GemEleven",
                           {"gem += -3000", "Inven_Weapon_Index[5] rises", "Inven_Weapon_Index[15] rises"}},
                          {"Canvas/Popups/SMSG_GETWP_11X/OpenAll", {}},
                          {"Canvas/Popups/SMSG_GETWP_11X/Close", {}},
                          {items + "Panels/Panel2/Weapons/GemFifty", {"gem falls", "Inven_Weapon_Index[70] rises"}}}}));
  const std::string skins = items + "Panels/Panel0/";
  out.push_back(OnRecord(record, {"skin draws",
                                  {"Canvas/Bottom/Shop", shop + "Tabs/Tab1", items + "Tabs/Tab0"},
                                  {{skins + "Rare/Box", {"Box_Have[2] += -1"}},
                                   {"Canvas/Popups/SMSG_GET_SKIN_1X/Closed/Open", {}},
                                   {"Canvas/Popups/SMSG_GET_SKIN_1X/Result/Close", {}},
                                   {skins + "RareEleven/Box", {"Box_Have[2] += -11"}},
                                   {"Canvas/Popups/SMSG_GET_SKIN_11X/OpenAll", {}},
                                   {"Canvas/Popups/SMSG_GET_SKIN_11X/Close", {}}}}));
  out.push_back(OnRecord(noBoxes, {"skin gem draws",
                                   {"Canvas/Bottom/Shop", shop + "Tabs/Tab1", items + "Tabs/Tab0"},
                                   {{skins + "RareEleven/Gem", {"gem += -3000"}}}}));
  const std::string mileage = skins + "Mileage/";
  out.push_back(OnRecord(record, {"mileage exchange",
                                  {"Canvas/Bottom/Shop", shop + "Tabs/Tab1", items + "Tabs/Tab0"},
                                  {{mileage + "Offer1", {"mileage += -500", "Box_Have[4] += 1"}},
                                   {mileage + "Offer2", {"mileage += -500", "Box_Have[5] += 1"}},
                                   {mileage + "Offer5", {"mileage += -20000", "Eq_15_Pet_Bool[40] = true"}}}}));
  return out;
}

// The gold tab's three paid resets: each takes its price in gold and resets its own kind alone,
// handing back what that kind earned (the stat points spent; the stones the fire and ice modes
// gave, stage s giving s stones).
std::vector<ActionScreen> EachPaidResetResetsItsOwnKindRows(const GameData& start) {
  GameData record = ArmedRecord(start);
  for (int n = 11; n <= 19; ++n) record.Ability_Lv[n] = 3;
  for (int s = 0; s < 8; ++s) record.Staus_Abiliy[s] = 2;
  record.Max_stageclear[4] = 4;  // 1 + 2 + 3 + 4 fire stones
  // The ice stones held and spent within those earned (1 + ... + 60), or the lobby's start-up
  // repair takes them back.
  record.Max_stageclear[5] = 60;
  record.Material_Have[48] = 1000;
  const std::string tab = std::string(kShopTabs) + "Panels/Panel0/RechargeTabs/";
  const std::vector<std::string> road{"Canvas/Bottom/Shop", std::string(kShopTabs) + "Tabs/Tab0", tab + "Tabs/Tab4"};
  const std::string resets = tab + "Panels/Panel4/Resets/";
  std::vector<std::string> fire{"gold += -1000",        "Material_Have[47] = 10", "Material_Have[48] stays",
                                "Ability_Lv[15] stays", "Ability_Lv[19] stays",   "Staus_Abiliy[0] stays"};
  std::vector<std::string> ice{"gold += -1000",        "Material_Have[48] = 1830", "Material_Have[47] stays",
                               "Ability_Lv[11] stays", "Ability_Lv[14] stays",     "Staus_Abiliy[0] stays"};
  for (int n = 11; n <= 14; ++n) fire.push_back(Item("Ability_Lv", n, "0"));
  for (int n = 15; n <= 19; ++n) ice.push_back(Item("Ability_Lv", n, "0"));
  std::vector<std::string> stat{"gold += -1000", "Sp += 16", "Ability_Lv[11] stays", "Material_Have[47] stays"};
  for (int s = 0; s < 8; ++s) stat.push_back(Item("Staus_Abiliy", s, "0"));
  return {OnRecord(record, {"fire-stone reset", road, {{resets + "FireStones/Reset", fire}}}),
          OnRecord(record, {"ice-stone reset", road, {{resets + "IceStones/Reset", ice}}}),
          OnRecord(record, {"stat reset", road, {{resets + "StatPoints/Reset", stat}}})};
}

const bool kEachBoxDrawOpensItsOwnCountOfItsOwnBoxesTable = ActionTables::Add(
    "Shop", "EachBoxDrawOpensItsOwnCountOfItsOwnBoxes", &EachBoxDrawOpensItsOwnCountOfItsOwnBoxesRows);
const bool kEachGemSkinAndMileageDrawTakesItsOwnPriceForItsOwnCountTable =
    ActionTables::Add("Shop", "EachGemSkinAndMileageDrawTakesItsOwnPriceForItsOwnCount",
                      &EachGemSkinAndMileageDrawTakesItsOwnPriceForItsOwnCountRows);

const bool kEachPaidResetResetsItsOwnKindTable =
    ActionTables::Add("Shop", "EachPaidResetResetsItsOwnKind", &EachPaidResetResetsItsOwnKindRows);

}  // namespace
