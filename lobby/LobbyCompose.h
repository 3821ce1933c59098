#pragma once
// Composes parts on a lobby object: adds them in the order given. Each part finds the siblings
// it uses on the object when it first uses them (lobby/LobbySibling.h), so every part sees every
// other whether the object is made while a scene is built (creation waits for the scene) or on
// its own (each part is created as it is added). The lobby's one list of parts is
// content/scenes/LobbyParts.cpp; a test composes a part alone with the parts it uses the same way.

#include "engine/SceneObject.h"

template <class... Parts>
void ComposeLobbyParts(engine::SceneObject& object) {
  // A fold over the comma runs left to right: the parts stand in the order given.
  (object.AddComponent<Parts>(), ...);
}
