#pragma once
// Stage and dungeon rules: stage descriptors, sweeps, tickets and mode names. Per-scene singleton.

class DB_Dungeon_Manager {
 public:
  static DB_Dungeon_Manager* instance;

  void OnCreate();
  void OnDestroy();

  // ==== Stage and dungeon rules ====

};
