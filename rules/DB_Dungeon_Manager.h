#pragma once
// Stage and dungeon rules: stage descriptors, sweeps, tickets and mode names. Per-scene singleton.

#include "engine/Component.h"

class DB_Dungeon_Manager : public engine::Component {
 public:
  static DB_Dungeon_Manager* instance;

  void OnCreate() override;
  void OnDestroy() override;

  // ==== Stage and dungeon rules ====

};
