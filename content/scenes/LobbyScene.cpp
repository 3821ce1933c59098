// "4_Lobby", the hub of the game: the hero header and wallet, the lobby view with the way out to
// the world map, the fifteen pages with their rows of tabs, the overlays and covers, and the
// lobby controller that switches them. The contents of the pages come with their screens; until
// then each tab shows an empty holder with its name, so every page and tab can be opened.

#include <iterator>
#include <string>
#include <vector>

#include "battle/Companions.h"
#include "battle/ItemManager.h"
#include "battle/Set_Ob_Hero.h"
#include "content/scenes/CollectionPanels.h"
#include "content/scenes/LobbyParts.h"
#include "content/scenes/ProgressionPanels.h"
#include "content/scenes/SceneWidgets.h"
#include "content/scenes/Scenes.h"
#include "content/templates/BattleTemplates.h"
#include "content/templates/EquipmentTemplates.h"
#include "content/templates/HeroTemplates.h"
#include "content/templates/LobbyEffectTemplates.h"
#include "content/templates/LobbyPopupTemplates.h"
#include "content/templates/PopupTemplates.h"
#include "content/templates/RewardPopupTemplates.h"
#include "content/templates/Templates.h"
#include "core/audio/BGM_SET.h"
#include "core/popups/EffectManager.h"
#include "core/widgets/BTN_MSG_INT.h"
#include "core/widgets/UI_MOVE.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "engine/ui/Modal.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteBlink.h"
#include "equipment/Lobby_Craft.h"
#include "equipment/Lobby_Potions.h"
#include "equipment/Lobby_Skins.h"
#include "equipment/Lobby_Weapons.h"
#include "lobby/Game_Option.h"
#include "lobby/Lobby_Dungeon_Board.h"
#include "lobby/Lobby_Enemy.h"
#include "lobby/Lobby_Infor_Panels.h"
#include "lobby/Lobby_LevelUp.h"
#include "lobby/Lobby_Pages.h"
#include "lobby/Lobby_Popups.h"
#include "lobby/Lobby_Practice.h"
#include "lobby/Lobby_UI_Script.h"
#include "lobby/Lobby_Wallet.h"
#include "lobby/Pot_Script.h"
#include "lobby/Time_Lobby.h"
#include "lobby/UIEF_W_Script.h"
#include "progression/Btn_1_Ability.h"
#include "progression/Lobby_1_Hero_Manager.h"
#include "progression/Lobby_2_Skill_Manager.h"
#include "progression/Lobby_Books.h"
#include "progression/Lobby_Collection_Tabs.h"
#include "progression/Lobby_Hero.h"
#include "progression/Lobby_Mastery_Tabs.h"
#include "progression/Lobby_Skills.h"
#include "shop/Lobby_Shop_Tabs.h"
#include "shop/Shop_Script.h"
#include "world/Lobby_Quest_Tabs.h"

namespace {

using Objects = Lobby_Pages::Objects;
using Sprites = Lobby_Pages::Sprites;

// The tab groups of the pages whose screens live in shop/ and world/, as their builders take them.
struct LobbyTopTabs {
  Lobby_Shop_Tabs& shop;
  Lobby_Quest_Tabs& quests;
};

class LobbyBuilder {
 public:
  LobbyBuilder(engine::SceneObject& target, Lobby_Pages& lobby) : target_(target), lobby_(lobby) {}

  engine::SceneObject& Holder(engine::SceneObject& parent, const char* name) {
    return engine::SceneObject::Create(name, &parent);
  }

  // A button that calls the lobby controller.
  engine::SceneObject& Button(engine::SceneObject& parent, const char* name, std::string caption, const char* method,
                              engine::Arg arg = {}) {
    return scenes::ButtonTo(parent, name, std::move(caption), target_, method, std::move(arg));
  }

  // A tab button with its face sprite, listed in the group's sprite array.
  engine::SceneObject& Tab(engine::SceneObject& parent, const std::string& name, const std::string& caption,
                           const char* method, std::int32_t index, Sprites* faces) {
    auto& tab = Button(parent, name.c_str(), caption, method, index);
    auto& face = tab.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("Btn_Gray_Off"); });
    if (faces) faces->Add(&face);
    return tab;
  }

  // A row of tabs and their panels: panel k shows "<title> <caption k>" until its screen fills
  // it. The panels are returned for the groups nested in them.
  std::vector<engine::SceneObject*> Group(engine::SceneObject& parent, const char* name, const char* title,
                                          const std::vector<std::string>& captions, Objects& panels, Sprites* faces,
                                          const char* selector) {
    auto& group = Holder(parent, name);
    if (selector) {
      auto& row = Holder(group, "Tabs");
      for (std::size_t k = 0; k < captions.size(); k++)
        Tab(row, "Tab" + std::to_string(k), captions[k], selector, static_cast<std::int32_t>(k), faces);
    }
    auto& holder = Holder(group, "Panels");
    std::vector<engine::SceneObject*> made;
    panels.Clear();
    for (std::size_t k = 0; k < captions.size(); k++) {
      auto& panel = Holder(holder, ("Panel" + std::to_string(k)).c_str());
      scenes::Text(panel, "Title", std::string(title) + ": " + captions[k]);
      panels.Add(&panel);
      made.push_back(&panel);
    }
    return made;
  }

  engine::SceneObject& target_;
  Lobby_Pages& lobby_;
};

std::vector<std::string> Numbered(const char* word, int count, int first = 0) {
  std::vector<std::string> out;
  for (int k = 0; k < count; k++) out.push_back(std::string(word) + " " + std::to_string(first + k));
  return out;
}

engine::Label* LabelOf(engine::SceneObject& o) { return o.GetComponent<engine::Label>(); }

void BuildHeader(engine::SceneObject& canvas, LobbyBuilder& b, Lobby_Pages& lobby, Lobby_Wallet& wallet) {
  auto& header = b.Holder(canvas, "Header");
  lobby.Sprite_Char_Icon = scenes::Picture(header, "Icon", "h1").GetComponent<engine::Sprite>();
  lobby.Sprite_Char_Glow_Color = scenes::Picture(header, "Glow", "glow_rare").GetComponent<engine::Sprite>();
  lobby.Label_Char_Name = LabelOf(scenes::Text(header, "Name", ""));
  lobby.Label_Char_Lv = LabelOf(scenes::Text(header, "Level", ""));
  lobby.Label_Char_Exp = LabelOf(scenes::Text(header, "Exp", ""));
  auto& bar = b.Holder(header, "ExpBar");
  auto& fill = bar.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("bar_exp"); });
  lobby.Bar_Char_Exp = &bar.AddComponent<engine::FillBar>([&](engine::FillBar& f) { f.SetForeground(&fill); });
  wallet.Label_Char_Power = LabelOf(scenes::Text(header, "Power", ""));
  wallet.Label_M_Gold = LabelOf(scenes::Text(header, "Gold", ""));
  wallet.Label_M_Gem = LabelOf(scenes::Text(header, "Gems", ""));
  wallet.Label_M_Ruby = LabelOf(scenes::Text(header, "Rubies", ""));
  wallet.Label_M_Mileage = LabelOf(scenes::Text(header, "Mileage", ""));
  wallet.Label_M_Sp = LabelOf(scenes::Text(header, "StatPoints", ""));
  wallet.Label_M_Bosscoin = LabelOf(scenes::Text(header, "BossCoins", ""));
  wallet.Label_M_Firestone = LabelOf(scenes::Text(header, "FireStones", ""));
  wallet.Label_M_Icestone = LabelOf(scenes::Text(header, "IceStones", ""));
  wallet.Label_M_Leafstone = LabelOf(scenes::Text(header, "LeafStones", ""));
  b.Button(header, "BuyGold", "+ Gold", "to_gold_shop");
  b.Button(header, "BuyGems", "+ Gems", "to_gem_shop");
  b.Button(header, "Packs", "Packs", "to_Shop_Iap");
}

// The equipment page: the carousel of slot-type rows, one panel per slot type.
void BuildEquipmentPage(engine::SceneObject& page, LobbyBuilder& b, Lobby_Pages& lobby, Lobby_Weapons& weapons) {
  static const char* kSlots[] = {"Skin",  "Weapon",     "Shield",     "Helmet",   "Gloves",  "Armour",
                                 "Belt",  "Wings",      "Shoes",      "Necklace", "Earring", "Ring",
                                 "Guard", "Charms",     "Magic book", "Pet",      "Avatar",  "Sword soul",
                                 "TB",    "Adventurer", "Rune",       "Artifact"};
  // Rows of the carousel: the slot types each row offers.
  static const std::vector<std::vector<int>> kRows = {
      {0, 1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11, 12, 13, 14}, {15, 16, 17, 18, 19, 20, 21}};
  auto& carousel = b.Holder(page, "SlotTypes");
  auto& rowTabs = b.Holder(carousel, "Rows");
  lobby.Sprite_Tap_Icon_0_Type.Clear();
  lobby.UI_INVENS_0_TYPE.Clear();
  for (std::size_t r = 0; r < kRows.size(); r++)
    b.Tab(rowTabs, "Row" + std::to_string(r), "Row " + std::to_string(r + 1), "totap_type_0", static_cast<int>(r),
          &lobby.Sprite_Tap_Icon_0_Type);
  lobby.BTN_0_TYPE_LEFT = &b.Button(carousel, "Left", "<", "toleft_type_0");
  lobby.BTN_0_TYPE_RIGHT = &b.Button(carousel, "Right", ">", "toright_type_0");
  for (std::size_t r = 0; r < kRows.size(); r++) {
    auto& row = b.Holder(carousel, ("Row" + std::to_string(r) + "Slots").c_str());
    for (int t : kRows[r]) b.Button(row, ("Slot" + std::to_string(t)).c_str(), kSlots[t], "toselect_type_0", t);
    lobby.UI_INVENS_0_TYPE.Add(&row);
  }
  auto& panels = b.Holder(page, "Slots");
  lobby.UI_INVEN_0_EQUIPMENT.Clear();
  for (int t = 0; t < 22; t++) {
    auto& panel = b.Holder(panels, ("Slot" + std::to_string(t)).c_str());
    scenes::Text(panel, "Title", std::string("Equipment: ") + kSlots[t]);
    lobby.UI_INVEN_0_EQUIPMENT.Add(&panel);
  }
  // The sword-soul slot holds no boss-coin counter: the shipped souls are bought with gold or gems,
  // and each soul's buy button shows its own currency and price.
  BuildEquipmentSlotPanels(lobby, b.target_);
  BuildWeaponListPages(lobby, weapons, b.target_);
  BuildTBHonorPetPanels(lobby, b.target_);
  // The weapon slot's two weapons, the skin list on the hero page, and the two slot shortcuts.
  auto& weapon = *lobby.UI_INVEN_0_EQUIPMENT.At(1);
  b.Button(weapon, "Main", "Main weapon", "toselect_type_0_wp", 0);
  b.Button(weapon, "Support", "Support weapon", "toselect_type_0_wp", 1);
  auto& shortcuts = b.Holder(page, "Shortcuts");
  b.Button(shortcuts, "Skins", "Skins", "toselect_skin_tap_open");
  b.Button(shortcuts, "Adventurer", "Adventurer", "toopen_adv");
  b.Button(shortcuts, "TB", "TB", "toopen_tb");
  b.Button(shortcuts, "Chosen", "Chosen slot", "tochange_equipment");
}

