// The draw shop's action buttons beyond its box rows: the skin draws (gems, videos, the free
// draws of the day), the equipment, necklace, earring, guard and any-kind draws, the single weapon
// draw, the shield draws, the stone and TB draws and the videos that pay draws. What a draw yields
// is random, so a row holds what it paid and how many entries its pool gained.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/content/ActionTable.h"

namespace {

const std::string kDrawItems = std::string(kShopTabs) + "Panels/Panel1/ItemTabs/";

// The road to an item tab of the draw shop.
std::vector<std::string> DrawTabRoad(int tab) {
  std::vector<std::string> road{"Canvas/Bottom/Shop", std::string(kShopTabs) + "Tabs/Tab1"};
  road.push_back(kDrawItems + "Tabs/Tab" + std::to_string(tab));
  return road;
}

std::string DrawPanel(int tab) { return kDrawItems + "Panels/Panel" + std::to_string(tab) + "/"; }

// The result card of a single draw: turned over, then closed.
void CloseSingleCard(std::vector<LobbyAction>& actions, const std::string& card) {
  actions.push_back({"Canvas/Popups/" + card + "/Closed/Open", {}});
  actions.push_back({"Canvas/Popups/" + card + "/Result/Close", {}});
}

// The popup of a multi draw: all cards turned, then closed.
void CloseManyCards(std::vector<LobbyAction>& actions, const std::string& popup) {
  actions.push_back({"Canvas/Popups/" + popup + "/OpenAll", {}});
  actions.push_back({"Canvas/Popups/" + popup + "/Close", {}});
}

// A draw of one, eleven or fifty-five, then its card closed.
void DrawAndClose(std::vector<LobbyAction>& actions, LobbyAction draw, int count, const char* single,
                  const char* eleven) {
  actions.push_back(std::move(draw));
  if (count == 1)
    CloseSingleCard(actions, single);
  else
    CloseManyCards(actions, count == 11 ? eleven : "SMSG_GETEQ_55X");
}

// A rewarded video: nothing at the tap, the payment once it has been watched (three game seconds).
LobbyAction DrawVideo(const std::string& button, std::vector<std::string> later, std::function<std::string()> check) {
  return {button, {}, AfterSeconds(4, std::move(later), std::move(check))};
}

const std::vector<std::string> kSkinPool{"Skin_Bool", "Skin_Have"};

// The skin rows: the normal and rare singles by box, video and gems (each row's button swaps to
// the next as boxes run out and its video timer starts), the video of eleven normal skins, the
// three free rare draws of the day, and the fifty-five rare draws for gems and for boxes. The first
// single of each box is the fixed first skin.
std::vector<ActionScreen> EachSkinDrawPaysItsOwnWayForItsOwnCountRows(const GameData& start) {
  GameData record = ArmedRecord(start);
  record.Box_Have[1] = 1;
  record.Box_Have[2] = 0;
  const RecordPool skins(record, kSkinPool);
  const std::string p = DrawPanel(0);
  std::vector<LobbyAction> a;
  DrawAndClose(
      a, {p + "Normal/Box", {"Box_Have[1] += -1", "FIRST_GET_SKIN = true", "Skin_Bool[11] = true"}, skins.Grows(1)}, 1,
      "SMSG_GET_SKIN_1X", "");
  a.push_back(DrawVideo(p + "Normal/Ad", {}, skins.Grows(1)));
  CloseSingleCard(a, "SMSG_GET_SKIN_1X");
  // The video's timer runs now: the gem button stands in the row.
  DrawAndClose(a, {p + "Normal/Gem", {"gem += -60", "mileage += 6"}, skins.Grows(1)}, 1, "SMSG_GET_SKIN_1X", "");
  a.push_back(DrawVideo(p + "Rare/Ad", {"FIRST_GET_SKIN_RARE = true", "Skin_Bool[21] = true"}, skins.Grows(1)));
  CloseSingleCard(a, "SMSG_GET_SKIN_1X");
  DrawAndClose(a, {p + "Rare/Gem", {"gem += -300", "mileage += 30"}, skins.Grows(1)}, 1, "SMSG_GET_SKIN_1X", "");
  a.push_back(DrawVideo(p + "Ad0", {}, skins.Grows(11)));
  CloseManyCards(a, "SMSG_GET_SKIN_11X");
  DrawAndClose(a, {p + "Free/Free1", {"Oneday_Shop_Buyed[51] = true", "gem stays"}, skins.Grows(1)}, 1,
               "SMSG_GET_SKIN_1X", "");
  DrawAndClose(a, {p + "Free/Free11", {"Oneday_Shop_Buyed[52] = true", "gem stays"}, skins.Grows(11)}, 11, "",
               "SMSG_GET_SKIN_11X");
  DrawAndClose(a, {p + "Draw55/Free/Free55", {"Oneday_Shop_Buyed[53] = true", "gem stays"}, skins.Grows(55)}, 55, "",
               "");
  DrawAndClose(a, {p + "Draw55/RareFifty/Gem", {"gem += -15000", "mileage += 1500"}, skins.Grows(55)}, 55, "", "");

  GameData boxes = ArmedRecord(start);
  boxes.Box_Have[2] = 55;
  const RecordPool boxSkins(boxes, kSkinPool);
  std::vector<LobbyAction> b;
  DrawAndClose(b, {p + "Draw55/RareFifty/Box", {"Box_Have[2] += -55", "gem stays"}, boxSkins.Grows(55)}, 55, "", "");
  return {OnRecord(record, {"skin draws by box, video, gems and the day's gift", DrawTabRoad(0), a}),
          OnRecord(boxes, {"fifty-five rare skins for boxes", DrawTabRoad(0), b})};
}

const std::vector<std::string> kArmourPool{"Eq_3_Helmet_Bool", "Eq_3_Have", "Eq_4_Glove_Bool", "Eq_4_Have",
                                           "Eq_5_Armor_Bool",  "Eq_5_Have", "Eq_6_Belt_Bool",  "Eq_6_Have",
                                           "Eq_7_Wing_Bool",   "Eq_7_Have", "Eq_8_Shoes_Bool", "Eq_8_Have"};

std::vector<std::string> AnyKindPool() {
  std::vector<std::string> pool = kArmourPool;
  for (const char* m : {"Eq_11_Ring_Bool", "Eq_11_Have", "Eq_15_Pet_Bool", "Eq_15_Have"}) pool.push_back(m);
  return pool;
}

// The gem and ruby draws of the equipment tab: each row draws its own kind, its own count, for its
// own price (armour, rings and pets 300 / 3000 / 15000 gems; necklaces, earrings and guards 500 /
// 5000 / 25000; any kind 20 / 200 / 1000 rubies), and counts every item drawn; the two videos draw
// one and eleven of any kind.
std::vector<ActionScreen> EachEquipmentDrawTakesItsOwnPriceForItsOwnKindRows(const GameData& start) {
  GameData record = ArmedRecord(start);
  for (int box = 6; box <= 8; ++box) record.Box_Have[box] = 0;
  const std::string p = DrawPanel(1);
  struct Row {
    const char* name;
    std::vector<std::string> pool;
    const char* buttons[3];
    int prices[3];
    const char* currency;
  };
  const std::vector<std::vector<Row>> screens{
      {{"Armour", kArmourPool, {"GemSingle", "GemEleven", "GemFifty"}, {300, 3000, 15000}, "gem"},
       {"Rings", {"Eq_11_Ring_Bool", "Eq_11_Have"}, {"GemSingle", "GemEleven", "GemFifty"}, {300, 3000, 15000}, "gem"},
       {"Pets", {"Eq_15_Pet_Bool", "Eq_15_Have"}, {"GemSingle", "GemEleven", "GemFifty"}, {300, 3000, 15000}, "gem"}},
      {{"Necklaces", {"Eq_9_Kneck_Bool", "Eq_9_Have"}, {"Slot1", "Slot2", "Slot3"}, {500, 5000, 25000}, "gem"},
       {"Earrings", {"Eq_10_Earing_Bool", "Eq_10_Have"}, {"Slot1", "Slot2", "Slot3"}, {500, 5000, 25000}, "gem"},
       {"Guards", {"Eq_12_Guarder_Bool", "Eq_12_Have"}, {"Slot1", "Slot2", "Slot3"}, {500, 5000, 25000}, "gem"}},
      {{"AnyKind", AnyKindPool(), {"Slot1", "Slot2", "Slot3"}, {20, 200, 1000}, "ruby"}}};
  std::vector<ActionScreen> out;
  for (const std::vector<Row>& rows : screens) {
    std::vector<LobbyAction> a;
    std::string names;
    for (const Row& row : rows) {
      const RecordPool pool(record, row.pool);
      names += std::string(names.empty() ? "" : ", ") + row.name;
      if (row.currency == std::string("ruby")) {
        // The two videos draw from the same kinds, one and eleven.
        a.push_back({p + "Ad7", {}, AfterSeconds(4, {"Infor_Draw_Eq += 1"}, pool.Grows(1))});
        CloseSingleCard(a, "SMSG_GETEQ_1X");
        a.push_back({p + "Ad8", {}, AfterSeconds(4, {"Infor_Draw_Eq += 11"}, pool.Grows(11))});
        CloseManyCards(a, "SMSG_GETEQ_11X");
        names = "videos and " + names;
      }
      const int counts[3] = {1, 11, 55};
      for (int i = 0; i < 3; ++i) {
        std::vector<std::string> want{std::string(row.currency) + " += -" + std::to_string(row.prices[i]),
                                      "Infor_Draw_Eq += " + std::to_string(counts[i])};
        if (std::string(row.currency) == "gem") want.push_back("mileage += " + std::to_string(row.prices[i] / 10));
        DrawAndClose(a, {p + row.name + "/" + row.buttons[i], want, pool.Grows(counts[i])}, counts[i], "SMSG_GETEQ_1X",
                     "SMSG_GETEQ_11X");
      }
    }
    out.push_back(OnRecord(record, {names + " draws", DrawTabRoad(1), a}));
  }
  return out;
}

// The single gem draws of weapons and the gem draws of shields: each takes its price and fills the
// list's next free entries; the first single of each list is a fixed-rarity first draw. A full
// weapon list refuses the draw and keeps the gems.
std::vector<ActionScreen> EachWeaponAndShieldGemDrawFillsItsOwnListRows(const GameData& start) {
  GameData record = ArmedRecord(start);
  record.Box_Have[4] = 0;
  record.Box_Have[5] = 0;
  std::vector<LobbyAction> weapon, shields, full;
  DrawAndClose(
      weapon,
      {DrawPanel(2) + "Weapons/GemSingle", {"gem += -300", "Inven_Weapon_Index[5] rises", "FIRST_GET_WP = true"}}, 1,
      "SMSG_GETWP_1X", "");
  const std::string s = DrawPanel(3) + "Shields/";
  DrawAndClose(shields, {s + "GemSingle", {"gem += -300", "Inven_Shield_Index[4] rises", "FIRST_GET_SD = true"}}, 1,
               "SMSG_GETSD_1X", "");
  DrawAndClose(shields,
               {s + "GemEleven", {"gem += -3000", "Inven_Shield_Index[5] rises", "Inven_Shield_Index[15] rises"}}, 11,
               "", "SMSG_GETSD_11X");
  DrawAndClose(shields, {s + "GemFifty", {"gem += -15000", "mileage += 1500", "Inven_Shield_Index[70] rises"}}, 55, "",
               "");
  GameData packed = record;
  for (std::int32_t e = 0; e < packed.Inven_Weapon_Index.Length(); ++e) packed.Inven_Weapon_Index[e] = 1 + e % 20;
  full.push_back({DrawPanel(2) + "Weapons/GemSingle", {"gem stays", "mileage stays"}});
  return {OnRecord(record, {"single weapon for gems", DrawTabRoad(2), weapon}),
          OnRecord(record, {"shields for gems", DrawTabRoad(3), shields}),
          OnRecord(packed, {"single weapon into a full list", DrawTabRoad(2), full})};
}

// The stone and TB tabs: stones for gems (one, eleven), for a stone box and by two videos; TB items
// for gems and for material 49 (one, eleven, fifty-five), each draw adding as much draw experience,
// and by three videos. The experience of the fifty-five draw carries the draw level to 1.
std::vector<ActionScreen> EachStoneAndTBDrawPaysItsOwnPriceForItsOwnCountRows(const GameData& start) {
  GameData record = ArmedRecord(start);
  record.Box_Have[9] = 5;
  const RecordPool stones(record, {"Material_Have[11..20]"});
  const std::string s = DrawPanel(4);
  std::vector<LobbyAction> a;
  DrawAndClose(a, {s + "Stones/Slot1", {"gem += -100", "mileage += 10"}, stones.Grows(1)}, 1, "SMSG_GET_MAT_1X", "");
  DrawAndClose(a, {s + "Stones/Slot2", {"gem += -1000", "mileage += 100"}, stones.Grows(11)}, 11, "",
               "SMSG_GET_MAT_11X");
  DrawAndClose(a, {s + "Stones/Box", {"Box_Have[9] += -1", "gem stays"}, stones.Grows(1)}, 1, "SMSG_GET_MAT_1X", "");
  a.push_back(DrawVideo(s + "Stones/Ad", {"gem stays"}, stones.Grows(11)));
  CloseManyCards(a, "SMSG_GET_MAT_11X");
  a.push_back(DrawVideo(s + "Ad11", {"gem stays"}, stones.Grows(1)));
  CloseSingleCard(a, "SMSG_GET_MAT_1X");

  const RecordPool tb(record, {"Eq_18_Tb_Bool", "Eq_18_Tb_Have"});
  const std::string t = DrawPanel(5);
  std::vector<LobbyAction> b;
  DrawAndClose(b, {t + "Gems/Slot1", {"gem += -50", "TB_DRAW_EXP += 1"}, tb.Grows(1)}, 1, "SMSG_GETEQ_1X", "");
  DrawAndClose(b, {t + "Gems/Slot2", {"gem += -500", "TB_DRAW_EXP += 11"}, tb.Grows(11)}, 11, "", "SMSG_GETEQ_11X");
  DrawAndClose(b, {t + "Gems/Slot3", {"gem += -2500", "TB_DRAW_LV = 1"}, tb.Grows(55)}, 55, "", "");
  DrawAndClose(b, {t + "LeafStone/Slot1", {"Material_Have[49] += -10", "gem stays", "TB_DRAW_EXP += 1"}, tb.Grows(1)},
               1, "SMSG_GETEQ_1X", "");
  DrawAndClose(b, {t + "LeafStone/Slot2", {"Material_Have[49] += -110", "TB_DRAW_EXP += 11"}, tb.Grows(11)}, 11, "",
               "SMSG_GETEQ_11X");
  DrawAndClose(b, {t + "LeafStone/Slot3", {"Material_Have[49] += -550", "TB_DRAW_EXP += 55"}, tb.Grows(55)}, 55, "",
               "");
  b.push_back(DrawVideo(t + "Ad9", {"gem stays", "TB_DRAW_EXP += 1"}, tb.Grows(1)));
  CloseSingleCard(b, "SMSG_GETEQ_1X");
  b.push_back(DrawVideo(t + "Ad10", {"gem stays", "TB_DRAW_EXP += 11"}, tb.Grows(11)));
  CloseManyCards(b, "SMSG_GETEQ_11X");
  b.push_back(DrawVideo(t + "Ad13", {"gem stays", "TB_DRAW_EXP += 55"}, tb.Grows(55)));
  CloseManyCards(b, "SMSG_GETEQ_55X");
  return {OnRecord(record, {"stone draws", DrawTabRoad(4), a}), OnRecord(record, {"TB draws", DrawTabRoad(5), b})};
}

const bool kEachSkinDrawPaysItsOwnWayForItsOwnCountTable =
    ActionTables::Add("Shop", "EachSkinDrawPaysItsOwnWayForItsOwnCount", &EachSkinDrawPaysItsOwnWayForItsOwnCountRows);
const bool kEachEquipmentDrawTakesItsOwnPriceForItsOwnKindTable = ActionTables::Add(
    "Shop", "EachEquipmentDrawTakesItsOwnPriceForItsOwnKind", &EachEquipmentDrawTakesItsOwnPriceForItsOwnKindRows);
const bool kEachWeaponAndShieldGemDrawFillsItsOwnListTable = ActionTables::Add(
    "Shop", "EachWeaponAndShieldGemDrawFillsItsOwnList", &EachWeaponAndShieldGemDrawFillsItsOwnListRows);
const bool kEachStoneAndTBDrawPaysItsOwnPriceForItsOwnCountTable = ActionTables::Add(
    "Shop", "EachStoneAndTBDrawPaysItsOwnPriceForItsOwnCount", &EachStoneAndTBDrawPaysItsOwnPriceForItsOwnCountRows);

}  // namespace
