#pragma once
// Makes a copy of an effect template as a child of the owner's object, at its centre and at
// scale 1. An empty template name makes nothing.

#include <string>

#include "engine/SceneObject.h"
#include "engine/Templates.h"

inline void MakeEffectCopy(engine::SceneObject& owner, const std::string& effect) {
  if (effect.empty()) return;
  if (engine::SceneObject* copy = engine::Templates::Instantiate(effect, &owner)) {
    copy->SetLocalPosition({0, 0, 0});
    copy->SetLocalScale({1, 1, 1});
  }
}
