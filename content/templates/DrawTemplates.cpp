/*
 * Builds the popups that show drawn items and skins, and registers each builder as a template
 * under a name from DrawTemplateNames. Single draws put one card on the popup root, while
 * multi-draws create a child object per card and add a component that holds handles to them.
 * SetDrawPopups writes the same name constants into an EffectManager, so a popup is found only if
 * both functions agree on its constant. Throughout, the child objects are built first and the
 * component last, because its setup callback stores references to them.
 */
#include "content/templates/DrawTemplates.h"
#include "content/templates/ModalPopup.h"

#include <string>

#include "content/scenes/SceneWidgets.h"
#include "content/templates/Templates.h"
#include "core/popups/EffectManager.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shop/Draw_Weapon.h"
#include "shop/UI_GetWp_11x.h"

namespace {

namespace names = DrawTemplateNames;

engine::Label* LabelIn(engine::SceneObject& parent, const char* name, std::string text = {}) {
  return scenes::Text(parent, name, std::move(text)).GetComponent<engine::Label>();
}

engine::Sprite* SpriteIn(engine::SceneObject& parent, const char* name, std::string sprite) {
  return scenes::Picture(parent, name, std::move(sprite)).GetComponent<engine::Sprite>();
}

// The two faces of a card: closed, with the button that turns it, and the result, with the
// picture, name, rarity, frame, back and glow. A single card closes from its result face.
template <class Card>
Card& BuildCard(engine::SceneObject& root, bool in_popup) {
  auto& wait = engine::SceneObject::Create("Closed", &root);
  scenes::ButtonTo(wait, "Open", "Open", root, "toOpen");
  auto& result = engine::SceneObject::Create("Result", &root);
  engine::Sprite* back = SpriteIn(result, "Back", "card_back");
  engine::Sprite* frame = SpriteIn(result, "Frame", "card_frame");
  engine::Sprite* glow = SpriteIn(result, "Glow", "card_glow");
  // The glow starts hidden, and the card receives it through Sprite_Shine_Glow.
  glow->Object().SetActive(false);
  engine::Sprite* item = SpriteIn(result, "Item", "");
  engine::Label* name = LabelIn(result, "Name");
  engine::Label* rare = LabelIn(result, "Rare");
  // Cards inside a multi-draw popup get no button of their own here, since "Desthis" on such a
  // card would address the card and not the whole popup.
  if (!in_popup) scenes::ButtonTo(result, "Close", "OK", root, "Desthis");
  return root.AddComponent<Card>([&](Card& c) {
    c.OB_WAIT = &wait;
    c.OB_RESULT = &result;
    c.Sprite_Color = {back, frame};
    c.Sprite_Shine_Glow = glow;
    c.Sprite_Item = item;
    c.Label_Name = name;
    c.Label_Rare = rare;
    // True for the cards of the 10, 11 and 55 draws alike, not just for eleven.
    c.Bool_11x = in_popup;
  });
}

// The title knows two sizes: any count other than 55 is labelled as 11 draws.
void BuildItemPopup(engine::SceneObject& root, int cards) {
  LabelIn(root, "Title", cards == 55 ? "55 draws" : "11 draws");
  auto& grid = engine::SceneObject::Create("Cards", &root);
  std::vector<engine::Handle<engine::SceneObject>> objects;
  std::vector<engine::Handle<Draw_Weapon>> scripts;
  for (int i = 0; i < cards; ++i) {
    auto& card = engine::SceneObject::Create("Card" + std::to_string(i), &grid);
    // Rows hold eleven cards, 130 apart and centred on x = 0. Card 0 sits at (-650, 0), card 10 at
    // (650, 0), card 11 starts the next row at (-650, -130), and card 54 ends at (650, -520). The
    // row is an integer division done before the cast, so it stays whole.
    card.SetLocalPosition({130.0f * static_cast<float>(i % 11) - 650.0f, -130.0f * static_cast<float>(i / 11), 0});
    // Script and object are appended in the same pass, so index i means the same card in both
    // lists.
    scripts.emplace_back(&BuildCard<Draw_Weapon>(card, true));
    objects.emplace_back(&card);
  }
  auto& open = scenes::ButtonTo(root, "OpenAll", "Open all", root, "Open_All");
  auto& ok = scenes::ButtonTo(root, "Close", "OK", root, "Desthis");
  // The popup opens with only "Open all" showing; the hidden OK button is handed to the component
  // as BTN_OK.
  ok.SetActive(false);
  root.AddComponent<UI_GetWp_11x>([&](UI_GetWp_11x& p) {
    p.UI_OB_PARTS = objects;
    p.wp_Script = scripts;
    // Both arrays get one zeroed entry per card, which keeps them the same length as the card
    // lists.
    p.TYPE_ARRAY.assign(static_cast<std::size_t>(cards), 0);
    p.INDEX_ARRAY.assign(static_cast<std::size_t>(cards), 0);
    p.BTN_OPEN = &open;
    p.BTN_OK = &ok;
  });
}

void BuildSkinPopup(engine::SceneObject& root) {
  LabelIn(root, "Title", "11 skins");
  auto& grid = engine::SceneObject::Create("Cards", &root);
  std::vector<engine::Handle<engine::SceneObject>> objects;
  std::vector<engine::Handle<Draw_Skin>> scripts;
  for (int i = 0; i < 11; ++i) {
    auto& card = engine::SceneObject::Create("Card" + std::to_string(i), &grid);
    // One row only, with the same spacing as the item popup: x runs from -650 to 650.
    card.SetLocalPosition({130.0f * static_cast<float>(i) - 650.0f, 0, 0});
    scripts.emplace_back(&BuildCard<Draw_Skin>(card, true));
    objects.emplace_back(&card);
  }
  auto& open = scenes::ButtonTo(root, "OpenAll", "Open all", root, "Open_All");
  auto& ok = scenes::ButtonTo(root, "Close", "OK", root, "Desthis");
  ok.SetActive(false);
  root.AddComponent<UI_GetSkin_11x>([&](UI_GetSkin_11x& p) {
    p.UI_OB_PARTS = objects;
    p.Skin_Script = scripts;
    p.BTN_OPEN = &open;
    p.BTN_OK = &ok;
  });
}

void BuildTenWeapons(engine::SceneObject& root) {
  std::vector<engine::Handle<engine::SceneObject>> objects;
  for (int i = 0; i < 10; ++i) {
    auto& card = engine::SceneObject::Create("Card" + std::to_string(i), &root);
    auto& c = BuildCard<Draw_Weapon>(card, true);
    // Set on the component after BuildCard has filled in its fields, as these cards are meant to
    // turn without a press.
    c.AutoOpen = true;
    objects.emplace_back(&card);
  }
  root.AddComponent<Draw_Weapon_10X>([&](Draw_Weapon_10X& p) { p.WEAPONOB = objects; });
}

}  // namespace

