// The collection page's tabs: drawn in page order when the lobby redraws, each tab
// button its group's selector.

#include "progression/Lobby_Collection_Tabs.h"

#include "engine/MethodTable.h"
#include "lobby/TabGroup.h"

// Draws the nine tab groups of the collection page and takes the taps on them. Each group has one
// state field as its link: a selector hands that field and the tapped number to SelectTab, and the
// drawing here passes the same field with the group's panels and faces. The groups share no state,
// so a tap in one leaves the open tab of the others alone. The outer row is drawn in gray and
// orange, the inner groups in green.
void Lobby_Collection_Tabs::DrawTabs() {
  DrawTabGroup(UI_INVEN_13_CLT, &Sprite_UI_INVEN_13_CLT_Tap, UI_STATE_13_CLT, TabLook::GrayOrange);
  DrawTabGroup(UI_INVEN_13_2_MONCL, &Sprite_UI_INVEN_13_2_MONCL_Tap, UI_STATE_13_2_MONCL, TabLook::Green);
  DrawTabGroup(UI_INVEN_13_3_EQCL, &Sprite_UI_INVEN_13_3_EQCL_Tap, UI_STATE_13_3_EQCL, TabLook::Green);
  DrawTabGroup(UI_INVEN_13_4_EQCL, &Sprite_UI_INVEN_13_4_EQCL_Tap, UI_STATE_13_4_EQCL, TabLook::Green);
  DrawTabGroup(UI_INVEN_13_5_MATCL, &Sprite_UI_INVEN_13_5_MATCL_Tap, UI_STATE_13_5_MATCL, TabLook::Green);
  DrawTabGroup(UI_INVEN_13_SKINCL, &Sprite_UI_INVEN_13_SKINCL_Tap, UI_STATE_13_SKINCL, TabLook::Green);
  DrawTabGroup(UI_INVEN_13_6, &Sprite_UI_INVEN_13_6_Tap, UI_STATE_13_6, TabLook::Green);
  DrawTabGroup(UI_INVEN_13_7, &Sprite_UI_INVEN_13_7_Tap, UI_STATE_13_7, TabLook::Green);
  DrawTabGroup(UI_INVEN_13_8, &Sprite_UI_INVEN_13_8_Tap, UI_STATE_13_8, TabLook::Green);
}

void Lobby_Collection_Tabs::select_tap_13(std::int32_t numb_) { SelectTab(UI_STATE_13_CLT, numb_); }
void Lobby_Collection_Tabs::select_tap_13_2_moncl(std::int32_t numb_) { SelectTab(UI_STATE_13_2_MONCL, numb_); }
void Lobby_Collection_Tabs::select_tap_13_3_eqcl(std::int32_t numb_) { SelectTab(UI_STATE_13_3_EQCL, numb_); }
// The method ends in eqc2 while its state field ends in EQCL; the table below spells the method's
// way, and by-name callers must do the same.
void Lobby_Collection_Tabs::select_tap_13_4_eqc2(std::int32_t numb_) { SelectTab(UI_STATE_13_4_EQCL, numb_); }
void Lobby_Collection_Tabs::select_tap_13_5_matcl(std::int32_t numb_) { SelectTab(UI_STATE_13_5_MATCL, numb_); }
void Lobby_Collection_Tabs::select_tap_13_skincl(std::int32_t numb_) { SelectTab(UI_STATE_13_SKINCL, numb_); }
void Lobby_Collection_Tabs::select_tap_13_6(std::int32_t numb_) { SelectTab(UI_STATE_13_6, numb_); }
void Lobby_Collection_Tabs::select_tap_13_7(std::int32_t numb_) { SelectTab(UI_STATE_13_7, numb_); }
void Lobby_Collection_Tabs::select_tap_13_8(std::int32_t numb_) { SelectTab(UI_STATE_13_8, numb_); }

const engine::MethodTable* Lobby_Collection_Tabs::Methods() const {
  // Built on the first call and then shared by every instance. A new selector needs its own row
  // here to be reachable by name.
  static const auto table = engine::MethodTable::Of<Lobby_Collection_Tabs>({
      {"select_tap_13", &Lobby_Collection_Tabs::select_tap_13},
      {"select_tap_13_2_moncl", &Lobby_Collection_Tabs::select_tap_13_2_moncl},
      {"select_tap_13_3_eqcl", &Lobby_Collection_Tabs::select_tap_13_3_eqcl},
      {"select_tap_13_4_eqc2", &Lobby_Collection_Tabs::select_tap_13_4_eqc2},
      {"select_tap_13_5_matcl", &Lobby_Collection_Tabs::select_tap_13_5_matcl},
      {"select_tap_13_skincl", &Lobby_Collection_Tabs::select_tap_13_skincl},
      {"select_tap_13_6", &Lobby_Collection_Tabs::select_tap_13_6},
      {"select_tap_13_7", &Lobby_Collection_Tabs::select_tap_13_7},
      {"select_tap_13_8", &Lobby_Collection_Tabs::select_tap_13_8},
  });
  return &table;
}
