#include "rules/DB_Dungeon_Manager.h"

#include "core/RulesHooks.h"
#include "engine/SceneObject.h"

DB_Dungeon_Manager* DB_Dungeon_Manager::instance = nullptr;

void DB_Dungeon_Manager::OnCreate() {
  instance = this;
  FillHooks();
}

void DB_Dungeon_Manager::OnDestroy() {
  ClearHooks();
  if (instance == this) instance = nullptr;
}

// The timer keeper sizes and paces its ticket timers with these rules.
void DB_Dungeon_Manager::FillHooks() {
  RulesHooks::Max_Dungeon_Ticekt.Fill(this, [this](int32_t mode) { return Max_Dungeon_Ticekt(mode); });
  RulesHooks::Max_Ticket_Time.Fill(this, [this](int32_t mode) { return Max_Ticket_Time(mode); });
}

void DB_Dungeon_Manager::ClearHooks() {
  RulesHooks::Max_Dungeon_Ticekt.Clear(this);
  RulesHooks::Max_Ticket_Time.Clear(this);
}
