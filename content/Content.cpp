#include "content/Content.h"

#include "content/scenes/Scenes.h"
#include "core/DataTableManager.h"
#include "core/PlayerPrefsPro2.h"
#include "engine/Scenes.h"
#include "world/EventSheetConfig.h"

void RegisterContent() {
  // Configuration keys the game layers own, registered before the configuration file is read.
  PlayerPrefsPro2::RegisterConfig();
  DataTableManager::RegisterConfig();
  EventSheetConfig::Register();

  RegisterDemoScene();
  // The start scene: the first scene a new game opens.
  if (engine::Scenes::StartScene().empty()) engine::Scenes::SetStartScene("Demo");
}
