#pragma once
// The rules side of a test: the save record, the tables and the seven rules objects on one scene
// object, set from the test configuration over small tables the test fills (the battle's tests
// set them as the shipped content does, tests/battle/BattleFixture.h).

#include "engine/EngineFwd.h"
#include "rules/DB_Dungeon_Manager.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/Database_Etc.h"
#include "rules/Database_Sp.h"
#include "rules/Random_Manager.h"
#include "rules/Unlock_Lv_Manager.h"
#include "tests/support/rules/RecordBuilder.h"
#include "tests/support/rules/TableBuilder.h"

class RulesSet {
 public:
  // A fresh record whose saves are counted, the small tables (`tables`) and the seven rules objects
  // on a new object, the configured classes set from the test configuration (the engine must be
  // running).
  void StartTestRules();
  // Every collection count cut to 0, so a total is made of the entries a test gives.
  void CutCollections();

  GameData& Record() { return record.Record(); }

  TableBuilder tables;
  RecordBuilder record;
  DataBaseScript* db = nullptr;
  DB_Equipment_Manager* eq = nullptr;
  DB_Dungeon_Manager* dungeon = nullptr;
  Database_Etc* etc = nullptr;
  Database_Sp* sp = nullptr;
  Unlock_Lv_Manager* unlock = nullptr;
  Random_Manager* pool = nullptr;
};
