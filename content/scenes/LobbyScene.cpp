// "4_Lobby", the hub of the game. Its screens come with the lobby; for now it shows its title.

#include "content/scenes/SceneWidgets.h"
#include "content/scenes/Scenes.h"
#include "content/templates/PopupTemplates.h"
#include "engine/Scenes.h"
#include "engine/SceneObject.h"

namespace {

void BuildLobby() {
  auto& canvas = engine::SceneObject::Create("Canvas");
  scenes::Text(canvas, "Title", "[87ceeb]Lobby[-]");
  // The popups of the scene: system messages, rewards and the notices of the save service.
  AddEffectManager(canvas);
}

}  // namespace

void RegisterLobbyScene() { engine::Scenes::Register("4_Lobby", BuildLobby); }
