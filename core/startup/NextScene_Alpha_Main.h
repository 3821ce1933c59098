#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/Color.h"
#include "engine/ui/Sprite.h"

// The logo of the start scene: fades its sprite, waits, then goes on to the consent scene, or
// straight past it once the player has agreed.
class NextScene_Alpha_Main : public engine::Component {
 public:
  enum class TYPE : std::int32_t { FadeIn = 0, FadeOut = 1, R3 = 2, R4 = 3 };

  // Scene data.
  engine::Handle<engine::Sprite> ThisSprite;
  float TransTime = 2.5f;
  float WaitTime = 1.5f;
  std::string NextScne = "GDPR_QUARNWELL";
  std::string NextScne_Agreed = "1_AD";
  TYPE ThisType = TYPE::FadeOut;

  engine::Color color;
  float AlphaFloat = 1.0f;
  // The fade has ended.
  bool UseIt = false;

  void OnFirstFrame() override;
  void OnFrame() override;
  const engine::MethodTable* Methods() const override;

  void toscene_go();
  engine::Routine GOnext();
};
