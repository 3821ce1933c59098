#pragma once

#include "engine/EngineFwd.h"
// The hero's side of the battle in the content pack: the hero actor on the hero's figure (his anchors, shadow, HP
// bar, condition visuals, parry mark and the soul king beside him), the pet and the sword soul with their looks
// and bars, and the flashes they show. The item manager's lists name the areas and slashes they strike with.

class Pet_Script;
class Player_Hero;
class Set_Ob_Hero;
class Soul_Script;

void RegisterHeroTemplates();

// The hero actor on the figure `player` (tagged "Player"), sending his look messages to `look` (may be null).
Player_Hero& AddPlayerHero(engine::SceneObject& player, engine::SceneObject* look);
// The pet and the sword soul beside the hero, under `parent`.
Pet_Script& BuildPet(engine::SceneObject& parent);
Soul_Script& BuildSwordSoul(engine::SceneObject& parent);
