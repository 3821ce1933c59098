// The hero page's skin tab: the skin grid with its grade tabs and owned/all switch, and the
// detail of the selected skin with its ability rows and its equip and upgrade buttons. The
// equipment page's skin slot leads here.

#include <string>

#include "content/scenes/SceneWidgets.h"
#include "content/scenes/Scenes.h"
#include "content/tables/ShippedTableCounts.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "equipment/ListCells.h"
#include "equipment/Lobby_Skins.h"
#include "equipment/SkinList.h"

namespace {

using engine::SceneObject;

engine::Label* LabelOf(SceneObject& o) { return o.GetComponent<engine::Label>(); }
engine::Sprite* SpriteOf(SceneObject& o) { return o.GetComponent<engine::Sprite>(); }
engine::Sprite* Face(SceneObject& o, const char* sprite) {
  // Adds a sprite to an object that has none yet, whereas SpriteOf above fetches one that
  // scenes::Picture has already made.
  return &o.AddComponent<engine::Sprite>([&](engine::Sprite& s) { s.SetSpriteName(sprite); });
}

// Counts the star grades without the "All grades" tab, so the loop over the tabs runs from 0 to 7
// and makes eight.
constexpr int kGrades = 7;

void BuildGrid(SceneObject& parent, SceneObject& controller) {
  // Taps go to two places: the grade and view tabs call the list's own root, which carries the
  // panel component, while the skin cells call the controller.
  auto& root = SceneObject::Create("SkinList", &parent);
  auto& panel = root.AddComponent<INVEN_UI_EQ_SKIN>();

  auto& tabs = SceneObject::Create("Grades", &root);
  // The tab number is the grade it sends, with 0 for all grades. Tab 3, for example, reads "3
  // star" and sends 3.
  for (int g = 0; g <= kGrades; g++) {
    const std::string caption = g == 0 ? "All grades" : std::to_string(g) + " star";
    auto& tab = scenes::ButtonTo(tabs, ("Grade" + std::to_string(g)).c_str(), caption, root, "totap_skin", g);
    panel.Sprite_Tap_Star.Add(Face(tab, "Btn_Gray_Off"));
  }
  // The two view tabs: every skin, or the owned ones only. The mark on a tab ([0] on "All", [1] on
  // "Owned") shows which view the grid is in.
  auto& view = SceneObject::Create("View", &root);
  // The number sent, 0 for "All" and 1 for "Owned", is also the index of that tab's mark in
  // OB_BTN_ALL_VIEW, so keep the two in step.
  auto& all = scenes::ButtonTo(view, "All", "All", root, "toview_all", 0);
  auto& owned = scenes::ButtonTo(view, "Owned", "Owned", root, "toview_all", 1);
  panel.OB_BTN_ALL_VIEW.Set({&scenes::Text(all, "Shown", "[shown]"), &scenes::Text(owned, "Shown", "[shown]")});

  auto& scroll = SceneObject::Create("Scroll", &root);
  // The cells are children of this object, so moving it moves the whole grid; the panel gets hold
  // of it through Pos_Scroll.
  scroll.SetLocalPosition({0.0f, -770.0f, 0.0f});
  panel.Pos_Scroll = &scroll;
  panel.DIV_INVENS.Clear();
  // Skins are numbered from 1. The empty entry at 0 lets skin k lie at element k, so code that
  // walks the list has to expect a null first.
  panel.DIV_INVENS.Add(nullptr);
  const int count = ShippedTableCounts::MAX_EQ_INDEX[0];
  for (int k = 1; k <= count; k++) {
    auto& o = SceneObject::Create("Skin" + std::to_string(k), &scroll);
    o.AddComponent<engine::Button>();
    o.AddComponent<engine::Label>([k](engine::Label& l) { l.SetText("Skin no." + std::to_string(k)); });
    auto& cell = o.AddComponent<BTN_Skin_Inven>();
    // A tap is reported to the controller's "toselect_skin", and skin_index is what identifies the
    // cell; it equals the cell's position in DIV_INVENS.
    cell.skin_index = k;
    cell.target = &controller;
    cell.functionName = "toselect_skin";
    cell.Sprite_skin = Face(o, "");
    cell.Sprite_Flame.Set(
        {SpriteOf(scenes::Picture(o, "Frame", "frame")), SpriteOf(scenes::Picture(o, "Rarity", "frame_rare"))});
    cell.Label_Lv = LabelOf(scenes::Text(o, "Copies", ""));
    // The three marks are separate objects because they can hold at the same time: a worn skin may
    // also be the selected one.
    cell.UIOB_LOCK = &scenes::Text(o, "Locked", "[not owned]");
    cell.UI_SELECT = &scenes::Text(o, "Selected", "[selected]");
    cell.UI_EQUIP_Wp = &scenes::Text(o, "Equipped", "[worn]");
    panel.DIV_INVENS.Add(&cell);
  }
}

// The detail's widgets are stored in the Lobby_Skins passed in, not in the list's panel. The grid
// can therefore be built on its own, without this object.
void BuildDetail(SceneObject& parent, SceneObject& controller, Lobby_Skins& m) {
  auto& detail = SceneObject::Create("SkinDetail", &parent);
  m.Sprite_selected_skin_frame_bg = SpriteOf(scenes::Picture(detail, "FrameBg", "frame_bg"));
  m.Sprite_selected_skin_frame = SpriteOf(scenes::Picture(detail, "Frame", "frame"));
  m.Sprite_selected_skin_Icon = SpriteOf(scenes::Picture(detail, "Icon", "h1"));
  m.Label_selected_skin_Name = LabelOf(scenes::Text(detail, "Name", ""));
  m.Label_selected_skin_Rare = LabelOf(scenes::Text(detail, "Rarity", ""));
  m.Label_selected_skin_Lv = LabelOf(scenes::Text(detail, "Level", ""));
  m.Label_selected_skin_Have = LabelOf(scenes::Text(detail, "Copies", ""));

  // The order of the captions fixes the ability index: element 0 of the lists below is attack
  // speed and element 7 skill cooldown. Reordering the names alone would put values under the
  // wrong captions.
  static const char* kAbilities[] = {"Attack speed", "Hit", "Evasion", "Damage",
                                     "Reduction",    "HP",  "Potion",  "Skill cooldown"};
  auto& rows = SceneObject::Create("Abilities", &detail);
  m.OB_LABEL_SKIN_ABILITY.Clear();
  m.Label_selected_skin_Ability.Clear();
  m.OB_ARROW_SKIN_UP.Clear();
  m.OB_ARROW_SKIN_DOWN.Clear();
  // The bound 8 is written out and must equal the number of captions above; a larger one would
  // read past the array.
  for (int n = 0; n < 8; n++) {
    auto& row = scenes::Text(rows, ("Ability" + std::to_string(n)).c_str(), kAbilities[n]);
    // The caption object is the row itself, with value and arrows as its children, so hiding this
    // one object takes the whole ability off the screen.
    m.OB_LABEL_SKIN_ABILITY.Add(&row);
    m.Label_selected_skin_Ability.Add(LabelOf(scenes::Text(row, "Value", "")));
    m.OB_ARROW_SKIN_UP.Add(&scenes::Text(row, "Up", "[99ff00](up)[-]"));
    m.OB_ARROW_SKIN_DOWN.Add(&scenes::Text(row, "Down", "[FF0000](down)[-]"));
  }
  auto& passive = scenes::Text(detail, "Passive", "Passive damage");
  m.Label_selected_skin_passive_data = LabelOf(scenes::Text(passive, "Value", ""));

  // The upgrade button sits in a holder of its own: the holder opens with the level, the button
  // itself with the selected skin.
  auto& upgrades = SceneObject::Create("Upgrades", &detail);
  auto& upgrade = scenes::ButtonTo(upgrades, "Upgrade", "Upgrade", controller, "toupgrade_skin");
  m.BTN_SKIN_UPGRADE = &upgrade;
  m.Sprite_selected_skin_upgrade_btn = Face(upgrade, "btn_upgrade");
  m.Sprite_selected_skin_upgrade_Icon = SpriteOf(scenes::Picture(upgrade, "Icon", ""));
  m.Label_selected_skin_upgrade = LabelOf(scenes::Text(upgrade, "Price", ""));
  // This text hangs under the detail and not under the "Upgrades" holder, so it can still be seen
  // when that holder is closed.
  m.BTN_SKIN_MAXLV = &scenes::Text(detail, "MaxLevel", "Max level");
  // Wear, Worn and Not owned are siblings for the three states of a skin; only the first is a
  // button and calls the controller.
  m.BTN_SKIN_EQUIP = &scenes::ButtonTo(detail, "Equip", "Wear", controller, "toequip_skin");
  m.BTN_SKIN_EQUIPED = &scenes::Text(detail, "Equipped", "Worn");
  m.BTN_SKIN_LOCKED = &scenes::Text(detail, "Locked", "Not owned");
}

}  // namespace

// The button that opens the skin list goes into the equipment slot, outside the holder of the skin
// page, but it calls the same controller as the cells and the detail's buttons.
void BuildSkinPage(Lobby_Skins& lobby, SceneObject& controller, SceneObject& holder, SceneObject& equipmentSlot) {
  BuildDetail(holder, controller, lobby);
  BuildGrid(holder, controller);
  scenes::ButtonTo(equipmentSlot, "OpenSkins", "Open the skin list", controller, "toselect_skin_tap_open");
}
