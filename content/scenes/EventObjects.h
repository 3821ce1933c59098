#pragma once
// The start-up scene's event objects: the sheet driver with its cell reader, the promotion
// splash (picture and store button, hidden until a game is chosen) and the event flags object,
// made once and kept across scenes. The start-up scene's builder calls this on its root.

#include <string>

#include "engine/SceneObject.h"

// Adds "GDriver" (with "GDriver/AD_OB/Image" and "GDriver/AD_OB/Store") under root; the driver
// loads nextScene when it is done.
void AddEventObjects(engine::SceneObject& root, std::string nextScene = "4_Lobby");
