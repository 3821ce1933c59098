// Operations of lobby screens still to come: the idle fight, the level-up, the tutorials, the
// equipment, weapon, skin, workshop, potion, skill and book pages. Until a screen is built its
// operations log "not built yet" (once per lobby) and change nothing. Whoever builds one defines
// it in the screen's own file and deletes its line here.

#include "lobby/Lobby_Main.h"

#include "engine/Routine.h"

#define LOBBY_PENDING0(name) \
  void Lobby_Main::name() { Not_Built(#name); }
#define LOBBY_PENDING1(name) \
  void Lobby_Main::name(std::int32_t) { Not_Built(#name); }
#define LOBBY_PENDING2(name) \
  void Lobby_Main::name(std::int32_t, std::int32_t) { Not_Built(#name); }
#define LOBBY_PENDING_ROUTINE0(name)   \
  engine::Routine Lobby_Main::name() { \
    Not_Built(#name);                  \
    co_return;                         \
  }

// Hero level-up and its developer buttons.
LOBBY_PENDING0(Level_Up)
LOBBY_PENDING1(Social_LVUP)
LOBBY_PENDING1(Get_Exp)
LOBBY_PENDING0(totest_exp)
LOBBY_PENDING0(totest_lvup)
LOBBY_PENDING0(totest_getgem)
LOBBY_PENDING0(totest_getbox)
LOBBY_PENDING0(totest_get_helmet)
LOBBY_PENDING0(totest_getgold)
LOBBY_PENDING0(totest_getmaterial)
LOBBY_PENDING0(totest_skin)
LOBBY_PENDING0(totest_reset_all_data)
engine::Routine Lobby_Main::Wait_LVUP_Popup(std::int32_t) {
  Not_Built("Wait_LVUP_Popup");
  co_return;
}

// Level-up, unlock and tutorial popups.
LOBBY_PENDING1(Open_New_Lv)
LOBBY_PENDING1(ViewTutorial_Set)
LOBBY_PENDING0(Arrow_On_to_World)
LOBBY_PENDING0(toopen_soul)

