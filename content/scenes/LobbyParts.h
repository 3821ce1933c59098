#pragma once
// The lobby object's parts, composed in one list (content/scenes/LobbyParts.cpp), the controller
// last. A new page of the lobby is its own files and one line of that list (with its include).

#include "core/ServiceLookup.h"
#include "engine/SceneObject.h"

// The composed lobby object, whose parts the scene reaches by their type to fill their fields.
class LobbyParts {
 public:
  explicit LobbyParts(engine::SceneObject& object) : object_(&object) {}
  // The part of that type. Every part of the list is there once composed; one missing is said once,
  // as a sibling is, and the scene's build ends there.
  template <class T>
  T& Of() const {
    T* part = object_->GetComponent<T>();
    if (!part) [[unlikely]]
      FailMissingService(ServiceName<T>(), "the lobby scene's builder");
    return *part;
  }

 private:
  engine::SceneObject* object_;
};

// Adds every part to the object in the list's order, then the controller.
LobbyParts ComposeLobby(engine::SceneObject& object);
