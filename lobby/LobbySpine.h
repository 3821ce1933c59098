#pragma once
// The spine's few calls that screens make without touching its fields: a redraw of the pages,
// the page closed, the view asked whether it stands alone, the loading cover.
// A screen that only asks these includes this header, not the spine's own (lobby/Lobby_Pages_Spine.h),
// so a field added to the spine rebuilds only the code that reads its fields. Each answers false,
// having done nothing, while no lobby is open; with a caller named, the lobby is a service the
// caller's scene should have, and its absence is said once (core/SceneService.h).

namespace lobby_spine {

// Lobby_Pages::SetUI: every page, tab group and the screens on them redrawn.
bool Redraw(const char* caller = nullptr);
// Lobby_Pages::CloseUI: the open page closed.
bool Close_Page();
// Lobby_Pages::to_Shop_Iap: the shop opened on its recharge tab.
bool Open_Recharge_Shop();
// Lobby_Pages::to_Loading_Start and to_Loading_End: the busy cover shown or taken away.
bool Show_Loading(bool busy);
// Lobby_Pages::LobbyViewAlone; true while no lobby is open.
bool View_Alone_Or_None();
// The full-screen cover taken away (UI_STATE_MASTER back to none) and the pages redrawn.
bool Lift_Cover();
// The busy cover's state back to idle (UI_STATE_LOADING 0), drawn with the next frame.
bool Loading_Idle();

}  // namespace lobby_spine
