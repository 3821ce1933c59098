// The lobby's pages: the equipment page's carousel and slot panels, the hero page's stats and
// ability rows, and every page's rows of tabs with their panels.

#include <string>
#include <vector>

#include "content/scenes/CollectionPanels.h"
#include "content/scenes/LobbyBuilder.h"
#include "content/scenes/LobbyParts.h"
#include "content/scenes/ProgressionPanels.h"
#include "content/scenes/SceneWidgets.h"
#include "content/scenes/Scenes.h"
#include "core/widgets/BTN_MSG_INT.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "equipment/Lobby_Craft.h"
#include "equipment/Lobby_Skins.h"
#include "equipment/Lobby_Weapons.h"
#include "lobby/Lobby_Pages_Spine.h"
#include "lobby/Lobby_Wallet.h"
#include "progression/Btn_1_Ability.h"
#include "progression/Lobby_1_Hero_Manager.h"
#include "progression/Lobby_2_Skill_Manager.h"
#include "progression/Lobby_Books.h"
#include "progression/Lobby_Collection_Tabs.h"
#include "progression/Lobby_Hero.h"
#include "progression/Lobby_Mastery_Tabs.h"
#include "progression/Lobby_Skills.h"
#include "shop/Lobby_Shop_Tabs.h"
#include "world/Lobby_Quest_Tabs.h"

