#pragma once
// A rules test: the engine started headless, the seven rules objects on one scene object set
// from the test configuration, small tables, a fresh save record and the invariant culture.

#include <gtest/gtest.h>

#include "rules/DB_Dungeon_Manager.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/Database_Etc.h"
#include "rules/Database_Sp.h"
#include "rules/Random_Manager.h"
#include "rules/Unlock_Lv_Manager.h"
#include "tests/support/rules/RecordBuilder.h"
#include "tests/support/rules/TableBuilder.h"

class RulesFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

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
