// "GDPR_QUARNWELL", the consent scene: the two agreements Korean players tick, the privacy
// consent of players in the European Economic Area and the United Kingdom, and the exit
// question of the back key.

#include "content/scenes/SceneWidgets.h"
#include "content/scenes/Scenes.h"
#include "content/templates/PopupTemplates.h"
#include "core/startup/GetCountryCode.h"
#include "core/startup/Policy_Main.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"

namespace {

using scenes::ButtonTo;
using scenes::Picture;
using scenes::Text;

// A box to tick, with its tick mark hidden until the player ticks it.
engine::SceneObject& Agreement(engine::SceneObject& view, const char* name, const char* caption,
                               engine::SceneObject& policy, int box) {
  auto& row = ButtonTo(view, name, caption, policy, "btn_korea_check", engine::Arg(box));
  Picture(row, "Tick", "check_on").SetActive(false);
  return row;
}

void BuildConsent() {
  auto& canvas = engine::SceneObject::Create("Canvas");
  auto& all = engine::SceneObject::Create("All", &canvas);
  Text(all, "Title", "[87ceeb]Swordsman[-]");
  auto& none = engine::SceneObject::Create("None", &all);

  auto& korea = engine::SceneObject::Create("Korea", &all);
  Text(korea, "Text", "게임을 시작하려면 아래 약관에 모두 동의해 주세요.");
  auto& terms = Agreement(korea, "Terms", "이용약관 동의 (필수)", canvas, 0);
  auto& privacy = Agreement(korea, "Privacy", "개인정보 수집 및 이용 동의 (필수)", canvas, 1);
  ButtonTo(korea, "Read", "약관 보기", canvas, "togdpr_site");

  auto& gdpr = engine::SceneObject::Create("Gdpr", &all);
  Text(gdpr, "Text",
       "We keep your saved game on this device and use your data to run the game. "
       "Please read our privacy policy and agree to go on.");
  ButtonTo(gdpr, "Agree", "Agree", canvas, "tonext");
  ButtonTo(gdpr, "Policy", "Privacy policy", canvas, "togdpr_site");

  ButtonTo(all, "Exit", "Exit", canvas, "toexit");

  auto& exit = engine::SceneObject::Create("ExitQuestion", &canvas);
  Text(exit, "Text", "Quit the game?");
  ButtonTo(exit, "Yes", "Quit", canvas, "toquit");
  ButtonTo(exit, "No", "Back", canvas, "tox");
  ButtonTo(exit, "MoreGames", "More games", canvas, "tomoregames");

  // Every view starts hidden: the consent component shows the one that applies.
  for (engine::SceneObject* view : {&none, &korea, &gdpr, &exit}) view->SetActive(false);

  // The scene's popups, as every scene with screens has them.
  AddEffectManager(canvas);
  engine::SceneObject::Create("Country", &canvas).AddComponent<GetCountryCode>();
  canvas.AddComponent<Policy_Main>([&](Policy_Main& p) {
    p.Next_Scene = "1_AD";
    p.Use_Configured_Pages();
    p.UI_0_ALL = &all;
    p.UI_1_EXIT = &exit;
    p.UI_NONE = &none;
    p.UI_CHECKIMG_KOREA = &korea;
    p.UI_CHECKING_GDPR = &gdpr;
    p.OB_CHECK_BTN_KOR = {terms.Find("Tick"), privacy.Find("Tick")};
  });
}

}  // namespace

void RegisterConsentScene() { engine::Scenes::Register("GDPR_QUARNWELL", BuildConsent); }
