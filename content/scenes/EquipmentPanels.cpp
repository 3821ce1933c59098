// The slot panels of the equipment page's plain kinds: helmet, gloves, armour, belt, wings,
// shoes and ring on their own panels, necklace, earring, guard and magic book on the generic
// one. Each panel holds its upgrade bonus, the detail of the selected item with its buttons,
// and a grid with one cell per item of the kind.

#include <string>

#include "content/scenes/SceneWidgets.h"
#include "content/scenes/Scenes.h"
#include "content/tables/ShippedTableCounts.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "equipment/EquipmentCells.h"
#include "equipment/EquipmentPanels.h"
#include "lobby/Lobby_Pages_Spine.h"

namespace {

using engine::SceneObject;

// The lobby handlers a per-slot panel's cells and buttons call (empty: the generic panel).
struct PanelRow {
  // Slot type number. It picks the panel and cell classes and indexes both UI_INVEN_0_EQUIPMENT
  // and MAX_EQ_INDEX, so one wrong value here puts a grid of another kind's size in another kind's
  // slot.
  int type;
  // Null marks a row for the generic panel: its cells get no target or function name from the
  // builder, and its buttons call the panel's own object instead of the lobby.
  const char* select;
  const char* equip;
  const char* unequip;
  const char* upgrade;
  const char* breakOne;
  const char* breakAll;
};

// clang-format off
constexpr PanelRow kPanels[] = {
    {3,  "toselect_3",  "toequip_3_helmet", "tounequip_3_helmet", "toupgrade_eq_3",  "tobreak_3_helmet", "tobreak_3_helmet_all"},
    {4,  "toselect_4",  "toequip_4_glove",  "tounequip_4_glove",  "toupgrade_eq_4",  "tobreak_4_glove",  "tobreak_4_glove_all"},
    {5,  "toselect_5",  "toequip_5",        "tounequip_5",        "toupgrade_eq_5",  "tobreak_5_armor",  "tobreak_5_armor_all"},
    {6,  "toselect_6",  "toequip_6",        "tounequip_6",        "toupgrade_eq_6",  "tobreak_6_belt",   "tobreak_6_belt_all"},
    {7,  "toselect_7",  "toequip_7",        "tounequip_7",        "toupgrade_eq_7",  "tobreak_7_wing",   "tobreak_7_wing_all"},
    {8,  "toselect_8",  "toequip_8",        "tounequip_8",        "toupgrade_eq_8",  "tobreak_8_shoes",  "tobreak_8_shoes_all"},
    {11, "toselect_11", "toequip_11",       "tounequip_11",       "toupgrade_eq_11", "tobreak_11_ring",  "tobreak_11_ring_all"},
    {9,  nullptr, "toequip_eq", "tounequip_eq", "toupgrade_eq", "tobreak_eq", "tobreak_eq_all"},
    {10, nullptr, "toequip_eq", "tounequip_eq", "toupgrade_eq", "tobreak_eq", "tobreak_eq_all"},
    {12, nullptr, "toequip_eq", "tounequip_eq", "toupgrade_eq", "tobreak_eq", "tobreak_eq_all"},
    {14, nullptr, "toequip_eq", "tounequip_eq", "toupgrade_eq", "tobreak_eq", "tobreak_eq_all"},
};
// clang-format on

EquipmentPanel& AddPanel(SceneObject& o, int type) {
  // The seven types with their own class need a case here and in AddCell. Types 9, 10, 12 and 14
  // reach the default and share one class, which has to be told its type through EQ_TYPE.
  switch (type) {
    case 3:
      return o.AddComponent<INVEN_UI_EQ_3_HELMET>();
    case 4:
      return o.AddComponent<INVEN_UI_EQ_4_GLOVE>();
    case 5:
      return o.AddComponent<INVEN_UI_EQ_5>();
    case 6:
      return o.AddComponent<INVEN_UI_EQ_6>();
    case 7:
      return o.AddComponent<INVEN_UI_EQ_7>();
    case 8:
      return o.AddComponent<INVEN_UI_EQ_8>();
    case 11:
      return o.AddComponent<INVEN_UI_EQ_11>();
    default:
      return o.AddComponent<INVEN_UI_EQ>([type](INVEN_UI_EQ& p) { p.EQ_TYPE = type; });
  }
}

template <class Cell>
EquipmentCell& MakeCell(SceneObject& o) {
  return o.AddComponent<Cell>();
}

// Keep the cases in step with AddPanel: a type listed in one switch alone would pair a dedicated
// panel with generic cells, or the reverse.
EquipmentCell& AddCell(SceneObject& o, int type) {
  switch (type) {
    case 3:
      return MakeCell<BTN_3_Helmet>(o);
    case 4:
      return MakeCell<BTN_4_Glove>(o);
    case 5:
      return MakeCell<BTN_5_armor>(o);
    case 6:
      return MakeCell<BTN_6>(o);
    case 7:
      return MakeCell<BTN_7>(o);
    case 8:
      return MakeCell<BTN_8>(o);
    case 11:
      return MakeCell<BTN_11>(o);
    default:
      return MakeCell<BTN_EQ>(o);
  }
}

engine::Label* LabelOf(SceneObject& o) { return o.GetComponent<engine::Label>(); }
engine::Sprite* SpriteOf(SceneObject& o) { return o.GetComponent<engine::Sprite>(); }

void BuildPanel(SceneObject& slot, const PanelRow& row, SceneObject& lobby) {
  auto& root = SceneObject::Create("Panel", &slot);
  EquipmentPanel& panel = AddPanel(root, row.type);
  // Receiver of the button calls. With a select handler, as type 3 has, toequip_3_helmet is called
  // on the lobby object; without one, as for type 9, toequip_eq is called on the panel root, where
  // the INVEN_UI_EQ component sits.
  SceneObject& buttons = row.select ? lobby : root;
  auto button = [&](SceneObject& parent, const char* name, const char* caption, const char* method) -> SceneObject& {
    return scenes::ButtonTo(parent, name, caption, buttons, method);
  };

  auto& bonus = scenes::Text(root, "UpgradeBonus", "");
  panel.Label_UP_Passive = LabelOf(bonus);

  auto& detail = SceneObject::Create("Detail", &root);
  panel.Sprite_selected_eq_frame_bg = SpriteOf(scenes::Picture(detail, "FrameBg", "frame_bg"));
  panel.Sprite_selected_eq_frame = SpriteOf(scenes::Picture(detail, "Frame", "frame"));
  panel.Sprite_selected_eq_Icon = SpriteOf(scenes::Picture(detail, "Icon", ""));
  panel.Label_selected_eq_Name = LabelOf(scenes::Text(detail, "Name", ""));
  panel.Label_selected_eq_Rare = LabelOf(scenes::Text(detail, "Rarity", ""));
  panel.Label_selected_eq_Plus = LabelOf(scenes::Text(detail, "Plus", ""));
  // The base ability of every kind here is its defence: the line is named for it.
  panel.Label_Ability = LabelOf(scenes::Text(detail, "Defense", ""));
  // Each special ability's value under its name: an item without the ability hides the name's
  // object, and the value the last item showed goes with it.
  auto& special1 = scenes::Text(detail, "Special1Name", "");
  panel.Label_selected_eq_SP1_NAME = LabelOf(special1);
  panel.Label_selected_eq_SP1 = LabelOf(scenes::Text(special1, "Value", ""));
  auto& special2 = scenes::Text(detail, "Special2Name", "");
  panel.Label_selected_eq_SP2_NAME = LabelOf(special2);
  panel.Label_selected_eq_SP2 = LabelOf(scenes::Text(special2, "Value", ""));
  // The caption is the parent of its value, so switching OB_PASSIVE_DAMUP off takes the number
  // away with it.
  auto& passive = scenes::Text(detail, "PassiveDamage", "Passive damage");
  panel.OB_PASSIVE_DAMUP = &passive;
  panel.Label_Selected_eq_damup = LabelOf(scenes::Text(passive, "Value", ""));

  // Equip, Equipped and Locked are siblings built side by side and all left active; nothing in
  // this function chooses between them. Locked is plain text with no handler.
  panel.BTN_EQ_EQUIP = &button(detail, "Equip", "Equip", row.equip);
  panel.BTN_EQ_EQUIPED = &button(detail, "Equipped", "Equipped (take off)", row.unequip);
  panel.BTN_EQ_LOCKED = &scenes::Text(detail, "Locked", "Not owned");
  panel.Label_Have = LabelOf(scenes::Text(detail, "Copies", ""));
  auto& upgrade = button(detail, "Upgrade", "Upgrade", row.upgrade);
  panel.BTN_EQ_UPGRADE = &upgrade;
  // The background sprite goes on the button object itself, while icon and price are children, so
  // they follow the button when it is hidden.
  panel.Sprite_Alpha_Upgrade =
      &upgrade.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("btn_upgrade"); });
  panel.Sprite_Icon_Upgrade = SpriteOf(scenes::Picture(upgrade, "Icon", ""));
  panel.Label_Price_Upgrade = LabelOf(scenes::Text(upgrade, "Price", ""));
  panel.BTN_EQ_UPGRADE_MAX = &scenes::Text(detail, "UpgradeMax", "Max plus");
  // Both break buttons and their two icons share this parent, which lets BTN_BREAK switch the
  // whole group at once.
  auto& breaks = SceneObject::Create("Break", &detail);
  panel.BTN_BREAK = &breaks;
  panel.Sprite_break_Icon_eq = SpriteOf(scenes::Picture(breaks, "Item", ""));
  panel.Sprite_break_Icon_mat = SpriteOf(scenes::Picture(breaks, "Material", ""));
  auto& one = button(breaks, "BreakOne", "Break one", row.breakOne);
  panel.Sprite_Alpha_Break = &one.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("btn_break"); });
  auto& all = button(breaks, "BreakAll", "Break all", row.breakAll);
  panel.Sprite_Alpha_Break_all =
      &all.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("btn_break"); });

  // The grid: element i stands for item i.
  auto& grid = SceneObject::Create("Grid", &root);
  // Index 0 gets a null entry because items count from 1. With a count of 3 the list ends up as
  // null, Item1, Item2, Item3, so the position in DIV_INVENS and Index_This agree; without it a
  // lookup by item number would be one off.
  panel.DIV_INVENS.Clear();
  panel.DIV_INVENS.Add(nullptr);
  // Read by type, so the table needs entries up to index 14. A count of zero skips the loop and
  // leaves just the null entry.
  const int count = ShippedTableCounts::MAX_EQ_INDEX[row.type];
  for (int i = 1; i <= count; i++) {
    auto& o = SceneObject::Create("Item" + std::to_string(i), &grid);
    o.AddComponent<engine::Button>();
    o.AddComponent<engine::Label>([i](engine::Label& l) { l.SetText("No." + std::to_string(i)); });
    EquipmentCell& cell = AddCell(o, row.type);
    cell.EQ_TYPE = row.type;
    cell.Index_This = i;
    // Dedicated cells call the lobby by handler name; generic cells keep the target they were
    // created with.
    if (row.select) {
      cell.target = &lobby;
      cell.functionName = row.select;
    }
    cell.Sprite_EQ = &o.AddComponent<engine::Sprite>();
    // Order matters to whoever reads the list: the plain frame is element 0 and the rarity frame
    // element 1.
    cell.Sprite_Flame.Set(
        {SpriteOf(scenes::Picture(o, "Frame", "frame")), SpriteOf(scenes::Picture(o, "Rarity", "frame_rare"))});
    cell.Label_Lv = LabelOf(scenes::Text(o, "Plus", ""));
    cell.Label_numb = LabelOf(scenes::Text(o, "Copies", ""));
    cell.UI_SELECT = &scenes::Text(o, "Selected", "[selected]");
    cell.UI_EQUIP_Eq = &scenes::Text(o, "Equipped", "[equipped]");
    panel.DIV_INVENS.Add(&o);
  }
}

}  // namespace

// Runs over kPanels and skips a row whose slot object is missing, so a lobby with fewer slots
// still builds the rest. The slots must be in UI_INVEN_0_EQUIPMENT before this call.
void BuildEquipmentSlotPanels(Lobby_Pages& lobby, SceneObject& controller) {
  for (const PanelRow& row : kPanels)
    if (SceneObject* slot = lobby.UI_INVEN_0_EQUIPMENT.At(row.type)) BuildPanel(*slot, row, controller);
}
