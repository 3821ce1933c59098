// The equipment page's charm, adventurer and artifact panels, built into their slot holders, and
// the equipment overview sheet on the information page's first stat sheet.

#include <string>

#include "content/ItemNames.h"
#include "content/scenes/SceneWidgets.h"
#include "content/scenes/Scenes.h"
#include "content/tables/ShippedTableCounts.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "equipment/AdventurerPanel.h"
#include "equipment/ArtifactPanel.h"
#include "equipment/CharmPanel.h"
#include "equipment/EquipmentCells.h"
#include "equipment/EquipmentOverview.h"
#include "lobby/Lobby_Pages_Spine.h"

namespace {

using engine::SceneObject;

// Creates the charm, adventurer and artifact panels and the equipment overview, and wires each
// created widget into the fields of the component that drives it. Each builder makes a root object
// with its component, then a detail area or stat lines, then the cells or slots. Text and pictures
// are mostly placeholders for the components to fill. Charm and adventurer cells send their
// selection to the lobby controller, while the artifact buttons call the panel's own root. The
// lists are indexed by item or slot number, but not all of them start at the same base, so check
// the base before adding entries.
engine::Label* LabelOf(SceneObject& o) { return o.GetComponent<engine::Label>(); }
engine::Sprite* SpriteOf(SceneObject& o) { return o.GetComponent<engine::Sprite>(); }
engine::Label* Line(SceneObject& parent, const char* name, std::string text = "") {
  return LabelOf(scenes::Text(parent, name, std::move(text)));
}
engine::Sprite* Pic(SceneObject& parent, const char* name, std::string sprite = "") {
  return SpriteOf(scenes::Picture(parent, name, std::move(sprite)));
}
// Puts the sprite on the object itself, whereas Pic makes a child for it. It is used where a
// button or holder needs a picture of its own.
engine::Sprite* Face(SceneObject& o, const char* sprite) {
  return &o.AddComponent<engine::Sprite>([&](engine::Sprite& s) { s.SetSpriteName(sprite); });
}

// A cell object with its button, caption and the parts every item cell draws.
template <class Cell>
Cell& MakeCell(SceneObject& parent, const std::string& name, const std::string& caption) {
  // Only the parts common to the cell types are made here. The caller still has to set the item's
  // index and whatever else its cell type needs, such as the target and method name. The template
  // works with any component that has the five fields assigned below.
  auto& o = SceneObject::Create(name, &parent);
  o.AddComponent<engine::Button>();
  o.AddComponent<engine::Label>([&](engine::Label& l) { l.SetText(caption); });
  auto& cell = o.AddComponent<Cell>();
  cell.Sprite_EQ = &o.AddComponent<engine::Sprite>();
  // Index 0 is the plain frame and index 1 the rarity frame.
  cell.Sprite_Flame.Set({Pic(o, "Frame", "frame"), Pic(o, "Rarity", "frame_rare")});
  cell.Label_Lv = Line(o, "Plus");
  cell.UI_SELECT = &scenes::Text(o, "Selected", "[selected]");
  cell.UI_EQUIP_Eq = &scenes::Text(o, "Equipped", "[equipped]");
  return cell;
}

// Tabs and the owned-only filter change what this panel shows and so call its root. Equip, upgrade
// and cell selection go to the lobby object instead, which must offer the "_13" methods named
// here.
void BuildCharms(SceneObject& slot, SceneObject& lobby) {
  auto& root = SceneObject::Create("Panel", &slot);
  auto& p = root.AddComponent<INVEN_UI_EQ_13>();
  p.Label_Charm_Now_On = Line(root, "Owned");
  auto& tabs = SceneObject::Create("Tabs", &root);
  static const char* kSeries[] = {"Charms 1-100", "Charms 101-200", "Charms 201-300"};
  // The tab number is both the button's argument and the place of its sprite in the list, and the
  // page with the same number is added further down.
  for (int t = 0; t < 3; t++)
    p.Sprite_Tap.Add(Face(scenes::ButtonTo(tabs, ("Tab" + std::to_string(t)).c_str(), kSeries[t], root, "totap", t),
                          "Btn_Gray_Off"));
  auto& filter = scenes::ButtonTo(root, "OwnedOnly", "Owned charms only", root, "toview");
  p.Sprite_Mark = Face(filter, "checkmark_on");

  auto& detail = SceneObject::Create("Detail", &root);
  p.Label_no = Line(detail, "No");
  p.Sprite_selected_3_helmet_frame_bg = Pic(detail, "FrameBg", "frame_bg");
  p.Sprite_selected_3_helmet_frame = Pic(detail, "Frame", "frame");
  p.Sprite_selected_3_helmet_Icon = Pic(detail, "Icon");
  p.Label_selected_3_helmet_Name = Line(detail, "Name");
  p.Label_selected_3_helmet_Rare = Line(detail, "Rarity");
  p.Label_selected_3_helmet_Plus = Line(detail, "Plus");
  p.Label_Defense = Line(detail, "Defence");
  // Each special ability's value under its name, so that hiding the name hides the value too.
  p.Label_selected_3_helmet_SP1_NAME = Line(detail, "Special1Name");
  // The name label has to exist before this line, because its object becomes the parent of the
  // value.
  p.Label_selected_3_helmet_SP1 = Line(p.Label_selected_3_helmet_SP1_NAME->Object(), "Value");
  p.Label_selected_3_helmet_SP2_NAME = Line(detail, "Special2Name");
  p.Label_selected_3_helmet_SP2 = Line(p.Label_selected_3_helmet_SP2_NAME->Object(), "Value");
  p.UI_OB_LOCK = &scenes::Text(detail, "LockCover", "[not owned]");
  p.BTN_3_HELMET_EQUIP = &scenes::ButtonTo(detail, "Equip", "Equip", lobby, "toequip_13");
  p.BTN_3_HELMET_EQUIPED = &scenes::Text(detail, "Equipped", "Counts for the hero");
  p.BTN_3_HELMET_LOCKED = &scenes::Text(detail, "Locked", "Not owned");
  p.Label_Have = Line(detail, "Copies");
  auto& upgrade = scenes::ButtonTo(detail, "Upgrade", "Upgrade", lobby, "toupgrade_eq_13");
  p.BTN_3_HELMET_UPGRADE = &upgrade;
  p.BTN_3_HELMET_UPGRADE_MAX = &scenes::Text(detail, "UpgradeMax", "Max plus");
  // The price and its background stand beside the upgrade button, not under it, so hiding the
  // button alone leaves them visible.
  auto& price = SceneObject::Create("UpgradePrice", &detail);
  p.Sprite_Alpha_Upgrade = Face(price, "btn_upgrade");
  p.Sprite_Icon_Upgrade = Pic(price, "Icon");
  p.Label_Price_Upgrade = Line(price, "Price");

  auto& pages = SceneObject::Create("Pages", &root);
  SceneList<SceneObject>* arrays[] = {&p.DIV_INVENS_0, &p.DIV_INVENS_1, &p.DIV_INVENS_2};
  // Index 13 is the charm slot type, the same number as the holder this panel is built into.
  const int total = ShippedTableCounts::MAX_EQ_INDEX[13];
  for (int t = 0; t < 3; t++) {
    auto& page = SceneObject::Create("Page" + std::to_string(t), &pages);
    p.INVENS_DIFFICULT.Add(&page);
    arrays[t]->Clear();
    // The null at 0 makes a cell's place in its page equal to its list index, from 1 to 100.
    arrays[t]->Add(nullptr);
    // The second condition cuts the last page short. If the table held 250 charms, page 2 would
    // stop at k = 50, and its array would have 51 entries with the null. Charms above 300 would
    // get no cell, as there are three pages.
    for (int k = 1; k <= 100 && 100 * t + k <= total; k++) {
      const int index = 100 * t + k;
      auto& cell = MakeCell<BTN_13>(page, "Charm" + std::to_string(index), "Charm no." + std::to_string(index));
      // A cell stores its place in the page and the page's offset separately, and the two add up
      // to the charm number. Charm 137 is on page 1 with k = 37 and offset 100.
      cell.Index_This = k;
      cell.Plus_Index = 100 * t;
      cell.target = &lobby;
      cell.functionName = "toselect_13";
      arrays[t]->Add(&cell.Object());
    }
  }
}

// Equip and cell selection go to the lobby object, which must offer the "_19" methods. Grades have
// no pages and no upgrade button, so one list holds all the cells.
void BuildAdventurer(SceneObject& slot, SceneObject& lobby) {
  auto& root = SceneObject::Create("Panel", &slot);
  auto& p = root.AddComponent<INVEN_UI_EQ_19>();
  auto& detail = SceneObject::Create("Detail", &root);
  p.Label_No = Line(detail, "No");
  p.Sprite_selected_eq_frame.Set({Pic(detail, "Frame", "frame"), Pic(detail, "FrameBg", "frame_bg")});
  p.Sprite_selected_eq_Icon = Pic(detail, "Icon");
  p.Label_selected_eq_Name = Line(detail, "Name");
  // The caption is the parent of its value, so hiding the caption hides both.
  p.Label_Damup = Line(scenes::Text(detail, "Damage", "Damage"), "Value");
  p.Label_Hpup = Line(scenes::Text(detail, "HP", "HP"), "Value");
  p.Label_Potionup = Line(scenes::Text(detail, "Potion", "Potion"), "Value");
  p.UI_OB_LOCK = &scenes::Text(detail, "LockCover", "[not owned]");
  p.BTN_EQUIP = &scenes::ButtonTo(detail, "Equip", "Make current", lobby, "toequip_19");
  p.BTN_EQUIPED = &scenes::Text(detail, "Equipped", "Current grade");
  p.BTN_LOCKED = &scenes::Text(detail, "Locked", "Not owned");
  auto& grid = SceneObject::Create("Grades", &root);
  // This list gets no null at the front, unlike the charm and artifact lists: grade k is at index
  // k - 1, although the cell itself stores k.
  p.DIV_INVENS_19.Clear();
  for (int k = 1; k <= ShippedTableCounts::MAX_EQ_INDEX[19]; k++) {
    auto& cell = MakeCell<BTN_19>(grid, "Grade" + std::to_string(k), "Grade no." + std::to_string(k));
    cell.Index_This = k;
    cell.target = &lobby;
    cell.functionName = "toselect_19";
    cell.Label_Have = Line(cell.Object(), "Copies");
    cell.UIOB_LOCK = &scenes::Text(cell.Object(), "Locked", "[not owned]");
    const int n = k - 1;
    // Five cells to a row, 130 units apart, with the middle column at x = 0. Grade 1 is at (-260,
    // 0), grade 5 at (260, 0), and grade 7, with n = 6, at (-130, -130). The integer division
    // gives the row and must happen before the cast to float.
    cell.Object().SetLocalPosition(
        {130.0f * static_cast<float>(n % 5) - 260.0f, -130.0f * static_cast<float>(n / 5), 0});
    p.DIV_INVENS_19.Add(&cell.Object());
  }
}

// No lobby object is passed in because every button here calls the panel's root, so the component
// on it must offer all the methods named below.
void BuildArtifacts(SceneObject& slot) {
  auto& root = SceneObject::Create("Panel", &slot);
  auto& p = root.AddComponent<INVEN_UI_EQ_ARTIFACT>();
  auto& slots = SceneObject::Create("EquipSlots", &root);
  // Slots count from 0 in the argument and in the five lists, and from 1 only in the caption:
  // "Slot 1" sends 0. Each pass must add one entry to every list to keep them aligned.
  for (int s = 0; s < INVEN_UI_EQ_ARTIFACT::kSlots; s++) {
    auto& o = scenes::ButtonTo(slots, ("Slot" + std::to_string(s)).c_str(), "Slot " + std::to_string(s + 1), root,
                               "toselect_eq_tap", s);
    p.Sprite_Equiped_Eq.Add(Face(o, ""));
    p.Sprite_Equiped_Bg.Add(Pic(o, "Background", "slot_bg"));
    p.Sprite_Equiped_Round.Add(Pic(o, "Ring", "slot_ring"));
    p.Label_Equiped_Eq_Plus.Add(Line(o, "Plus"));
    p.OB_Selected_Eq.Add(&scenes::Text(o, "Chosen", "[chosen]"));
  }

  auto& detail = SceneObject::Create("Detail", &root);
  p.UI_ACTIVE_THIS = &detail;
  p.Sprite_selected_eq_frame_bg = Pic(detail, "FrameBg", "frame_bg");
  p.Sprite_selected_eq_frame = Pic(detail, "Frame", "frame");
  p.Sprite_selected_eq_Icon = Pic(detail, "Icon");
  p.Label_selected_eq_Name = Line(detail, "Name");
  p.Label_selected_eq_Rare = Line(detail, "Rarity");
  p.Label_selected_eq_Plus = Line(detail, "Plus");
  p.Label_Ability = Line(detail, "DamageUp");  // an artifact's base ability raises damage
  p.Label_selected_eq_SP1_NAME = Line(detail, "Special1Name");
  p.Label_selected_eq_SP1 = Line(p.Label_selected_eq_SP1_NAME->Object(), "Value");  // hidden with its name
  // Equip, take off and the worn notice share one holder, so they can be hidden together. The "Not
  // owned" text stays outside it and can be shown while the holder is hidden.
  auto& active = SceneObject::Create("EquipButtons", &detail);
  p.BTN_ACTIVE = &active;
  p.BTN_EQ_EQUIP = &scenes::ButtonTo(active, "Equip", "Equip in the chosen slot", root, "toequip_eq");
  p.BTN_EQ_UNEQUIP = &scenes::ButtonTo(active, "Unequip", "Take off", root, "tounequip_eq");
  p.BTN_EQ_EQUIPED = &scenes::Text(active, "Equipped", "Worn in another slot");
  p.BTN_EQ_LOCKED = &scenes::Text(detail, "Locked", "Not owned");
  p.Label_Have = Line(detail, "Copies");
  auto& upgrade = scenes::ButtonTo(detail, "Upgrade", "Upgrade", root, "toupgrade_eq");
  p.BTN_EQ_UPGRADE = &upgrade;
  // Here the background, icon and price belong to the upgrade button itself and disappear with it,
  // unlike on the charm panel.
  p.Sprite_Alpha_Upgrade = Face(upgrade, "btn_upgrade");
  p.Sprite_Icon_Upgrade = Pic(upgrade, "Icon");
  p.Label_Price_Upgrade = Line(upgrade, "Price");
  p.BTN_EQ_UPGRADE_MAX = &scenes::Text(detail, "UpgradeMax", "Max plus");
  // Both break buttons and their two icons sit under one holder, so a single switch covers them.
  auto& breaks = SceneObject::Create("Break", &detail);
  p.BTN_BREAK = &breaks;
  p.Sprite_break_Icon_eq = Pic(breaks, "Item");
  p.Sprite_break_Icon_mat = Pic(breaks, "Material");
  p.Sprite_Alpha_Break = Face(scenes::ButtonTo(breaks, "BreakOne", "Break one", root, "tobreak_eq"), "btn_break");
  p.Sprite_Alpha_Break_all =
      Face(scenes::ButtonTo(breaks, "BreakAll", "Break all", root, "tobreak_eq_all"), "btn_break");

  auto& grid = SceneObject::Create("Grid", &root);
  p.DIV_INVENS.Clear();
  // Artifacts count from 1, and the null at 0 puts artifact i at index i.
  p.DIV_INVENS.Add(nullptr);
  for (int i = 1; i <= ShippedTableCounts::MAX_EQ_INDEX[21]; i++) {
    auto& cell = MakeCell<BTN_EQ>(grid, "Item" + std::to_string(i), "Artifact no." + std::to_string(i));
    // The type is the same 21 that selects the item count above and the holder this panel is built
    // into.
    cell.EQ_TYPE = 21;
    cell.Index_This = i;
    cell.Label_numb = Line(cell.Object(), "Copies");
    p.DIV_INVENS.Add(&cell.Object());
  }
}

void BuildOverview(SceneObject& sheet) {
  auto& root = SceneObject::Create("Overview", &sheet);
  auto& o = root.AddComponent<UI_INFOR_EQUIPMENT>();
  o.Sprite_Skin_Icon = Pic(root, "Portrait", "h1");
  auto& skin = SceneObject::Create("Skin", &root);
  o.Sprite_Eq_Skin = Face(skin, "h1");
  o.Sprite_Eq_Skin_Color = Pic(skin, "Frame", "frame");
  // The order is the slot type number, 0 to 19, and the lines after the loop rely on it: 13 is
  // charms, 15 is pet and 17 is sword soul. A name inserted in the middle would shift them all.
  static const char* kSlots[] = {
      "Support weapon", "Main weapon", "Shield",   "Helmet",     "Gloves", "Armour",    "Belt",
      "Wings",          "Shoes",       "Necklace", "Earring",    "Ring",   "Guard",     "Charms",
      "Magic book",     "Pet",         "Avatar",   "Sword soul", "TB",     "Adventurer"};
  auto& slots = SceneObject::Create("Slots", &root);
  // The bound equals the number of names above and has to change with it. Icon, frame and plus
  // label are added together, so index k means slot k in all three lists.
  for (int k = 0; k < 20; k++) {
    auto& s = scenes::Text(slots, ("Slot" + std::to_string(k)).c_str(), kSlots[k]);
    s.GetComponent<engine::Label>()->SetDescribesCell(true);  // the slot's name: empty slots look alike
    o.Sprite_Equipments.Add(Pic(s, "Icon"));
    o.Sprite_Equipments_Color.Add(Pic(s, "Frame", "frame"));
    o.Label_Plus.Add(Line(s, "Plus"));
  }
  // The parent of a plus label is its slot's object, so these lines land under Pet, Sword soul and
  // Charms. The loop must have run first, because the labels are looked up by slot number.
  o.Label_Pet_Lv = Line(*o.Label_Plus.At(15)->Object().Parent(), "Level");
  o.Label_Soul_Lv = Line(*o.Label_Plus.At(17)->Object().Parent(), "Level");
  o.Label_Charm_Now = Line(*o.Label_Plus.At(13)->Object().Parent(), "Owned");
  // Artifacts are type 21 and have no entry among the twenty slots, so they get a line of their
  // own.
  o.Label_Artifact_Now = Line(scenes::Text(slots, "Artifacts", "Artifacts"), "Owned");
  o.Label_Advanturer = Line(root, "AdventurerGrade");
  o.Sprite_Advanturer = Pic(root, "AdventurerIcon");
  auto& potions = SceneObject::Create("Potions", &root);
  for (int k = 0; k < 4; k++)
    o.Label_Potion_Have.Add(
        Line(scenes::Text(potions, ("Potion" + std::to_string(k)).c_str(), item_names::Potion(k)), "Have"));
  auto& stats = SceneObject::Create("Stats", &root);
  // Returns the value label under the caption, not the caption itself. The component therefore
  // receives only the part that changes, and the captions stay as written here.
  auto stat = [&](const char* name, const char* caption) { return Line(scenes::Text(stats, name, caption), "Value"); };
  o.LABEL_POWER = stat("Power", "Power");
  o.LABEL_DAM = stat("Damage", "Damage");
  o.LABEL_AT_SPEED = stat("AttackSpeed", "Attack speed");
  o.LABEL_HP = stat("HP", "HP");
  o.LABEL_DEF = stat("Defence", "Defence");
  o.LABEL_DAMDOWN = stat("DamageDown", "Damage taken");
  o.LABEL_WEIGHT = stat("Weight", "Weight");
  o.LABEL_REDUCTION = stat("Reduction", "Reduction");
  o.LABEL_ACCURACY = stat("Accuracy", "Accuracy");
  o.LABEL_EVADE = stat("Evasion", "Evasion");
  o.LABEL_POTION_UP = stat("PotionUp", "Potion recovery");
  o.LABEL_GET_ITEM = stat("ItemGain", "Item gain");
  o.LABEL_GET_GOLD = stat("GoldGain", "Gold gain");
  o.LABEL_REGIST = stat("MagicResist", "Magic resistance");
  o.LABEL_MAGIC_HIT = stat("MagicHit", "Magic accuracy");
  o.LABEL_SKILL_COLDTIME = stat("Cooldown", "Skill cooldown");
  o.Label_Antimagic = stat("AntiMagic", "Anti-magic");
  o.Label_GetExp = stat("ExpGain", "Experience gain");
  o.Label_Cri_Per = stat("Critical", "Critical chance");
  o.Label_Cri_Dam = stat("CriticalDamage", "Critical damage");
  o.Label_Double_Per = stat("DoubleAttack", "Double attack");
  o.Label_Block_Per = stat("Block", "Block");
}

}  // namespace

// Each panel goes into the holder whose index is its equipment type, and a null holder just leaves
// that panel out. The four builds do not depend on each other, so their order is free.
void BuildEquipmentKindPanels(Lobby_Pages& lobby, SceneObject& controller) {
  if (SceneObject* slot = lobby.UI_INVEN_0_EQUIPMENT.At(13)) BuildCharms(*slot, controller);
  if (SceneObject* slot = lobby.UI_INVEN_0_EQUIPMENT.At(19)) BuildAdventurer(*slot, controller);
  if (SceneObject* slot = lobby.UI_INVEN_0_EQUIPMENT.At(21)) BuildArtifacts(*slot);
  if (SceneObject* sheet = lobby.UI_INVENS_STAT_INFOR.At(0)) BuildOverview(*sheet);
}
