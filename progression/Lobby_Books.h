#pragma once
// The item books, a part of the lobby object: the book page's tabs, its cell grids and the gems
// their entries pay. Its operations and by-name rows are in progression/Lobby_Books.cpp.

#include <cstdint>
#include <vector>

#include "core/SceneList.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"
#include "lobby/LobbySibling.h"
#include "lobby/PageScreen.h"

class Lobby_Wallet;
class UI_SetUI_Div;

class Lobby_Books : public engine::Component, public PageScreen {
 public:
  // The open lobby's part; nullptr while no lobby is open.
  inline static Lobby_Books* instance = nullptr;

  const engine::MethodTable* Methods() const override;

  // A page of the lobby: the book page, whose tab groups it draws.
  Lobby_Page Page() const override { return Lobby_Page::Books; }
  void DrawTabs() override;

  using Objects = SceneList<engine::SceneObject>;
  using Sprites = SceneList<engine::Sprite>;

  engine::Handle<UI_SetUI_Div> Script_SetUI_Div;
  // The book page's tabs: a panel per book, the armour books (3 to 8) and the jewellery books
  // (9 to 12) in two sub-rows behind a tab each, and the charm book's three tabs.
  Objects UI_INVEN_9_BOOK{"UI_INVEN_9_BOOK"};
  Sprites Sprite_UI_INVEN_9_BOOK_Tap{"Sprite_UI_INVEN_9_BOOK_Tap"};
  engine::Handle<engine::SceneObject> UI_INVEN_9_BOOK_3_eqs_Tap;
  engine::Handle<engine::Sprite> Sprite_UI_INVEN_9_BOOK_3_Tap;
  engine::Handle<engine::SceneObject> UI_INVEN_9_BOOK_11_eqs_Tap;
  engine::Handle<engine::Sprite> Sprite_UI_INVEN_9_BOOK_11_Tap;
  std::int32_t UI_STATE_9_BOOK = 0;
  Objects UI_INVEN_9_13_CHARM{"UI_INVEN_9_13_CHARM"};
  Sprites Sprite_UI_INVEN_9_13_CHARM_Tap{"Sprite_UI_INVEN_9_13_CHARM_Tap"};
  std::int32_t UI_STATE_9_13_CHARM = 0;

  void select_tap_9(std::int32_t numb_);
  void select_tap_9_13(std::int32_t numb_);
  void SetUI_OnOff_Inven_Books();
  void togetgem_book_all(std::int32_t eq_type);
  void togetgem_book_eq(std::vector<std::int32_t> pair);
  void togetgem_book_eq13(std::int32_t index);
  void togetgem_book_pet(std::int32_t index);
  void togetgem_book_shield(std::int32_t index);
  void togetgem_book_skin(std::int32_t index);
  void togetgem_book_weapon(std::int32_t index);
  void toinfor_book_eq(std::vector<std::int32_t> pair);

 private:
  Sibling<Lobby_Wallet> wallet_{this};
  engine::InstanceClaim<Lobby_Books> claim_{instance, this, "Lobby_Books"};
};
