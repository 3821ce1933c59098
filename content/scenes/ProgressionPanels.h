#pragma once
// The skill page's contents and the potion page's screen, built into the lobby's page holders
// (ProgressionPanels.cpp).

class Lobby_Main;
namespace engine {
class SceneObject;
}

void BuildProgressionPanels(Lobby_Main& lobby, engine::SceneObject& controller, engine::SceneObject& potionPage);
