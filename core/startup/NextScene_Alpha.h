#pragma once

#include <string>

#include "core/startup/NextScene_Alpha_Main.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/ui/Color.h"

// A scene fade on the object's own sprite: at the end of a fade-in it goes on to the next scene
// at once, at the end of a fade-out after a pause. All values come from the scene data.
class NextScene_Alpha : public engine::Component {
 public:
  using TYPE = NextScene_Alpha_Main::TYPE;

  float TransTime = 0.0f;
  float WaitTime = 0.0f;
  std::string NextScne;
  TYPE ThisType = TYPE::FadeIn;

  engine::Color color;
  float AlphaFloat = 0.0f;
  bool UseIt = false;

  void OnFirstFrame() override;
  void OnFrame() override;
  const engine::MethodTable* Methods() const override;

  void toscene_go();
  engine::Routine GOnext();
};
