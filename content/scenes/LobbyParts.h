#pragma once
// The lobby object's parts, composed in one list (content/scenes/LobbyParts.cpp), the controller
// last. A new page of the lobby is its own files and one line of that list (with its include).

#include "engine/SceneObject.h"

// The composed lobby object, whose parts the scene reaches by their type to fill their fields.
class LobbyParts {
 public:
  explicit LobbyParts(engine::SceneObject& object) : object_(&object) {}
  // The part of that type (every part of the list is there once composed).
  template <class T>
  T* Of() const {
    return object_->GetComponent<T>();
  }

 private:
  engine::SceneObject* object_;
};

// Adds every part to the object in the list's order, then the controller.
LobbyParts ComposeLobby(engine::SceneObject& object);
