// The start-up fades: the logo's (a sprite of the scene data, the consent's choice of scene) and
// the plain one (its own object's sprite), each going on when its fade ends or after a pause.

#include <gtest/gtest.h>

#include <string>

#include "core/startup/NextScene_Alpha.h"
#include "core/startup/NextScene_Alpha_Main.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/ui/Sprite.h"
#include "tests/support/EngineHarness.h"

namespace {

class SceneFadeTest : public EngineTest {};

enum class Fade { Plain, Logo };

struct Case {
  const char* what;
  Fade fade;
  SceneFade::TYPE type;
  bool agreed;             // "GDPR_COUNTY_AGREE" stored
  double stillThere;       // seconds at which the scene has not moved on yet
  double movedOn;          // seconds by which it has
  const char* next;        // the scene it goes to
  float spriteAlphaAtEnd;  // the sprite's alpha once the fade is over
};

TEST_F(SceneFadeTest, EachFadeGoesOnWhenAndWhereItsKindSays) {
  const Case cases[] = {
      {"a plain fade-in goes on at once, agreed or not", Fade::Plain, SceneFade::TYPE::FadeIn, true, 0.95, 1.05, "Next",
       1.0f},
      {"a plain fade-out waits its pause", Fade::Plain, SceneFade::TYPE::FadeOut, false, 1.95, 2.1, "Next", 0.0f},
      {"the logo's fade-in waits its pause too", Fade::Logo, SceneFade::TYPE::FadeIn, false, 1.95, 2.1, "Next", 1.0f},
      {"the logo goes past the consent once agreed", Fade::Logo, SceneFade::TYPE::FadeOut, true, 1.95, 2.1, "Agreed",
       0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Settings::SetInt("GDPR_COUNTY_AGREE", c.agreed ? 1 : 0);
    for (const char* name : {"Next", "Agreed"}) engine::Scenes::Register(name, [] {});
    engine::Scenes::Register("Fading", [&c] {
      auto& picture = engine::SceneObject::Create("Picture");
      engine::Sprite& sprite = picture.AddComponent<engine::Sprite>();
      if (c.fade == Fade::Plain) {
        picture.AddComponent<NextScene_Alpha>([&](NextScene_Alpha& f) {
          f.ThisType = c.type;
          f.TransTime = 1.0f;
          f.WaitTime = 1.0f;
          f.NextScne = "Next";
        });
      } else {
        // The logo's fade sits elsewhere and fades the sprite it is given.
        engine::SceneObject::Create("Canvas").AddComponent<NextScene_Alpha_Main>([&](NextScene_Alpha_Main& f) {
          f.ThisSprite = &sprite;
          f.ThisType = c.type;
          f.TransTime = 1.0f;
          f.WaitTime = 1.0f;
          f.NextScne = "Next";
          f.NextScne_Agreed = "Agreed";
        });
      }
    });
    LoadScene("Fading");
    Seconds(c.stillThere);
    EXPECT_EQ(engine::Scenes::Current(), "Fading");
    // Over by now, where the kind waits: the sprite faded is its own object's, or the one it is given.
    if (c.stillThere >= 1.0 && engine::Scenes::Current() == "Fading") {
      EXPECT_EQ(Find("Picture")->GetComponent<engine::Sprite>()->Alpha(), c.spriteAlphaAtEnd);
    }
    Seconds(c.movedOn - c.stillThere);
    EXPECT_EQ(engine::Scenes::Current(), c.next);
  }
}

}  // namespace
