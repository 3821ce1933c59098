#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/Color.h"
#include "engine/ui/Sprite.h"

// The start-up scenes' fade of a sprite, then on to the next scene: one implementation for the
// scene data's fades (NextScene_Alpha, NextScene_Alpha_Main), told apart by the Kind each passes
// in. The alpha moves by frame time / TransTime within 0..1 (a fade of no length ends at once);
// at the end of a fade-out, and of a fade-in unless the kind goes on at once, the fade waits
// WaitTime before it goes on.
class SceneFade : public engine::Component {
 public:
  enum class TYPE : std::int32_t { FadeIn = 0, FadeOut = 1, R3 = 2, R4 = 3 };

  // One fade's row: the values its scene data starts from, and how it goes on.
  struct Kind {
    float TransTime;
    float WaitTime;
    const char* NextScne;
    TYPE ThisType;
    // A fade-in goes on the moment it ends.
    bool fadeInGoesAtOnce;
  };

  float TransTime;
  float WaitTime;
  std::string NextScne;
  TYPE ThisType;

  engine::Color color;
  float AlphaFloat;
  // The fade has ended.
  bool UseIt = false;

  void OnFirstFrame() override;
  void OnFrame() override;

  void toscene_go();
  engine::Routine GOnext();

 protected:
  // `sprite`: the scene data's handle of the sprite faded, or none for the sprite on the fade's
  // own object. `agreed`: the scene that a player who has agreed to the terms
  // ("GDPR_COUNTY_AGREE") goes to instead of NextScne, or none.
  explicit SceneFade(const Kind& kind, const engine::Handle<engine::Sprite>* sprite = nullptr,
                     const std::string* agreed = nullptr);

 private:
  engine::Sprite* Faded();

  bool fadeInGoesAtOnce_;
  const engine::Handle<engine::Sprite>* sprite_;
  const std::string* agreed_;
};
