#pragma once
// The quest page's tabs (the lobby's page 8): its top row and the row of its second tab.
// A component of the lobby object: the groups' panels and tab faces (the scene sets them), their
// states, the selectors its tab buttons call by name, drawn when the lobby redraws its pages.

#include <cstdint>

#include "core/SceneList.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "lobby/PageScreen.h"

class Lobby_Quest_Tabs : public engine::Component, public PageScreen {
 public:
  const engine::MethodTable* Methods() const override;
  // A page of the lobby: the quest page, whose tab groups it draws.
  Lobby_Page Page() const override { return Lobby_Page::Quests; }
  void DrawTabs() override;

  using Objects = SceneList<engine::SceneObject>;
  using Sprites = SceneList<engine::Sprite>;

  // Per group: the panels, the tab faces, the open tab.
  Objects UI_INVENS_8_QUEST{"UI_INVENS_8_QUEST"};
  Sprites Sprite_Tap_8_QUEST{"Sprite_Tap_8_QUEST"};
  std::int32_t UI_STATE_8_QUEST = 1;
  Objects UI_INVEN_8_1{"UI_INVEN_8_1"};
  Sprites Sprite_UI_INVEN_8_1_Tap{"Sprite_UI_INVEN_8_1_Tap"};
  std::int32_t UI_STATE_8_1 = 0;

  void select_tap_8(std::int32_t numb_);
  void select_tap_8_1(std::int32_t numb_);
};
