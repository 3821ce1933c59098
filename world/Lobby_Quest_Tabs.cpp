// The quest page's tabs: drawn in page order when the lobby redraws, each tab
// button its group's selector.

#include "world/Lobby_Quest_Tabs.h"

#include "engine/MethodTable.h"
#include "lobby/TabGroup.h"

void Lobby_Quest_Tabs::DrawTabs() {
  DrawTabGroup(UI_INVENS_8_QUEST, &Sprite_Tap_8_QUEST, UI_STATE_8_QUEST, TabLook::GrayOrange);
  DrawTabGroup(UI_INVEN_8_1, &Sprite_UI_INVEN_8_1_Tap, UI_STATE_8_1, TabLook::Green);
}

void Lobby_Quest_Tabs::select_tap_8(std::int32_t numb_) { SelectTab(UI_STATE_8_QUEST, numb_); }
void Lobby_Quest_Tabs::select_tap_8_1(std::int32_t numb_) { SelectTab(UI_STATE_8_1, numb_); }

const engine::MethodTable* Lobby_Quest_Tabs::Methods() const {
  static const auto table = engine::MethodTable::Of<Lobby_Quest_Tabs>({
      {"select_tap_8", &Lobby_Quest_Tabs::select_tap_8},
      {"select_tap_8_1", &Lobby_Quest_Tabs::select_tap_8_1},
  });
  return &table;
}
