/*
 * Lends this manager's ticket limit and refill time to the core hooks for as long as the manager
 * lives.
 */
#include "rules/DB_Dungeon_Manager.h"

#include "core/SceneService.h"
#include "core/services/CoreUpHooks.h"
#include "engine/SceneObject.h"

DB_Dungeon_Manager* DB_Dungeon_Manager::instance = nullptr;

void DB_Dungeon_Manager::OnCreate() { FillHooks(); }

// The lent callbacks capture this object, so they are given back before it goes away.
void DB_Dungeon_Manager::OnDestroy() { hooks_.Release(); }

// The timer keeper sizes and paces its ticket timers with these rules.
void DB_Dungeon_Manager::FillHooks() {
  hooks_ += CoreUpHooks::Max_Dungeon_Ticekt.Hold(this, [this](int32_t mode) { return Max_Dungeon_Ticekt(mode); });
  hooks_ += CoreUpHooks::Max_Ticket_Time.Hold(this, [this](int32_t mode) { return Max_Ticket_Time(mode); });
}

SW_SCENE_SERVICE(DB_Dungeon_Manager);
