#include "content/Content.h"

#include "content/scenes/Scenes.h"
#include "core/DataTableManager.h"
#include "engine/Scenes.h"

void RegisterContent() {
  // Configuration keys of the game layers, registered before the configuration file is read.
  DataTableManager::RegisterConfig();
  RegisterDemoScene();
  // The start scene: the first scene a new game opens.
  if (engine::Scenes::StartScene().empty()) engine::Scenes::SetStartScene("Demo");
}
