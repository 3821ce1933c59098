#pragma once
// The content pack: registers every scene and template builder with the engine and names
// the start scene. The app and the test fixture call it once before loading a scene.
// Registration is an explicit call on purpose: static registrars in a static library are
// dropped by the linker when nothing else refers to their file.
//
// To add a scene: define a Register...() function in content/scenes/<Scene>.cpp, declare it
// in content/scenes/Scenes.h and call it from RegisterContent (content/Content.cpp).

void RegisterContent();
