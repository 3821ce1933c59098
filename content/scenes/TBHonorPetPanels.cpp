// The equipment page's panels of pets (15), honor items (16), sword souls (17) and TB items (18):
// each with its detail, its buttons and a grid with one cell per item of the kind.

#include <string>

#include "content/scenes/SceneWidgets.h"
#include "content/scenes/Scenes.h"
#include "content/tables/ShippedTableCounts.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "equipment/EquipmentCells.h"
#include "equipment/HonorPanel.h"
#include "equipment/PetSoulPanels.h"
#include "equipment/TBPanel.h"
#include "lobby/Lobby_Pages_Spine.h"

namespace {

using engine::SceneObject;

// Makes a child text and returns its label component. A row that is needed as an object too is
// made with scenes::Text first, and its value is then added with this helper.
engine::Label* LabelIn(SceneObject& parent, const char* name, std::string text = {}) {
  return scenes::Text(parent, name, std::move(text)).GetComponent<engine::Label>();
}
engine::Sprite* SpriteIn(SceneObject& parent, const char* name, std::string sprite) {
  return scenes::Picture(parent, name, std::move(sprite)).GetComponent<engine::Sprite>();
}
// Unlike SpriteIn, which makes a child, this adds the sprite to the given object, so that a
// button's own face can be changed later.
engine::Sprite* Art(SceneObject& o, const char* sprite) {
  return &o.AddComponent<engine::Sprite>([sprite](engine::Sprite& s) { s.SetSpriteName(sprite); });
}

// One cell per item of the kind, item k at element k (element 0 empty); a tap sends the item to
// `select` on `receiver`.
template <class Cell>
std::vector<SceneObject*> Cells(SceneObject& root, int type, SceneObject& receiver, const char* select) {
  auto& grid = SceneObject::Create("Grid", &root);
  // The leading null makes the index equal to the item number. With three items the vector has
  // four entries, and item 3 is the last of them.
  std::vector<SceneObject*> cells{nullptr};
  // MAX_EQ_INDEX holds the highest item number of the kind, hence the inclusive bound.
  for (int i = 1; i <= ShippedTableCounts::MAX_EQ_INDEX[type]; i++) {
    auto& o = SceneObject::Create("Item" + std::to_string(i), &grid);
    o.AddComponent<engine::Button>();
    o.AddComponent<engine::Label>([i](engine::Label& l) { l.SetText("No." + std::to_string(i)); });
    // Any cell type used here needs all the fields set below. That includes UIOB_LOCK even for
    // types 15 and 16, because the plain `if` on the type is still compiled for them.
    auto& cell = o.AddComponent<Cell>();
    cell.Index_This = i;
    cell.target = &receiver;
    cell.functionName = select;
    cell.Sprite_EQ = Art(o, "");
    // Element 0 is the frame and element 1 the rarity frame, the same order as in the skin cells.
    cell.Sprite_Flame.Set({SpriteIn(o, "Frame", "frame"), SpriteIn(o, "Rarity", "frame_rare")});
    cell.Label_Lv = LabelIn(o, "Plus");
    cell.Label_numb = LabelIn(o, "Level");
    cell.Label_Have = LabelIn(o, "Copies");
    // A sword-soul or TB cell marks an item not owned; a pet or avatar cell has no such mark.
    if (type == 17 || type == 18) cell.UIOB_LOCK = &scenes::Text(o, "Lock", "[locked]");
    cell.UI_SELECT = &scenes::Text(o, "Selected", "[selected]");
    cell.UI_EQUIP_Eq = &scenes::Text(o, "Equipped", "[equipped]");
    // What is collected is the object, not the cell component, since the panels' lists take
    // objects.
    cells.push_back(&o);
  }
  return cells;
}

// The header every panel has: frame, icon, name, rarity, plus.
template <class Panel>
void Header(SceneObject& d, Panel& p) {
  // A template because the panels need only share these field names, not a base class. The pet,
  // soul and TB panels go through it; the honor panel has differently named fields and fills them
  // itself.
  p.Sprite_selected_3_helmet_frame_bg = SpriteIn(d, "FrameBg", "frame_bg");
  p.Sprite_selected_3_helmet_frame = SpriteIn(d, "Frame", "frame");
  p.Sprite_selected_3_helmet_Icon = SpriteIn(d, "Icon", "");
  p.Label_selected_3_helmet_Name = LabelIn(d, "Name");
  p.Label_selected_3_helmet_Rare = LabelIn(d, "Rarity");
  p.Label_selected_3_helmet_Plus = LabelIn(d, "Plus");
}

// One builder serves pets (15) and souls (17) through their common base PetSoulPanel. Fields that
// just one kind uses stay unset for the other, so code working on the base must not count on them.
void BuildPetOrSoul(SceneObject& slot, bool pet, SceneObject& lobby) {
  auto& root = SceneObject::Create("Panel", &slot);
  // Both branches are cast to the base because the two panel types differ, and the conditional
  // needs one common type to bind the reference to.
  PetSoulPanel& p = pet ? static_cast<PetSoulPanel&>(root.AddComponent<INVEN_UI_EQ_15>())
                        : static_cast<PetSoulPanel&>(root.AddComponent<INVEN_UI_EQ_17>());
  // Buttons made with this call the lobby controller, not the panel. The helper of the same name
  // in BuildTB targets the panel's root instead.
  auto button = [&](SceneObject& parent, const char* name, const char* caption, const char* method) -> SceneObject& {
    return scenes::ButtonTo(parent, name, caption, lobby, method);
  };
  if (pet) p.Label_UP_Passive = LabelIn(root, "UpgradeBonus");
  auto& d = SceneObject::Create("Detail", &root);
  Header(d, p);
  if (!pet) p.Label_no = LabelIn(d, "No");
  auto& sp1 = SceneObject::Create("Special1", &d);
  auto& sp2 = SceneObject::Create("Special2", &d);
  // The value under its name: the soul hides the name's object for an ability it lacks.
  p.Label_selected_3_helmet_SP1_NAME = LabelIn(sp1, "Name");
  // The value is created under the name's object, so the name must be made first. Hiding the name
  // then takes the value with it.
  p.Label_selected_3_helmet_SP1 = LabelIn(p.Label_selected_3_helmet_SP1_NAME->Object(), "Value");
  p.Label_selected_3_helmet_SP2_NAME = LabelIn(sp2, "Name");
  p.Label_selected_3_helmet_SP2 = LabelIn(p.Label_selected_3_helmet_SP2_NAME->Object(), "Value");
  // Only the pet panel gets the two holders, so it can switch a whole special ability row; the
  // soul works through the name objects.
  if (pet) {
    p.OB_SP1 = &sp1;
    p.OB_SP2 = &sp2;
  }
  // The row looks the same for both kinds, but its value goes to different fields: Label_Defense
  // for a pet, Label_Damage_Persent for a soul. Despite the field's name, the pet's row is
  // captioned "Damage".
  auto& damage = scenes::Text(d, "DamageRow", "Damage");
  (pet ? p.Label_Defense : p.Label_Damage_Persent) = LabelIn(damage, "Value");
  // Here too the field depends on the kind: Label_Selected_eq_damup for a pet and Label_Damup for
  // a soul. Only the pet keeps the row itself, in OB_PASSIVE_DAMUP.
  auto& passive = scenes::Text(d, "PassiveDamage", "Passive damage");
  (pet ? p.Label_Selected_eq_damup : p.Label_Damup) = LabelIn(passive, "Value");
  if (pet) p.OB_PASSIVE_DAMUP = &passive;
  // Level, experience and bar share this holder, so OB_LV_EXP shows or hides the three at once.
  auto& level = SceneObject::Create("Level", &d);
  p.OB_LV_EXP = &level;
  p.Label_Lv = LabelIn(level, "Lv");
  p.Label_Exp = LabelIn(level, "Exp");
  auto& bar = SceneObject::Create("ExpBar", &level);
  // The fill must exist before the slider, which takes it as its foreground. Both components sit
  // on the same "ExpBar" object.
  auto& fill = *Art(bar, "bar_exp");
  p.Bar_Exp = &bar.AddComponent<engine::Slider>([&](engine::Slider& s) { s.SetForeground(&fill); });
  p.Label_Have = LabelIn(d, "Copies");

  p.BTN_3_HELMET_EQUIP = &button(d, "Equip", "Equip", pet ? "toequip_15" : "toequip_17");
  // This is a button as well, not just a mark: tapping it takes the item off. On the TB panel the
  // corresponding entry is plain text.
  p.BTN_3_HELMET_EQUIPED = &button(d, "Equipped", "Equipped (take off)", pet ? "tounequip_15" : "tounequip_17");
  p.BTN_3_HELMET_LOCKED = &scenes::Text(d, "Locked", "Not owned");
  // From here the kinds part: a pet can be upgraded and broken up, a soul can be bought and has a
  // cover for when it is not owned.
  if (pet) {
    auto& upgrade = button(d, "Upgrade", "Upgrade", "toupgrade_eq_15");
    p.BTN_3_HELMET_UPGRADE = &upgrade;
    p.Sprite_Alpha_Upgrade = Art(upgrade, "btn_upgrade");
    p.Sprite_Icon_Upgrade = SpriteIn(upgrade, "Icon", "");
    p.Label_Price_Upgrade = LabelIn(upgrade, "Price");
    p.BTN_3_HELMET_UPGRADE_MAX = &scenes::Text(d, "UpgradeMax", "Max plus");
    // The holder, not a button, is stored in BTN_BREAK, so the two break buttons and both icons
    // appear and vanish together.
    auto& breaks = SceneObject::Create("Break", &d);
    p.BTN_BREAK = &breaks;
    p.Sprite_break_Icon_eq = SpriteIn(breaks, "Item", "");
    p.Sprite_break_Icon_mat = SpriteIn(breaks, "Material", "");
    p.Sprite_Alpha_Break = Art(button(breaks, "BreakOne", "Break one", "tobreak_15_pet"), "btn_break");
    p.Sprite_Alpha_Break_all = Art(button(breaks, "BreakAll", "Break all", "tobreak_15_pet_all"), "btn_break");
  } else {
    p.UI_OB_LOCK = &scenes::Text(d, "LockCover", "[not owned]");
    auto& buy = button(d, "Buy", "Buy", "tobuy_eq_17");
    p.BTN_3_HELMET_BUY = &buy;
    p.Sprite_Alpha_Buy = Art(buy, "btn_buy");
    p.Sprite_Icon_Buy = SpriteIn(buy, "Icon", "");
    p.Label_Price_Buy = LabelIn(buy, "Price");
  }
  std::vector<SceneObject*> cells =
      pet ? Cells<BTN_15>(root, 15, lobby, "toselect_15") : Cells<BTN_17>(root, 17, lobby, "toselect_17");
  // The null at element 0 is added too, so in DIV_INVENS item k stays at element k.
  for (SceneObject* c : cells) p.DIV_INVENS.Add(c);
}

// Calls are split between two receivers: selecting, equipping and taking off go to the lobby
// controller, while upgrading and buying go to the panel on `root`. A method moved from one to the
// other needs its button's target changed here.
void BuildHonor(SceneObject& slot, SceneObject& lobby) {
  auto& root = SceneObject::Create("Panel", &slot);
  auto& p = root.AddComponent<INVEN_UI_EQ_16>();
  p.Label_UP_Passive_ATK = LabelIn(scenes::Text(root, "TotalDamage", "All honor damage"), "Value");
  p.Label_UP_Passive_HP = LabelIn(scenes::Text(root, "TotalHp", "All honor HP"), "Value");
  auto& d = SceneObject::Create("Detail", &root);
  // The frame is element 0 and its background element 1.
  p.Sprite_selected_EQ_frame.Set({SpriteIn(d, "Frame", "frame"), SpriteIn(d, "FrameBg", "frame_bg")});
  p.Sprite_selected_EQ_Icon = SpriteIn(d, "Icon", "");
  p.Label_no = LabelIn(d, "No");
  p.Label_selected_Name = LabelIn(d, "Name");
  p.Label_selected_Rare = LabelIn(d, "Rarity");
  p.Label_selected_Plus = LabelIn(d, "Plus");
  p.Label_selected_DAMUP_VALUE = LabelIn(scenes::Text(d, "DamageRow", "Damage"), "Value");
  p.Label_selected_HPUP_VALUE = LabelIn(scenes::Text(d, "HpRow", "HP"), "Value");
  p.UI_OB_LOCK = &scenes::Text(d, "LockCover", "[not owned]");
  // What can be done with an honor item depends on owning it, so the widgets hang under two
  // holders. Switching BTN_ALL_OWNED and BTN_ALL_LOCKED changes the whole set, and within the
  // owned set the single buttons can still be switched.
  auto& owned = SceneObject::Create("Owned", &d);
  auto& locked = SceneObject::Create("NotOwned", &d);
  p.BTN_ALL_OWNED = &owned;
  p.BTN_ALL_LOCKED = &locked;
  p.BTN_EQUIP = &scenes::ButtonTo(owned, "Equip", "Equip", lobby, "toequip_16");
  p.BTN_UNEQUIP = &scenes::ButtonTo(owned, "Unequip", "Take off", lobby, "tounequip_16");
  auto& upgrade = scenes::ButtonTo(owned, "Upgrade", "Upgrade", root, "toupgrade_eq_16");
  p.BTN_UPGRADE = &upgrade;
  p.Sprite_Alpha_Upgrade = Art(upgrade, "btn_upgrade");
  p.Sprite_Icon_Upgrade = SpriteIn(upgrade, "Icon", "");
  p.Label_Price_Upgrade = LabelIn(upgrade, "Price");
  // A sibling of the upgrade button, so it can take the button's place at the highest plus.
  p.BTN_UPGRADE_MAX = &scenes::Text(owned, "UpgradeMax", "Max plus");
  p.BTN_LOCKED = &scenes::Text(locked, "Locked", "Not owned");
  auto& buy = scenes::ButtonTo(locked, "Buy", "Buy", root, "tobuy_eq_16");
  p.BTN_BUY = &buy;
  p.Sprite_Alpha_Buy = Art(buy, "btn_buy");
  p.Sprite_Icon_Buy = SpriteIn(buy, "Icon", "");
  p.Label_Price_Buy = LabelIn(buy, "Price");
  // The leading null is kept here as well, so the list is indexed directly by item number.
  for (SceneObject* c : Cells<BTN_16>(root, 16, lobby, "toselect_16")) p.Btns_Invens.Add(c);
}

// No controller is passed in: the buttons and the cells' taps all call the panel on `root`, which
// handles selecting, equipping, levelling, merging and breaking itself.
void BuildTB(SceneObject& slot) {
  auto& root = SceneObject::Create("Panel", &slot);
  auto& p = root.AddComponent<INVEN_UI_EQ_18>();
  auto button = [&](SceneObject& parent, const char* name, const char* caption, const char* method) -> SceneObject& {
    return scenes::ButtonTo(parent, name, caption, root, method);
  };
  auto& d = SceneObject::Create("Detail", &root);
  Header(d, p);
  p.Label_no = LabelIn(d, "No");
  p.UI_OB_LOCK = &scenes::Text(d, "LockCover", "[not owned]");
  p.Label_Have = LabelIn(d, "Copies");
  p.Label_Damup = LabelIn(scenes::Text(d, "DamageRow", "Damage"), "Value");
  p.Label_ATK = LabelIn(scenes::Text(d, "AtkRow", "Attack"), "Value");
  p.Label_DEF = LabelIn(scenes::Text(d, "DefRow", "Defence"), "Value");
  p.Label_HP = LabelIn(scenes::Text(d, "HpRow", "HP"), "Value");
  p.BTN_EQUIP = &button(d, "Equip", "Equip", "toequip_18");
  p.BTN_EQUIPED = &scenes::Text(d, "Equipped", "Equipped");
  p.BTN_LOCKED = &scenes::Text(d, "Locked", "Not owned");
  auto& upgrade = button(d, "Upgrade", "Level up", "toupgrade_18");
  p.BTN_UPGRADE = &upgrade;
  p.Sprite_Alpha_Upgrade = Art(upgrade, "btn_upgrade");
  p.Label_Price_Upgrade = LabelIn(upgrade, "Gold");
  // Two icons go on the button, "Now" and "Next", to show the item before and after the merge;
  // like the label, they are children and are hidden along with it.
  auto& merge = button(d, "Merge", "Merge", "tomerge_18");
  p.BTN_MERGE = &merge;
  p.Sprite_Alpha_Merge = Art(merge, "btn_merge");
  p.Sprite_Icon_Merge_Now = SpriteIn(merge, "Now", "");
  p.Sprite_Icon_Merge_Next = SpriteIn(merge, "Next", "");
  p.Label_Price_Merge = LabelIn(merge, "Copies");
  // As on the pet panel, the field holds the parent of both break buttons, while the two faces are
  // kept one by one.
  auto& breaks = SceneObject::Create("Break", &d);
  p.BTN_BREAK = &breaks;
  p.Sprite_Alpha_Break = Art(button(breaks, "BreakOne", "Break one", "tobreak_18"), "btn_break");
  p.Sprite_Alpha_Break_All = Art(button(breaks, "BreakAll", "Break all", "tobreak_18_all"), "btn_break");
  // This list drops the leading null, unlike those of the other three panels. Item 1 lies at
  // element 0 and item k at element k - 1, so take the number from the cell's Index_This or shift
  // the index by one.
  for (SceneObject* c : Cells<BTN_18>(root, 18, root, "toselect_18"))
    if (c) p.Invens_Eq.Add(c);
}

}  // namespace

// The slot position equals the item type, which is also the index into MAX_EQ_INDEX. The slots
// must be filled in beforehand; a null one is skipped without affecting the other panels.
void BuildTBHonorPetPanels(Lobby_Pages& lobby, SceneObject& controller) {
  if (SceneObject* slot = lobby.UI_INVEN_0_EQUIPMENT.At(15)) BuildPetOrSoul(*slot, true, controller);
  if (SceneObject* slot = lobby.UI_INVEN_0_EQUIPMENT.At(16)) BuildHonor(*slot, controller);
  if (SceneObject* slot = lobby.UI_INVEN_0_EQUIPMENT.At(17)) BuildPetOrSoul(*slot, false, controller);
  if (SceneObject* slot = lobby.UI_INVEN_0_EQUIPMENT.At(18)) BuildTB(*slot);
}
