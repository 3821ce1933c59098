#include "content/Content.h"

#include "content/scenes/Scenes.h"
#include "engine/Scenes.h"

void RegisterContent() {
  RegisterDemoScene();
  // The start scene: the first scene a new game opens.
  if (engine::Scenes::StartScene().empty()) engine::Scenes::SetStartScene("Demo");
}