// The hero page's stats screen (two stat pages: the first tier, the second tier) and the ability
// rows of its abilities tab, with the two screens that draw them.
void BuildHeroPanels(engine::SceneObject& screens, engine::SceneObject& stats,
                     const std::vector<engine::SceneObject*>& abilities, LobbyBuilder& b, const LobbyParts& parts) {
  auto& hm = screens.AddComponent<Lobby_1_Hero_Manager>();
  auto& sm = screens.AddComponent<Lobby_2_Skill_Manager>();
  parts.Of<Lobby_Hero>()->Script_1_Hero_Manager = &hm;
  parts.Of<Lobby_Skills>()->Script_2_Skill_Manager = &sm;
  stats.AddComponent<Lobby_Hero_Tap>();

  auto& look = b.Holder(stats, "Look");
  hm.Sprite_Hero_Bg = scenes::Picture(look, "Background", "Flame_bg_1").GetComponent<engine::Sprite>();
  hm.Sprite_Hero = scenes::Picture(look, "Hero", "h1").GetComponent<engine::Sprite>();
  hm.Label_Lv = LabelOf(scenes::Text(look, "Level", ""));
  hm.Label_Exp = LabelOf(scenes::Text(look, "Exp", ""));
  hm.Label_Power = LabelOf(scenes::Text(look, "Power", ""));
  hm.Label_Now_Sp = LabelOf(scenes::Text(look, "SP", ""));

  auto& tabs = b.Holder(stats, "StatTabs");
  for (int k = 0; k < 2; k++) {
    auto& tab = scenes::ButtonTo(tabs, ("Tab" + std::to_string(k)).c_str(), k == 0 ? "Stats" : "Stats 2", screens,
                                 "tobtn_state", k);
    hm.Sprite_Tap_Icon_0_Type.Add(
        &tab.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("Btn_Gray_Off"); }));
  }
  hm.Btn_Left_Stats = &scenes::ButtonTo(tabs, "Left", "<", screens, "toleft_stat");
  hm.Btn_Right_Stats = &scenes::ButtonTo(tabs, "Right", ">", screens, "toright_stat");

  static const char* kStats[] = {"STR", "DEX", "INT", "VIT"};
  static const char* kSecond[] = {"Damage", "Attack speed", "Experience", "Magic resistance"};
  static const char* kDerived[][2] = {{"Damage", "Weight"}, {"Hit", "Miss"}, {"Cooldown", "Magic hit"}, {"HP", "Heal"}};
  auto& pages = b.Holder(stats, "StatPages");
  auto& first = b.Holder(pages, "Page0");
  auto& second = b.Holder(pages, "Page1");
  hm.UI_Stats.Set({&first, &second});
  for (int i = 0; i < 4; i++) {
    auto& row = b.Holder(first, kStats[i]);
    hm.Label_Status_Ability.Add(LabelOf(scenes::Text(row, "Points", "")));
    hm.Label_Ability_Stats.Add(LabelOf(scenes::Text(row, kDerived[i][0], "")));
    hm.Label_Ability_Stats_Under.Add(LabelOf(scenes::Text(row, kDerived[i][1], "")));
    hm.BTN_Status_Up.Add(&b.Button(row, "Up", std::string("+ ") + kStats[i], "sp_up", i));
    hm.BTN_Status_Up_Max.Add(&scenes::Text(row, "Max", "MAX"));
    auto& row2 = b.Holder(second, kStats[i]);
    scenes::Text(row2, "Name", kSecond[i]);
    hm.Label_Ability2_Stats.Add(LabelOf(scenes::Text(row2, "Value", "")));
    hm.BTN_Status2_Up_Gray.Add(&scenes::Picture(row2, "Back", "btn_gray"));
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
  auto handler = [](int n) -> const char* {
    if (n == 0) return "toupgrade_ability_Ruby";
    if (n == 2 || n >= 21) return "toupgrade_ability_Gem";
    if (n >= 11 && n <= 14) return "toupgrade_ability_firestone";
    if (n >= 15 && n <= 19) return "toupgrade_ability_icestone";
    return "toupgrade_ability_Gold";
  };
  sm.UI_INVENS_ABILITY_DIVS.Clear();
  sm.UI_INVENS_ABILITY_MATERIAL_DIVS.Clear();
  if (abilities.size() < 2) return;
  for (int n = 0; n < 24; n++) {
    auto& parent = (n >= 11 && n <= 19) ? *abilities[1] : *abilities[0];
    auto& row = b.Holder(parent, ("Ability" + std::to_string(n)).c_str());
    scenes::Text(row, "Name", kNames[n]);
    auto* level = LabelOf(scenes::Text(row, "Level", ""));
    auto* value = LabelOf(scenes::Text(row, "Value", ""));
    auto* price = LabelOf(scenes::Text(row, "Price", ""));
    auto& up = b.Holder(row, "Upgrade");
    up.AddComponent<engine::Label>([](engine::Label& l) { l.SetText("Upgrade"); });
    auto* face = &up.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("btn_upgrade"); });
    auto& max = scenes::Text(row, "Max", "MAX");
    const bool material = n >= 6 && n <= 10;
    if (material) {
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
      sm.UI_INVENS_ABILITY_MATERIAL_DIVS.Add(&r);
      continue;
    }
    up.AddComponent<engine::Button>();
    up.AddComponent<BTN_MSG_INT>([&](BTN_MSG_INT& msg) {
      msg.target = &b.target_;
      msg.functionName = handler(n);
    });
    auto& r = row.AddComponent<Btn_1_Ability>([&](Btn_1_Ability& a) {
      a.Numb = n;
      a.Bool_Firestone = n >= 11 && n <= 19;
      a.Label_Lv = level;
      a.Label_Value = value;
      a.Label_UpgradePrice = price;
      a.Sprite_Upgrade = face;
      a.Btn_Upgrade = &up;
      a.Btn_Max = &max;
    });
    sm.UI_INVENS_ABILITY_DIVS.Add(&r);
  }
}

