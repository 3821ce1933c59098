#pragma once
// A per-scene service that the caller's scene is built with (the lobby's popups, its quest
// panel, the map's controller). A call that finds it missing is a fault of the scene: it says so
// in the developer log and the caller leaves its step out. A service that a scene may simply
// lack is tested by the caller itself, without a line.

#include <string>
#include <string_view>

#include "engine/Log.h"

template <class T>
T* SceneService(T* instance, std::string_view service, std::string_view caller) {
  if (!instance)
    engine::Log::Error(std::string(caller) + ": no " + std::string(service) + " in this scene; the step is left out");
  return instance;
}
