#pragma once
// A popup whose backdrop covers the screen below it while it is shown (engine/ui/Modal.h):
// only its own buttons can be tapped, as on the phone.

#include <utility>

#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/ui/Modal.h"

inline engine::Templates::Builder ModalPopup(engine::Templates::Builder build) {
  return [build = std::move(build)](engine::SceneObject& root) {
    root.AddComponent<engine::Modal>();
    build(root);
  };
}
