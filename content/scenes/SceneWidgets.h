#pragma once
// Small builders the start-up scenes share: labels, sprites and buttons as scene data.

#include <string>

#include "engine/Arg.h"
#include "engine/SceneObject.h"

namespace scenes {

engine::SceneObject& Text(engine::SceneObject& parent, const char* name, std::string text);
engine::SceneObject& Picture(engine::SceneObject& parent, const char* name, std::string sprite);
// A button with its caption that calls `method` on `target` with `argument`.
engine::SceneObject& ButtonTo(engine::SceneObject& parent, const char* name, std::string caption,
                              engine::SceneObject& target, const char* method, engine::Arg argument = {});

}  // namespace scenes
