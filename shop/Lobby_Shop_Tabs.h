#pragma once
// The shop page's tabs (the lobby's page 4): its top row, and the rows of the gold, item, box and
// package shops.
// A component of the lobby object: the groups' panels and tab faces (the scene sets them), their
// states, the selectors its tab buttons call by name, drawn when the lobby redraws its pages.

#include <cstdint>

#include "core/SceneList.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "lobby/PageScreen.h"

class Lobby_Shop_Tabs : public engine::Component, public PageScreen {
 public:
  const engine::MethodTable* Methods() const override;
  // A page of the lobby: the shop page, whose tab groups it draws and opens.
  Lobby_Page Page() const override { return Lobby_Page::Shop; }
  void DrawTabs() override;

  using Objects = SceneList<engine::SceneObject>;
  using Sprites = SceneList<engine::Sprite>;

  // Per group: the panels, the tab faces, the open tab.
  Objects UI_INVEN_4_SHOP{"UI_INVEN_4_SHOP"};
  Sprites Sprite_UI_INVEN_4_SHOP_Tap{"Sprite_UI_INVEN_4_SHOP_Tap"};
  std::int32_t UI_STATE_4_SHOP = 0;
  Objects UI_INVEN_4_1{"UI_INVEN_4_1"};
  Sprites Sprite_UI_INVEN_4_1_Tap{"Sprite_UI_INVEN_4_1_Tap"};
  std::int32_t UI_STATE_4_1 = 0;
  Objects UI_INVEN_4_2{"UI_INVEN_4_2"};
  Sprites Sprite_UI_INVEN_4_2_Tap{"Sprite_UI_INVEN_4_2_Tap"};
  std::int32_t UI_STATE_4_2 = 0;
  Objects UI_INVEN_4_3{"UI_INVEN_4_3"};
  Sprites Sprite_UI_INVEN_4_3_Tap{"Sprite_UI_INVEN_4_3_Tap"};
  std::int32_t UI_STATE_4_3 = 0;
  Objects UI_INVEN_4_4{"UI_INVEN_4_4"};
  Sprites Sprite_UI_INVEN_4_4_Tap{"Sprite_UI_INVEN_4_4_Tap"};
  std::int32_t UI_STATE_4_4 = 0;

  void select_tap_4(std::int32_t numb_);
  void select_tap_4_1(std::int32_t numb_);
  void select_tap_4_2(std::int32_t numb_);
  void select_tap_4_3(std::int32_t numb_);
  void select_tap_4_4(std::int32_t numb_);
  // A road of the lobby to a shop tab (the top row, the gold shop's and the item shop's own;
  // kLobbyKeepTab leaves a row as it is).
  void OpenTabs(std::int32_t tab, std::int32_t goldTab, std::int32_t itemTab) override;
};