void BuildPages(engine::SceneObject& pages, LobbyBuilder& b, const LobbyParts& parts, const LobbyTopTabs& top) {
  Lobby_Pages& m = *parts.Of<Lobby_Pages>();
  Lobby_Hero& heroPart = *parts.Of<Lobby_Hero>();
  Lobby_Skills& skillPart = *parts.Of<Lobby_Skills>();
  Lobby_Books& books = *parts.Of<Lobby_Books>();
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
  BuildEquipmentPage(*page[0], b, m, *parts.Of<Lobby_Weapons>());

  // Hero: stats, skins, merge, abilities, pieces.
  auto hero = b.Group(*page[1], "HeroTabs", "Hero", {"Stats", "Skins", "Merge", "Abilities", "Pieces"},
                      heroPart.UI_INVENS_1_HERO, &heroPart.Sprite_Tap_1_Hero, "select_tap_1");
  // The skins tab holds one view, the skin list, whose own tabs filter it by "All" and "Owned"
  // (BuildSkinPage).
  b.Group(*hero[1], "SkinTabs", "Skins", {"Skin list"}, heroPart.UI_INVENS_1_1_HERO_TAP,
          &heroPart.Sprite_Tap_1_1_Hero_Tap, "select_skin_tap");
  BuildSkinPage(*parts.Of<Lobby_Skins>(), b.target_, *hero[1], *m.UI_INVEN_0_EQUIPMENT.At(0));
  b.Group(*hero[2], "MergeTabs", "Merge", {"Forty-four", "Twenty", "Four"}, heroPart.UI_INVENS_1_2_MERGE,
          &heroPart.Sprite_Tap_1_2_Merge, "select_tap_1_2");
  auto abilities = b.Group(*hero[3], "AbilityTabs", "Abilities", {"First", "Second"}, heroPart.UI_INVENS_1_3,
                           &heroPart.Sprite_Tap_1_3, "select_tap_1_3");
  b.Group(*hero[4], "PieceTabs", "Pieces", {"First", "Second"}, heroPart.UI_INVENS_1_4, &heroPart.Sprite_Tap_1_4,
          "select_tap_1_4");
  b.Button(*hero[0], "ToAbilities", "Abilities", "toOpen_Inven", 10300);
  BuildHeroPanels(b.Holder(b.target_, "HeroScreens"), *hero[0], abilities, b, parts);

  // Skills: active (with the five skill panels the skill screen switches), two passive lists.
  auto skills = b.Group(*page[2], "SkillTabs", "Skills", {"Active", "Passive", "Passive 2"},
                        skillPart.UI_INVENS_2_SKILL, &skillPart.Sprite_Tap_2_Skill, "select_tap_2");
  b.Group(*skills[0], "SkillPanels", "Skill", Numbered("slot", 5, 1), skillPart.UI_INVEN_2_SKILL, nullptr, nullptr);
  b.Group(*skills[1], "PassiveTabs", "Passive", {"Attack", "Defence"}, skillPart.UI_INVEN_2_1,
          &skillPart.Sprite_UI_INVEN_2_1_Tap, "select_tap_2_1");
  b.Group(*skills[2], "Passive2Tabs", "Passive 2", {"Attack", "Defence"}, skillPart.UI_INVEN_2_2,
          &skillPart.Sprite_UI_INVEN_2_2_Tap, "select_tap_2_2");

  // Workshop: equipment, materials, boxes, potion crafting.
  auto shop3 = b.Group(*page[3], "WorkshopTabs", "Workshop", {"Equipment", "Materials", "Boxes", "Potions"},
                       parts.Of<Lobby_Craft>()->UI_INVEN_3_POTION, &parts.Of<Lobby_Craft>()->Sprite_UI_INVEN_3_Tap,
                       "select_tap_3");
  b.Group(*shop3[0], "EquipmentTabs", "Craft", {"Weapons", "Shields"}, parts.Of<Lobby_Craft>()->UI_INVEN_3_1_CRAFT,
          &parts.Of<Lobby_Craft>()->Sprite_UI_INVEN_3_1_CRAFT_Tap, "select_tap_3_1_craft");
  b.Group(*shop3[1], "MaterialTabs", "Materials", {"Ores", "Stones"}, parts.Of<Lobby_Craft>()->UI_INVEN_3_2_CRAFT,
          &parts.Of<Lobby_Craft>()->Sprite_UI_INVEN_3_2_CRAFT_Tap, "select_tap_3_2_craft");
  b.Group(*shop3[2], "BoxTabs", "Boxes", {"Cards", "Chests"}, parts.Of<Lobby_Craft>()->UI_INVEN_3_3,
          &parts.Of<Lobby_Craft>()->Sprite_UI_INVEN_3_3_Tap, "select_tap_3_3");

  // Shop: recharge, items, boxes, magic shop.
  auto shop = b.Group(*page[4], "ShopTabs", "Shop", {"Recharge", "Items", "Boxes", "Magic shop"},
                      top.shop.UI_INVEN_4_SHOP, &top.shop.Sprite_UI_INVEN_4_SHOP_Tap, "select_tap_4");
  b.Group(*shop[0], "RechargeTabs", "Recharge", {"Packs", "Level packs", "Gems", "Free", "Gold"}, top.shop.UI_INVEN_4_1,
          &top.shop.Sprite_UI_INVEN_4_1_Tap, "select_tap_4_1");
  b.Group(*shop[1], "ItemTabs", "Items", {"Skins", "Equipment", "Weapons", "Shields", "Stones", "TB"},
          top.shop.UI_INVEN_4_2, &top.shop.Sprite_UI_INVEN_4_2_Tap, "select_tap_4_2");
  b.Group(*shop[2], "BoxTabs", "Boxes", {"Draws", "Chests"}, top.shop.UI_INVEN_4_3, &top.shop.Sprite_UI_INVEN_4_3_Tap,
          "select_tap_4_3");
  b.Group(*shop[3], "MagicTabs", "Magic shop", {"Today", "Exchange"}, top.shop.UI_INVEN_4_4,
          &top.shop.Sprite_UI_INVEN_4_4_Tap, "select_tap_4_4");
  auto& shopShortcuts = b.Holder(*page[4], "Shortcuts");
  b.Button(shopShortcuts, "EquipmentShop", "Equipment shop", "to_item_shop_Equipment");
  b.Button(shopShortcuts, "TbShop", "TB shop", "to_item_shop_Tb");
  b.Button(shopShortcuts, "Boxes", "Boxes", "toOpen_Inven", 40200);

  // Mine and dungeons.
  auto mine = b.Group(*page[5], "MineTabs", "Mine", {"Gold mine", "Dungeons"}, m.UI_INVEN_5_1,
                      &m.Sprite_UI_INVEN_5_1_Tap, "select_tap_5_1");
  b.Group(*mine[1], "DungeonTabs", "Dungeons", {"Tickets", "Sweeps"}, m.UI_INVENS_5_DUNGEON, &m.Sprite_Tap_5_DUNGEON,
          "select_tap_5");

  auto options = b.Group(*page[6], "OptionTabs", "Options", {"Game", "Account"}, m.UI_INVENS_6_OPTION,
                         &m.Sprite_Tap_6_OPTION, "select_tap_6");
  BuildCouponScreen(*options[1], b.target_);

  // Information, with its stat sheets and their arrows.
  b.Group(*page[7], "InformationTabs", "Information", {"Records", "Stats"}, m.UI_INVENS_7_INFOR, &m.Sprite_Tap_7_INFOR,
          "select_tap_7");
  auto& sheets = b.Holder(*page[7], "StatSheets");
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
  BuildQuestPage(*page[8]->Find("QuestTabs"), *quests[1]->Find("RewardTabs"), b.target_);

  // Books: skins, weapons, shields; six armour kinds and four jewellery kinds in two sub-rows;
  // charms.
  {
    static const char* kBooks[] = {"Skins", "Weapons",   "Shields",  "Helmets", "Gloves", "Armour", "Belts", "Wings",
                                   "Shoes", "Necklaces", "Earrings", "Rings",   "Guards", "Charms", "Pets"};
    auto& group = b.Holder(*page[9], "BookTabs");
    auto& row = b.Holder(group, "Tabs");
    books.Sprite_UI_INVEN_9_BOOK_Tap.Clear();
    for (int k : {0, 1, 2})
      b.Tab(row, "Tab" + std::to_string(k), kBooks[k], "select_tap_9", k, &books.Sprite_UI_INVEN_9_BOOK_Tap);
    auto& armour = b.Tab(row, "Armour", "Armour", "select_tap_9", 3, nullptr);
    books.Sprite_UI_INVEN_9_BOOK_3_Tap = armour.GetComponent<engine::Sprite>();
    auto& jewels = b.Tab(row, "Jewellery", "Jewellery", "select_tap_9", 9, nullptr);
    books.Sprite_UI_INVEN_9_BOOK_11_Tap = jewels.GetComponent<engine::Sprite>();
    auto& first = b.Holder(group, "ArmourTabs");
    for (int k = 3; k <= 8; k++)
      b.Tab(first, "Tab" + std::to_string(k), kBooks[k], "select_tap_9", k, &books.Sprite_UI_INVEN_9_BOOK_Tap);
    auto& second = b.Holder(group, "JewelleryTabs");
    for (int k = 9; k <= 12; k++)
      b.Tab(second, "Tab" + std::to_string(k), kBooks[k], "select_tap_9", k, &books.Sprite_UI_INVEN_9_BOOK_Tap);
    b.Tab(row, "Tab13", kBooks[13], "select_tap_9", 13, &books.Sprite_UI_INVEN_9_BOOK_Tap);
    b.Tab(row, "Tab14", kBooks[14], "select_tap_9", 14, &books.Sprite_UI_INVEN_9_BOOK_Tap);
    books.UI_INVEN_9_BOOK_3_eqs_Tap = &first;
    books.UI_INVEN_9_BOOK_11_eqs_Tap = &second;
    auto& panels = b.Holder(group, "Panels");
    books.UI_INVEN_9_BOOK.Clear();
    for (int k = 0; k < 15; k++) {
      auto& panel = b.Holder(panels, ("Panel" + std::to_string(k)).c_str());
      scenes::Text(panel, "Title", std::string("Books: ") + kBooks[k]);
      books.UI_INVEN_9_BOOK.Add(&panel);
    }
    b.Group(*books.UI_INVEN_9_BOOK.At(13), "CharmTabs", "Charms", {"Normal", "Hard", "Hell"}, books.UI_INVEN_9_13_CHARM,
            &books.Sprite_UI_INVEN_9_13_CHARM_Tap, "select_tap_9_13");
  }

  auto events = b.Group(*page[10], "EventTabs", "Events", {"Check-in", "Passes"}, m.UI_INVEN_10_EVENT,
                        &m.Sprite_UI_INVEN_10_EVENT_Tap, "select_tap_10");
  b.Group(*events[1], "PassTabs", "Passes", {"Pass 3", "Pass 4", "Pass 5"}, m.UI_INVEN_10_1,
          &m.Sprite_UI_INVEN_10_1_Tap, "select_tap_10_1");
  BuildCheckInScreen(*events[0]);

  b.Group(*page[11], "BagTabs", "Bag", {"Materials", "Pieces"}, m.UI_INVEN_11_BAG, &m.Sprite_UI_INVEN_11_BAG_Tap,
          "select_tap_11");

  b.Button(*page[12], "Crafting", "Potion crafting", "toselect_potion_tap_open");
  parts.Of<Lobby_Wallet>()->Label_M_Bosscoin_Potion_Upgrade = LabelOf(scenes::Text(*page[12], "BossCoins", ""));

  // Collections: a tab per collection, each with its rarity groups.
  auto cl = b.Group(*page[13], "CollectionTabs", "Collections",
                    {"Skins", "Monsters", "Equipment", "Equipment 2", "Materials", "Summary", "Weapon souls",
                     "Shield souls", "Skin pieces"},
                    parts.Of<Lobby_Collection_Tabs>()->UI_INVEN_13_CLT,
                    &parts.Of<Lobby_Collection_Tabs>()->Sprite_UI_INVEN_13_CLT_Tap, "select_tap_13");
  b.Group(*cl[0], "SkinTabs", "Skin collection", Numbered("Grade", 5, 1),
          parts.Of<Lobby_Collection_Tabs>()->UI_INVEN_13_SKINCL,
          &parts.Of<Lobby_Collection_Tabs>()->Sprite_UI_INVEN_13_SKINCL_Tap, "select_tap_13_skincl");
  b.Group(*cl[1], "RarityTabs", "Monster collection", Numbered("Rarity", 5, 1),
          parts.Of<Lobby_Collection_Tabs>()->UI_INVEN_13_2_MONCL,
          &parts.Of<Lobby_Collection_Tabs>()->Sprite_UI_INVEN_13_2_MONCL_Tap, "select_tap_13_2_moncl");
  b.Group(*cl[2], "RarityTabs", "Equipment collection", Numbered("Rarity", 5, 1),
          parts.Of<Lobby_Collection_Tabs>()->UI_INVEN_13_3_EQCL,
          &parts.Of<Lobby_Collection_Tabs>()->Sprite_UI_INVEN_13_3_EQCL_Tap, "select_tap_13_3_eqcl");
  b.Group(*cl[3], "RarityTabs", "Equipment collection 2", Numbered("Rarity", 5, 1),
          parts.Of<Lobby_Collection_Tabs>()->UI_INVEN_13_4_EQCL,
          &parts.Of<Lobby_Collection_Tabs>()->Sprite_UI_INVEN_13_4_EQCL_Tap, "select_tap_13_4_eqc2");
  b.Group(*cl[4], "RarityTabs", "Material collection", Numbered("Rarity", 6, 1),
          parts.Of<Lobby_Collection_Tabs>()->UI_INVEN_13_5_MATCL,
          &parts.Of<Lobby_Collection_Tabs>()->Sprite_UI_INVEN_13_5_MATCL_Tap, "select_tap_13_5_matcl");
  b.Group(*cl[6], "RarityTabs", "Weapon soul collection", Numbered("Rarity", 7, 1),
          parts.Of<Lobby_Collection_Tabs>()->UI_INVEN_13_6,
          &parts.Of<Lobby_Collection_Tabs>()->Sprite_UI_INVEN_13_6_Tap, "select_tap_13_6");
  b.Group(*cl[7], "RarityTabs", "Shield soul collection", Numbered("Rarity", 6, 1),
          parts.Of<Lobby_Collection_Tabs>()->UI_INVEN_13_7,
          &parts.Of<Lobby_Collection_Tabs>()->Sprite_UI_INVEN_13_7_Tap, "select_tap_13_7");
  b.Group(*cl[8], "RarityTabs", "Skin piece collection", Numbered("Rarity", 7, 1),
          parts.Of<Lobby_Collection_Tabs>()->UI_INVEN_13_8,
          &parts.Of<Lobby_Collection_Tabs>()->Sprite_UI_INVEN_13_8_Tap, "select_tap_13_8");

  auto pro = b.Group(*page[14], "MasteryTabs", "Mastery", {"Skins", "Weapons", "Shields"},
                     parts.Of<Lobby_Mastery_Tabs>()->UI_INVEN_14_PRO,
                     &parts.Of<Lobby_Mastery_Tabs>()->Sprite_UI_INVEN_14_PRO_Tap, "select_tap_14");
  b.Group(*pro[0], "CardTabs", "Skin mastery", {"Cards 1", "Cards 2"}, parts.Of<Lobby_Mastery_Tabs>()->UI_INVEN_14_1,
          &parts.Of<Lobby_Mastery_Tabs>()->Sprite_UI_INVEN_14_1_Tap, "select_tap_14_1");
  b.Group(*pro[1], "CardTabs", "Weapon mastery", {"Cards 1", "Cards 2"}, parts.Of<Lobby_Mastery_Tabs>()->UI_INVEN_14_2,
          &parts.Of<Lobby_Mastery_Tabs>()->Sprite_UI_INVEN_14_2_Tap, "select_tap_14_2");
  b.Group(*pro[2], "CardTabs", "Shield mastery", {"Cards 1", "Cards 2"}, parts.Of<Lobby_Mastery_Tabs>()->UI_INVEN_14_3,
          &parts.Of<Lobby_Mastery_Tabs>()->Sprite_UI_INVEN_14_3_Tap, "select_tap_14_3");
  BuildCollectionPanels(*parts.Of<Lobby_Collection_Tabs>(), *parts.Of<Lobby_Mastery_Tabs>(), b.target_);
  // The potions are strengthened in the workshop's potion tab, which the potion page's
  // "Potion crafting" opens.
  BuildProgressionPanels(skillPart, heroPart, books, b.target_, *shop3[3]);
}

