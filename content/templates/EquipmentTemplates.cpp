/*
 * Builds the item summary cell and the break windows as trees of scene objects, and registers each
 * builder under its template name. A window builder first lays down the common frame, then adds
 * its message component and stores in it pointers to the sprites and labels it makes. The builders
 * put in only placeholder icons and empty counts, apart from the fixed pictures. The popup factory
 * gets names, not objects, so a name handed over in SetBreakPopups must also be registered in
 * RegisterEquipmentTemplates.
 */
#include "content/templates/EquipmentTemplates.h"

#include <string>

#include "content/scenes/SceneWidgets.h"
#include "content/templates/Popup_Close.h"
#include "content/templates/Templates.h"
#include "core/popups/EffectManager.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "equipment/BreakPopups.h"
#include "equipment/UI_EQ.h"

namespace {

namespace names = EquipmentTemplateNames;

// Returns the label component instead of the object that carries it, because the popup and cell
// fields point at components.
engine::Label* LabelIn(engine::SceneObject& parent, const char* name, std::string text = {}) {
  return scenes::Text(parent, name, std::move(text)).GetComponent<engine::Label>();
}

engine::Sprite* SpriteIn(engine::SceneObject& parent, const char* name, std::string sprite) {
  return scenes::Picture(parent, name, std::move(sprite)).GetComponent<engine::Sprite>();
}

// The title and the OK button of a break window, which stays until the player closes it.
void Frame(engine::SceneObject& root, const char* title) {
  LabelIn(root, "Title", title);
  root.AddComponent<Popup_Close>();
  // The message is sent to the root, where Popup_Close has just been added, and not to the button.
  // It is named by a string, so the compiler won't notice a renamed handler.
  scenes::ButtonTo(root, "Close", "OK", root, "DesThis");
}

void BuildBreakItems(engine::SceneObject& root) {
  Frame(root, "Materials gained");
  auto& popup = root.AddComponent<Break_Item_Message>();
  // The first line is always material 26; its icon is fixed here.
  const char* lines[] = {"Line0", "Line1", "Line2"};
  for (int k = 0; k < 3; k++) {
    auto& line = engine::SceneObject::Create(lines[k], &root);
    engine::Sprite* icon = SpriteIn(line, "Icon", k == 0 ? "m26" : "m0");
    if (k == 1) popup.Sprite_MAT1 = icon;
    if (k == 2) popup.Sprite_MAT2 = icon;
    popup.Label_Get_Numb[static_cast<std::size_t>(k)] = LabelIn(line, "Count");
  }
}

// The weapon and shield windows share this layout and differ only in the soul picture passed in;
// the item's own sprite starts without a name.
void BuildBreakPiece(engine::SceneObject& root, const char* soul) {
  Frame(root, "Sold");
  auto& popup = root.AddComponent<Break_Eq_Message>();
  popup.Sprite_Eq = SpriteIn(root, "Item", "");
  popup.Sprite_Piece = SpriteIn(root, "Soul", soul);
  popup.Label_Get_Numb = LabelIn(root, "Count");
}

void BuildBreakAll(engine::SceneObject& root) {
  Frame(root, "Materials gained");
  auto& popup = root.AddComponent<Break_Item_All_Message>();
  auto& list = engine::SceneObject::Create("List", &root);
  for (int k = 0; k < names::kBreakAllCells; k++) {
    UI_EQ& cell = BuildItemCell(list, ("Cell" + std::to_string(k)).c_str());
    // The cells start hidden, so a break that fills fewer than ten shows no blank ones. Invens
    // keeps them in order, "Cell0" to "Cell9".
    cell.Object().SetActive(false);
    popup.Invens.emplace_back(&cell);
  }
}

}  // namespace

UI_EQ& BuildItemCell(engine::SceneObject& parent, const char* name) {
  auto& cell = engine::SceneObject::Create(name, &parent);
  engine::Sprite* frame = SpriteIn(cell, "Frame", "cell_frame");
  engine::Sprite* glow = SpriteIn(cell, "Glow", "cell_glow");
  engine::Sprite* icon = SpriteIn(cell, "Icon", "");
  engine::Sprite* piece = SpriteIn(cell, "Piece", "piece_mark");
  // The piece mark starts hidden, while the frame and glow start visible.
  piece->Object().SetActive(false);
  engine::Label* title = LabelIn(cell, "Name");
  engine::Label* rare = LabelIn(cell, "Rare");
  engine::Label* number = LabelIn(cell, "No");
  engine::Label* count = LabelIn(cell, "Count");
  // The lambda captures the local pointers by reference, so the parts must exist before this call
  // and the lambda must not be kept beyond it.
  return cell.AddComponent<UI_EQ>([&](UI_EQ& c) {
    c.Sprite_Color.emplace_back(frame);
    c.Sprite_Glow = glow;
    c.Sprite_Item = icon;
    c.Sprite_Item_Piece = piece;
    c.Label_Name = title;
    c.Label_Rare = rare;
    c.Label_No = number;
    c.Label_Numb = count;
  });
}

void SetBreakPopups(EffectManager& popups) {
  popups.SMSG_Get_Break_Items = names::kBreakItems;
  // By slot type: 1 weapon, 2 shield; nothing else is sold this way.
  popups.SMSG_Get_Break_Eq_Piece = {"", names::kBreakWeapon, names::kBreakShield};
  // The same bulk window serves here under one name, whatever the slot type.
  popups.SMSG_GET_MAT_10_LOBBY_LINE = names::kBreakAll;
}

void RegisterEquipmentTemplates() {
  engine::Templates::Register(names::kItemCell, [](engine::SceneObject& root) {
    // The cell's parts under a holder of its own, so the template's root stays a plain anchor.
    BuildItemCell(root, "Cell");
  });
  engine::Templates::Register(names::kBreakItems, BuildBreakItems);
  engine::Templates::Register(names::kBreakWeapon,
                              [](engine::SceneObject& root) { BuildBreakPiece(root, "icon_wp_soul"); });
  engine::Templates::Register(names::kBreakShield,
                              [](engine::SceneObject& root) { BuildBreakPiece(root, "icon_sd_soul"); });
  engine::Templates::Register(names::kBreakAll, BuildBreakAll);
}
