/*
 * Fills the result cards of the draws and turns them from the closed face to the open one. Each
 * setter looks up an item's rarity, name and picture, then hands the rarity to Paint and Glow,
 * which colour the card. Filling and opening are independent: the setters write to the labels and
 * sprites whichever face is showing, and toOpen only swaps the two faces. The input lock that a
 * single card takes on its first frame is given back in Desthis and again in OnDestroy, so either
 * way out releases it.
 */
#include "shop/Draw_Weapon.h"

#include <string>

#include "core/ServiceLookup.h"
#include "core/popups/PopupInputLock.h"
#include "core/tables/TableOf.h"
#include "data/RefShield.h"
#include "data/RefSkin.h"
#include "data/RefWeapon.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesTables.h"
#include "rules/RulesText.h"
#include "shop/Shop_Draw_Detail.h"

using shop_draw::PlayClick;

using engine::widgets::Show;
using engine::widgets::Text;

namespace {

const DataTables& Tables() { return RulesTables::Get(); }

}  // namespace

// ---- Both cards ----

// A card shown alone holds input while it is up; a card inside a popup of eleven leaves that
// to the popup.
void DrawCard::OnFirstFrame() {
  // The closed face is shown here without a look at Bool_Opened, so toOpen belongs after this
  // step.
  Show(OB_WAIT, true);
  Show(OB_RESULT, false);
  // Bool_11x is read at this moment, so a popup has to set it before the card's first frame.
  if (!Bool_11x) PopupInputLock::Take(this);
}

void DrawCard::OnDestroy() { PopupInputLock::Give(this); }

void DrawCard::toOpen() {
  // A card opens once: a tap on one that open-all has already turned changes nothing.
  if (Bool_Opened) return;
  Bool_Opened = true;
  Show(OB_WAIT, false);
  Show(OB_RESULT, true);
}

// Both the argument and the list's length limit the tinting: with tinted 2, a list of five sprites
// changes entries 0 and 1, and a list of one changes entry 0.
void DrawCard::Paint(std::int32_t rare, std::size_t tinted) {
  const engine::Color colour = RequiredService<DataBaseScript>().Get_Color_Star(rare);
  Text(Label_Rare, RequiredService<DataBaseScript>().Get_String_Rare_Name(rare));
  if (engine::Label* l = Label_Name.Get()) l->SetColor(colour);
  if (engine::Label* l = Label_Rare.Get()) l->SetColor(colour);
  for (std::size_t i = 0; i < Sprite_Color.size() && i < tinted; ++i)
    if (engine::Sprite* s = Sprite_Color[i].Get()) s->SetColor(colour);
}

// Switching the glow off leaves its colour as it was; the rarity colour is set only when it goes
// on.
void DrawCard::Glow(bool on, std::int32_t rare) {
  engine::Sprite* glow = Sprite_Shine_Glow.Get();
  if (!glow) return;
  glow->Object().SetActive(on);
  if (on) glow->SetColor(RequiredService<DataBaseScript>().Get_Color_Star(rare));
}

// ---- Skin card ----

const engine::MethodTable* Draw_Skin::Methods() const {
  // Built on the first call and kept for the rest of the run, so the returned pointer stays valid.
  static const auto table = engine::MethodTable::Of<Draw_Skin>({
      {"SetSkin", &Draw_Skin::SetSkin},
      {"toOpen", &Draw_Skin::toOpen},
      {"Desthis", &Draw_Skin::Desthis},
  });
  return &table;
}

void Draw_Skin::SetSkin(std::int32_t skin_index_) {
  const auto& row = TableOf<RefSkin>(Tables()).at(skin_index_);
  const std::int32_t rare = row.S_RARE;
  Text(Label_Name, RulesText::Name(row.S_NAME));
  // The picture's name is built from the index: skin 7 uses the sprite "h7".
  if (engine::Sprite* s = Sprite_Item.Get()) s->SetSpriteName("h" + std::to_string(skin_index_));
  // The skin card tints its two colour sprites only.
  Paint(rare, 2);
  // Off first, then on from rarity 3, so the template's own state never shows through: rarity 2
  // ends dark, rarity 3 ends lit.
  Glow(false, rare);
  if (rare >= 3) Glow(true, rare);
}