namespace lobby_scene {

namespace {

// The equipment page: the carousel of slot-type rows, one panel per slot type.
void BuildEquipmentPage(engine::SceneObject& page, LobbyBuilder& b, Lobby_Pages& lobby, Lobby_Weapons& weapons) {
  // The position in this list is the slot type's number. The carousel buttons send it, the panels
  // are stored under it, and the loop below counts on 22 names, so a name cannot be moved alone.
  static const char* kSlots[] = {"Skin",  "Weapon",     "Shield",     "Helmet",   "Gloves",  "Armour",
                                 "Belt",  "Wings",      "Shoes",      "Necklace", "Earring", "Ring",
                                 "Guard", "Charms",     "Magic book", "Pet",      "Avatar",  "Sword soul",
                                 "TB",    "Adventurer", "Rune",       "Artifact"};
  // Rows of the carousel: the slot types each row offers.
  static const std::vector<std::vector<int>> kRows = {
      {0, 1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11, 12, 13, 14}, {15, 16, 17, 18, 19, 20, 21}};
  auto& carousel = b.Holder(page, "SlotTypes");
  auto& rowTabs = b.Holder(carousel, "Rows");
  // Tab and the loops below only append, so both lists are emptied first; entry r is then row r
  // even when the page is built again.
  lobby.Sprite_Tap_Icon_0_Type.Clear();
  lobby.UI_INVENS_0_TYPE.Clear();
  for (std::size_t r = 0; r < kRows.size(); r++)
    b.Tab(rowTabs, "Row" + std::to_string(r), "Row " + std::to_string(r + 1), "totap_type_0", static_cast<int>(r),
          &lobby.Sprite_Tap_Icon_0_Type);
  // The arrows are kept in fields of their own, so the lobby can reach them apart from the row
  // tabs.
  lobby.BTN_0_TYPE_LEFT = &b.Button(carousel, "Left", "<", "toleft_type_0");
  lobby.BTN_0_TYPE_RIGHT = &b.Button(carousel, "Right", ">", "toright_type_0");
  for (std::size_t r = 0; r < kRows.size(); r++) {
    auto& row = b.Holder(carousel, ("Row" + std::to_string(r) + "Slots").c_str());
    // The button sends the slot type, not its place in the row: the first button of row 1 is
    // "Slot8" and sends 8, for "Shoes".
    for (int t : kRows[r]) b.Button(row, ("Slot" + std::to_string(t)).c_str(), kSlots[t], "toselect_type_0", t);
    lobby.UI_INVENS_0_TYPE.Add(&row);
  }
  auto& panels = b.Holder(page, "Slots");
  lobby.UI_INVEN_0_EQUIPMENT.Clear();
  // One panel is made per slot type, in number order, so UI_INVEN_0_EQUIPMENT.At(t) is the panel
  // of type t. BuildPages later takes panel 0, and the weapon buttons below take panel 1.
  for (int t = 0; t < 22; t++) {
    auto& panel = b.Holder(panels, ("Slot" + std::to_string(t)).c_str());
    scenes::Text(panel, "Title", std::string("Equipment: ") + kSlots[t]);
    lobby.UI_INVEN_0_EQUIPMENT.Add(&panel);
  }
  // The sword-soul slot holds no boss-coin counter: the shipped souls are bought with gold or gems,
  // and each soul's buy button shows its own currency and price.
  BuildEquipmentSlotPanels(lobby, b.target_);
  // The slot builders run after the loop above, when the lobby's array holds all 22 panels.
  BuildWeaponListPages(lobby, weapons, b.target_);
  BuildTBHonorPetPanels(lobby, b.target_);
  // The weapon slot's two weapons, the skin list on the hero page, and the two slot shortcuts.
  auto& weapon = *lobby.UI_INVEN_0_EQUIPMENT.At(1);
  // The last argument tells the two weapons apart: 0 is the main one, 1 the support one. Panel 1
  // is used without a null check because the loop above has just added it.
  b.Button(weapon, "Main", "Main weapon", "toselect_type_0_wp", 0);
  b.Button(weapon, "Support", "Support weapon", "toselect_type_0_wp", 1);
  auto& shortcuts = b.Holder(page, "Shortcuts");
  // The shortcuts hang on the page itself, beside the slot panels, so they belong to no single
  // slot type.
  b.Button(shortcuts, "Skins", "Skins", "toselect_skin_tap_open");
  b.Button(shortcuts, "Adventurer", "Adventurer", "toopen_adv");
  b.Button(shortcuts, "TB", "TB", "toopen_tb");
  b.Button(shortcuts, "Chosen", "Chosen slot", "tochange_equipment");
}

// The hero page's stats screen (two stat pages: the first tier, the second tier) and the ability
// rows of its abilities tab, with the two screens that draw them.
void BuildHeroPanels(engine::SceneObject& screens, engine::SceneObject& stats,
                     const std::vector<engine::SceneObject*>& abilities, LobbyBuilder& b, const LobbyParts& parts) {
  // Both managers sit on the same object, which is also the target of the stat tabs and arrows
  // below.
  auto& hm = screens.AddComponent<Lobby_1_Hero_Manager>();
  auto& sm = screens.AddComponent<Lobby_2_Skill_Manager>();
  // The hero and skill parts get their managers here, before any row is made, so the links are set
  // even if the ability rows are left out by the return further down.
  parts.Of<Lobby_Hero>().Script_1_Hero_Manager = &hm;
  parts.Of<Lobby_Skills>().Script_2_Skill_Manager = &sm;
  stats.AddComponent<Lobby_Hero_Tap>();

  auto& look = b.Holder(stats, "Look");
  // Background and hero start with a fixed picture, while the labels below start empty and wait
  // for their text.
  hm.Sprite_Hero_Bg = scenes::Picture(look, "Background", "Flame_bg_1").GetComponent<engine::Sprite>();
  hm.Sprite_Hero = scenes::Picture(look, "Hero", "h1").GetComponent<engine::Sprite>();
  hm.Label_Lv = LabelOf(scenes::Text(look, "Level", ""));
  hm.Label_Exp = LabelOf(scenes::Text(look, "Exp", ""));
  hm.Label_Power = LabelOf(scenes::Text(look, "Power", ""));
  hm.Label_Now_Sp = LabelOf(scenes::Text(look, "SP", ""));

  auto& tabs = b.Holder(stats, "StatTabs");
  for (int k = 0; k < 2; k++) {
    // These tabs call the hero screens object, so they go through scenes::ButtonTo; b.Tab and
    // b.Button would send the call to the lobby controller.
    auto& tab = scenes::ButtonTo(tabs, ("Tab" + std::to_string(k)).c_str(), k == 0 ? "Stats" : "Stats 2", screens,
                                 "tobtn_state", k);
    hm.Sprite_Tap_Icon_0_Type.Add(
        &tab.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("Btn_Gray_Off"); }));
  }
  hm.Btn_Left_Stats = &scenes::ButtonTo(tabs, "Left", "<", screens, "toleft_stat");
  hm.Btn_Right_Stats = &scenes::ButtonTo(tabs, "Right", ">", screens, "toright_stat");

