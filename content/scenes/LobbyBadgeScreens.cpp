// The lobby's red dots and level locks.

#include <iterator>
#include <string>

#include "content/scenes/LobbyBuilder.h"
#include "content/scenes/SceneWidgets.h"
#include "engine/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "lobby/Lobby_LevelUp.h"
#include "lobby/Lobby_Popups.h"
#include "lobby/Lobby_UI_Script.h"

namespace lobby_scene {

namespace {

// ---- Red dots and level locks ----

// A red dot on a button or tab, hidden until a badge rule lights it.
engine::SceneObject* Dot(engine::SceneObject* on, const char* text = "[ff3030](!)[-]") {
  // A missing parent gives null and not an error, so callers can pass a path lookup straight in.
  // Lists still receive that null, which keeps the entries after it at their index.
  if (!on) return nullptr;
  auto& dot = scenes::Text(*on, "RedDot", text);
  dot.SetActive(false);
  return &dot;
}

// A lock over a button: the button stops answering and the lock, tapped, says from which
// level it opens.
engine::SceneObject* Lock(engine::SceneObject* on, engine::SceneObject& badges, std::int32_t index) {
  // Passes a missing button on as null, like Dot. Unlike a dot, the finished lock is left active
  // here.
  if (!on) return nullptr;
  // An index of zero or more makes the lock a button that calls Locked_Popup on the badges object
  // with that number: Mine, entry 5 of the main buttons, calls it with 5. A negative index gives
  // plain text with no handler, as the potion tab and the skill slots get.
  auto& lock = index >= 0 ? scenes::ButtonTo(*on, "Lock", "Locked", badges, "Locked_Popup", index)
                          : scenes::Text(*on, "Lock", "Locked");
  lock.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("icon_lock"); });
  return &lock;
}

}  // namespace

