#include "rules/DB_Dungeon_Manager.h"

DB_Dungeon_Manager* DB_Dungeon_Manager::instance = nullptr;

void DB_Dungeon_Manager::OnCreate() { instance = this; }

void DB_Dungeon_Manager::OnDestroy() {
  if (instance == this) instance = nullptr;
}
