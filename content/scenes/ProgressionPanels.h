#pragma once

#include "engine/EngineFwd.h"
// The skill page's contents and the potion page's screen, built into the lobby's page holders
// (ProgressionPanels.cpp).

class Lobby_Books;
class Lobby_Hero;
class Lobby_Skills;

void BuildProgressionPanels(Lobby_Skills& skills, Lobby_Hero& hero, Lobby_Books& books, engine::SceneObject& controller,
                            engine::SceneObject& potionPage);
