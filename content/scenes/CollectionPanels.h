#pragma once
// The collection page's rows and summary, built into the lobby's collection groups
// (CollectionPanels.cpp).

class Lobby_Main;
namespace engine {
class SceneObject;
}

void BuildCollectionPanels(Lobby_Main& lobby, engine::SceneObject& controller);