  static const char* kStats[] = {"STR", "DEX", "INT", "VIT"};
  static const char* kSecond[] = {"Damage", "Attack speed", "Experience", "Magic resistance"};
  // Each stat has two derived values, the first for Label_Ability_Stats and the second for
  // Label_Ability_Stats_Under: row 1, "DEX", gets "Hit" and "Miss".
  static const char* kDerived[][2] = {{"Damage", "Weight"}, {"Hit", "Miss"}, {"Cooldown", "Magic hit"}, {"HP", "Heal"}};
  auto& pages = b.Holder(stats, "StatPages");
  auto& first = b.Holder(pages, "Page0");
  auto& second = b.Holder(pages, "Page1");
  // The order matches the tabs' arguments: tab 0 goes with the first page, tab 1 with the second.
  hm.UI_Stats.Set({&first, &second});
  // Each pass adds one entry to every list of both pages, so entry i means the same stat in all of
  // them. Skipping an Add for one stat would shift the stats after it.
  for (int i = 0; i < 4; i++) {
    auto& row = b.Holder(first, kStats[i]);
    hm.Label_Status_Ability.Add(LabelOf(scenes::Text(row, "Points", "")));
    hm.Label_Ability_Stats.Add(LabelOf(scenes::Text(row, kDerived[i][0], "")));
    hm.Label_Ability_Stats_Under.Add(LabelOf(scenes::Text(row, kDerived[i][1], "")));
    // Unlike the tabs, the plus buttons call the lobby controller. The first tier sends 0 to 3.
    hm.BTN_Status_Up.Add(&b.Button(row, "Up", std::string("+ ") + kStats[i], "sp_up", i));
    hm.BTN_Status_Up_Max.Add(&scenes::Text(row, "Max", "MAX"));
    // Rows of the second page are named after the first-tier stats as well; only the text shown
    // comes from kSecond.
    auto& row2 = b.Holder(second, kStats[i]);
    scenes::Text(row2, "Name", kSecond[i]);
    hm.Label_Ability2_Stats.Add(LabelOf(scenes::Text(row2, "Value", "")));
    hm.BTN_Status2_Up_Gray.Add(&scenes::Picture(row2, "Back", "btn_gray"));
    // The second tier shares "sp_up" with the first and is told apart by the offset of 4: "Attack
    // speed" is i = 1 and sends 5.
    hm.BTN_Status2_Up.Add(&b.Button(row2, "Up", std::string("+ ") + kSecond[i], "sp_up", i + 4));
    hm.BTN_Status2_Up_Max.Add(&scenes::Text(row2, "Max", "MAX"));
  }

  // Ability rows: the SP, gold, gem and material abilities on the first tab, the stone ones on
  // the second. A currency row's button goes to the handler of the ability's currency.
  static const char* kNames[24] = {"Stat point (rubies)",
                                   "Stat point (gold)",
                                   "Stat point (gems)",
                                   "Damage",
                                   "HP",
                                   "Red potion heal",
                                   "HP (material 1)",
                                   "HP (material 2)",
                                   "HP (material 3)",
                                   "HP (material 4)",
                                   "HP (material 5)",
                                   "Damage (fire)",
                                   "Defence (fire)",
                                   "HP (fire)",
                                   "Potion ability (fire)",
                                   "Damage (ice)",
                                   "Hit chance (ice)",
                                   "Magic hit chance (ice)",
                                   "Magic resistance (ice)",
                                   "HP (ice)",
                                   "Unused",
                                   "Tickets, mode 1",
                                   "Tickets, mode 2",
                                   "Tickets, mode 3"};
  // Picks the method by ability number: 0 goes to rubies, 2 and 21 to 23 to gems, 11 to 14 to fire
  // stones, 15 to 19 to ice stones, and what is left, such as 1, 5 or 20, to gold. Numbers 6 to 10
  // would also fall to gold, but the material rows never ask.
  auto handler = [](int n) -> const char* {
    if (n == 0) return "toupgrade_ability_Ruby";
    if (n == 2 || n >= 21) return "toupgrade_ability_Gem";
    if (n >= 11 && n <= 14) return "toupgrade_ability_firestone";
    if (n >= 15 && n <= 19) return "toupgrade_ability_icestone";
    return "toupgrade_ability_Gold";
  };
  // Both lists are emptied before the check below, so with fewer than two ability panels they end
  // up empty instead of keeping old rows.
  sm.UI_INVENS_ABILITY_DIVS.Clear();
  sm.UI_INVENS_ABILITY_MATERIAL_DIVS.Clear();
  if (abilities.size() < 2) return;
  for (int n = 0; n < 24; n++) {
    // Abilities 11 to 19 go on the second tab. The ticket abilities 21 to 23 come after them in
    // number but return to the first.
    auto& parent = (n >= 11 && n <= 19) ? *abilities[1] : *abilities[0];
    auto& row = b.Holder(parent, ("Ability" + std::to_string(n)).c_str());
    scenes::Text(row, "Name", kNames[n]);
    auto* level = LabelOf(scenes::Text(row, "Level", ""));
    auto* value = LabelOf(scenes::Text(row, "Value", ""));
    auto* price = LabelOf(scenes::Text(row, "Price", ""));
    // The button is put together by hand from a label, a sprite and a button component, because
    // its click is wired in one of two ways below.
    auto& up = b.Holder(row, "Upgrade");
    up.AddComponent<engine::Label>([](engine::Label& l) { l.SetText("Upgrade"); });
    auto* face = &up.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("btn_upgrade"); });
    auto& max = scenes::Text(row, "Max", "MAX");
    const bool material = n >= 6 && n <= 10;
    if (material) {
      // A material row's click goes to the row object itself, which gets its
      // Btn_1_Ability_Material next. No ability number is sent; Numb holds it.
      up.AddComponent<engine::Button>([&](engine::Button& bt) { bt.Set(&row, "toupgrade_ability"); });
      auto& r = row.AddComponent<Btn_1_Ability_Material>([&](Btn_1_Ability_Material& a) {
        a.Numb = n;
        a.Label_Lv = level;
        a.Label_Value = value;
        a.Label_UpgradePrice = price;
        a.Sprite_Upgrade = face;
        a.Sprite_Icon_Upgrade = scenes::Picture(row, "Icon", "").GetComponent<engine::Sprite>();
        a.Btn_Upgrade = &up;
        a.Btn_Max = &max;
      });
      // The place in this list is not the ability number: ability 6 is entry 0 and ability 10 is
      // entry 4. Code that needs the number has to read Numb.
      sm.UI_INVENS_ABILITY_MATERIAL_DIVS.Add(&r);
      continue;
    }
    // This button is given no target of its own; the BTN_MSG_INT beside it holds the target and
    // the method name.
    up.AddComponent<engine::Button>();
    up.AddComponent<BTN_MSG_INT>([&](BTN_MSG_INT& msg) {
      msg.target = &b.target_;
      msg.functionName = handler(n);
    });
    auto& r = row.AddComponent<Btn_1_Ability>([&](Btn_1_Ability& a) {
      a.Numb = n;
      // The flag covers the ice stone abilities too, so 15 to 19 have it set although their
      // handler is the ice one. The range is the same as that of the second tab and must change
      // with it.
      a.Bool_Firestone = n >= 11 && n <= 19;
      a.Label_Lv = level;
      a.Label_Value = value;
      a.Label_UpgradePrice = price;
      a.Sprite_Upgrade = face;
      a.Btn_Upgrade = &up;
      a.Btn_Max = &max;
    });
    // The material rows were skipped, so numbers and places part after 5: ability 11 is entry 6
    // and ability 23 is entry 18.
    sm.UI_INVENS_ABILITY_DIVS.Add(&r);
  }
}

}  // namespace