// The idle practice fight in front of the lobby: the hero figure (dressed by his look, the pet and
// the sword soul beside him), the practice monster he strikes, the pot, the bag the coins fly to
// and the registry of the templates they are made from.
void BuildPracticeFight(engine::SceneObject& canvas, Lobby_Pages& m, Lobby_Practice& practice) {
  AddItemManager(engine::SceneObject::Create("ItemManager"));
  auto& world = engine::SceneObject::Create("PracticeFight");
  auto child = [](engine::SceneObject& parent, const char* name, engine::Vector3 at) -> engine::SceneObject& {
    auto& o = engine::SceneObject::Create(name, &parent);
    o.SetLocalPosition(at);
    return o;
  };
  auto body = [](engine::SceneObject& o, engine::Vec2 size) {
    o.AddComponent<engine::RigidBody>([](engine::RigidBody& b) {
      b.SetKinematic(true);
      b.SetUsesGround(false);
    });
    o.AddComponent<engine::BoxCollider>([size](engine::BoxCollider& c) { c.SetSize(size); });
  };

  auto& hero = child(canvas, "Hero", {-2.5f, -1.0f, 0});
  hero.SetTag("Player");
  body(hero, {1.0f, 2.0f});
  auto& heroAni = hero.AddComponent<engine::Animator>();
  auto& heroBlink = hero.AddComponent<engine::SpriteBlink>();
  Set_Ob_Hero& look = BuildHeroLook(hero);
  look.OB_PET_SCRIPT = &BuildPet(hero).Object();
  look.OB_SOUL_SCRIPT = &BuildSwordSoul(hero).Object();
  m.Player_Items_Send = &look.Object();
  practice.Player_Ani = &heroAni;
  practice.Player_Attack_Pos = &child(hero, "Pos_Attack", {1.0f, 0.5f, 0});
  practice.Player_Skill_Ping_Pos = &child(hero, "Pos_Skill_Ping", {0, 2.2f, 0});
  practice.Lobby_Player_Script = &hero.AddComponent<Lobby_Player>([&](Lobby_Player& p) {
    p.AniThis = &heroAni;
    p.DE = &heroBlink;
  });

  auto& enemy = child(world, "PracticeEnemy", {1.5f, -1.0f, 0});
  enemy.SetTag("ENEMY");
  body(enemy, {1.0f, 2.0f});
  auto& enemyAni = enemy.AddComponent<engine::Animator>();
  auto& enemyBlink = enemy.AddComponent<engine::SpriteBlink>();
  auto& ice = child(enemy, "Ice", {});
  auto& bar = child(enemy, "AttackBar", {0, 1.4f, 0});
  auto& fill = child(bar, "Fill", {});
  practice.Lobby_Enemy_Script = &enemy.AddComponent<Lobby_Enemy>([&](Lobby_Enemy& e) {
    e.OB_ICE = &ice;
    e.AniThis = &enemyAni;
    e.AniThis2 = &enemyAni;
    e.DE = &enemyBlink;
    e.ACTIVE_BAR_Attack = &bar;
    e.Ob_Bar_Attack = &fill;
  });

  // The pot: tapped in the world (tag "CHEST") or through its button.
  auto& pot = child(world, "Pot", {-4.0f, -1.5f, 0});
  pot.SetTag("CHEST");
  pot.AddComponent<engine::BoxCollider>([](engine::BoxCollider& c) { c.SetSize({1.0f, 1.0f}); });
  auto& closed = child(pot, "Closed", {});
  auto& opened = child(pot, "Opened", {});
  auto& potScript = pot.AddComponent<Pot_Script>([&](Pot_Script& p) {
    p.OB_CHEST_CLOSE = &closed;
    p.OB_CHEST_OPEND = &opened;
  });
  if (ItemManager* items = ItemManager::instance)
    if (!items->FX_DUST.empty()) potScript.FX_DUST = items->FX_DUST[0];
  scenes::ButtonTo(closed, "Tap", "Pot: tap for gold", pot, "Click_Chest");
  scenes::Text(opened, "Text", "Pot: empty for now");

  // The potion stand opens the potion workshop, the sign turns the practice fight on and off:
  // both are tapped in the world, through the lobby's world camera.
  auto tapped = [&](const char* name, const char* tag, engine::Vector3 at, const char* caption) {
    auto& o = child(world, name, at);
    o.SetTag(tag);
    o.AddComponent<engine::BoxCollider>([](engine::BoxCollider& c) { c.SetSize({1.0f, 1.0f}); });
    scenes::Text(o, "Label", caption);
  };
  tapped("PotionStand", "POTION_UI", {4.5f, -1.5f, 0}, "Potion stand");
  tapped("AutoAttackSign", "AUTOATTACK_UI", {-6.0f, 0.0f, 0}, "Sign: practice fight");
  auto& camera = child(world, "Main Camera", {0, 0, -10.0f});
  camera.SetTag("MainCamera");
  camera.AddComponent<engine::Camera>();

  BuildBag(child(canvas, "Bag", {-3.0f, 3.0f, 0}));
}

// ---- Effects and information sheets ----

// An anchor the effect spawner plays: its object moves when an effect lands on it.
UI_MOVE* Anchor(engine::SceneObject* at) {
  if (!at) return nullptr;
  at->AddComponent<engine::Animator>([](engine::Animator& a) { a.SetDefaultClip("ui_move"); });
  return &at->AddComponent<UI_MOVE>([](UI_MOVE& u) {
    u.Bool_Onenable = false;
    u.Animation_Move = "ui_move";
  });
}

