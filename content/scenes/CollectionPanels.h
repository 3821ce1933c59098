#pragma once
// The collection page's rows and summary, built into the lobby's collection groups
// (CollectionPanels.cpp).

#include <string>

#include "engine/EngineFwd.h"

class Lobby_Collection_Tabs;
class Lobby_Mastery_Tabs;

void BuildCollectionPanels(Lobby_Collection_Tabs& lobby, Lobby_Mastery_Tabs& mastery, engine::SceneObject& controller);
// A mastery card of slot type eq_type (0 skin, 1 weapon, 2 shield) with no item yet, as the
// battle's results show them: the progress and the next level's price, with no level-up button
// (levels are raised on the lobby's mastery page).
void BuildBattleMasteryCard(engine::SceneObject& parent, const std::string& name, int eq_type);
