// The mastery page's tabs: drawn in page order when the lobby redraws, each tab
// button its group's selector.

#include "progression/Lobby_Mastery_Tabs.h"

#include "engine/MethodTable.h"
#include "lobby/TabGroup.h"

// Keeps the open tab of four groups and passes it on for drawing. Each selector gives SelectTab
// its group's state field and the button's number, and DrawTabs gives DrawTabGroup that same
// field, so selector and drawing must stay paired on one field per group.
void Lobby_Mastery_Tabs::DrawTabs() {
  DrawTabGroup(UI_INVEN_14_PRO, &Sprite_UI_INVEN_14_PRO_Tap, UI_STATE_14_PRO, TabLook::GrayOrange);
  DrawTabGroup(UI_INVEN_14_1, &Sprite_UI_INVEN_14_1_Tap, UI_STATE_14_1, TabLook::Green);
  DrawTabGroup(UI_INVEN_14_2, &Sprite_UI_INVEN_14_2_Tap, UI_STATE_14_2, TabLook::Green);
  DrawTabGroup(UI_INVEN_14_3, &Sprite_UI_INVEN_14_3_Tap, UI_STATE_14_3, TabLook::Green);
}

void Lobby_Mastery_Tabs::select_tap_14(std::int32_t numb_) { SelectTab(UI_STATE_14_PRO, numb_); }
void Lobby_Mastery_Tabs::select_tap_14_1(std::int32_t numb_) { SelectTab(UI_STATE_14_1, numb_); }
void Lobby_Mastery_Tabs::select_tap_14_2(std::int32_t numb_) { SelectTab(UI_STATE_14_2, numb_); }
void Lobby_Mastery_Tabs::select_tap_14_3(std::int32_t numb_) { SelectTab(UI_STATE_14_3, numb_); }

const engine::MethodTable* Lobby_Mastery_Tabs::Methods() const {
  // Built once, on the first call, and shared by later calls. A selector renamed here no longer
  // answers the buttons that call it by the old name.
  static const auto table = engine::MethodTable::Of<Lobby_Mastery_Tabs>({
      {"select_tap_14", &Lobby_Mastery_Tabs::select_tap_14},
      {"select_tap_14_1", &Lobby_Mastery_Tabs::select_tap_14_1},
      {"select_tap_14_2", &Lobby_Mastery_Tabs::select_tap_14_2},
      {"select_tap_14_3", &Lobby_Mastery_Tabs::select_tap_14_3},
  });
  return &table;
}