engine::Animator* Animation(engine::SceneObject& at, const char* clip) {
  return &at.AddComponent<engine::Animator>([&](engine::Animator& a) { a.SetDefaultClip(clip); });
}

engine::Label* Line(engine::SceneObject& parent, const std::string& name) {
  return LabelOf(scenes::Text(parent, name.c_str(), ""));
}

engine::Sprite* Pic(engine::SceneObject& parent, const char* name) {
  return scenes::Picture(parent, name, "").GetComponent<engine::Sprite>();
}

// The effect spawner with its anchors: every slot panel, the skin, skill and potion panels, the
// hero's stat lines (each also an ability line), the hero-ability lines and the potion items.
void BuildEffects(engine::SceneObject& canvas, const LobbyParts& parts) {
  Lobby_Pages& m = *parts.Of<Lobby_Pages>();
  auto& effects = engine::SceneObject::Create("Effects", &canvas);
  auto& up = engine::SceneObject::Create("Up", &effects);
  auto& touch = engine::SceneObject::Create("Touch", &effects);
  auto& spawner = effects.AddComponent<UIEF_W_Script>([&](UIEF_W_Script& s) {
    s.FX_HUD_2D_UPGRADE = LobbyEffectTemplateNames::HudEffects();
    s.UI_EFFECT = LobbyEffectTemplateNames::TouchEffects();
    s.POS_UP = &up;
    s.POS_EFFECT = &touch;
  });
  m.UI_INVEN_0_EQUIPMENT.Each(
      [&](std::int32_t, engine::SceneObject& panel) { spawner.UIMOVE_Equipments.Add(Anchor(&panel)); });
  spawner.UIMOVE_Skin = Anchor(parts.Of<Lobby_Hero>()->UI_INVENS_1_HERO.At(1));
  spawner.UIMOVE_Skill = Anchor(parts.Of<Lobby_Skills>()->UI_INVENS_2_SKILL.At(0));
  spawner.UIMOVE_Potion = Anchor(m.UI_INVENS.At(static_cast<std::int32_t>(Lobby_Page::Potions)));

  // The four stat points, strength to vitality (abilities 21 to 24).
  if (engine::SceneObject* stats = parts.Of<Lobby_Hero>()->UI_INVENS_1_HERO.At(0)) {
    static const char* kStats[] = {"STR", "DEX", "INT", "VIT"};
    for (int k = 0; k < 4; k++) {
      auto& line = engine::SceneObject::Create(kStats[k], stats);
      line.AddComponent<Lobby_Sp_Infor>([&](Lobby_Sp_Infor& sp) {
        sp.Sp_Index = 21 + k;
        sp.Sprite_Icon_Sp = Pic(line, "Icon");
        sp.Label_Sp_Name = Line(line, "Name");
        sp.Label_Sp_Value = Line(line, "Value");
      });
      spawner.EF_STAT_ABILITY.Add(Anchor(&line));
      spawner.Ani_STAT_PLUS.Add(Animation(engine::SceneObject::Create("Plus", &line), "stat_plus"));
    }
  }
  // One anchor per ability row of the ability tab (abilities 0 to 23), by ability number.
  if (engine::SceneObject* abilities = parts.Of<Lobby_Hero>()->UI_INVENS_1_HERO.At(3))
    for (int k = 0; k < 24; k++)
      spawner.POS_HERO_ABILITY_UPGRADE.Add(&engine::SceneObject::Create("Ability" + std::to_string(k), abilities));
  if (engine::SceneObject* potions = m.UI_INVENS.At(static_cast<std::int32_t>(Lobby_Page::Potions)))
    for (int k = 0; k < 5; k++)
      spawner.Ani_Potion_Item.Add(
          Animation(engine::SceneObject::Create("Potion" + std::to_string(k), potions), "potion_item"));

  // Touch points are turned into the world through the interface camera.
  engine::SceneObject::Create("UICamera").AddComponent<engine::Camera>([](engine::Camera& c) { c.SetInterface(true); });
}

// The information page: records and the equipped look on the first tab; the property sheet and
// the ability list on the second.
void BuildInformationSheets(Lobby_Pages& m) {
  if (engine::SceneObject* records = m.UI_INVENS_7_INFOR.At(0)) {
    auto& honor = engine::SceneObject::Create("Records", records);
    honor.AddComponent<Lobby_Infor_Honor>([&](Lobby_Infor_Honor& h) {
      h.Label_Hero_Lv = Line(honor, "Level");
      h.Label_playtime = Line(honor, "PlayTime");
      h.Label_huntedmonster = Line(honor, "Hunted");
      h.Label_stageclear = Line(honor, "Cleared");
    });
    auto& look = engine::SceneObject::Create("Look", records);
    look.AddComponent<Lobby_Infor_Data>([&](Lobby_Infor_Data& d) {
      d.Sprite_Hero = Pic(look, "Hero");
      d.Sprite_Hero_Glow = Pic(look, "HeroGlow");
      d.Sprite_Weapon = Pic(look, "Weapon");
      d.Sprite_Wp_Glow = Pic(look, "WeaponGlow");
      d.Sprite_Shield = Pic(look, "Shield");
      d.Sprite_Sd_Glow = Pic(look, "ShieldGlow");
      d.Sprite_Pet = Pic(look, "Pet");
      d.Sprite_Pet_Glow = Pic(look, "PetGlow");
    });
  }
  if (engine::SceneObject* stats = m.UI_INVENS_7_INFOR.At(1)) {
    auto& property = engine::SceneObject::Create("Property", stats);
    property.AddComponent<Lobby_Infor_Data_Property>([&](Lobby_Infor_Data_Property& p) {
      p.Label_Gold = Line(property, "Gold");
      p.Label_Gem = Line(property, "Gems");
      p.Label_Ruby = Line(property, "Rubies");
      p.Label_Ticket.Add(nullptr);
      for (int i = 1; i <= 4; i++) p.Label_Ticket.Add(Line(property, "Ticket" + std::to_string(i)));
      for (int i = 0; i <= 25; i++)
        p.Label_Material.Add(i >= 11 ? Line(property, "Material" + std::to_string(i)) : nullptr);
    });
    auto& list = engine::SceneObject::Create("Abilities", stats);
    list.AddComponent<Lobby_Turret_Sp_Infor>([&](Lobby_Turret_Sp_Infor& t) {
      for (int i = 0; i <= 30; i++) {
        const bool shown = (i >= 1 && i <= 14) || i >= 26;
        auto* line = shown ? &engine::SceneObject::Create("Sp" + std::to_string(i), &list) : nullptr;
        t.Label_Sp_Name.Add(line ? Line(*line, "Name") : nullptr);
        t.Label_Sp_Value.Add(line ? Line(*line, "Value") : nullptr);
      }
    });
  }
}

// ---- Red dots and level locks ----

// A red dot on a button or tab, hidden until a badge rule lights it.
engine::SceneObject* Dot(engine::SceneObject* on, const char* text = "[ff3030](!)[-]") {
  if (!on) return nullptr;
  auto& dot = scenes::Text(*on, "RedDot", text);
  dot.SetActive(false);
  return &dot;
}

// A lock over a button: the button stops answering and the lock, tapped, says from which
// level it opens.
engine::SceneObject* Lock(engine::SceneObject* on, engine::SceneObject& badges, std::int32_t index) {
  if (!on) return nullptr;
  auto& lock = index >= 0 ? scenes::ButtonTo(*on, "Lock", "Locked", badges, "Locked_Popup", index)
                          : scenes::Text(*on, "Lock", "Locked");
  lock.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("icon_lock"); });
  return &lock;
}

