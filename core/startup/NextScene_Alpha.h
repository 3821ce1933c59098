#pragma once

#include "core/startup/SceneFade.h"

// A scene fade on the object's own sprite: at the end of a fade-in it goes on to the next scene
// at once, at the end of a fade-out after a pause. All values come from the scene data.
class NextScene_Alpha : public SceneFade {
 public:
  NextScene_Alpha();

  const engine::MethodTable* Methods() const override;
};