void SetDrawPopups(EffectManager& popups) {
  popups.SMSG_GETWP_1X = names::kWeapon1;
  popups.SMSG_GETSD_1X = names::kShield1;
  popups.SMSG_GETEQ_1X = names::kEquipment1;
  popups.SMSG_GETEQ_INGAME = names::kEquipmentInGame;
  popups.SMSG_GET_MAT_1X = names::kMaterial1;
  popups.SMSG_GET_SKIN_1X = names::kSkin1;
  popups.SMSG_GETWP_11X = names::kWeapon11;
  popups.SMSG_GETSD_11X = names::kShield11;
  popups.SMSG_GETEQ_11X = names::kEquipment11;
  popups.SMSG_GET_MAT_11X = names::kMaterial11;
  popups.SMSG_GET_SKIN_11X = names::kSkin11;
  popups.SMSG_GETEQ_55X = names::kEquipment55;
}

void RegisterDrawTemplates() {
  // These four share one look and differ only in the name they are registered under.
  for (const char* single : {names::kWeapon1, names::kShield1, names::kEquipment1, names::kMaterial1})
    engine::Templates::Register(single,
                                ModalPopup([](engine::SceneObject& root) { BuildCard<Draw_Weapon>(root, false); }));
  // The battle's card turns by itself. It comes over the clear screen, whose buttons (the potion
  // shop's too, drawn after the clear panel) wait under it until it is closed.
  engine::Templates::Register(names::kEquipmentInGame, ModalPopup([](engine::SceneObject& root) {
                                BuildCard<Draw_Weapon>(root, false).AutoOpen = true;
                              }));
  engine::Templates::Register(names::kSkin1,
                              ModalPopup([](engine::SceneObject& root) { BuildCard<Draw_Skin>(root, false); }));
  for (const char* eleven : {names::kWeapon11, names::kShield11, names::kEquipment11, names::kMaterial11})
    engine::Templates::Register(eleven, ModalPopup([](engine::SceneObject& root) { BuildItemPopup(root, 11); }));
  // BuildSkinPopup needs only the root, so it is passed directly; BuildItemPopup also needs a card
  // count, hence the lambdas around it.
  engine::Templates::Register(names::kSkin11, ModalPopup(BuildSkinPopup));
  engine::Templates::Register(names::kEquipment55,
                              ModalPopup([](engine::SceneObject& root) { BuildItemPopup(root, 55); }));
  engine::Templates::Register(names::kWeapon10, ModalPopup(BuildTenWeapons));
}
