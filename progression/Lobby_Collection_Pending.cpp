// Operations of the collection page still to come: the mastery cards. Until built each logs
// "not built yet" and changes nothing; whoever builds one defines it in its own file and deletes
// its line here.

#include "engine/Log.h"
#include "progression/Lobby_Collection.h"

#define COLLECTION_PENDING1(name) \
  void Lobby_Collection::name(std::int32_t) { engine::Log::Error("Lobby_Collection::" #name " is not built yet"); }
#define COLLECTION_PENDING2(name)                                       \
  void Lobby_Collection::name(std::int32_t, std::int32_t) {             \
    engine::Log::Error("Lobby_Collection::" #name " is not built yet"); \
  }
#define COLLECTION_PENDING3(name)                                         \
  void Lobby_Collection::name(std::int32_t, std::int32_t, std::int32_t) { \
    engine::Log::Error("Lobby_Collection::" #name " is not built yet");   \
  }

COLLECTION_PENDING1(SetUI_Pro)
COLLECTION_PENDING3(Upgrade_Pro_UI_In_UIOB)
COLLECTION_PENDING2(toupgrade_eq_pro)
COLLECTION_PENDING1(toupgrade_wp_pro)
COLLECTION_PENDING1(toupgrade_sd_pro)
COLLECTION_PENDING1(toupgrade_skin_pro)
