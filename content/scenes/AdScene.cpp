// "1_AD": the scene that reads the remote event sheet and shows a promotion of the maker's
// other games before the game goes on to the lobby.

#include "content/scenes/SceneWidgets.h"
#include "content/scenes/Scenes.h"
#include "core/loading_test.h"
#include "engine/Scenes.h"
#include "engine/SceneObject.h"

namespace {

void BuildAd() {
  auto& canvas = engine::SceneObject::Create("Canvas");
  scenes::Text(canvas, "Title", "[87ceeb]Swordsman[-]");
  scenes::Text(canvas, "Text", "Starting...");
  // TODO(events10): GDriver goes here, with the event sheet, the promotion splash (AD_OB) and
  // NextScene "4_Lobby". Until it lands, a timed wait as long as GDriver's first launch (one
  // second, then one more before the load) takes the game on to the lobby.
  canvas.AddComponent<loading_test>([](loading_test& wait) {
    wait.NextScene = "4_Lobby";
    wait.Time_Next = 2;
  });
}

}  // namespace

void RegisterAdScene() { engine::Scenes::Register("1_AD", BuildAd); }
