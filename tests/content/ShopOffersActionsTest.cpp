// The shop page's offers beyond the draws: the products, the gold packs, the free gift and the two
// video gifts, the goal packs, the magic shop's shelf, rerolls and exchange, and the header's
// ways into the shop.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/DataManager.h"
#include "tests/content/ActionTable.h"

namespace {

const std::string kRecharge = std::string(kShopTabs) + "Panels/Panel0/RechargeTabs/";
const std::string kMagic = std::string(kShopTabs) + "Panels/Panel3/MagicTabs/";

std::vector<std::string> RechargeRoad(int tab) {
  return {"Canvas/Bottom/Shop", std::string(kShopTabs) + "Tabs/Tab0", kRecharge + "Tabs/Tab" + std::to_string(tab)};
}

std::string RechargePanel(int tab) { return kRecharge + "Panels/Panel" + std::to_string(tab) + "/"; }

// The products, each granting its own goods, counting itself and its VIP points; from product 3 on
// the bought marker takes the button's place.
std::vector<ActionScreen> EachProductGrantsItsOwnGoodsRows(const GameData& start) {
  const GameData record = ArmedRecord(start);
  const std::string gems = RechargePanel(2), packs = RechargePanel(0);
  const std::string fullGem = "Canvas/Popups/SMSG_GET_ITEM_LOBBY/Close";
  return {OnRecord(record, {"gem products",
                            RechargeRoad(2),
                            {{gems + "Product0/Buy", {"gem += 220", "VIP_IAP += 2", "INAPP[0] += 1", "INAPP_BUY += 1"}},
                             {fullGem, {}},
                             {gems + "Product3/Buy",
                              {"gem += 10000", "VIP_IAP += 50", "INAPP[3] += 1", "hidden " + gems + "Product3/Buy",
                               "shown " + gems + "Product3/Bought"}},
                             {fullGem, {}},
                             {gems + "Product14/Buy", {"gem += 1000", "VIP_IAP += 10", "INAPP[14] += 1"}},
                             {fullGem, {}}}}),
          OnRecord(record,
                   {"pack products",
                    RechargeRoad(0),
                    {{packs + "Product4/Buy", {"SYS_AUTOSKILL = true", "gem stays", "VIP_IAP += 10", "INAPP[4] += 1"}},
                     {packs + "Product7/Buy",
                      {"Eq_17_Swordsoul_Bool[17] = true", "Equiped_17_Swordsoul = 17", "gem stays", "VIP_IAP += 20"}},
                     {packs + "Product8/Buy",
                      {"Box_Have[2] += 11", "Material_Have[12] += 25", "Skin_Bool[19] = true", "gem += 100",
                       "VIP_IAP += 10", "INAPP[8] += 1"}},
                     {"Canvas/Popups/SMSG_IAP_8/Close", {}},
                     {packs + "Product9/Buy", {"gold += 20000000", "Material_Have[13] += 250", "gem += 2000"}},
                     {"Canvas/Popups/SMSG_IAP_9/Close", {}},
                     {packs + "Product18/Buy",
                      {"INAPP[18] += 1", "INAPP_BUY += 1", "gem stays", "VIP_IAP stays", "gold stays"}}}})};
}

// The gold packs: each takes its own gems (a tenth of them back as mileage) for its own gold.
std::vector<ActionScreen> EachGoldPackSellsItsOwnGoldRows(const GameData& start) {
  std::vector<LobbyAction> a;
  const int gems[] = {100, 500, 1000, 5000};
  for (int i = 0; i < 4; ++i)
    a.push_back({RechargePanel(4) + "GoldPack" + std::to_string(i) + "/Buy",
                 {"gem += -" + std::to_string(gems[i]), "gold += " + std::to_string(gems[i] * 100),
                  "mileage += " + std::to_string(gems[i] / 10)}});
  return {OnRecord(ArmedRecord(start), {"gold packs", RechargeRoad(4), a})};
}

// The free gift pays one of its sixteen (material, count) pairs.
std::function<std::string()> GiftPaidOnePair(const GameData& from) {
  return [from]() -> std::string {
    const GameData& now = DataManager::Instance()->gameData;
    const int pairs[16][2] = {{11, 2}, {11, 4},  {11, 6}, {11, 8}, {11, 10}, {16, 2}, {16, 4}, {16, 6},
                              {16, 8}, {16, 10}, {12, 3}, {12, 2}, {17, 3},  {17, 2}, {13, 1}, {18, 1}};
    int changed = 0;
    bool listed = false;
    for (int m = 1; m < now.Material_Have.Length(); ++m) {
      const int gained = now.Material_Have[m] - from.Material_Have[m];
      if (gained == 0) continue;
      ++changed;
      for (const auto& pair : pairs) listed = listed || (pair[0] == m && pair[1] == gained);
    }
    return changed == 1 && listed ? "" : "the gift changed " + std::to_string(changed) + " materials, not one pair";
  };
}

// The free gift and the two video gifts: each pays its own and starts its own timer, whose
// stand-by face takes the button's place.
std::vector<ActionScreen> EachGiftPaysItsOwnAndWaitsItsOwnTimeRows(const GameData& start) {
  const GameData record = ArmedRecord(start);
  const std::string p = RechargePanel(3);
  return {OnRecord(
      record,
      {"gifts",
       RechargeRoad(3),
       {{p + "FreeGift/Get",
         {"gem stays", "hidden " + p + "FreeGift/Get", "shown " + p + "FreeGift/Waiting"},
         GiftPaidOnePair(record)},
        {p + "AdGems/Get", {}, AfterSeconds(4, {"gem += 15", "ruby stays", "shown " + p + "AdGems/Waiting"})},
        {"Canvas/Popups/SMSG_GET_ITEM_LOBBY/Close", {}},
        {p + "AdRubies/Get", {}, AfterSeconds(4, {"ruby += 10", "gem stays", "shown " + p + "AdRubies/Waiting"})}}})};
}

// The goal packs' steps: each pays its own step (pack 1 rare skin boxes, pack 2 armour boxes) once
// its product is bought; before that the step's button is shown dimmed and pays nothing.
std::vector<ActionScreen> EachGoalPackStepPaysItsOwnStepRows(const GameData& start) {
  GameData record = ArmedRecord(start);
  record.INAPP[7] = 1;
  record.INAPP[15] = 1;
  const std::string p = RechargePanel(1);
  GameData unopened = ArmedRecord(start);
  return {
      OnRecord(record, {"opened goal packs",
                        RechargeRoad(1),
                        {{p + "Pack1/Step0/Claim",
                          {"gem += 200", "gold += 10000", "Box_Have[2] += 11", "Material_Have[11] += 25",
                           "GOALPACK_END[0] = true", "hidden " + p + "Pack1/Step0/Claim",
                           "shown " + p + "Pack1/Step0/Claimed"}},
                         {"Canvas/Popups/SMSG_IAP_GOALPACK/Close", {}},
                         {p + "Pack1/Step9/Claim",
                          {"gem += 2000", "gold += 1000000", "Box_Have[2] += 110", "Material_Have[20] += 50",
                           "GOALPACK_END[9] = true"}},
                         {"Canvas/Popups/SMSG_IAP_GOALPACK/Close", {}},
                         {p + "Pack2/Step1/Claim",
                          {"gem += 300", "gold += 50000", "Box_Have[6] += 22", "Box_Have[2] stays",
                           "Material_Have[12] += 25", "GOALPACK_2_END[1] = true"}},
                         {"Canvas/Popups/SMSG_IAP_GOALPACK2/Close", {}}}}),
      OnRecord(unopened,
               {"goal pack not bought", RechargeRoad(1), {{p + "Pack1/Step0/Claim", {"gem stays", "gold stays"}}}})};
}

// The magic shop: the free slot, the gold and gem slots and the video slot each sell their own
// row's material once; the free reroll (its timer idle) renews the shelf and starts the timer,
// whose running swaps in the gem reroll; the exchange trades its own row once a day.
std::vector<ActionScreen> EachMagicShopOfferSellsItsOwnRowRows(const GameData& start) {
  GameData record = ArmedRecord(start);
  const int rows[6] = {1, 2, 3, 4, 5, 11};
  for (int n = 0; n < 6; ++n) {
    record.Magic_Shop_Index[n] = rows[n];
    record.Magic_Shop_Buyed[n] = false;
    record.Magic_Shop_Numb[n] = 0;
  }
  const std::string today = kMagic + "Panels/Panel0/", shelf = today + "Shelf/";
  const std::vector<std::string> road{"Canvas/Bottom/Shop", std::string(kShopTabs) + "Tabs/Tab3", kMagic + "Tabs/Tab0"};
  std::vector<LobbyAction> a{
      {shelf + "Slot0/Buy",
       {"Magic_Shop_Buyed[0] = true", "Material_Have[1] += 3", "gold stays", "gem stays",
        "hidden " + shelf + "Slot0/Buy", "shown " + shelf + "Slot0/Bought"}},
      {shelf + "Slot1/Buy", {"Magic_Shop_Buyed[1] = true", "Material_Have[2] += 5", "gold += -1000", "gem stays"}},
      {shelf + "Slot2/Buy", {"Magic_Shop_Buyed[2] = true", "Material_Have[3] += 1", "gold += -1000"}},
      {shelf + "Slot3/Buy", {"Magic_Shop_Buyed[3] = true", "Material_Have[4] += 3", "gem += -10", "gold stays"}},
      {shelf + "Slot4/Buy", {"Magic_Shop_Buyed[4] = true", "Material_Have[5] += 5", "gem += -10"}},
      {shelf + "Slot5/Buy", {}, AfterSeconds(4, {"Magic_Shop_Buyed[5] = true", "Material_Have[11] += 5", "gem stays"})},
      {today + "Reroll/Free",
       {"Magic_Shop_Buyed[0] = false", "Magic_Shop_Buyed[5] = false", "Magic_Shop_Numb[0] = 1",
        "Magic_Shop_Numb[5] = 1", "gem stays", "shown " + today + "Reroll/Gems", "hidden " + today + "Reroll/Free"}},
      {shelf + "Slot0/Buy", {"Magic_Shop_Buyed[0] = true"}},
      {today + "Reroll/Gems", {"gem += -500", "mileage += 50", "Magic_Shop_Buyed[0] = false"}}};
  const std::string rowsPath = kMagic + "Panels/Panel1/Rows/";
  std::vector<LobbyAction> b{
      {rowsPath + "Row1/Buy",
       {"Oneday_Shop_Buyed[1] = true", "Material_Have[1] += 5", "Material_Have[99] += -3",
        "shown " + rowsPath + "Row1/Traded"}},
      {rowsPath + "Row3/Buy", {"Oneday_Shop_Buyed[3] = true", "Box_Have[3] += 1", "Material_Have[99] += -10"}}};
  return {OnRecord(record, {"magic shop shelf and rerolls", road, a}),
          OnRecord(record, {"one-day exchange",
                            {"Canvas/Bottom/Shop", std::string(kShopTabs) + "Tabs/Tab3", kMagic + "Tabs/Tab1"},
                            b})};
}

// The header's money buttons open the shop page at their own tab of the recharge area.
std::vector<ActionScreen> EachHeaderButtonOpensItsOwnShopTabRows(const GameData& start) {
  return {
      OnRecord(ArmedRecord(start),
               {"header",
                {},
                {{"Canvas/Header/BuyGold",
                  {"shown " + RechargePanel(4) + "GoldPack0/Buy", "hidden " + RechargePanel(2) + "Product0/Buy"}},
                 {"Canvas/Header/Packs",
                  {"shown " + RechargePanel(0) + "Product4/Buy", "hidden " + RechargePanel(4) + "GoldPack0/Buy"}},
                 {"Canvas/Header/BuyGems",
                  {"shown " + RechargePanel(2) + "Product0/Buy", "hidden " + RechargePanel(0) + "Product4/Buy"}}}})};
}

const bool kEachProductGrantsItsOwnGoodsTable =
    ActionTables::Add("Shop", "EachProductGrantsItsOwnGoods", &EachProductGrantsItsOwnGoodsRows);
const bool kEachGoldPackSellsItsOwnGoldTable =
    ActionTables::Add("Shop", "EachGoldPackSellsItsOwnGold", &EachGoldPackSellsItsOwnGoldRows);
const bool kEachGiftPaysItsOwnAndWaitsItsOwnTimeTable =
    ActionTables::Add("Shop", "EachGiftPaysItsOwnAndWaitsItsOwnTime", &EachGiftPaysItsOwnAndWaitsItsOwnTimeRows);
const bool kEachGoalPackStepPaysItsOwnStepTable =
    ActionTables::Add("Shop", "EachGoalPackStepPaysItsOwnStep", &EachGoalPackStepPaysItsOwnStepRows);
const bool kEachMagicShopOfferSellsItsOwnRowTable =
    ActionTables::Add("Shop", "EachMagicShopOfferSellsItsOwnRow", &EachMagicShopOfferSellsItsOwnRowRows);
const bool kEachHeaderButtonOpensItsOwnShopTabTable =
    ActionTables::Add("Shop", "EachHeaderButtonOpensItsOwnShopTab", &EachHeaderButtonOpensItsOwnShopTabRows);

}  // namespace
