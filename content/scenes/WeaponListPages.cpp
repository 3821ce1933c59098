// The weapon and shield sub-pages of the equipment page: the detail of the selected list entry
// with its buttons (bound to the lobby controller), and below it the list panel with one cell
// per list entry and the bulk-break chooser.

#include <string>

#include "content/scenes/SceneWidgets.h"
#include "content/scenes/Scenes.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "equipment/ListCells.h"
#include "equipment/Lobby_Weapons.h"
#include "equipment/WeaponListPanels.h"
#include "lobby/Lobby_Pages_Spine.h"

namespace {

using engine::SceneObject;

// One list holds entries 0 to 99, and the cells are all built up front, so an index of 100 or more
// has no cell to show it.
constexpr int kEntries = 100;
// The chooser gets rows for rarities 1 to 7. Rarity 0 has no row.
constexpr int kRarities = 7;

// Makes a child text object and hands back its label component, which is what the controller's
// fields store. The object itself stays reachable through the label's Object().
engine::Label* LabelIn(SceneObject& parent, const char* name, std::string text = {}) {
  return scenes::Text(parent, name, std::move(text)).GetComponent<engine::Label>();
}
engine::Sprite* SpriteIn(SceneObject& parent, const char* name, std::string sprite) {
  return scenes::Picture(parent, name, std::move(sprite)).GetComponent<engine::Sprite>();
}
// Adds the sprite to the given object itself, where SpriteIn makes a child for it. This is how a
// cell or button carries its own picture.
engine::Sprite* Art(SceneObject& o, const char* sprite) {
  return &o.AddComponent<engine::Sprite>([sprite](engine::Sprite& s) { s.SetSpriteName(sprite); });
}

// The list cells (entry i sends i to the select method) and the break chooser.
template <class Panel, class Cell>
void BuildList(SceneObject& slot, SceneObject& lobby, const char* select, const char* cellWord) {
  // The panel component ends up on this object, so the chooser's buttons below are aimed at it.
  auto& root = SceneObject::Create("List", &slot);
  auto& cells = SceneObject::Create("Cells", &root);
  std::vector<SceneObject*> entries;
  for (int i = 0; i < kEntries; i++) {
    auto& o = SceneObject::Create("Entry" + std::to_string(i), &cells);
    // The button is added without a target. The lobby object and the method name go into the cell
    // component instead.
    o.AddComponent<engine::Button>();
    o.AddComponent<engine::Label>(
        [&](engine::Label& l) { l.SetText(std::string(cellWord) + " " + std::to_string(i)); });
    auto& cell = o.AddComponent<Cell>();
    // Both cell types are filled through the same field names, so a type used for Cell must have
    // all the fields set here, Wp_Inven included, even when it stands for shields.
    cell.Wp_Inven = i;
    cell.target = &lobby;
    cell.functionName = select;
    cell.Sprite_Wp = Art(o, "");
    // Order matters: position 0 is the plain frame and position 1 the rarity frame.
    cell.Sprite_Flame.Set({SpriteIn(o, "Frame", "frame"), SpriteIn(o, "Rarity", "frame_rare")});
    cell.Label_Lv = LabelIn(o, "Plus");
    cell.UIOB_LOCK = &scenes::Text(o, "Lock", "[locked]");
    cell.UI_SELECT = &scenes::Text(o, "Selected", "[selected]");
    cell.UI_EQUIP_Wp = &scenes::Text(o, "Equipped", "[equipped]");
    entries.push_back(&o);
  }
  auto& bar = SceneObject::Create("ScrollBar", &root);
  auto& slider = bar.AddComponent<engine::Slider>();

  auto& chooser = SceneObject::Create("BreakChooser", &root);
  auto& closed = SceneObject::Create("Closed", &chooser);
  auto& open = SceneObject::Create("Open", &chooser);
  scenes::Text(open, "Title", "Break every unlocked spare piece up to the chosen rarity");
  // The leading null makes the position equal the rarity: labels[3] is the label of row "Rarity3".
  // Without it each rarity would reach the row one above its own.
  std::vector<SceneObject*> limit{nullptr}, included{nullptr};
  std::vector<engine::Label*> labels{nullptr};
  // Unlike the three lists above, this one has no null at the front, so rarity r is found at r -
  // 1.
  std::vector<SceneObject*> rows;
  for (int r = 1; r <= kRarities; r++) {
    auto& row = SceneObject::Create("Rarity" + std::to_string(r), &open);
    rows.push_back(&row);
    labels.push_back(&row.AddComponent<engine::Label>());
    included.push_back(&scenes::Text(row, "Included", "[x]"));
    limit.push_back(&scenes::Text(row, "Limit", "[limit]"));
  }
  // The panel is added after the cells, slider and chooser rows exist, because its setup function
  // copies their pointers into its fields.
  Panel& panel = root.AddComponent<Panel>([&](Panel& p) {
    // Added in creation order, so position i in the panel is the cell whose Wp_Inven is i.
    for (SceneObject* e : entries) p.UI_INVENS_EQ.Add(e);
    p.Bar_Side = &slider;
    // Position 0 is the closed state and position 1 the open one.
    p.UI_OPEN.Set({&closed, &open});
    for (SceneObject* o : limit) p.OB_SELECTED_RARE_UNDER.Add(o);
    for (SceneObject* o : included) p.OB_SELECTED_ALL_RARE_UNDER.Add(o);
    for (engine::Label* l : labels) p.Label_Rare_Break.Add(l);
  });
  // These buttons call the panel on root, not the lobby. Its class must therefore offer the
  // methods named here.
  scenes::ButtonTo(closed, "OpenBreak", "Break by rarity", root, "toopen_break");
  for (int r = 1; r <= kRarities; r++) {
    // Rarity 1 is rows[0] and rarity 7 is rows[6].
    auto& row = *rows[static_cast<std::size_t>(r - 1)];
    // The whole row is the button, and it sends its rarity, 1 to 7, with the call.
    row.AddComponent<engine::Button>([&](engine::Button& b) { b.Set(&root, "toselect_rare", r); });
  }
  scenes::ButtonTo(open, "Break", "Break all chosen", root, "tobreak");
  scenes::ButtonTo(open, "Close", "Close", root, "toclose_break");
  (void)panel;
}

// Builds the parts under one "Detail" object and stores a pointer to each in m, which can then
// fill them for the selected weapon. Method names are plain strings, so renaming a controller
// method means changing the string here too.
void BuildWeaponDetail(SceneObject& slot, Lobby_Weapons& m, SceneObject& lobby) {
  auto& d = SceneObject::Create("Detail", &slot);
  auto button = [&](const char* name, const char* caption, const char* method) -> SceneObject& {
    return scenes::ButtonTo(d, name, caption, lobby, method);
  };
  m.Sprite_selected_wp_frame_bg = SpriteIn(d, "FrameBg", "frame_bg");
  m.Sprite_selected_wp_frame = SpriteIn(d, "Frame", "frame");
  m.Sprite_selected_wp_Icon = SpriteIn(d, "Icon", "");
  m.Label_selected_wp_Name = LabelIn(d, "Name");
  m.Label_selected_wp_Rare = LabelIn(d, "Rarity");
  m.Label_selected_wp_Lv = LabelIn(d, "Plus");
  // The row's own text is the caption and the value is a child of it. That lets several rows each
  // have a child called "Value" without a clash.
  m.Label_selected_wp_Damage = LabelIn(scenes::Text(d, "DamageRow", "Damage"), "Value");
  m.Label_selected_wp_Dex = LabelIn(scenes::Text(d, "DexRow", "Accuracy"), "Value");
  auto& skill = scenes::Text(d, "SkillRow", "Weapon skill");
  // The row object is stored besides its value label, giving the controller one handle for caption
  // and value together.
  m.OB_SELECTED_WP_SKILL = &skill;
  m.Label_selected_wp_Passive_Skill = LabelIn(skill, "Value");
  m.Label_selected_wp_Attack_Speed = LabelIn(scenes::Text(d, "SpeedRow", "Attack speed"), "Value");
  auto& power = scenes::Text(d, "PowerRow", "Power");
  m.Label_selected_wp_Power = LabelIn(power, "Value");
  m.OB_ARROW_WP_POWER_UP = &scenes::Text(power, "Up", "(up)");
  m.OB_ARROW_WP_POWER_DOWN = &scenes::Text(power, "Down", "(down)");

  // Equip and Equipped are alternatives, like the upgrade, lock and sell groups below. They are
  // all built here and none is switched off, so choosing which one shows is left to the holder of
  // these pointers.
  m.BTN_SW_EQUIP = &button("Equip", "Equip", "toequip_wp");
  m.BTN_SW_EQUIPED = &scenes::Text(d, "Equipped", "Equipped");
  auto& upgrade = button("Upgrade", "Upgrade", "toupgrade_wp");
  m.BTN_SW_UPGRADE = &upgrade;
  // The picture goes on the button object itself, while the material icon and the owned count are
  // children of it.
  m.SPRITE_ALPHA_SW_UPGRADE = Art(upgrade, "btn_upgrade");
  m.SPRITE_SW_UPGRADE_MATERIAL = SpriteIn(upgrade, "Material", "");
  m.LABEL_SW_UPGRADE_MATERIAL_HAVE = LabelIn(upgrade, "Have");
  m.BTN_SW_UPGRADE_MAXLV = &scenes::Text(d, "UpgradeMax", "Max plus");
  m.BTN_SW_UPGRADE_LOCK = &scenes::Text(d, "UpgradeLocked", "Upgrade locked");
  m.BTN_SW_TOLOCK = &button("Lock", "Lock", "tolock_wp");
  m.BTN_SW_TOUNLOCK = &button("Unlock", "Unlock", "tounlock_wp");
  m.BTN_SW_SELL = &button("Sell", "Sell", "tosell_wp");
  m.BTN_SW_SELL_LOCKED = &scenes::Text(d, "SellLocked", "Locked: no sale");
}

// Follows the weapon detail's layout with the shield fields and the "_sd" methods. The stat rows
// differ, and two of them carry arrows.
void BuildShieldDetail(SceneObject& slot, Lobby_Weapons& m, SceneObject& lobby) {
  auto& d = SceneObject::Create("Detail", &slot);
  auto button = [&](const char* name, const char* caption, const char* method) -> SceneObject& {
    return scenes::ButtonTo(d, name, caption, lobby, method);
  };
  m.Sprite_selected_sd_frame_bg = SpriteIn(d, "FrameBg", "frame_bg");
  m.Sprite_selected_sd_frame = SpriteIn(d, "Frame", "frame");
  m.Sprite_selected_sd_Icon = SpriteIn(d, "Icon", "");
  m.Label_selected_sd_Name = LabelIn(d, "Name");
  m.Label_selected_sd_Rare = LabelIn(d, "Rarity");
  m.Label_selected_sd_Plus = LabelIn(d, "Plus");
  auto& defense = scenes::Text(d, "DefenseRow", "Defence");
  m.Label_selected_sd_Defense = LabelIn(defense, "Value");
  auto& miss = scenes::Text(d, "MissRow", "Evasion");
  m.Label_selected_sd_Miss = LabelIn(miss, "Value");
  // Position 0 is the defence arrow and position 1 the evasion arrow. The down list below keeps
  // the same order, so one index addresses both arrows of a stat.
  m.OB_ARROW_SD_UP.Set({&scenes::Text(defense, "Up", "(up)"), &scenes::Text(miss, "Up", "(up)")});
  m.OB_ARROW_SD_DOWN.Set({&scenes::Text(defense, "Down", "(down)"), &scenes::Text(miss, "Down", "(down)")});
  m.Label_selected_sd_Blcking = LabelIn(scenes::Text(d, "BlockRow", "Block"), "Value");
  // Each special ability's value under its name, so that hiding the name hides the value too.
  m.Label_selected_sd_SP1_NAME = LabelIn(d, "Special1Name");
  m.Label_selected_sd_SP1 = LabelIn(m.Label_selected_sd_SP1_NAME->Object(), "Value");
  m.Label_selected_sd_SP2_NAME = LabelIn(d, "Special2Name");
  m.Label_selected_sd_SP2 = LabelIn(m.Label_selected_sd_SP2_NAME->Object(), "Value");

  m.BTN_SD_EQUIP = &button("Equip", "Equip", "toequip_sd");
  m.BTN_SD_EQUIPED = &scenes::Text(d, "Equipped", "Equipped");
  auto& upgrade = button("Upgrade", "Upgrade", "toupgrade_sd");
  m.BTN_SD_UPGRADE = &upgrade;
  m.SPRITE_ALPHA_SD_UPGRADE = Art(upgrade, "btn_upgrade");
  m.SPRITE_SD_UPGRADE_MATERIAL = SpriteIn(upgrade, "Material", "");
  m.LABEL_SD_UPGRADE_MATERIAL_HAVE = LabelIn(upgrade, "Have");
  m.BTN_SD_UPGRADE_MAXLV = &scenes::Text(d, "UpgradeMax", "Max plus");
  m.BTN_SD_UPGRADE_LOCK = &scenes::Text(d, "UpgradeLocked", "Upgrade locked");
  m.BTN_SD_TOLOCK = &button("Lock", "Lock", "tolock_sd");
  m.BTN_SD_TOUNLOCK = &button("Unlock", "Unlock", "tounlock_sd");
  m.BTN_SD_SELL = &button("Sell", "Sell", "tosell_sd");
  m.BTN_SD_SELL_LOCKED = &scenes::Text(d, "SellLocked", "Locked: no sale");
}

}  // namespace

// Two different arguments stand for the lobby: the component receives the pointers to the built
// parts, and the controller object receives the button calls by method name. A page slot that is
// null is skipped, which leaves that page's pointers in the component as they were.
void BuildWeaponListPages(Lobby_Pages& pages, Lobby_Weapons& lobby, SceneObject& controller) {
  if (SceneObject* weapons = pages.UI_INVEN_0_EQUIPMENT.At(1)) {
    BuildWeaponDetail(*weapons, lobby, controller);
    // The panel and cell types must be chosen as a pair with the select method, since BuildList
    // checks nothing beyond the fields it sets.
    BuildList<INVEN_UI_EQ_1_WP, BTN_Wp_Inven>(*weapons, controller, "toselect_wp", "Weapon entry");
  }
  if (SceneObject* shields = pages.UI_INVEN_0_EQUIPMENT.At(2)) {
    BuildShieldDetail(*shields, lobby, controller);
    BuildList<INVEN_UI_EQ_2_SD, BTN_Sd_Inven>(*shields, controller, "toselect_sd", "Shield entry");
  }
}
