#pragma once

#include <string>

#include "core/startup/SceneFade.h"
#include "engine/Handle.h"
#include "engine/ui/Sprite.h"

// The logo of the start scene: fades its sprite, waits, then goes on to the consent scene, or
// straight past it once the player has agreed.
class NextScene_Alpha_Main : public SceneFade {
 public:
  NextScene_Alpha_Main();

  // Scene data.
  engine::Handle<engine::Sprite> ThisSprite;
  std::string NextScne_Agreed = "1_AD";

  const engine::MethodTable* Methods() const override;
};