// Makes the 15 page holders first, then fills them one after another. Group returns the panels of
// a row of tabs, and the next level of tabs is hung on those panels by index, so the order of the
// captions decides where nested content lands. BuildMine, BuildOptions, BuildEffects and
// BuildInformationSheets read the arrays filled here and have to run afterwards.
void BuildPages(engine::SceneObject& pages, LobbyBuilder& b, const LobbyParts& parts, const LobbyTopTabs& top) {
  Lobby_Pages& m = parts.Of<Lobby_Pages>();
  Lobby_Hero& heroPart = parts.Of<Lobby_Hero>();
  Lobby_Skills& skillPart = parts.Of<Lobby_Skills>();
  Lobby_Books& books = parts.Of<Lobby_Books>();
  // The position is the page number, shared by the names, UI_INVENS and the local page list: page
  // 5 is "Mine" in all three. The loop below counts on 15 names.
  static const char* kPages[] = {"Equipment", "Hero",    "Skills",      "Workshop",    "Shop",
                                 "Mine",      "Options", "Information", "Quests",      "Books",
                                 "Events",    "Bag",     "Potions",     "Collections", "Mastery"};
  std::vector<engine::SceneObject*> page;
  m.UI_INVENS.Clear();
  for (int p = 0; p < 15; p++) {
    auto& o = b.Holder(pages, ("Page" + std::to_string(p)).c_str());
    scenes::Text(o, "Title", std::string("[ffd700]") + kPages[p] + "[-]");
    m.UI_INVENS.Add(&o);
    page.push_back(&o);
  }
  // This has to come before the hero page, because BuildSkinPage below is given slot panel 0,
  // which is made here.
  BuildEquipmentPage(*page[0], b, m, parts.Of<Lobby_Weapons>());

  // Hero: stats, skins, merge, abilities, pieces.
  auto hero = b.Group(*page[1], "HeroTabs", "Hero", {"Stats", "Skins", "Merge", "Abilities", "Pieces"},
                      heroPart.UI_INVENS_1_HERO, &heroPart.Sprite_Tap_1_Hero, "select_tap_1");
  // The skins tab holds one view, the skin list, whose own tabs filter it by "All" and "Owned"
  // (BuildSkinPage).
  b.Group(*hero[1], "SkinTabs", "Skins", {"Skin list"}, heroPart.UI_INVENS_1_1_HERO_TAP,
          &heroPart.Sprite_Tap_1_1_Hero_Tap, "select_skin_tap");
  // The skin screen gets two places: the hero page's skins tab and the equipment page's slot panel
  // 0, "Skin".
  BuildSkinPage(parts.Of<Lobby_Skins>(), b.target_, *hero[1], *m.UI_INVEN_0_EQUIPMENT.At(0));
  b.Group(*hero[2], "MergeTabs", "Merge", {"Forty-four", "Twenty", "Four"}, heroPart.UI_INVENS_1_2_MERGE,
          &heroPart.Sprite_Tap_1_2_Merge, "select_tap_1_2");
  // The two returned panels are kept for BuildHeroPanels, which spreads the 24 ability rows over
  // them.
  auto abilities = b.Group(*hero[3], "AbilityTabs", "Abilities", {"First", "Second"}, heroPart.UI_INVENS_1_3,
                           &heroPart.Sprite_Tap_1_3, "select_tap_1_3");
  b.Group(*hero[4], "PieceTabs", "Pieces", {"First", "Second"}, heroPart.UI_INVENS_1_4, &heroPart.Sprite_Tap_1_4,
          "select_tap_1_4");
  b.Button(*hero[0], "ToAbilities", "Abilities", "toOpen_Inven", 10300);
  // The managers' object hangs under the lobby controller's object, not under the hero page, so it
  // is no part of the page's own tree. hero[0] is the stats tab.
  BuildHeroPanels(b.Holder(b.target_, "HeroScreens"), *hero[0], abilities, b, parts);

  // Skills: active (with the five skill panels the skill screen switches), two passive lists.
  auto skills = b.Group(*page[2], "SkillTabs", "Skills", {"Active", "Passive", "Passive 2"},
                        skillPart.UI_INVENS_2_SKILL, &skillPart.Sprite_Tap_2_Skill, "select_tap_2");
  // With a null selector Group makes no row of tabs, only the panels. Numbered starts at 1, so the
  // titles run from "Skill: slot 1" to "Skill: slot 5", while the objects are still "Panel0" to
  // "Panel4".
  b.Group(*skills[0], "SkillPanels", "Skill", Numbered("slot", 5, 1), skillPart.UI_INVEN_2_SKILL, nullptr, nullptr);
  b.Group(*skills[1], "PassiveTabs", "Passive", {"Attack", "Defence"}, skillPart.UI_INVEN_2_1,
          &skillPart.Sprite_UI_INVEN_2_1_Tap, "select_tap_2_1");
  b.Group(*skills[2], "Passive2Tabs", "Passive 2", {"Attack", "Defence"}, skillPart.UI_INVEN_2_2,
          &skillPart.Sprite_UI_INVEN_2_2_Tap, "select_tap_2_2");

  // Workshop: equipment, materials, boxes, potion crafting.
  auto shop3 = b.Group(*page[3], "WorkshopTabs", "Workshop", {"Equipment", "Materials", "Boxes", "Potions"},
                       parts.Of<Lobby_Craft>().UI_INVEN_3_POTION, &parts.Of<Lobby_Craft>().Sprite_UI_INVEN_3_Tap,
                       "select_tap_3");
  // The first three workshop tabs get nested tabs. The fourth, the potions, gets none; its panel
  // goes to BuildProgressionPanels at the end of this function.
  b.Group(*shop3[0], "EquipmentTabs", "Craft", {"Weapons", "Shields"}, parts.Of<Lobby_Craft>().UI_INVEN_3_1_CRAFT,
          &parts.Of<Lobby_Craft>().Sprite_UI_INVEN_3_1_CRAFT_Tap, "select_tap_3_1_craft");
  b.Group(*shop3[1], "MaterialTabs", "Materials", {"Ores", "Stones"}, parts.Of<Lobby_Craft>().UI_INVEN_3_2_CRAFT,
          &parts.Of<Lobby_Craft>().Sprite_UI_INVEN_3_2_CRAFT_Tap, "select_tap_3_2_craft");
  b.Group(*shop3[2], "BoxTabs", "Boxes", {"Cards", "Chests"}, parts.Of<Lobby_Craft>().UI_INVEN_3_3,
          &parts.Of<Lobby_Craft>().Sprite_UI_INVEN_3_3_Tap, "select_tap_3_3");

  // Shop: recharge, items, boxes, magic shop.
  auto shop = b.Group(*page[4], "ShopTabs", "Shop", {"Recharge", "Items", "Boxes", "Magic shop"},
                      top.shop.UI_INVEN_4_SHOP, &top.shop.Sprite_UI_INVEN_4_SHOP_Tap, "select_tap_4");
  // Each tab sends its position within its own group, so "Gems" here sends 2 to "select_tap_4_1";
  // moving a caption changes what the number means to the selector.
  b.Group(*shop[0], "RechargeTabs", "Recharge", {"Packs", "Level packs", "Gems", "Free", "Gold"}, top.shop.UI_INVEN_4_1,
          &top.shop.Sprite_UI_INVEN_4_1_Tap, "select_tap_4_1");
  b.Group(*shop[1], "ItemTabs", "Items", {"Skins", "Equipment", "Weapons", "Shields", "Stones", "TB"},
          top.shop.UI_INVEN_4_2, &top.shop.Sprite_UI_INVEN_4_2_Tap, "select_tap_4_2");
  b.Group(*shop[2], "BoxTabs", "Boxes", {"Draws", "Chests"}, top.shop.UI_INVEN_4_3, &top.shop.Sprite_UI_INVEN_4_3_Tap,
          "select_tap_4_3");
  b.Group(*shop[3], "MagicTabs", "Magic shop", {"Today", "Exchange"}, top.shop.UI_INVEN_4_4,
          &top.shop.Sprite_UI_INVEN_4_4_Tap, "select_tap_4_4");
  // These buttons hang on the shop page beside the tab group, not inside one of its panels.
  auto& shopShortcuts = b.Holder(*page[4], "Shortcuts");
  b.Button(shopShortcuts, "EquipmentShop", "Equipment shop", "to_item_shop_Equipment");
  b.Button(shopShortcuts, "TbShop", "TB shop", "to_item_shop_Tb");
  b.Button(shopShortcuts, "Boxes", "Boxes", "toOpen_Inven", 40200);

  // Mine and dungeons.
  auto mine = b.Group(*page[5], "MineTabs", "Mine", {"Gold mine", "Dungeons"}, m.UI_INVEN_5_1,
                      &m.Sprite_UI_INVEN_5_1_Tap, "select_tap_5_1");
  // BuildDungeonBoard fills these two panels by index: tickets in 0, sweeps in 1. The other mine
  // tab, mine[0], receives the panel made by BuildMine.
  b.Group(*mine[1], "DungeonTabs", "Dungeons", {"Tickets", "Sweeps"}, m.UI_INVENS_5_DUNGEON, &m.Sprite_Tap_5_DUNGEON,
          "select_tap_5");

  auto options = b.Group(*page[6], "OptionTabs", "Options", {"Game", "Account"}, m.UI_INVENS_6_OPTION,
                         &m.Sprite_Tap_6_OPTION, "select_tap_6");
  // The coupon screen shares the account tab with the controls that BuildOptions adds later.
  BuildCouponScreen(*options[1], b.target_);

  // Information, with its stat sheets and their arrows.
  b.Group(*page[7], "InformationTabs", "Information", {"Records", "Stats"}, m.UI_INVENS_7_INFOR, &m.Sprite_Tap_7_INFOR,
          "select_tap_7");
  auto& sheets = b.Holder(*page[7], "StatSheets");
  // The stat sheets have arrows instead of tabs, so they are made without Group and their list has
  // to be emptied here before the appends.
  m.UI_INVENS_STAT_INFOR.Clear();
  for (int k = 0; k < 3; k++)
    m.UI_INVENS_STAT_INFOR.Add(
        &scenes::Text(sheets, ("Sheet" + std::to_string(k)).c_str(), "Stat sheet " + std::to_string(k + 1)));
  m.BTN_LEFT_STAT_INFOR = &b.Button(sheets, "Left", "<", "toleft_stat_infor");
  m.BTN_RIGHT_STAT_INFOR = &b.Button(sheets, "Right", ">", "toright_stat_infor");

  auto quests = b.Group(*page[8], "QuestTabs", "Quests", {"Daily", "Rewards", "Stages", "Lifetime"},
                        top.quests.UI_INVENS_8_QUEST, &top.quests.Sprite_Tap_8_QUEST, "select_tap_8");
  b.Group(*quests[1], "RewardTabs", "Rewards", {"Gifts", "Levels"}, top.quests.UI_INVEN_8_1,
          &top.quests.Sprite_UI_INVEN_8_1_Tap, "select_tap_8_1");
  // Find looks the groups up by the names given to Group just above, and the results are used
  // without a null check. Renaming "QuestTabs" or "RewardTabs" means changing it in both places.
  BuildQuestPage(*page[8]->Find("QuestTabs"), *quests[1]->Find("RewardTabs"), b.target_);

  // Books: skins, weapons, shields; six armour kinds and four jewellery kinds in two sub-rows;
  // charms.
  {
    static const char* kBooks[] = {"Skins", "Weapons",   "Shields",  "Helmets", "Gloves", "Armour", "Belts", "Wings",
                                   "Shoes", "Necklaces", "Earrings", "Rings",   "Guards", "Charms", "Pets"};
    // The books are laid out by hand because their tabs are spread over three rows but share one
    // selector and one list of panels, which Group cannot express.
    auto& group = b.Holder(*page[9], "BookTabs");
    auto& row = b.Holder(group, "Tabs");
    // The list is emptied because Tab only appends. The order of the Tab calls below then makes
    // entry k the face of book k.
    books.Sprite_UI_INVEN_9_BOOK_Tap.Clear();
    for (int k : {0, 1, 2})
      b.Tab(row, "Tab" + std::to_string(k), kBooks[k], "select_tap_9", k, &books.Sprite_UI_INVEN_9_BOOK_Tap);
    // The armour tab opens book 3, "Helmets", the first of its sub-row. Its face is kept out of
    // the shared list by the null argument; otherwise it would take entry 3 and push the later
    // faces one place on.
    auto& armour = b.Tab(row, "Armour", "Armour", "select_tap_9", 3, nullptr);
    books.Sprite_UI_INVEN_9_BOOK_3_Tap = armour.GetComponent<engine::Sprite>();
    // Same arrangement for the jewellery: the tab sends 9, "Necklaces", the first kind of the
    // second sub-row, and its face has a field of its own.
    auto& jewels = b.Tab(row, "Jewellery", "Jewellery", "select_tap_9", 9, nullptr);
    books.Sprite_UI_INVEN_9_BOOK_11_Tap = jewels.GetComponent<engine::Sprite>();
    auto& first = b.Holder(group, "ArmourTabs");
    // Kinds 3 to 8 are made here, and 9 to 12 in the loop after, with the book number as argument,
    // not the place in the sub-row: "Belts" sends 6.
    for (int k = 3; k <= 8; k++)
      b.Tab(first, "Tab" + std::to_string(k), kBooks[k], "select_tap_9", k, &books.Sprite_UI_INVEN_9_BOOK_Tap);
    auto& second = b.Holder(group, "JewelleryTabs");
    for (int k = 9; k <= 12; k++)
      b.Tab(second, "Tab" + std::to_string(k), kBooks[k], "select_tap_9", k, &books.Sprite_UI_INVEN_9_BOOK_Tap);
    // Tabs 13 and 14 belong to the main row but are made after both sub-rows, so that their faces
    // land at entries 13 and 14 of the shared list. Made together with tabs 0 to 2, they would
    // land at 3 and 4.
    b.Tab(row, "Tab13", kBooks[13], "select_tap_9", 13, &books.Sprite_UI_INVEN_9_BOOK_Tap);
    b.Tab(row, "Tab14", kBooks[14], "select_tap_9", 14, &books.Sprite_UI_INVEN_9_BOOK_Tap);
    books.UI_INVEN_9_BOOK_3_eqs_Tap = &first;
    books.UI_INVEN_9_BOOK_11_eqs_Tap = &second;
    auto& panels = b.Holder(group, "Panels");
    books.UI_INVEN_9_BOOK.Clear();
    // Kinds from the sub-rows have panels here like the others, so the number a tab sends is
    // directly the index of its panel.
    for (int k = 0; k < 15; k++) {
      auto& panel = b.Holder(panels, ("Panel" + std::to_string(k)).c_str());
      scenes::Text(panel, "Title", std::string("Books: ") + kBooks[k]);
      books.UI_INVEN_9_BOOK.Add(&panel);
    }
    // Only the charms have a further level of tabs, inside panel 13, which the loop above has just
    // added.
    b.Group(*books.UI_INVEN_9_BOOK.At(13), "CharmTabs", "Charms", {"Normal", "Hard", "Hell"}, books.UI_INVEN_9_13_CHARM,
            &books.Sprite_UI_INVEN_9_13_CHARM_Tap, "select_tap_9_13");
  }

  auto events = b.Group(*page[10], "EventTabs", "Events", {"Check-in", "Passes"}, m.UI_INVEN_10_EVENT,
                        &m.Sprite_UI_INVEN_10_EVENT_Tap, "select_tap_10");
  // The pass tabs send 0 to 2, not the numbers in their captions: "Pass 3" sends 0.
  b.Group(*events[1], "PassTabs", "Passes", {"Pass 3", "Pass 4", "Pass 5"}, m.UI_INVEN_10_1,
          &m.Sprite_UI_INVEN_10_1_Tap, "select_tap_10_1");
  BuildCheckInScreen(*events[0]);

  b.Group(*page[11], "BagTabs", "Bag", {"Materials", "Pieces"}, m.UI_INVEN_11_BAG, &m.Sprite_UI_INVEN_11_BAG_Tap,
          "select_tap_11");

  b.Button(*page[12], "Crafting", "Potion crafting", "toselect_potion_tap_open");
  // The boss-coin label sits on the potion page, but it is the wallet part that holds it.
  parts.Of<Lobby_Wallet>().Label_M_Bosscoin_Potion_Upgrade = LabelOf(scenes::Text(*page[12], "BossCoins", ""));

  // Collections: a tab per collection, each with its rarity groups.
  auto cl = b.Group(*page[13], "CollectionTabs", "Collections",
                    {"Skins", "Monsters", "Equipment", "Equipment 2", "Materials", "Summary", "Weapon souls",
                     "Shield souls", "Skin pieces"},
                    parts.Of<Lobby_Collection_Tabs>().UI_INVEN_13_CLT,
                    &parts.Of<Lobby_Collection_Tabs>().Sprite_UI_INVEN_13_CLT_Tap, "select_tap_13");
  // The captions run from "Grade 1" to "Grade 5", while the tabs send 0 to 4.
  b.Group(*cl[0], "SkinTabs", "Skin collection", Numbered("Grade", 5, 1),
          parts.Of<Lobby_Collection_Tabs>().UI_INVEN_13_SKINCL,
          &parts.Of<Lobby_Collection_Tabs>().Sprite_UI_INVEN_13_SKINCL_Tap, "select_tap_13_skincl");
  b.Group(*cl[1], "RarityTabs", "Monster collection", Numbered("Rarity", 5, 1),
          parts.Of<Lobby_Collection_Tabs>().UI_INVEN_13_2_MONCL,
          &parts.Of<Lobby_Collection_Tabs>().Sprite_UI_INVEN_13_2_MONCL_Tap, "select_tap_13_2_moncl");
  // Several groups share the name "RarityTabs". Each hangs under a different panel, so a lookup
  // has to start from the right collection panel.
  b.Group(*cl[2], "RarityTabs", "Equipment collection", Numbered("Rarity", 5, 1),
          parts.Of<Lobby_Collection_Tabs>().UI_INVEN_13_3_EQCL,
          &parts.Of<Lobby_Collection_Tabs>().Sprite_UI_INVEN_13_3_EQCL_Tap, "select_tap_13_3_eqcl");
  b.Group(*cl[3], "RarityTabs", "Equipment collection 2", Numbered("Rarity", 5, 1),
          parts.Of<Lobby_Collection_Tabs>().UI_INVEN_13_4_EQCL,
          &parts.Of<Lobby_Collection_Tabs>().Sprite_UI_INVEN_13_4_EQCL_Tap, "select_tap_13_4_eqc2");
  // The number of rarities differs by collection: six here, five for the monsters and equipment,
  // seven for weapon souls and skin pieces.
  b.Group(*cl[4], "RarityTabs", "Material collection", Numbered("Rarity", 6, 1),
          parts.Of<Lobby_Collection_Tabs>().UI_INVEN_13_5_MATCL,
          &parts.Of<Lobby_Collection_Tabs>().Sprite_UI_INVEN_13_5_MATCL_Tap, "select_tap_13_5_matcl");
  // Panel 5, "Summary", gets no nested tabs. The array names change step here: the materials in
  // cl[4] use UI_INVEN_13_5, but from cl[6] on the panel index and the number in the name are
  // equal.
  b.Group(*cl[6], "RarityTabs", "Weapon soul collection", Numbered("Rarity", 7, 1),
          parts.Of<Lobby_Collection_Tabs>().UI_INVEN_13_6, &parts.Of<Lobby_Collection_Tabs>().Sprite_UI_INVEN_13_6_Tap,
          "select_tap_13_6");
  b.Group(*cl[7], "RarityTabs", "Shield soul collection", Numbered("Rarity", 6, 1),
          parts.Of<Lobby_Collection_Tabs>().UI_INVEN_13_7, &parts.Of<Lobby_Collection_Tabs>().Sprite_UI_INVEN_13_7_Tap,
          "select_tap_13_7");
  b.Group(*cl[8], "RarityTabs", "Skin piece collection", Numbered("Rarity", 7, 1),
          parts.Of<Lobby_Collection_Tabs>().UI_INVEN_13_8, &parts.Of<Lobby_Collection_Tabs>().Sprite_UI_INVEN_13_8_Tap,
          "select_tap_13_8");

  auto pro = b.Group(*page[14], "MasteryTabs", "Mastery", {"Skins", "Weapons", "Shields"},
                     parts.Of<Lobby_Mastery_Tabs>().UI_INVEN_14_PRO,
                     &parts.Of<Lobby_Mastery_Tabs>().Sprite_UI_INVEN_14_PRO_Tap, "select_tap_14");
  // The three mastery tabs have the same inner layout, but each has its own panel array and
  // selector, so the chosen card page can differ between them.
  b.Group(*pro[0], "CardTabs", "Skin mastery", {"Cards 1", "Cards 2"}, parts.Of<Lobby_Mastery_Tabs>().UI_INVEN_14_1,
          &parts.Of<Lobby_Mastery_Tabs>().Sprite_UI_INVEN_14_1_Tap, "select_tap_14_1");
  b.Group(*pro[1], "CardTabs", "Weapon mastery", {"Cards 1", "Cards 2"}, parts.Of<Lobby_Mastery_Tabs>().UI_INVEN_14_2,
          &parts.Of<Lobby_Mastery_Tabs>().Sprite_UI_INVEN_14_2_Tap, "select_tap_14_2");
  b.Group(*pro[2], "CardTabs", "Shield mastery", {"Cards 1", "Cards 2"}, parts.Of<Lobby_Mastery_Tabs>().UI_INVEN_14_3,
          &parts.Of<Lobby_Mastery_Tabs>().Sprite_UI_INVEN_14_3_Tap, "select_tap_14_3");
  // This runs once the collection and mastery groups are complete, since it is handed the parts
  // that hold their panel arrays.
  BuildCollectionPanels(parts.Of<Lobby_Collection_Tabs>(), parts.Of<Lobby_Mastery_Tabs>(), b.target_);
  // The potions are strengthened in the workshop's potion tab, which the potion page's
  // "Potion crafting" opens.
  BuildProgressionPanels(skillPart, heroPart, books, b.target_, *shop3[3]);
}

}  // namespace lobby_scene
