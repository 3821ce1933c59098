// The equipment page's remaining slot panels (charms, the adventurer, the honor, sword soul and TB
// grids, the artifacts' slots, the lists' break by rarity), the page shortcuts, the potion
// screen's orbs and advance, and the skin merge's four-copy mode.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "equipment/Lobby_Equipment.h"
#include "tests/content/ActionTable.h"

namespace {

std::string SlotPanel(int type) {
  return std::string(kEquipmentPage) + "Slots/Slot" + std::to_string(type) + "/Panel/";
}
// The road to a slot type's panel: its carousel row, then its slot.
std::vector<std::string> SlotRoad(int row, int type) {
  std::vector<std::string> road{"Canvas/Bottom/Equipment"};
  if (row > 0) road.push_back(std::string(kEquipmentPage) + "SlotTypes/Rows/Row" + std::to_string(row));
  road.push_back(std::string(kEquipmentPage) + "SlotTypes/Row" + std::to_string(row) + "Slots/Slot" +
                 std::to_string(type));
  return road;
}

// The piece of a slot type the page has chosen.
std::function<std::string()> Chosen(int type, int piece) {
  return [type, piece]() -> std::string {
    const Lobby_Equipment* lobby = Lobby_Equipment::instance;
    if (!lobby) return "the equipment page is gone";
    const int now = lobby->Selected_Eq_Index[static_cast<std::size_t>(type)];
    return now == piece ? "" : "the page chooses piece " + std::to_string(now) + " of its kind";
  };
}

// The charm panel chooses a charm (an owned charm counts for the hero unworn), and its filter,
// on from the start, shows the charms not owned, then hides them again. The adventurer panel
// chooses a grade and makes it current.
std::vector<ActionScreen> TheCharmAndAdventurerPanelsActOnTheirChoiceRows(const GameData& start) {
  std::vector<ActionScreen> out;
  GameData record = ArmedRecord(start);
  record.Eq_13_Charm_Bool[1] = record.Eq_13_Charm_Bool[2] = true;
  record.Bool_Advanturer[1] = record.Bool_Advanturer[2] = true;
  record.Now_Advanturer = 1;
  const std::string charms = SlotPanel(13);
  out.push_back(OnRecord(record, {"charms",
                                  SlotRoad(1, 13),
                                  {{charms + "Pages/Page0/Charm2", {}, Chosen(13, 2)},
                                   {charms + "OwnedOnly", {"shown " + charms + "Pages/Page0/Charm3"}},
                                   {charms + "OwnedOnly", {"hidden " + charms + "Pages/Page0/Charm3"}}}}));
  const std::string adventurer = SlotPanel(19);
  out.push_back(OnRecord(record, {"adventurer",
                                  SlotRoad(2, 19),
                                  {{adventurer + "Grades/Grade2", {}, Chosen(19, 2)},
                                   {adventurer + "Detail/Equip", {"Now_Advanturer = 2"}}}}));
  return out;
}

// The honor, sword soul and TB grids each choose a piece of their own kind.
std::vector<ActionScreen> EachCompanionGridChoosesItsOwnKindRows(const GameData& start) {
  std::vector<ActionScreen> out;
  GameData record = ArmedRecord(start);
  record.Eq_16_Honor_Bool[2] = record.Eq_17_Swordsoul_Bool[2] = record.Eq_18_Tb_Bool[2] = true;
  record.Eq_18_Tb_Have[2] = 1;
  for (int type : {16, 17, 18}) {
    out.push_back(OnRecord(
        record,
        {"grid " + std::to_string(type), SlotRoad(2, type), {{SlotPanel(type) + "Grid/Item2", {}, Chosen(type, 2)}}}));
  }
  return out;
}

// The artifact panel wears the chosen artifact in the chosen slot and takes it off again.
std::vector<ActionScreen> TheArtifactPanelWearsInTheChosenSlotRows(const GameData& start) {
  std::vector<ActionScreen> out;
  GameData record = ArmedRecord(start);
  record.Artipact_Bool[1] = true, record.Artipact_Have[1] = 1;
  record.Equiped_21_Artifact.Fill(0);
  const std::string panel = SlotPanel(21);
  std::vector<std::string> road = SlotRoad(2, 21);
  road.push_back(panel + "EquipSlots/Slot1");
  road.push_back(panel + "Grid/Item1");
  out.push_back(OnRecord(
      record, {"artifacts",
               road,
               {{panel + "Detail/EquipButtons/Equip", {"Equiped_21_Artifact[1] = 1", "Equiped_21_Artifact[0] stays"}},
                {panel + "Detail/EquipButtons/Unequip", {"Equiped_21_Artifact[1] = 0"}}}}));
  return out;
}

// The weapon and shield lists break every unlocked spare piece up to the rarity chosen: the
// weapons from entry 2 (the worn and the support weapon stay), the shields from entry 1. A piece
// of a higher rarity stays and moves up.
std::vector<ActionScreen> EachListBreaksItsOwnSparePiecesByRarityRows(const GameData& start) {
  std::vector<ActionScreen> out;
  GameData record = ArmedRecord(start);
  record.Inven_Weapon_Index[5] = 6;  // rarity 2
  record.Inven_Shield_Index[4] = 0;
  record.Inven_Weapon_Lock.Fill(false);
  record.Inven_Shield_Lock.Fill(false);
  for (int slot : {1, 2}) {
    const std::string chooser =
        std::string(kEquipmentPage) + "Slots/Slot" + std::to_string(slot) + "/List/BreakChooser/";
    std::vector<std::string> road = SlotRoad(0, slot);
    road.push_back(chooser + "Closed/OpenBreak");
    road.push_back(chooser + "Open/Rarity1");
    const std::vector<std::string> broken =
        slot == 1 ? std::vector<std::string>{"Inven_Weapon_Index[2] = 6", "Inven_Weapon_Index[3] = 0",
                                             "Inven_Weapon_Index[1] stays", "Inven_Shield_Index[1] stays"}
                  : std::vector<std::string>{"Inven_Shield_Index[1] = 0", "Inven_Shield_Index[0] stays",
                                             "Inven_Weapon_Index[2] stays"};
    out.push_back(OnRecord(record, {"break list " + std::to_string(slot), road, {{chooser + "Open/Break", broken}}}));
  }
  return out;
}

// The shortcuts: the equipment page's back to the chosen slot, the shop's to the equipment and the
// TB shelves (from the recharge tab).
std::vector<ActionScreen> EachShortcutOpensItsOwnScreenRows(const GameData& start) {
  std::vector<ActionScreen> out;
  const GameData record = ArmedRecord(start);
  // The page opened again shows the first slot's panel; the helmets' stays the chosen one.
  std::vector<std::string> road = SlotRoad(0, 3);
  road.push_back("Canvas/Bottom/Hero");
  road.push_back("Canvas/Bottom/Equipment");
  out.push_back(OnRecord(record, {"chosen slot",
                                  road,
                                  {{std::string(kEquipmentPage) + "Shortcuts/Chosen",
                                    {"shown " + std::string(kEquipmentPage) + "Slots/Slot3",
                                     "hidden " + std::string(kEquipmentPage) + "Slots/Slot0"}}}}));
  const std::string items = std::string(kShopTabs) + "Panels/Panel1/ItemTabs/Panels/";
  const std::string shortcuts = "Canvas/All/Page/Pages/Page4/Shortcuts/";
  out.push_back(
      OnRecord(record, {"equipment shop",
                        {"Canvas/Bottom/Shop", std::string(kShopTabs) + "Tabs/Tab0"},
                        {{shortcuts + "EquipmentShop", {"shown " + items + "Panel1", "hidden " + items + "Panel5"}},
                         {shortcuts + "TbShop", {"shown " + items + "Panel5", "hidden " + items + "Panel1"}}}}));
  return out;
}

// The potion screen buys the chosen potion's last orb, then advances the potion with all five:
// its rarity rises and its orbs are to be bought again.
std::vector<ActionScreen> ThePotionScreenBuysOrbsAndAdvancesRows(const GameData& start) {
  std::vector<ActionScreen> out;
  GameData record = ArmedRecord(start);
  record.Potion_Rare.Fill(0);
  record.Potion_Jewel_0_Red.Fill(false);
  for (int o = 1; o <= 4; ++o) record.Potion_Jewel_0_Red[o] = true;
  const std::string screen = "Canvas/All/Page/Pages/Page3/WorkshopTabs/Panels/Panel3/PotionScreen/";
  out.push_back(OnRecord(record, {"potion 0",
                                  {"Canvas/Bottom/Workshop", "Canvas/All/Page/Pages/Page3/WorkshopTabs/Tabs/Tab3",
                                   screen + "Tabs/Potion0"},
                                  {{screen + "Panels/Panel0/Orb5/Buy",
                                    {"Potion_Jewel_0_Red[5] = true", "Potion_Lv[0] += 1", "Material_Have[5] += -40",
                                     "Material_Have[25] += -20", "Material_Have[27] += -3", "gold += -2000"}},
                                   {screen + "Detail/Advance",
                                    {"Potion_Rare[0] = 1", "Potion_Jewel_0_Red[1] = false",
                                     "Potion_Jewel_0_Red[5] = false", "Material_Have[99] += -500"}}}}));
  return out;
}

// The skin merge's four-copy mode fills its four slots with spare copies of the star chosen and
// merges them into one skin.
std::vector<ActionScreen> TheFourCopySkinMergeFillsAndMergesRows(const GameData& start) {
  std::vector<ActionScreen> out;
  GameData record = ArmedRecord(start);
  record.Skin_Have[1] = 30;
  const std::string merge = "Canvas/All/Page/Pages/Page1/HeroTabs/Panels/Panel2/";
  const std::string panel = merge + "MergeTabs/Panels/Panel2/";
  out.push_back(OnRecord(
      record, {"merge mode 2",
               {"Canvas/Bottom/Hero", "Canvas/All/Page/Pages/Page1/HeroTabs/Tabs/Tab2", merge + "SkinMerge/Stars/Star1",
                merge + "MergeTabs/Tabs/Tab2"},
               {{panel + "Fill",
                 {"hidden " + panel + "Slot1/Empty", "hidden " + panel + "Slot4/Empty", "shown " + panel + "Ready0"}},
                {panel + "Merge", {"MERGE_NUM += 1", "Skin_Have[1] falls", "shown " + panel + "Slot1/Empty"}}}}));
  return out;
}

const bool kTheCharmAndAdventurerPanelsActOnTheirChoiceTable = ActionTables::Add(
    "EquipmentSlots", "TheCharmAndAdventurerPanelsActOnTheirChoice", &TheCharmAndAdventurerPanelsActOnTheirChoiceRows);
const bool kEachCompanionGridChoosesItsOwnKindTable =
    ActionTables::Add("EquipmentSlots", "EachCompanionGridChoosesItsOwnKind", &EachCompanionGridChoosesItsOwnKindRows);
const bool kTheArtifactPanelWearsInTheChosenSlotTable = ActionTables::Add(
    "EquipmentSlots", "TheArtifactPanelWearsInTheChosenSlot", &TheArtifactPanelWearsInTheChosenSlotRows);
const bool kEachListBreaksItsOwnSparePiecesByRarityTable = ActionTables::Add(
    "EquipmentSlots", "EachListBreaksItsOwnSparePiecesByRarity", &EachListBreaksItsOwnSparePiecesByRarityRows);
const bool kEachShortcutOpensItsOwnScreenTable =
    ActionTables::Add("EquipmentSlots", "EachShortcutOpensItsOwnScreen", &EachShortcutOpensItsOwnScreenRows);
const bool kThePotionScreenBuysOrbsAndAdvancesTable =
    ActionTables::Add("EquipmentSlots", "ThePotionScreenBuysOrbsAndAdvances", &ThePotionScreenBuysOrbsAndAdvancesRows);
const bool kTheFourCopySkinMergeFillsAndMergesTable =
    ActionTables::Add("EquipmentSlots", "TheFourCopySkinMergeFillsAndMerges", &TheFourCopySkinMergeFillsAndMergesRows);

}  // namespace
