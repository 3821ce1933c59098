// "1_AD": the scene that reads the remote event sheet and shows a promotion of the maker's
// other games before the game goes on to the lobby.

#include "content/scenes/EventObjects.h"
#include "content/scenes/SceneWidgets.h"
#include "content/scenes/Scenes.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"

namespace {

void BuildAd() {
  auto& canvas = engine::SceneObject::Create("Canvas");
  scenes::Text(canvas, "Title", "[87ceeb]Swordsman[-]");
  AddEventObjects(canvas, "4_Lobby");
}

}  // namespace

void RegisterAdScene() { engine::Scenes::Register("1_AD", BuildAd); }
