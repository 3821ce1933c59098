// The short timed scenes between the lobby, the world map and the battle.

#include "content/scenes/SceneWidgets.h"
#include "content/scenes/Scenes.h"
#include "core/startup/fps60.h"
#include "core/startup/loading.h"
#include "core/startup/loading_test.h"
#include "core/startup/loading_togame.h"
#include "core/startup/loading_togame_bkh.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Sprite.h"

namespace {

engine::SceneObject& LoadingCanvas(const char* picture) {
  auto& canvas = engine::SceneObject::Create("Canvas");
  scenes::Picture(canvas, "Background", picture);
  scenes::Text(canvas, "Text", "Loading...");
  return canvas;
}

// Into a battle: the scene kind turns to loading and a bar fills for 1.5 seconds.
void BuildToGame() {
  auto& canvas = LoadingCanvas("loading_battle");
  auto& barObject = engine::SceneObject::Create("Bar", &canvas);
  auto& fill = barObject.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("bar_loading"); });
  auto& bar = barObject.AddComponent<engine::FillBar>([&](engine::FillBar& b) { b.SetForeground(&fill); });
  canvas.AddComponent<fps60>();
  canvas.AddComponent<loading_togame_bkh>();
  canvas.AddComponent<loading_togame>([&](loading_togame& l) {
    l.NextScene = "Gameplay_BKH";
    l.Time_Next = 1.5f;
    l.persent_bar = &bar;
  });
}

// From a battle back to the lobby: the lobby music may play again.
void BuildBattleToLobby() {
  auto& canvas = LoadingCanvas("loading_lobby");
  AddLoadingInterstitial(canvas);
  canvas.AddComponent<loading>([](loading& l) {
    l.NextScene = "4_Lobby";
    l.Time_Next = 2;
  });
}

void BuildToMap() {
  auto& canvas = LoadingCanvas("loading_map");
  canvas.AddComponent<loading_test>([](loading_test& l) {
    l.NextScene = "7_Select";
    l.Time_Next = 1;
  });
}

void BuildMapToLobby() {
  auto& canvas = LoadingCanvas("loading_lobby");
  AddLoadingInterstitial(canvas);
  canvas.AddComponent<loading_test>([](loading_test& l) {
    l.NextScene = "4_Lobby";
    l.Time_Next = 1;
  });
}

}  // namespace

void RegisterLoadingScenes() {
  engine::Scenes::Register("5_Loading_togame", BuildToGame);
  engine::Scenes::Register("6_Loading_tolobby", BuildBattleToLobby);
  engine::Scenes::Register("8_Loading_tomap", BuildToMap);
  engine::Scenes::Register("9_Loading_tolobby", BuildMapToLobby);
}