void BuildBadgesAndLocks(engine::SceneObject& canvas, Lobby_LevelUp& levelUp) {
  auto& holder = engine::SceneObject::Create("Badges", &canvas);
  auto& ui = holder.AddComponent<Lobby_UI_Script>();
  auto at = [&canvas](const std::string& path) { return canvas.Find(path); };
  const std::string pages = "All/Page/Pages/";

  // Main buttons 0 to 5, the quest and the event button.
  static const char* kMain[] = {"Equipment", "Hero", "Skills", "Workshop", "Shop", "Mine"};
  for (int p = 0; p < 6; p++) {
    engine::SceneObject* button = at(std::string("Bottom/") + kMain[p]);
    ui.Collideer_Btn.Add(button);
    ui.OB_LOCk_BTN.Add(Lock(button, holder, p));
  }
  ui.Collideer_Btn_QUEST = at("Bottom/Quests");
  ui.OB_LOCk_BTN_QUEST = Lock(at("Bottom/Quests"), holder, 8);
  ui.Collideer_Btn_EVENT = at("Bottom/Events");
  ui.OB_LOCk_BTN_EVENT = Lock(at("Bottom/Events"), holder, 10);

  // Tabs and buttons that open with the level.
  const std::string hero = pages + "Page1/HeroTabs/Tabs/";
  ui.Collider_TAP_SKIN = at(hero + "Tab1");
  ui.OB_LOCK_TAP_SKIN = Lock(at(hero + "Tab1"), holder, 101);
  ui.Collider_TAP_SKIN_MERGE = at(hero + "Tab2");
  ui.OB_LOCK_TAP_SKIN_MERGE = Lock(at(hero + "Tab2"), holder, 101);
  ui.Collider_TAP_SECRETBOOK = at(hero + "Tab3");
  ui.OB_LOCK_TAP_SECRETBOOK = Lock(at(hero + "Tab3"), holder, 102);
  ui.BTN_SP_PLUS = at(pages + "Page1/HeroTabs/Panels/Panel0/ToAbilities");
  ui.Collideer_EQTAP_SKIN = at(pages + "Page0/Shortcuts/Skins");
  ui.OB_LOCk_EQTAP_SKIN = Lock(at(pages + "Page0/Shortcuts/Skins"), holder, 101);
  ui.BTN_BOT_ADV = at(pages + "Page0/Shortcuts/Adventurer");
  ui.Collider_TAP_POTION = at("Bottom/Potions");
  ui.OB_LOCk_TAP_POTION = Lock(at("Bottom/Potions"), holder, -1);
  ui.Collider_SHOP_TAP_MAGICSHOP = at(pages + "Page4/ShopTabs/Tabs/Tab3");
  ui.OB_LOCk_SHOP_TAP_MAGICSHOP = Lock(at(pages + "Page4/ShopTabs/Tabs/Tab3"), holder, 103);
  ui.COLLIDER_SUPPORT_WEAPON = at(pages + "Page0/Slots/Slot1/Support");
  ui.OB_LOCK_BTN_SUPPORT_WEAPON = Lock(at(pages + "Page0/Slots/Slot1/Support"), holder, -1);
  ui.OB_POT = engine::FindObject("PracticeFight/Pot");
  ui.OB_POTION.Set({engine::FindObject("PracticeFight/PotionStand")});
  ui.OB_WP_SD_BREAK_BTN.Set(
      {at(pages + "Page0/Slots/Slot1/List/BreakChooser"), at(pages + "Page0/Slots/Slot2/List/BreakChooser")});
  ui.OB_SKIN_UPGRADE_BTN = at(pages + "Page1/HeroTabs/Panels/Panel1/SkinDetail/Upgrades");
  ui.OB_PLUS_SHOP.Set({at("Header/BuyGold"), at("Header/BuyGems")});

  // The five skill slots and the five artifact slots, each locked until its level: the lock lies
  // on the slot's own tab, which stops answering.
  auto slotLocks = [&](const std::string& tab, int first, Lobby_UI_Script::Objects& taps,
                       Lobby_UI_Script::Objects& locks, Lobby_UI_Script::Labels& levels) {
    for (int k = 0; k < 5; k++) {
      engine::SceneObject* slot = at(tab + std::to_string(first + k));
      engine::SceneObject* lock = Lock(slot, holder, -1);
      taps.Add(slot);
      locks.Add(lock);
      levels.Add(lock ? LabelOf(scenes::Text(*lock, "Level", "")) : nullptr);
    }
  };
  slotLocks(pages + "Page2/SkillTabs/Panels/Panel0/Choose/Skill", 1, ui.Collideer_TAP_SKILL, ui.OB_LOCk_TAP_SKILL,
            ui.Label_Unlock_Lv_Skill);
  slotLocks(pages + "Page0/Slots/Slot21/Panel/EquipSlots/Slot", 0, ui.Collideer_TAP_ARTIFACT, ui.OB_LOCk_TAP_ARTIFACT,
            ui.Label_Unlock_Lv_ARTIFACT);
  // The 55 skin draws of the shop's skin tab, with their locked twin.
  const std::string skinDraws = pages + "Page4/ShopTabs/Panels/Panel1/ItemTabs/Panels/Panel0/";
  ui.BTN_SKIN_DRAW_55X = at(skinDraws + "Draw55");
  ui.BTN_SKIN_DRAW_55X_LOCKED = at(skinDraws + "Draw55Locked");
  if (engine::SceneObject* level = at(skinDraws + "Draw55Locked/Level"))
    ui.Label_Locked_Lv_Skin_Draw_55x = LabelOf(*level);

  // Badges of the main buttons.
  ui.RedIcon_Equipment = Dot(at("Bottom/Equipment"));
  ui.RedIcon_Hero = Dot(at("Bottom/Hero"));
  ui.RedIcon_Skill = Dot(at("Bottom/Skills"));
  ui.RedIcon_Craft_Btn = Dot(at("Bottom/Workshop"));
  ui.RedIcon_Shop = Dot(at("Bottom/Shop"));
  ui.RedIcon_Book = Dot(at("Bottom/Books"));
  ui.RedIcon_Event = Dot(at("Bottom/Events"));
  ui.RedIcon_Collection = Dot(at("Bottom/Collections"));
  ui.RedIcon_14_Pro = Dot(at("Bottom/Mastery"));

  // Equipment: a dot per slot type 0 to 16, the upgrade dots of the weapon and shield panels,
  // and the kinds with their own rule.
  const std::string slots = pages + "Page0/SlotTypes/";
  auto slot = [&](int t) {
    const int row = t <= 7 ? 0 : t <= 14 ? 1 : 2;
    return at(slots + "Row" + std::to_string(row) + "Slots/Slot" + std::to_string(t));
  };
  for (int t = 0; t <= 16; t++) ui.RedIcon_Equipment_Tap.Add(Dot(slot(t)));
  ui.RedIcon_Equipment_Upgrade_Btn.Set({nullptr, Dot(at(pages + "Page0/Slots/Slot1"), "[ff3030]Upgrade ready[-]"),
                                        Dot(at(pages + "Page0/Slots/Slot2"), "[ff3030]Upgrade ready[-]")});
  ui.RedIcon_Equipment_Tap_Avator = Dot(at(pages + "Page0/Shortcuts/Adventurer"));
  ui.RedIcon_Equipment_Tap_Soul = Dot(slot(17));
  ui.RedIcon_Equipment_Tap_Tb = Dot(slot(18));
  ui.RedIcon_Equipment_Tap_Advanturer = Dot(slot(19));
  ui.RedIcon_Equipment_Tap_21_Artifact = Dot(slot(21));

  // Hero: tab 0 stat points, 1 skins, 3 abilities; the ability rows.
  for (int k = 0; k < 5; k++) ui.RedIcon_Hero_Tap.Add(Dot(at(hero + "Tab" + std::to_string(k))));
  const std::string abilities = pages + "Page1/HeroTabs/Panels/Panel3/AbilityTabs/";
  ui.RedIcon_Hero_3_Artifact_Tap.Set(
      {Dot(at(abilities + "Tabs/Tab0")), nullptr, Dot(at(abilities + "Panels/Panel0/Ability3"))});
  ui.RedIcon_Hero_Sp = Dot(at(pages + "Page1/HeroTabs/Panels/Panel0/ToAbilities"));

  // Skills: the three tabs and the potion page; each skill panel and passive list.
  const std::string skills = pages + "Page2/SkillTabs/";
  for (int k = 0; k < 3; k++) ui.RedIcon_Skill_Top_Tap.Add(Dot(at(skills + "Tabs/Tab" + std::to_string(k))));
  ui.RedIcon_Skill_Top_Tap.Add(Dot(at("Bottom/Potions")));
  for (int k = 0; k < 5; k++)
    ui.RedIcon_Skill_Actives.Add(Dot(at(skills + "Panels/Panel0/SkillPanels/Panels/Panel" + std::to_string(k))));
  for (int k = 0; k < 4; k++)
    ui.RedIcon_Skill_Passives.Add(
        Dot(at(skills + "Panels/Panel1"), ("[ff3030]Passive " + std::to_string(k + 1) + " ready[-]").c_str()));
  ui.RedIcon_Skill_Passives2.Add(Dot(at(skills + "Panels/Panel2")));
  for (int p = 0; p < 3; p++)
    ui.RedIcon_2_3_Tap.Add(
        Dot(at(pages + "Page12"), ("[ff3030]Potion " + std::to_string(p + 1) + " ready[-]").c_str()));

  // Workshop: the recipe families and their rarities.
  const std::string craft = pages + "Page3/WorkshopTabs/";
  ui.RedIcon_Craft_Tap = Dot(at(craft + "Tabs/Tab0"));
  engine::SceneObject* recipes = at(craft + "Panels/Panel0");
  ui.RedIcon_Craft_Tap_Wp = Dot(at(craft + "Panels/Panel0/EquipmentTabs/Tabs/Tab0"));
  ui.RedIcon_Craft_Tap_Sd = Dot(at(craft + "Panels/Panel0/EquipmentTabs/Tabs/Tab1"));
  struct Family {
    const char* name;
    int rarities;
    engine::Handle<engine::SceneObject>* badge;
    Lobby_UI_Script::Objects* rare;
  };
  Family families[] = {{"Weapon", 7, nullptr, &ui.RedIcon_Craft_Tap_Wp_Rare},
                       {"Shield", 6, nullptr, &ui.RedIcon_Craft_Tap_Sd_Rare},
                       {"Equipment", 6, &ui.RedIcon_Craft_Tap_Eq, &ui.RedIcon_Craft_Tap_Eq_Rare},
                       {"Pet", 5, &ui.RedIcon_Craft_Tap_Pet, &ui.RedIcon_Craft_Tap_Pet_Rare},
                       {"Ring", 6, &ui.RedIcon_Craft_Tap_Ring, &ui.RedIcon_Craft_Tap_Ring_Rare}};
  for (Family& f : families) {
    if (!recipes) break;
    auto& line = engine::SceneObject::Create(std::string(f.name) + "Recipes", recipes);
    if (f.badge) *f.badge = Dot(&line, (std::string("[ff3030]") + f.name + " recipe ready[-]").c_str());
    f.rare->Add(nullptr);
    for (int r = 1; r <= f.rarities; r++)
      f.rare->Add(Dot(&line, (std::string("[ff3030]") + f.name + " rarity " + std::to_string(r) + "[-]").c_str()));
  }

  // Shop.
  const std::string shop = pages + "Page4/ShopTabs/";
  ui.RedIcon_Shop_Recharge_Tap = Dot(at(shop + "Tabs/Tab0"));
  ui.RedIcon_Shop_Item_Tap = Dot(at(shop + "Tabs/Tab1"));
  ui.RedIcon_Shop_Magicshop_Tap = Dot(at(shop + "Tabs/Tab3"));
  ui.RedIcon_Shop_Recharge_LvPack2 = Dot(at(shop + "Panels/Panel0/RechargeTabs/Tabs/Tab0"));
  ui.RedIcon_Shop_Recharge_LvPack_Bot = Dot(at(shop + "Panels/Panel0/RechargeTabs/Tabs/Tab1"));
  ui.RedIcon_Shop_Recharge_Free_Bot = Dot(at(shop + "Panels/Panel0/RechargeTabs/Tabs/Tab3"));
  ui.RedIcon_Shop_Item_Skin_Mid = Dot(at(shop + "Panels/Panel1/ItemTabs/Tabs/Tab0"));
  ui.RedIcon_Shop_Item_Equipment_Mid = Dot(at(shop + "Panels/Panel1/ItemTabs/Tabs/Tab1"));

  // Books by slot type (pets and magic books have no tab: their dot stands on the page).
  const std::string books = pages + "Page9/BookTabs/";
  for (int t = 0; t <= 15; t++) {
    const std::string row = t >= 3 && t <= 8 ? "ArmourTabs/" : t >= 9 && t <= 12 ? "JewelleryTabs/" : "Tabs/";
    engine::SceneObject* tab = t <= 13 ? at(books + row + "Tab" + std::to_string(t)) : nullptr;
    ui.RedIcon_Book_Tap.Add(tab ? Dot(tab)
                                : Dot(at(pages + "Page9"), t == 15 ? "[ff3030]New pet[-]" : "[ff3030]New[-]"));
  }
  ui.RedIcon_Book_Tap_3_Eqs = Dot(at(books + "Tabs/Armour"));
  ui.RedIcon_Book_Tap_9_Eqs = Dot(at(books + "Tabs/Jewellery"));

  // Events.
  const std::string events = pages + "Page10/EventTabs/";
  ui.RedIcon_Event_Tap.Set({Dot(at(events + "Tabs/Tab0")), Dot(at(events + "Tabs/Tab1"))});
  ui.RedIcon_Event_10_1_Tap.Set({Dot(at(events + "Panels/Panel1/PassTabs/Tabs/Tab0")),
                                 Dot(at(events + "Panels/Panel1/PassTabs/Tabs/Tab1")),
                                 Dot(at(events + "Panels/Panel1"), "[ff3030]Pass 5 ready[-]")});

  // Collections: a dot per tab and per rarity tab of each kind.
  const std::string cl = pages + "Page13/CollectionTabs/";
  for (int k = 0; k < 9; k++) ui.RedIcon_Collection_Tap.Add(Dot(at(cl + "Tabs/Tab" + std::to_string(k))));
  struct Kind {
    int tab, rarities;
    Lobby_UI_Script::Objects* dots;
  };
  for (const Kind& k : {Kind{1, 5, &ui.RedIcon_Collection_Tap0_Moncl}, Kind{2, 5, &ui.RedIcon_Collection_Tap2_Eqcl},
                        Kind{3, 5, &ui.RedIcon_Collection_Tap2_Eqcl_2}, Kind{4, 6, &ui.RedIcon_Collection_Tap3_Matcl},
                        Kind{6, 7, &ui.RedIcon_Collection_Tap_6}, Kind{7, 6, &ui.RedIcon_Collection_Tap_7},
                        Kind{8, 7, &ui.RedIcon_Collection_Tap_8}})
    for (int r = 0; r < k.rarities; r++)
      k.dots->Add(Dot(at(cl + "Panels/Panel" + std::to_string(k.tab) + "/RarityTabs/Tabs/Tab" + std::to_string(r))));

  // Mastery: tab 1 weapons, 2 shields, 3 skins.
  const std::string pro = pages + "Page14/MasteryTabs/";
  ui.RedIcon_Pro_14_Tap.Set(
      {nullptr, Dot(at(pro + "Tabs/Tab1")), Dot(at(pro + "Tabs/Tab2")), Dot(at(pro + "Tabs/Tab0"))});

  // Hints of the first levels, one shown at the hero's level.
  if (engine::SceneObject* view = at("All/LobbyView")) {
    auto& hints = engine::SceneObject::Create("Hints", view);
    auto& byLevel = hints.AddComponent<Tutorial_Lv_Active>();
    // Each hint names only what the hero's level has opened: skills in battle at 3, quests at 4.
    static const char* kHints[] = {"Hint: open the world map and win your first battle.",
                                   "Hint: the equipment page is open; wear what you win.",
                                   "Hint: spend your stat points on the hero page.",
                                   "Hint: your skills now charge up in battle; tap one when it is ready.",
                                   "Hint: the quests give rewards for what you do anyway."};
    for (int level = 0; level < static_cast<int>(std::size(kHints)); level++)
      byLevel.ACTIVE_OB_LV.Add(&scenes::Text(hints, ("Level" + std::to_string(level)).c_str(), kHints[level]));
  }

  // The arrow a new mode's tutorial shows: towards the world map.
  if (engine::SceneObject* world = at("All/LobbyView/WorldMap")) {
    auto& arrow = scenes::Text(*world, "Arrow", "[ffd700]--> a new mode is open![-]");
    arrow.SetActive(false);
    levelUp.OB_ARROW_TO_WORLD = &arrow;
  }
}

