#pragma once
// The mastery page's tabs (the lobby's page 14): its top row and the rows of its three tabs.
// A component of the lobby object: the groups' panels and tab faces (the scene sets them), their
// states, the selectors its tab buttons call by name, drawn when the lobby redraws its pages.

#include <cstdint>

#include "core/SceneList.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "lobby/PageScreen.h"

class Lobby_Mastery_Tabs : public engine::Component, public PageScreen {
 public:
  const engine::MethodTable* Methods() const override;
  // A page of the lobby: the mastery page, whose tab groups it draws.
  Lobby_Page Page() const override { return Lobby_Page::Mastery; }
  void DrawTabs() override;

  using Objects = SceneList<engine::SceneObject>;
  using Sprites = SceneList<engine::Sprite>;

  // Per group: the panels, the tab faces, the open tab.
  Objects UI_INVEN_14_PRO{"UI_INVEN_14_PRO"};
  Sprites Sprite_UI_INVEN_14_PRO_Tap{"Sprite_UI_INVEN_14_PRO_Tap"};
  std::int32_t UI_STATE_14_PRO = 0;
  Objects UI_INVEN_14_1{"UI_INVEN_14_1"};
  Sprites Sprite_UI_INVEN_14_1_Tap{"Sprite_UI_INVEN_14_1_Tap"};
  std::int32_t UI_STATE_14_1 = 0;
  Objects UI_INVEN_14_2{"UI_INVEN_14_2"};
  Sprites Sprite_UI_INVEN_14_2_Tap{"Sprite_UI_INVEN_14_2_Tap"};
  std::int32_t UI_STATE_14_2 = 0;
  Objects UI_INVEN_14_3{"UI_INVEN_14_3"};
  Sprites Sprite_UI_INVEN_14_3_Tap{"Sprite_UI_INVEN_14_3_Tap"};
  std::int32_t UI_STATE_14_3 = 0;

  void select_tap_14(std::int32_t numb_);
  void select_tap_14_1(std::int32_t numb_);
  void select_tap_14_2(std::int32_t numb_);
  void select_tap_14_3(std::int32_t numb_);
};
