#pragma once
// The battle screen's objects (GameScript_UI_Battle and the touch effect), built into the battle
// scene's canvas after the director.

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

void BuildBattleScreen(engine::SceneObject& canvas, engine::Camera* uiCam, engine::SceneObject& director);
void RegisterBattleScreenTemplates();