// ---- The gold mine ----

// The mine page's dungeon tab: the tickets of the ticketed dungeons, and what each dungeon that
// can be swept has cleared; a row's button opens its mode on the world map.
void BuildDungeonBoard(Lobby_Pages& m) {
  engine::SceneObject* tickets = m.UI_INVENS_5_DUNGEON.Has(0) ? m.UI_INVENS_5_DUNGEON.At(0) : nullptr;
  engine::SceneObject* sweeps = m.UI_INVENS_5_DUNGEON.Has(1) ? m.UI_INVENS_5_DUNGEON.At(1) : nullptr;
  if (!tickets || !sweeps) return;
  auto& board = tickets->Parent()->AddComponent<Lobby_Dungeon_Board>();
  engine::SceneObject& lobby = m.Object();
  auto rows = [&](engine::SceneObject& tab, std::initializer_list<int> modes, const char* go,
                  std::vector<Lobby_Dungeon_Board::Row>& list) {
    for (int mode : modes) {
      auto& row = engine::SceneObject::Create("Mode" + std::to_string(mode), &tab);
      Lobby_Dungeon_Board::Row r;
      r.Game_Mode = mode;
      r.Label_Name = LabelOf(scenes::Text(row, "Name", ""));
      r.Label_Value = LabelOf(scenes::Text(row, "Value", ""));
      scenes::ButtonTo(row, "Go", go, lobby, "toworld_with_type", mode);
      list.push_back(r);
    }
  };
  rows(*tickets, {1, 2, 3, 5, 6, 7, 9, 10, 11}, "To the world map", board.Ticket_Rows);
  rows(*sweeps, {1, 2, 9, 10, 11}, "Sweep on the world map", board.Sweep_Rows);
}

void BuildMine(engine::SceneObject& canvas, Lobby_Pages& m) {
  auto& holder = engine::SceneObject::Create("Mine", &canvas);
  engine::SceneObject* page = m.UI_INVEN_5_1.At(0);
  engine::SceneObject* bottom = canvas.Find("Bottom/Mine");
  engine::SceneObject* dot = bottom ? &scenes::Text(*bottom, "Full", "[ff3030]Full![-]") : nullptr;
  auto& mine = holder.AddComponent<Time_Lobby>([&](Time_Lobby& t) { t.OB_MINE_REDON = dot; });
  if (!page) return;
  auto& panel = engine::SceneObject::Create("Panel", page);
  auto& frame = panel.AddComponent<Btn_Frame_Mine>();
  frame.OB_START = &scenes::ButtonTo(panel, "Start", "Start the mine", holder, "Start_Mine");
  frame.OB_WAIT = &scenes::Text(panel, "Wait", "Digging... (10 minutes before the first collection)");
  frame.Text_Wait_Refused = "Collected a moment ago: the next collection opens after 100 seconds of play";
  auto& get = scenes::ButtonTo(panel, "Collect", "Collect", holder, "Get_Offline_Reward");
  frame.OB_GET = &get;
  frame.Label_GetGold_in_btn = LabelOf(scenes::Text(get, "Gold", ""));
  frame.OB_WORKING_ON = &scenes::Text(panel, "Working", "The mine is working");
  frame.Label_GetGold = LabelOf(scenes::Text(panel, "Gold", ""));
  frame.Label_Max_Gold = LabelOf(scenes::Text(panel, "Max", ""));
  mine.Frame_UI_Mine = &frame;
  BuildDungeonBoard(m);
}

// ---- The options page ----

