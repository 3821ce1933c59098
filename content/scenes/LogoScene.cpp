// "0_Logo", the start scene: the managers that live for the whole run, and the maker's logo
// that fades out before the game goes on to the consent scene (or past it, once agreed).

#include "content/scenes/SceneWidgets.h"
#include "content/scenes/Scenes.h"
#include "content/templates/PopupTemplates.h"
#include "content/templates/Templates.h"
#include "core/startup/NextScene_Alpha_Main.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Templates.h"
#include "engine/ui/Sprite.h"

namespace {

constexpr const char* kPersistent = "MAIN_DONTDES";

bool PersistentManagersLive() {
  for (engine::SceneObject* root : engine::Scenes::Roots())
    if (root->SurvivesSceneLoad() && root->Name() == kPersistent && !root->IsDestroying()) return true;
  return false;
}

// The persistent managers, as the template lists them.
void BuildPersistentManagers() {
  // Back at the logo within one run (the debug reset) the managers are live already.
  if (PersistentManagersLive()) return;
  MakePersistentManagers();
}

void BuildLogo() {
  BuildPersistentManagers();
  auto& canvas = engine::SceneObject::Create("Canvas");
  auto& logo = scenes::Picture(canvas, "Logo", "logo_quarnwell");
  scenes::Text(logo, "Maker", "[87ceeb]QUARNWELL[-] presents");
  auto* sprite = logo.GetComponent<engine::Sprite>();
  canvas.AddComponent<NextScene_Alpha_Main>([&](NextScene_Alpha_Main& fade) {
    fade.ThisSprite = sprite;
    fade.TransTime = 2.5f;
    fade.WaitTime = 1.5f;
    fade.NextScne = "GDPR_QUARNWELL";
    fade.NextScne_Agreed = "1_AD";
  });
}

}  // namespace

void RegisterLogoScene() { engine::Scenes::Register("0_Logo", BuildLogo); }
