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

