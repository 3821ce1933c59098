/*
 * Moves the sprite's alpha a step each frame and asks for the next scene when the fade ends. A
 * finished fade-in loads it directly, a finished fade-out through the GOnext routine after
 * WaitTime.
 */
#include "core/startup/NextScene_Alpha.h"

#include "core/startup/SceneFade.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Sprite.h"

void NextScene_Alpha::OnFirstFrame() {
  // The colour is kept once because OnFrame replaces only its alpha.
  if (auto* sprite = GetComponent<engine::Sprite>()) color = sprite->GetColor();
  UseIt = false;
  AlphaFloat = ThisType == TYPE::FadeIn ? 0.0f : 1.0f;
}

void NextScene_Alpha::OnFrame() {
  const bool fadingIn = ThisType == TYPE::FadeIn;
  const bool fadingOut = ThisType == TYPE::FadeOut;
  if (fadingIn || fadingOut) AlphaFloat = SceneFade::Step(AlphaFloat, fadingIn, TransTime);
  if (auto* sprite = GetComponent<engine::Sprite>()) sprite->SetColor(color.WithAlpha(AlphaFloat));
  if (UseIt || !SceneFade::Ended(AlphaFloat, fadingIn, fadingOut)) return;
  // Set before the scene is asked for, so later frames at the end value cannot ask again.
  UseIt = true;
  if (fadingIn) {
    engine::Log::Dev("페이드인 끝.");
    // R3 is neither fade direction, so the alpha stays where it ended.
    ThisType = TYPE::R3;
    toscene_go();
  } else {
    engine::Log::Dev("페이드아웃 끝.");
    StartRoutine("GOnext");
  }
}

engine::Routine NextScene_Alpha::GOnext() {
  ThisType = TYPE::R3;
  co_await engine::Wait(WaitTime);
  toscene_go();
}

void NextScene_Alpha::toscene_go() { engine::Scenes::Load(NextScne); }

const engine::MethodTable* NextScene_Alpha::Methods() const {
  static const auto table = engine::MethodTable::Of<NextScene_Alpha>({
      {"toscene_go", &NextScene_Alpha::toscene_go},
      {"GOnext", &NextScene_Alpha::GOnext},
  });
  return &table;
}
