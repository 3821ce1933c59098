#pragma once
// The collection page's tabs (the lobby's page 13): a tab per collection, each with its rarity
// groups.
// A component of the lobby object: the groups' panels and tab faces (the scene sets them), their
// states, the selectors its tab buttons call by name, drawn when the lobby redraws its pages.

#include <cstdint>

#include "core/SceneList.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "lobby/PageScreen.h"

class Lobby_Collection_Tabs : public engine::Component, public PageScreen {
 public:
  const engine::MethodTable* Methods() const override;
  // A page of the lobby: the collection page, whose tab groups it draws.
  Lobby_Page Page() const override { return Lobby_Page::Collections; }
  void DrawTabs() override;

  using Objects = SceneList<engine::SceneObject>;
  using Sprites = SceneList<engine::Sprite>;

  // Per group: the panels, the tab faces, the open tab.
  Objects UI_INVEN_13_CLT{"UI_INVEN_13_CLT"};
  Sprites Sprite_UI_INVEN_13_CLT_Tap{"Sprite_UI_INVEN_13_CLT_Tap"};
  std::int32_t UI_STATE_13_CLT = 0;
  Objects UI_INVEN_13_2_MONCL{"UI_INVEN_13_2_MONCL"};
  Sprites Sprite_UI_INVEN_13_2_MONCL_Tap{"Sprite_UI_INVEN_13_2_MONCL_Tap"};
  std::int32_t UI_STATE_13_2_MONCL = 0;
  Objects UI_INVEN_13_3_EQCL{"UI_INVEN_13_3_EQCL"};
  Sprites Sprite_UI_INVEN_13_3_EQCL_Tap{"Sprite_UI_INVEN_13_3_EQCL_Tap"};
  std::int32_t UI_STATE_13_3_EQCL = 0;
  Objects UI_INVEN_13_4_EQCL{"UI_INVEN_13_4_EQCL"};
  Sprites Sprite_UI_INVEN_13_4_EQCL_Tap{"Sprite_UI_INVEN_13_4_EQCL_Tap"};
  std::int32_t UI_STATE_13_4_EQCL = 0;
  Objects UI_INVEN_13_5_MATCL{"UI_INVEN_13_5_MATCL"};
  Sprites Sprite_UI_INVEN_13_5_MATCL_Tap{"Sprite_UI_INVEN_13_5_MATCL_Tap"};
  std::int32_t UI_STATE_13_5_MATCL = 0;
  Objects UI_INVEN_13_SKINCL{"UI_INVEN_13_SKINCL"};
  Sprites Sprite_UI_INVEN_13_SKINCL_Tap{"Sprite_UI_INVEN_13_SKINCL_Tap"};
  std::int32_t UI_STATE_13_SKINCL = 0;
  Objects UI_INVEN_13_6{"UI_INVEN_13_6"};
  Sprites Sprite_UI_INVEN_13_6_Tap{"Sprite_UI_INVEN_13_6_Tap"};
  std::int32_t UI_STATE_13_6 = 0;
  Objects UI_INVEN_13_7{"UI_INVEN_13_7"};
  Sprites Sprite_UI_INVEN_13_7_Tap{"Sprite_UI_INVEN_13_7_Tap"};
  std::int32_t UI_STATE_13_7 = 0;
  Objects UI_INVEN_13_8{"UI_INVEN_13_8"};
  Sprites Sprite_UI_INVEN_13_8_Tap{"Sprite_UI_INVEN_13_8_Tap"};
  std::int32_t UI_STATE_13_8 = 0;

  void select_tap_13(std::int32_t numb_);
  void select_tap_13_2_moncl(std::int32_t numb_);
  void select_tap_13_3_eqcl(std::int32_t numb_);
  void select_tap_13_4_eqc2(std::int32_t numb_);
  void select_tap_13_5_matcl(std::int32_t numb_);
  void select_tap_13_skincl(std::int32_t numb_);
  void select_tap_13_6(std::int32_t numb_);
  void select_tap_13_7(std::int32_t numb_);
  void select_tap_13_8(std::int32_t numb_);
};
