/*
 * Runs a sprite fade and the scene change after it, shared by two classes that differ only in the
 * values and pointers they pass to the constructor. OnFirstFrame sets the starting colour and
 * alpha, OnFrame moves the alpha, and the end of the fade leads to toscene_go either directly or
 * through GOnext.
 */
#include "core/startup/SceneFade.h"

#include <algorithm>

#include "core/startup/NextScene_Alpha.h"
#include "core/startup/NextScene_Alpha_Main.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/Time.h"

namespace {

constexpr SceneFade::Kind FadeOnItsObject = {0.0f, 0.0f, "", SceneFade::TYPE::FadeIn, true};
// The logo fades out over 2.5 seconds and then waits 1.5, so about 4 seconds pass before the load.
constexpr SceneFade::Kind FadeOfTheLogo = {2.5f, 1.5f, "GDPR_QUARNWELL", SceneFade::TYPE::FadeOut, false};

// The by-name rows of each fade class, its own table.
template <class Fade>
const engine::MethodTable* FadeMethods() {
  // The static belongs to each instantiation, so the two classes do not share a table.
  static const auto table = engine::MethodTable::Of<Fade>({
      {"toscene_go", &Fade::toscene_go},
      {"GOnext", &Fade::GOnext},
  });
  return &table;
}

}  // namespace

// The two pointers lead to members of the derived object, which are not yet constructed at this
// point. They may be stored here but not read.
SceneFade::SceneFade(const Kind& kind, const engine::Handle<engine::Sprite>* sprite, const std::string* agreed)
    : TransTime(kind.TransTime),
      WaitTime(kind.WaitTime),
      NextScne(kind.NextScne),
      ThisType(kind.ThisType),
      AlphaFloat(kind.ThisType == TYPE::FadeIn ? 0.0f : 1.0f),
      fadeInGoesAtOnce_(kind.fadeInGoesAtOnce),
      sprite_(sprite),
      agreed_(agreed) {}

// Without a handle of its own the fade uses the sprite on the same object. Either can be null, so
// callers test the result.
engine::Sprite* SceneFade::Faded() { return sprite_ ? sprite_->Get() : GetComponent<engine::Sprite>(); }

void SceneFade::OnFirstFrame() {
  if (engine::Sprite* sprite = Faded()) color = sprite->GetColor();
  UseIt = false;
  // Set again after the constructor because the scene data may have given another ThisType.
  AlphaFloat = ThisType == TYPE::FadeIn ? 0.0f : 1.0f;
}

void SceneFade::OnFrame() {
  const bool fadingIn = ThisType == TYPE::FadeIn;
  const bool fadingOut = ThisType == TYPE::FadeOut;
  if (fadingIn || fadingOut) {
    // With a TransTime of 2.5 a frame of 0.05 seconds moves the alpha by 0.02. A time of 0 gives a
    // full step, which ends the fade in one frame and avoids dividing by zero.
    const float step = TransTime > 0.0f ? engine::Time::DeltaTime() / TransTime : 1.0f;
    // Clamping makes the alpha land exactly on 0 or 1, however long the last frame was.
    AlphaFloat = std::clamp(fadingIn ? AlphaFloat + step : AlphaFloat - step, 0.0f, 1.0f);
  }
  if (engine::Sprite* sprite = Faded()) sprite->SetColor(color.WithAlpha(AlphaFloat));
  const bool ended = (fadingIn && AlphaFloat >= 1.0f) || (fadingOut && AlphaFloat <= 0.0f);
  if (UseIt || !ended) return;
  engine::Log::Dev(fadingIn ? "페이드인 끝." : "페이드아웃 끝.");
  // From here on OnFrame still colours the sprite but returns before asking for a scene again.
  UseIt = true;
  if (fadingIn && fadeInGoesAtOnce_) {
    ThisType = TYPE::R3;
    toscene_go();
  } else {
    StartRoutine("GOnext");
  }
}

engine::Routine SceneFade::GOnext() {
  ThisType = TYPE::R3;
  co_await engine::Wait(WaitTime);
  toscene_go();
}

void SceneFade::toscene_go() {
  // A null agreed_ means the class has no second scene, and the consent setting is then not read.
  engine::Scenes::Load(agreed_ && engine::Settings::GetInt("GDPR_COUNTY_AGREE") != 0 ? *agreed_ : NextScne);
}

NextScene_Alpha::NextScene_Alpha() : SceneFade(FadeOnItsObject) {}

const engine::MethodTable* NextScene_Alpha::Methods() const { return FadeMethods<NextScene_Alpha>(); }

NextScene_Alpha_Main::NextScene_Alpha_Main() : SceneFade(FadeOfTheLogo, &ThisSprite, &NextScne_Agreed) {}

const engine::MethodTable* NextScene_Alpha_Main::Methods() const { return FadeMethods<NextScene_Alpha_Main>(); }
