#pragma once
// The crafting workshop, a part of the lobby object: the workshop page's tabs, and crafting
// materials, cards, weapons, shields, equipment, pets and rings, one or eleven at a time. Its
// operations and by-name rows are in equipment/Lobby_Craft.cpp.

#include <array>
#include <cstdint>

#include "core/SceneList.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/InstanceClaim.h"
#include "lobby/LobbySibling.h"
#include "lobby/PageScreen.h"

class Lobby_Pages;
class Lobby_Wallet;

class Lobby_Craft : public engine::Component, public PageScreen {
 public:
  // The open lobby's part; nullptr while no lobby is open.
  inline static Lobby_Craft* instance = nullptr;

  const engine::MethodTable* Methods() const override;

  // A page of the lobby: the workshop page, whose tab groups it draws.
  Lobby_Page Page() const override { return Lobby_Page::Workshop; }
  void DrawTabs() override;

  using Objects = SceneList<engine::SceneObject>;
  using Sprites = SceneList<engine::Sprite>;

  // The workshop page's tabs (equipment, materials, boxes, potions) and the tabs of the first
  // three.
  Objects UI_INVEN_3_POTION{"UI_INVEN_3_POTION"};
  Sprites Sprite_UI_INVEN_3_Tap{"Sprite_UI_INVEN_3_Tap"};
  std::int32_t UI_STATE_3_POTION = 0;
  Objects UI_INVEN_3_1_CRAFT{"UI_INVEN_3_1_CRAFT"};
  Sprites Sprite_UI_INVEN_3_1_CRAFT_Tap{"Sprite_UI_INVEN_3_1_CRAFT_Tap"};
  std::int32_t UI_STATE_3_1_CRAFT = 0;
  Objects UI_INVEN_3_2_CRAFT{"UI_INVEN_3_2_CRAFT"};
  Sprites Sprite_UI_INVEN_3_2_CRAFT_Tap{"Sprite_UI_INVEN_3_2_CRAFT_Tap"};
  std::int32_t UI_STATE_3_2_CRAFT = 0;
  Objects UI_INVEN_3_3{"UI_INVEN_3_3"};
  Sprites Sprite_UI_INVEN_3_3_Tap{"Sprite_UI_INVEN_3_3_Tap"};
  std::int32_t UI_STATE_3_3 = 0;

  void select_tap_3(std::int32_t numb_);
  void select_tap_3_1_craft(std::int32_t numb_);
  void select_tap_3_2_craft(std::int32_t numb_);
  void select_tap_3_3(std::int32_t numb_);
  // The potion crafting tab, from the potion page: behind the workshop's lock.
  void toselect_potion_tap_open();

  void tocraft_material(std::int32_t index_);
  void tocraft_material_10x(std::int32_t index_);
  void tocraft_card(std::int32_t numb_);
  void tocraft_wp(std::int32_t wp_rare_);
  void tocraft_wp_11x(std::int32_t wp_rare_);
  void tocraft_sd(std::int32_t wp_rare_);
  void tocraft_sd_11x(std::int32_t wp_rare_);
  void tocraft_eq(std::int32_t eq_rare_);
  void tocraft_eq_11x(std::int32_t eq_rare_);
  void tocraft_pet(std::int32_t eq_rare_);
  void tocraft_pet_11x(std::int32_t eq_rare_);
  void tocraft_ring(std::int32_t eq_rare_);
  void tocraft_ring_11x(std::int32_t eq_rare_);
  void tocraft_all_eq(std::int32_t eq_type_, std::int32_t eq_rare_);
  void tocraft_eq_all_11x(std::int32_t eq_type_, std::int32_t eq_rare_);

  // Tells the tap what an equipment recipe is short of: the first of its two materials and its
  // gold whose held amount is below what it takes. False when every amount is met.
  static bool RefuseShortOfRecipe(const std::array<double, 3>& held, const std::array<double, 3>& need);

 private:
  Sibling<Lobby_Wallet> wallet_{this};
  Sibling<Lobby_Pages> pages_{this};
  engine::InstanceClaim<Lobby_Craft> claim_{instance, this, "Lobby_Craft"};
};
