#pragma once
// Composes parts on a lobby object: adds them in the order given, then lets each take the
// siblings it uses (its Take_Siblings, where it has one), so every part sees every other whether
// the object is made while a scene is built (creation waits for the scene) or on its own (each
// part is created as it is added). The lobby's one list of parts is content/scenes/LobbyParts.cpp;
// a test composes a part alone with the parts it uses the same way.

#include <tuple>

#include "engine/SceneObject.h"

template <class... Parts>
void ComposeLobbyParts(engine::SceneObject& object) {
  // A braced list runs left to right: the parts stand in the order given.
  const std::tuple<Parts&...> parts{object.AddComponent<Parts>()...};
  std::apply(
      [](auto&... part) {
        auto take = [](auto& p) {
          if constexpr (requires { p.Take_Siblings(); }) p.Take_Siblings();
        };
        (take(part), ...);
      },
      parts);
}
