#pragma once
// A part of the open lobby that another part of the same lobby object calls: the wallet, the
// spine, the practice fight, the level-up. Every lobby object is composed with all of them
// (Lobby_Main::Compose), so one missing is a fault of the scene: the missing service's line, once
// per caller and scene, and the callback ends there (an error the engine does not log twice),
// never a null dereference and never a silent default.

#include <stdexcept>
#include <string>

#include "core/services/SceneService.h"
#include "engine/ErrorBoundary.h"

class MissingLobbyPart : public std::logic_error, public engine::ReportedError {
 public:
  using std::logic_error::logic_error;
};

template <class T>
T& LobbyPart(T* instance, const char* part, const char* caller) {
  if (!instance) [[unlikely]] {
    ReportMissingService(part, caller);
    throw MissingLobbyPart(std::string(part) + " is not on this lobby object");
  }
  return *instance;
}
