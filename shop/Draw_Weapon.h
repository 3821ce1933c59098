#pragma once
// The result cards of the draws. A card shows its closed face until it is opened (a tap on it,
// the popup's open-all, or by itself when the template says so), then the item: picture, name,
// rarity name, rarity colours and, for rare items, a glow. A single card holds the input lock
// while it is up; the cards of a multi-draw popup leave that to the popup.

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"

// What the skin and the item card share.
class DrawCard : public engine::Component {
 public:
  engine::Handle<engine::Label> Label_Name, Label_Rare;
  engine::Handle<engine::Sprite> Sprite_Item;
  std::vector<engine::Handle<engine::Sprite>> Sprite_Color;  // tinted with the rarity colour
  engine::Handle<engine::Sprite> Sprite_Shine_Glow;
  engine::Handle<engine::SceneObject> OB_WAIT, OB_RESULT;
  bool Bool_11x = false;  // a card inside a multi-draw popup
  bool Bool_Opened = false;

  void OnDestroy() override;
  void OnFirstFrame() override;
  void toOpen();

 protected:
  // Name and rarity labels and every tinted sprite take the rarity's colour.
  void Paint(std::int32_t rare, std::size_t tinted);
  void Glow(bool on, std::int32_t rare);
};

// The skin card: single, and the cards of the eleven-skin popup.
class Draw_Skin : public DrawCard {
 public:
  const engine::MethodTable* Methods() const override;
  void SetSkin(std::int32_t skin_index_);
  void Desthis();
};

// The item card: weapons, shields, materials and any equipment; single, and the cards of the
// eleven and fifty-five popups.
class Draw_Weapon : public DrawCard {
 public:
  bool AutoOpen = false;
  std::int32_t Rare_This = 1;
  std::int32_t EQ_TYPE_ = 1;
  std::int32_t EQ_INDEX_ = 1;

  void OnFirstFrame() override;
  const engine::MethodTable* Methods() const override;
  void SetWeapon(std::int32_t weapon_index_);
  void SetShield(std::int32_t sd_index_);
  void SetMaterial(std::int32_t mat_index_);
  // By name with an int pair: the kind (eq_type) and the index.
  void SetEquipment(std::int32_t eq_type_, std::int32_t eq_index_);
  void SetUI_Eq(std::int32_t eq_type_, std::int32_t eq_index_);
  void Desthis();

 private:
  void Finish();
};
