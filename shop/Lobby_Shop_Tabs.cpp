// The shop page's tabs: drawn in page order when the lobby redraws, each tab
// button its group's selector.

#include "shop/Lobby_Shop_Tabs.h"

#include "core/State_Manager.h"
#include "engine/MethodTable.h"
#include "lobby/TabGroup.h"

// Each call pairs a group's panels and faces with that group's own state, the same field its
// selector passes to SelectTab.
void Lobby_Shop_Tabs::DrawTabs() {
  DrawTabGroup(UI_INVEN_4_SHOP, &Sprite_UI_INVEN_4_SHOP_Tap, UI_STATE_4_SHOP, TabLook::GrayOrange);
  DrawTabGroup(UI_INVEN_4_1, &Sprite_UI_INVEN_4_1_Tap, UI_STATE_4_1, TabLook::Green);
  DrawTabGroup(UI_INVEN_4_2, &Sprite_UI_INVEN_4_2_Tap, UI_STATE_4_2, TabLook::Green);
  DrawTabGroup(UI_INVEN_4_3, &Sprite_UI_INVEN_4_3_Tap, UI_STATE_4_3, TabLook::Green);
  DrawTabGroup(UI_INVEN_4_4, &Sprite_UI_INVEN_4_4_Tap, UI_STATE_4_4, TabLook::Green);
}

void Lobby_Shop_Tabs::select_tap_4_1(std::int32_t numb_) { SelectTab(UI_STATE_4_1, numb_); }
void Lobby_Shop_Tabs::select_tap_4_2(std::int32_t numb_) { SelectTab(UI_STATE_4_2, numb_); }
void Lobby_Shop_Tabs::select_tap_4_3(std::int32_t numb_) { SelectTab(UI_STATE_4_3, numb_); }
void Lobby_Shop_Tabs::select_tap_4_4(std::int32_t numb_) { SelectTab(UI_STATE_4_4, numb_); }

// The shop's first tab starts on its first sub-tab.
void Lobby_Shop_Tabs::select_tap_4(std::int32_t numb_) {
  // Tested before the sub-tab is reset, so a tap while input is shut changes neither row. With
  // input open, tab 0 also puts UI_STATE_4_1 back to 0, while tab 2 leaves it where it was.
  if (!State_Manager::InputOpen()) return;
  if (numb_ == 0) UI_STATE_4_1 = 0;
  SelectTab(UI_STATE_4_SHOP, numb_);
}

// Sets the states without the input test and without drawing, so the change shows at the next
// DrawTabs. OpenTabs(1, kLobbyKeepTab, 3) moves the top row to 1 and the item row to 3 and keeps
// the gold row. The values are stored without a range check.
void Lobby_Shop_Tabs::OpenTabs(std::int32_t tab, std::int32_t goldTab, std::int32_t itemTab) {
  if (tab != kLobbyKeepTab) UI_STATE_4_SHOP = tab;
  if (goldTab != kLobbyKeepTab) UI_STATE_4_1 = goldTab;
  if (itemTab != kLobbyKeepTab) UI_STATE_4_2 = itemTab;
}

const engine::MethodTable* Lobby_Shop_Tabs::Methods() const {
  static const auto table = engine::MethodTable::Of<Lobby_Shop_Tabs>({
      {"select_tap_4", &Lobby_Shop_Tabs::select_tap_4},
      {"select_tap_4_1", &Lobby_Shop_Tabs::select_tap_4_1},
      {"select_tap_4_2", &Lobby_Shop_Tabs::select_tap_4_2},
      {"select_tap_4_3", &Lobby_Shop_Tabs::select_tap_4_3},
      {"select_tap_4_4", &Lobby_Shop_Tabs::select_tap_4_4},
  });
  return &table;
}
