#pragma once
// The lobby's holder of its book cell grids (Lobby_Books::Script_SetUI_Div), which it redraws
// after every claim. Per-scene singleton.

#include <array>

#include "core/SceneList.h"
#include "engine/Component.h"
#include "engine/InstanceClaim.h"

class Lobby_Skin_Book;
class Lobby_Wp_Book;
class Lobby_Sd_Book;
class Lobby_Pet_Book;
class Lobby_eq13_Book;
class Lobby_eq_Book;

// The holder of the lobby's book cell grids, which it redraws after every claim.
class UI_SetUI_Div : public engine::Component {
 public:
  static UI_SetUI_Div* instance;

  SceneList<Lobby_Skin_Book> UI_INVENS_BOOKS_SKIN_DIVS{"UI_INVENS_BOOKS_SKIN_DIVS"};
  SceneList<Lobby_Wp_Book> UI_INVENS_BOOKS_WP_DIVS{"UI_INVENS_BOOKS_WP_DIVS"};
  SceneList<Lobby_Sd_Book> UI_INVENS_BOOKS_SD_DIVS{"UI_INVENS_BOOKS_SD_DIVS"};
  SceneList<Lobby_Pet_Book> UI_INVENS_BOOKS_PET_DIVS{"UI_INVENS_BOOKS_PET_DIVS"};
  SceneList<Lobby_eq13_Book> UI_INVENS_BOOKS_CHARM_DIVS{"UI_INVENS_BOOKS_CHARM_DIVS"};
  // Slot types 3 to 12, in order.
  std::array<SceneList<Lobby_eq_Book>, 10> UI_INVENS_BOOKS_EQ_DIVS{
      SceneList<Lobby_eq_Book>{"UI_INVENS_BOOKS_EQ_3_DIVS"},  SceneList<Lobby_eq_Book>{"UI_INVENS_BOOKS_EQ_4_DIVS"},
      SceneList<Lobby_eq_Book>{"UI_INVENS_BOOKS_EQ_5_DIVS"},  SceneList<Lobby_eq_Book>{"UI_INVENS_BOOKS_EQ_6_DIVS"},
      SceneList<Lobby_eq_Book>{"UI_INVENS_BOOKS_EQ_7_DIVS"},  SceneList<Lobby_eq_Book>{"UI_INVENS_BOOKS_EQ_8_DIVS"},
      SceneList<Lobby_eq_Book>{"UI_INVENS_BOOKS_EQ_9_DIVS"},  SceneList<Lobby_eq_Book>{"UI_INVENS_BOOKS_EQ_10_DIVS"},
      SceneList<Lobby_eq_Book>{"UI_INVENS_BOOKS_EQ_11_DIVS"}, SceneList<Lobby_eq_Book>{"UI_INVENS_BOOKS_EQ_12_DIVS"}};

  void SetUI_OnOff_Inven_Books();
  const engine::MethodTable* Methods() const override;

 private:
  engine::InstanceClaim<UI_SetUI_Div> claim_{instance, this, "UI_SetUI_Div"};
};
