// The event and mine pages' action buttons: the seven-day check-in, the level passes' two tracks,
// the gold mine's start, collection and video double, the dungeon board's ways to the map, and the
// potion page's video refill.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/save/DailyTakings.h"
#include "core/save/DataManager.h"
#include "engine/DateTime.h"
#include "engine/Settings.h"
#include "tests/content/ActionTable.h"

namespace {

const std::string kEventPanels = "Canvas/All/Page/Pages/Page10/EventTabs/Panels/";
const std::string kMinePanels = "Canvas/All/Page/Pages/Page5/MineTabs/Panels/";

// The first check-in claim pays day 1 (100 gems), moves the row on and runs the daily reset (the
// day's products and free draws are on offer again).
std::vector<ActionScreen> TheCheckInClaimPaysTheDayAndResetsTheDailiesRows(const GameData& start) {
  GameData record = ArmedRecord(start);
  record.Oneday_Shop_Buyed[51] = true;
  record.Oneday_Shop_Buyed[3] = true;
  record.INAPP[5] = 1;
  const std::string check = kEventPanels + "Panel0/CheckIn/";
  std::vector<ActionScreen> screens = {
      OnRecord(record, {"check-in",
                        {"Canvas/Bottom/Events"},
                        {{check + "Claim",
                          {"Get_Reward_7_Day[0] = true", "Now_Day = 1", "DAY7_GET_NUM += 1", "gem += 100",
                           "Oneday_Shop_Buyed[51] = false", "Oneday_Shop_Buyed[3] = false", "INAPP[5] = 0",
                           "hidden " + check + "Claim", "shown " + check + "Taken"}}}})};
  // What the record holds was taken on an earlier day: the claim gives it back.
  screens[0].beforeOpening = [] { engine::Settings::SetString(DailyTakings::Key, "0"); };
  return screens;
}

std::string PassStep(int pass, int step) {
  return kEventPanels + "Panel1/PassTabs/Panels/Panel" + std::to_string(pass - 3) + "/Steps/Step" +
         std::to_string(step) + "/";
}

std::vector<std::string> PassRoad(int pass) {
  return {"Canvas/Bottom/Events", "Canvas/All/Page/Pages/Page10/EventTabs/Tabs/Tab1",
          "Canvas/All/Page/Pages/Page10/EventTabs/Panels/Panel1/PassTabs/Tabs/Tab" + std::to_string(pass - 3)};
}

// The level passes: each step's free track pays every player and its paid track the pass's buyer,
// each its own reward, once.
std::vector<ActionScreen> EachPassStepPaysItsOwnTrackRows(const GameData& start) {
  GameData record = ArmedRecord(start);
  record.INAPP[16] = 1;
  record.INAPP[18] = 1;
  GameData level65 = record;
  level65.playerLevel = 65;  // pass 5's last step
  const std::string close = "Canvas/Popups/SMSG_GET_ITEM_LOBBY/Close";
  const std::string s0 = PassStep(3, 0), s1 = PassStep(3, 1);
  return {OnRecord(record, {"pass 3",
                            PassRoad(3),
                            {{s0 + "ClaimFree",
                              {"gem += 100", "GOALPACK_3_FREE_END[0] = true", "hidden " + s0 + "ClaimFree",
                               "shown " + s0 + "FreeClaimed"}},
                             {close, {}},
                             {s0 + "ClaimPaid", {"Skin_Bool[27] = true", "GOALPACK_3_END[0] = true", "gem stays"}},
                             {close, {}},
                             {s1 + "ClaimFree", {"Box_Have[2] += 11", "GOALPACK_3_FREE_END[1] = true"}},
                             {close, {}},
                             {s1 + "ClaimPaid", {"Box_Have[4] += 55", "GOALPACK_3_END[1] = true"}},
                             {close, {}}}}),
          OnRecord(record,
                   {"pass 4, not bought",
                    PassRoad(4),
                    {{PassStep(4, 4) + "ClaimFree",
                      {"Box_Have[2] += 22", "GOALPACK_4_FREE_END[4] = true", "shown " + PassStep(4, 4) + "PaidLocked"}},
                     {close, {}},
                     // Step 6 opens at level 70: its button is shown and pays nothing yet.
                     {PassStep(4, 6) + "ClaimFree", {"gem stays", "Box_Have[2] stays"}}}}),
          OnRecord(level65, {"pass 5",
                             PassRoad(5),
                             {{PassStep(5, 9) + "ClaimPaid", {"Skin_Bool[113] = true", "GOALPACK_5_END[9] = true"}},
                              {close, {}}}})};
}

// The gold mine: the start sets it working from now; a collection an hour later pays the mine's
// gold and restarts its clock, and the popup's video pays the same gold once more.
std::vector<ActionScreen> TheMineStartsCollectsAndDoublesRows(const GameData& start) {
  const GameData fresh = ArmedRecord(start);
  GameData working = fresh;
  working.Offline_Working = true;
  working.Saved_Time_Offline = engine::DateTime::FromCivil(2026, 6, 15, 11, 0, 0).ticks;
  const std::string panel = kMinePanels + "Panel0/Panel/";
  auto first = std::make_shared<double>(0);
  const double gold = working.gold;
  const auto collected = [first, gold]() -> std::string {
    *first = DataManager::Instance()->gameData.gold - gold;
    return *first > 0 ? "" : "the collection paid no gold";
  };
  const auto doubled = [first, gold]() -> std::string {
    const double paid = DataManager::Instance()->gameData.gold - gold;
    return paid == 2 * *first ? ""
                              : "the double paid " + std::to_string(paid - *first) + " after " + std::to_string(*first);
  };
  return {OnRecord(fresh, {"mine start",
                           {"Canvas/Bottom/Mine"},
                           {{panel + "Start", {"Offline_Working = true", "Saved_Time_Offline rises", "gold stays"}}}}),
          OnRecord(working, {"mine collection",
                             {"Canvas/Bottom/Mine"},
                             {{panel + "Collect", {"Saved_Time_Offline rises"}, collected},
                              {"Canvas/Popups/OB_GET_OFFLINE_REWARD/Double", {}, AfterSeconds(4, {}, doubled)}}})};
}

// The dungeon board's row opens the world map, asking it for its mode (the map takes the ask); the potion page's video
// fills the three potions.
std::vector<ActionScreen> TheBoardAndVideoRefillLeadOnRows(const GameData& start) {
  const GameData record = ArmedRecord(start);
  return {OnRecord(record, {"dungeon board",
                            {"Canvas/Bottom/Mine", "Canvas/All/Page/Pages/Page5/MineTabs/Tabs/Tab1"},
                            {{kMinePanels + "Panel1/DungeonTabs/Panels/Panel0/Mode1/Go",
                              {"scene 8_Loading_tomap"},
                              AllOf({SettingIs("LOBBY_MODE_SELECT", 1),
                                     AfterSeconds(3, {"scene 7_Select"}, SettingIs("LOBBY_MODE_SELECT", 0))})}}}),
          OnRecord(record, {"potion refill by video",
                            {"Canvas/Bottom/Potions"},
                            {{std::string(kPotionPage) + "FullCharge/Video",
                              {},
                              AfterSeconds(4, {"Potion_Have[0] rises", "Potion_Have[1] rises", "Potion_Have[2] rises",
                                               "gem stays"})}}})};
}

const bool kTheCheckInClaimPaysTheDayAndResetsTheDailiesTable = ActionTables::Add(
    "Events", "TheCheckInClaimPaysTheDayAndResetsTheDailies", &TheCheckInClaimPaysTheDayAndResetsTheDailiesRows);
const bool kEachPassStepPaysItsOwnTrackTable =
    ActionTables::Add("Events", "EachPassStepPaysItsOwnTrack", &EachPassStepPaysItsOwnTrackRows);
const bool kTheMineStartsCollectsAndDoublesTable =
    ActionTables::Add("Events", "TheMineStartsCollectsAndDoubles", &TheMineStartsCollectsAndDoublesRows);
const bool kTheBoardAndVideoRefillLeadOnTable =
    ActionTables::Add("Events", "TheBoardAndVideoRefillLeadOn", &TheBoardAndVideoRefillLeadOnRows);

}  // namespace
