#pragma once
// Shows one object of a sequence and hides the others (null: hide them all); for the timed
// show-and-hide sequences.

#include <initializer_list>

#include "engine/Handle.h"
#include "engine/SceneObject.h"

inline void ShowOnly(std::initializer_list<const engine::Handle<engine::SceneObject>*> objects,
                     const engine::Handle<engine::SceneObject>* shown) {
  for (auto* o : objects)
    if (*o) (*o)->SetActive(o == shown);
}
