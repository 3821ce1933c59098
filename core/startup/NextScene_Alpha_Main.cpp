/*
 * Fades the sprite given by handle, then waits and loads a scene chosen by the stored consent
 * answer. Both fade directions end in the GOnext routine, so WaitTime applies to either.
 */
#include "core/startup/NextScene_Alpha_Main.h"

#include "core/startup/SceneFade.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Routine.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"

void NextScene_Alpha_Main::OnFirstFrame() {
  if (engine::Sprite* sprite = ThisSprite.Get()) color = sprite->GetColor();
  UseIt = false;
  // A fade-in starts transparent; any other type starts opaque.
  AlphaFloat = ThisType == TYPE::FadeIn ? 0.0f : 1.0f;
}

void NextScene_Alpha_Main::OnFrame() {
  const bool fadingIn = ThisType == TYPE::FadeIn;
  const bool fadingOut = ThisType == TYPE::FadeOut;
  if (fadingIn || fadingOut) AlphaFloat = SceneFade::Step(AlphaFloat, fadingIn, TransTime);
  if (engine::Sprite* sprite = ThisSprite.Get()) sprite->SetColor(color.WithAlpha(AlphaFloat));
  if (UseIt || !SceneFade::Ended(AlphaFloat, fadingIn, fadingOut)) return;
  engine::Log::Dev(fadingIn ? "페이드인 끝." : "페이드아웃 끝.");
  // UseIt lets the routine start only once, though frames keep coming during its wait.
  UseIt = true;
  StartRoutine("GOnext");
}

engine::Routine NextScene_Alpha_Main::GOnext() {
  // Leaving the fade types here freezes the alpha while the wait runs.
  ThisType = TYPE::R3;
  co_await engine::Wait(WaitTime);
  toscene_go();
}

void NextScene_Alpha_Main::toscene_go() {
  // Read after the wait, so the answer stored at that moment decides.
  engine::Scenes::Load(engine::Settings::GetInt("GDPR_COUNTY_AGREE") != 0 ? NextScne_Agreed : NextScne);
}

const engine::MethodTable* NextScene_Alpha_Main::Methods() const {
  static const auto table = engine::MethodTable::Of<NextScene_Alpha_Main>({
      {"toscene_go", &NextScene_Alpha_Main::toscene_go},
      {"GOnext", &NextScene_Alpha_Main::GOnext},
  });
  return &table;
}