void BuildOptions(engine::SceneObject& canvas, Lobby_Pages& m) {
  auto& holder = engine::SceneObject::Create("Options", &canvas);
  // The zoom steps set the world camera of the practice fight.
  engine::SceneObject* world = engine::FindObject("PracticeFight/Main Camera");
  engine::Camera* cam = world ? world->GetComponent<engine::Camera>() : nullptr;
  auto& o = holder.AddComponent<Game_Option>([&](Game_Option& g) { g.Cam_2D = cam; });
  auto button = [&holder](engine::SceneObject& parent, const char* name, const char* caption, const char* method,
                          engine::Arg arg = {}) -> engine::SceneObject& {
    return scenes::ButtonTo(parent, name, caption, holder, method, std::move(arg));
  };
  auto face = [](engine::SceneObject& on) {
    return &on.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("BTN_B_ON"); });
  };
  auto label = [](engine::SceneObject& parent, const char* name) { return LabelOf(scenes::Text(parent, name, "")); };

  if (engine::SceneObject* game = m.UI_INVENS_6_OPTION.At(0)) {
    o.Sprite_ONOFF_TEXT1 = face(button(*game, "DamageNumbers", "Damage numbers", "Btn_Text_1"));
    o.Sprite_ONOFF_TEXT2 = face(button(*game, "SkillNames", "Skill names", "Btn_Text_2"));
    o.Sprite_ONOFF_POPUP_POWER = face(button(*game, "PowerPopup", "Power popup", "Btn_Popup_Power"));
    o.Sprite_ONOFF_EFFECT2D = face(button(*game, "Effects", "2D effects", "Btn_Effect2d"));
    o.Sprite_ONOFF_SFX_BGM = face(button(*game, "Music", "Music", "Btn_BGM"));
    o.Sprite_ONOFF_SFX_EFFECT = face(button(*game, "Sounds", "Sounds", "Btn_EFFECTSOUND"));
    o.Sprite_AutoAttack = face(button(*game, "LobbyAttack", "Hero strikes in the lobby", "BTN_L_AUTOATTACK"));
    o.Sprite_AutoAttack_Enenmy =
        face(button(*game, "LobbyEnemyAttack", "Practice enemy strikes back", "BTN_L_AUTOATTACK_ENEMY"));
    if (engine::SceneObject* sign = engine::FindObject("PracticeFight/AutoAttackSign/Label"))
      o.Sprite_AutoAttack_Sign = face(*sign);
    auto& zoom = button(*game, "Zoom", "Camera zoom", "Btn_wide");
    o.Sprite_ONOFF_Wide = face(zoom);
    o.Label_WideCam = label(zoom, "Step");
    auto& quality = scenes::Text(*game, "Quality", "Effect quality");
    // "Performance" 0 is the richest look, as in the battle's options.
    static const char* kQuality[] = {"High", "Medium", "Low"};
    for (int q = 0; q < 3; q++) o.Sprite_Performance.Add(face(button(quality, kQuality[q], kQuality[q], "Btn_Fps", q)));
    auto& languages = scenes::Text(*game, "Language", "Language");
    static const char* kLanguages[] = {
        "English", "Korean",  "Japanese", "Chinese (simplified)", "Chinese (traditional)",
        "French",  "Spanish", "German",   "Portuguese",           "Russian"};
    for (int i = 0; i < 10; i++)
      o.Language_Selected.Add(
          face(button(languages, ("L" + std::to_string(i)).c_str(), kLanguages[i], "BTN_LANGUAGE", i)));
    // Shown while the weather is drawn ("Ef_Weather" 0): quality "Low" takes it away.
    auto& weather = scenes::Text(*game, "Weather", "Weather effects on");
    o.OB_WEATHER = &weather;
  }
  if (engine::SceneObject* account = m.UI_INVENS_6_OPTION.At(1)) {
    o.Label_Player_Name = label(*account, "Name");
    o.Label_UserId = label(*account, "UserId");
    o.Label_Version = label(*account, "Version");
    o.Label_Player_Power = label(*account, "Power");
    o.Label_Power_Rank = label(*account, "PowerRank");
    o.Label_Player_Advanturer = label(*account, "Adventurer");
    o.Sprite_Player_Adv = Pic(*account, "AdventurerIcon");
    o.BTN_SOCIAL_LOGIN = &button(*account, "SignIn", "Sign in", "tologin");
    o.BTN_SOCIAL_LOGINED = &scenes::Text(*account, "SignedIn", "Signed in");
    button(*account, "Leaderboards", "Leaderboards", "toleader");
    button(*account, "Achievements", "Achievements", "toachieve");
    auto& open = engine::SceneObject::Create("Cloud", account);
    button(open, "Save", "Cloud save", "to_s_save");
    button(open, "Load", "Cloud load", "to_s_load");
    auto& closed = scenes::Text(*account, "CloudClosed", "Cloud opens in");
    o.Label_CLOUD_Delay_Time = label(closed, "Time");
    o.UI_CLOUD_ONEDAY.Set({&open, &closed});
    o.Label_SavedTime = label(*account, "SavedTime");
    auto& links = engine::SceneObject::Create("Links", account);
    button(links, "Social", "Our page", "tofacebook");
    button(links, "Review", "Rate the game", "toreview");
    button(links, "MoreGames", "More games", "tomoregame");
    button(links, "Videos", "Videos", "toyoutube");
  }
  // The review prompt's two ways out: the review page, or back to the lobby view.
  if (engine::SceneObject* review = m.UI_ALL.At(2)) {
    button(*review, "Rate", "Rate the game", "toreview");
    button(*review, "Later", "Not now", "tox_close");
  }
  // The cloud panels over the page, and the exit panel.
  if (engine::SceneObject* save = m.UI_ALL.At(4)) {
    button(*save, "Save", "Save now", "tosave");
    button(*save, "Back", "Back", "tox");
  }
  if (engine::SceneObject* load = m.UI_ALL.At(5)) {
    button(*load, "Load", "Load now", "toload_btn");
    button(*load, "Back", "Back", "tox");
  }
  if (engine::SceneObject* exit = m.UI_MASTER.At(2)) {
    button(*exit, "Yes", "Leave", "toexit");
    button(*exit, "No", "Stay", "tox_exit");
  }
}

void BuildLobby() {
  auto& canvas = engine::SceneObject::Create("Canvas");
  // The controller first: its creation runs once the whole scene stands, its first frame before
  // the screens' own.
  auto& controller = engine::SceneObject::Create("Lobby", &canvas);
  const LobbyParts parts = ComposeLobby(controller);
  const LobbyTopTabs top{*parts.Of<Lobby_Shop_Tabs>(), *parts.Of<Lobby_Quest_Tabs>()};
  Lobby_Pages& m = *parts.Of<Lobby_Pages>();
  LobbyBuilder b(controller, m);

  BuildHeader(canvas, b, m, *parts.Of<Lobby_Wallet>());
  BuildPracticeFight(canvas, m, *parts.Of<Lobby_Practice>());
  // The lobby music belongs here: it plays again after a battle held it muted.
  engine::SceneObject::Create("BGM_SET").AddComponent<BGM_SET>(
      [](BGM_SET& s) { s.STATE_BGM_ = BGM_SET::State_BGM::TOLOBBY; });

  auto& loading = b.Holder(canvas, "Loading");
  m.UI_LOADING.Set({&b.Holder(loading, "Ready"), &scenes::Text(loading, "Busy", "Please wait...")});

  // What lies over the lobby view, one holder per overlay state.
  auto& all = b.Holder(canvas, "All");
  auto& view = b.Holder(all, "LobbyView");
  scenes::Text(view, "Title", "[87ceeb]Lobby[-]");
  b.Button(view, "WorldMap", "World map", "toworld");
  // The map opens its dungeon page for mode 8 only.
  b.Button(view, "Dungeons", "Dungeons", "toworld_with_type", 8);
  BuildGuidedQuest(view);
  auto& open = b.Holder(all, "Page");
  b.Button(open, "Close", "Close", "CloseUI");
  BuildPages(b.Holder(open, "Pages"), b, parts, top);
  BuildEventBoards(view);
  auto& review = b.Holder(all, "Review");
  scenes::Text(review, "Text", "Enjoying the game? A review helps us a lot.");
  auto& transfer = b.Holder(all, "CloudTransfer");
  scenes::Text(transfer, "Text", "Talking to the cloud...");
  auto& cloudSave = b.Holder(all, "CloudSave");
  scenes::Text(cloudSave, "Text", "Save your game to the cloud");
  auto& cloudLoad = b.Holder(all, "CloudLoad");
  scenes::Text(cloudLoad, "Text", "Load your game from the cloud");
  m.UI_ALL.Set({&view, &open, &review, &transfer, &cloudSave, &cloudLoad});

  // The main page buttons: a second tap on the open page's button closes it.
  static const char* kButtons[] = {"Equipment", "Hero",    "Skills",  "Workshop",    "Shop",
                                   "Mine",      "Options", "Info",    "Quests",      "Books",
                                   "Events",    "Bag",     "Potions", "Collections", "Mastery"};
  auto& bottom = b.Holder(canvas, "Bottom");
  m.Sprite_UI_Invens_tap.Clear();
  for (int p = 0; p < 15; p++) {
    auto& button = b.Button(bottom, kButtons[p], kButtons[p], "SelectBot", p);
    m.Sprite_UI_Invens_tap.Add(
        &button.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("btn_bg_grey_off"); }));
  }
  BuildQuestButtonDot(*bottom.Find("Quests"), b.target_);

  // The covers over everything: none, the black cover that holds input, the exit panel. Each
  // fills the screen and takes every tap but its own buttons' (and a popup's above it).
  auto& master = b.Holder(canvas, "Master");
  auto& black = b.Holder(master, "Black");
  scenes::Text(black, "Text", "...");
  auto& exit = b.Holder(master, "Exit");
  scenes::Text(exit, "Text", "Leave the game?");
  for (engine::SceneObject* cover : {&black, &exit})
    cover->AddComponent<engine::Modal>([](engine::Modal& m) { m.Opaque = true; });
  m.UI_MASTER.Set({&b.Holder(master, "None"), &black, &exit});

  // The popups of the scene: system messages, rewards and the notices of the save service.
  EffectManager& popups = AddEffectManager(canvas);
  SetBreakPopups(popups);
  SetRewardPopups(popups);
  SetPromotionPopup(popups);
  SetUpgradeWindow(popups);
  popups.SMSG_LVUP = LobbyPopupTemplateNames::kLevelUp;
  popups.SMSG_TUTO = LobbyPopupTemplateNames::Tutorials();
  BuildEffects(canvas, parts);
  BuildInformationSheets(m);
  BuildEquipmentKindPanels(m, controller);
  AddAdvertisements(canvas);
  BuildShopScreen(canvas, top.shop);
  if (auto* shop = canvas.Find("Shop") ? canvas.Find("Shop")->GetComponent<Shop_Script>() : nullptr)
    BuildShopOffers(m, top.shop, *shop);
  BuildDrawShop(top.shop, canvas);
  BuildWorkshop(m, *parts.Of<Lobby_Craft>(), *parts.Of<Lobby_Potions>(), canvas);
  BuildBadgesAndLocks(canvas, *parts.Of<Lobby_LevelUp>());
  BuildOptions(canvas, m);
  BuildMine(canvas, m);
}

}  // namespace

void RegisterLobbyScene() { engine::Scenes::Register("4_Lobby", BuildLobby); }
