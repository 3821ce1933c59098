#pragma once

#include "engine/EngineFwd.h"
// The battle screen's objects (GameScript_UI_Battle and the touch effect), built into the battle
// scene's canvas after the director.

void BuildBattleScreen(engine::SceneObject& canvas, engine::Camera* uiCam, engine::SceneObject& director);
void RegisterBattleScreenTemplates();