// Finds objects by path and hangs dots, locks and hints on them, so the pages must be built before
// this runs. A renamed page object leaves its badge null without any message from this function,
// so change names and paths together.
void BuildBadgesAndLocks(engine::SceneObject& canvas, Lobby_LevelUp& levelUp) {
  auto& holder = engine::SceneObject::Create("Badges", &canvas);
  auto& ui = holder.AddComponent<Lobby_UI_Script>();
  auto at = [&canvas](const std::string& path) { return canvas.Find(path); };
  const std::string pages = "All/Page/Pages/";

  // Main buttons 0 to 5, the quest and the event button.
  static const char* kMain[] = {"Equipment", "Hero", "Skills", "Workshop", "Shop", "Mine"};
  // The position in kMain is the list index and the popup number at once, so reordering the names
  // shifts both. The bound 6 must follow the array's length.
  for (int p = 0; p < 6; p++) {
    engine::SceneObject* button = at(std::string("Bottom/") + kMain[p]);
    ui.Collideer_Btn.Add(button);
    ui.OB_LOCk_BTN.Add(Lock(button, holder, p));
  }
  // Quests and events have fields of their own, outside the lists, and pass 8 and 10 to the popup.
  ui.Collideer_Btn_QUEST = at("Bottom/Quests");
  ui.OB_LOCk_BTN_QUEST = Lock(at("Bottom/Quests"), holder, 8);
  ui.Collideer_Btn_EVENT = at("Bottom/Events");
  ui.OB_LOCk_BTN_EVENT = Lock(at("Bottom/Events"), holder, 10);

  // Tabs and buttons that open with the level.
  const std::string hero = pages + "Page1/HeroTabs/Tabs/";
  // The skin tab, the merge tab and the skins shortcut on the equipment page share popup number
  // 101; the secret book tab passes 102.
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
  // Looked up through engine::FindObject and not under the canvas; the practice fight has to exist
  // by now for these to be found.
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
    // Adds to three lists in every pass, even when the slot is missing, so index k means the same
    // slot in taps, locks and levels. The parameter first bridges the naming: skills run from
    // Skill1 to Skill5, artifacts from Slot0 to Slot4, and both fill indexes 0 to 4.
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
  // Turns a slot type into its path: 0 to 7 lie in row 0, 8 to 14 in row 1, the rest in row 2.
  // Type 8 gives Row1Slots/Slot8 and type 21 gives Row2Slots/Slot21.
  auto slot = [&](int t) {
    const int row = t <= 7 ? 0 : t <= 14 ? 1 : 2;
    return at(slots + "Row" + std::to_string(row) + "Slots/Slot" + std::to_string(t));
  };
  for (int t = 0; t <= 16; t++) ui.RedIcon_Equipment_Tap.Add(Dot(slot(t)));
  // The null at index 0 lets the slot number serve as index: 1 for Slot1, 2 for Slot2.
  ui.RedIcon_Equipment_Upgrade_Btn.Set({nullptr, Dot(at(pages + "Page0/Slots/Slot1"), "[ff3030]Upgrade ready[-]"),
                                        Dot(at(pages + "Page0/Slots/Slot2"), "[ff3030]Upgrade ready[-]")});
  ui.RedIcon_Equipment_Tap_Avator = Dot(slot(16), "[ff3030]Avatar to buy[-]");
  ui.RedIcon_Equipment_Tap_Soul = Dot(slot(17));
  ui.RedIcon_Equipment_Tap_Tb = Dot(slot(18));
  ui.RedIcon_Equipment_Tap_Advanturer = Dot(slot(19));
  ui.RedIcon_Equipment_Tap_21_Artifact = Dot(slot(21));

  // Hero: tab 0 stat points, 1 skins, 3 abilities; the ability rows.
  for (int k = 0; k < 5; k++) ui.RedIcon_Hero_Tap.Add(Dot(at(hero + "Tab" + std::to_string(k))));
  const std::string abilities = pages + "Page1/HeroTabs/Panels/Panel3/AbilityTabs/";
  // Index 1 has no dot, and the null holds its place so that the Ability3 dot stays at index 2.
  ui.RedIcon_Hero_3_Artifact_Tap.Set(
      {Dot(at(abilities + "Tabs/Tab0")), nullptr, Dot(at(abilities + "Panels/Panel0/Ability3"))});
  ui.RedIcon_Hero_Sp = Dot(at(pages + "Page1/HeroTabs/Panels/Panel0/ToAbilities"));

  // Skills: the three tabs and the potion page; each skill panel and passive list.
  const std::string skills = pages + "Page2/SkillTabs/";
  for (int k = 0; k < 3; k++) ui.RedIcon_Skill_Top_Tap.Add(Dot(at(skills + "Tabs/Tab" + std::to_string(k))));
  // Follows the three tabs, so the potion page's dot is index 3.
  ui.RedIcon_Skill_Top_Tap.Add(Dot(at("Bottom/Potions")));
  for (int k = 0; k < 5; k++)
    ui.RedIcon_Skill_Actives.Add(Dot(at(skills + "Panels/Panel0/SkillPanels/Panels/Panel" + std::to_string(k))));
  // All four dots hang on the same panel, and the number in the text tells them apart. The built
  // string lives until the end of the statement, which covers the whole Dot call.
  for (int k = 0; k < 4; k++)
    ui.RedIcon_Skill_Passives.Add(
        Dot(at(skills + "Panels/Panel1"), ("[ff3030]Passive " + std::to_string(k + 1) + " ready[-]").c_str()));
  ui.RedIcon_Skill_Passives2.Add(Dot(at(skills + "Panels/Panel2")));
  // The text counts potions from 1 while the list counts from 0: index 0 reads Potion 1.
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
    // Where to store the family's overall dot; null for weapons and shields, whose dots already
    // stand on their own tabs.
    engine::Handle<engine::SceneObject>* badge;
    Lobby_UI_Script::Objects* rare;
  };
  Family families[] = {{"Weapon", 7, nullptr, &ui.RedIcon_Craft_Tap_Wp_Rare},
                       {"Shield", 6, nullptr, &ui.RedIcon_Craft_Tap_Sd_Rare},
                       {"Equipment", 6, &ui.RedIcon_Craft_Tap_Eq, &ui.RedIcon_Craft_Tap_Eq_Rare},
                       {"Pet", 5, &ui.RedIcon_Craft_Tap_Pet, &ui.RedIcon_Craft_Tap_Pet_Rare},
                       {"Ring", 6, &ui.RedIcon_Craft_Tap_Ring, &ui.RedIcon_Craft_Tap_Ring_Rare}};
  for (Family& f : families) {
    // Without the recipe panel the rarity lists get nothing, not even their null entry at index 0.
    if (!recipes) break;
    auto& line = engine::SceneObject::Create(std::string(f.name) + "Recipes", recipes);
    if (f.badge) *f.badge = Dot(&line, (std::string("[ff3030]") + f.name + " recipe ready[-]").c_str());
    // Rarities count from 1, so index 0 is filled with null. Pets, with 5 rarities, end up with 6
    // entries and rarity 5 at index 5.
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
  // One dot per type, in order, so the list index is the type. Type 5 looks for ArmourTabs/Tab5,
  // type 10 for JewelleryTabs/Tab10 and type 13 for Tabs/Tab13. Types 14 and 15 have no tab, and a
  // tab that is not found falls back to the page in the same way.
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
    // Rarity tabs count from 0 here, so the lists need no null in front, unlike the recipe lists:
    // a kind with 5 rarities fills indexes 0 to 4 from Tab0 to Tab4.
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
  // Index and tab number differ for skins: index 3 takes its dot from Tab0, and index 0 stays
  // null.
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
    // The list index is the level, starting at 0. The bound comes from the array, so a new hint
    // needs just a new string. The texts are left active here.
    for (int level = 0; level < static_cast<int>(std::size(kHints)); level++)
      byLevel.ACTIVE_OB_LV.Add(&scenes::Text(hints, ("Level" + std::to_string(level)).c_str(), kHints[level]));
  }

  // The arrow a new mode's tutorial shows: towards the world map.
  if (engine::SceneObject* world = at("All/LobbyView/WorldMap")) {
    // The arrow starts hidden and is handed to levelUp, so that component can show it. Without a
    // WorldMap object the field keeps the value it had.
    auto& arrow = scenes::Text(*world, "Arrow", "[ffd700]--> a new mode is open![-]");
    arrow.SetActive(false);
    levelUp.OB_ARROW_TO_WORLD = &arrow;
  }
}

}  // namespace lobby_scene