void Draw_Skin::Desthis() {
  PopupInputLock::Give(this);
  engine::Destroy(Object());
}

// ---- Item card ----

const engine::MethodTable* Draw_Weapon::Methods() const {
  static const auto table = engine::MethodTable::Of<Draw_Weapon>({
      {"SetWeapon", &Draw_Weapon::SetWeapon},
      {"SetShield", &Draw_Weapon::SetShield},
      {"SetMaterial", &Draw_Weapon::SetMaterial},
      {"SetEquipment", &Draw_Weapon::SetEquipment},
      {"toOpen", &Draw_Weapon::toOpen},
      {"Desthis", &Draw_Weapon::Desthis},
  });
  return &table;
}

void Draw_Weapon::OnFirstFrame() {
  // The base step comes first because it shows the closed face; run after toOpen, it would hide
  // the result again.
  DrawCard::OnFirstFrame();
  if (AutoOpen) toOpen();
}

void Draw_Weapon::SetWeapon(std::int32_t weapon_index_) {
  Rare_This = TableOf<RefWeapon>(Tables()).at(weapon_index_).ITEM_RARE;
  // The leading 1 is the equipment kind, the same argument that SetEquipment passes as eq_type_;
  // shields use 2.
  Text(Label_Name, RequiredService<DB_Equipment_Manager>().Get_String_Name_Equipment(1, weapon_index_, false));
  if (engine::Sprite* s = Sprite_Item.Get())
    s->SetSpriteName(RequiredService<DB_Equipment_Manager>().Get_Sprite_Name_Equipment(1, weapon_index_));
  Finish();
}

void Draw_Weapon::SetShield(std::int32_t sd_index_) {
  Rare_This = TableOf<RefShield>(Tables()).at(sd_index_).ITEM_RARE;
  Text(Label_Name, RequiredService<DB_Equipment_Manager>().Get_String_Name_Equipment(2, sd_index_, false));
  if (engine::Sprite* s = Sprite_Item.Get())
    s->SetSpriteName(RequiredService<DB_Equipment_Manager>().Get_Sprite_Name_Equipment(2, sd_index_));
  Finish();
}

void Draw_Weapon::SetMaterial(std::int32_t mat_index_) {
  Rare_This = RequiredService<DataBaseScript>().Get_Rare_Material(mat_index_);
  // The name label gets this fixed text, so the picture tells which material it is: index 4 uses
  // the sprite "m4".
  Text(Label_Name, "+1");
  if (engine::Sprite* s = Sprite_Item.Get()) s->SetSpriteName("m" + std::to_string(mat_index_));
  Finish();
}

void Draw_Weapon::SetEquipment(std::int32_t eq_type_, std::int32_t eq_index_) {
  // The other setters leave these two fields alone, so a fresh card filled by SetWeapon still
  // reads 1 and 1.
  EQ_TYPE_ = eq_type_;
  EQ_INDEX_ = eq_index_;
  const DB_Equipment_Manager& eq = RequiredService<DB_Equipment_Manager>();
  Rare_This = eq.Get_Rare_Equipments(eq_type_, eq_index_);
  Text(Label_Name, eq.Get_String_Name_Equipment(eq_type_, eq_index_, false));
  if (engine::Sprite* s = Sprite_Item.Get()) s->SetSpriteName(eq.Get_Sprite_Name_Equipment(eq_type_, eq_index_));
  Finish();
  // Has to follow Finish, whose Paint writes the rarity name into the same label. Index 12 then
  // reads "no.12", still in the rarity's colour.
  if (eq_type_ == 18) {
    // TB items show their number in place of the rarity, and always glow.
    Glow(true, Rare_This);
    Text(Label_Rare, "no." + std::to_string(eq_index_));
  }
}

void Draw_Weapon::SetUI_Eq(std::int32_t eq_type_, std::int32_t eq_index_) { SetEquipment(eq_type_, eq_index_); }

// The common end of the item setters. It reads Rare_This, so each of them assigns that before
// calling here.
void Draw_Weapon::Finish() {
  Paint(Rare_This, Sprite_Color.size());
  // Below rarity 3 the glow stays as the template has it.
  if (Rare_This >= 3) Glow(true, Rare_This);
}

void Draw_Weapon::Desthis() {
  PlayClick();
  PopupInputLock::Give(this);
  engine::Destroy(Object());
}
