/*
 * Checks that the shipped rules configuration agrees with the shipped tables, in two steps. The
 * first test applies the configuration to plain objects and compares their counts with the
 * expected ones, with no engine running. The second starts the engine, loads the tables, adds the
 * rules objects to the scene and looks up each catalogue row those counts promise.
 */
#include "content/rules/RulesContent.h"

#include <gtest/gtest.h>

#include "content/tables/ShippedTableCounts.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"

namespace {

TEST(RulesContent, ShippedConfigurationLoadsAndMatchesTheTables) {
  const RulesConfig& config = RulesContent::Config();
  DB_Equipment_Manager catalogue;
  config.ApplyTo(catalogue);
  // The kind is added to the message because the loop goes on after a mismatch, so one run names
  // every kind that differs.
  for (int kind = 0; kind < 22; ++kind)
    EXPECT_EQ(catalogue.MAX_EQ_INDEX[kind], ShippedTableCounts::MAX_EQ_INDEX[kind]) << "kind " << kind;

  DataBaseScript db;
  config.ApplyTo(db);
  EXPECT_EQ(db.MAX_MODE_0_MISSION, ShippedTableCounts::MAX_MODE_0_MISSION);
  EXPECT_EQ(db.MAX_MODE_1_DARKCASTLE, ShippedTableCounts::MAX_MODE_1_DARKCASTLE);
  EXPECT_EQ(db.MAX_MODE_2_BEAST, ShippedTableCounts::MAX_MODE_2_BEAST);
  EXPECT_EQ(db.MAX_MODE_11_SUNKENCITY, ShippedTableCounts::MAX_MODE_11_SUNKENCITY);
  EXPECT_EQ(db.MAX_CHAPTER, ShippedTableCounts::MAX_CHAPTER);
}

}  // namespace

#include "core/tables/ContentDirectory.h"
#include "core/tables/DataTableManager.h"
#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/SceneObject.h"
#include "rules/Database_Etc.h"
#include "rules/Database_Sp.h"
#include "rules/Random_Manager.h"

namespace {

TEST(RulesContent, RulesObjectsOnAShippedSceneFindEveryRowTheyCount) {
  ContentDirectory::SetTablesDirectory(SWORDSMAN_SOURCE_DIR "/content/tables");
  engine::Engine::Start(engine::EngineOptions{});
  engine::SceneObject::Create("Tables").AddComponent<DataTableManager>(
      [](DataTableManager& m) { m.BindShippedTables(); });
  engine::Engine::Frame();  // the manager reads the shipped tables on its first frame
  // Added only after that frame, so the tables are already loaded when the rules objects arrive.
  RulesContent::AddTo(engine::SceneObject::Create("Rules"));
  // ASSERT ends the test here on a null instance, before the lines below dereference it.
  ASSERT_NE(DB_Equipment_Manager::instance, nullptr);
  ASSERT_NE(Random_Manager::intance, nullptr);
  ASSERT_NE(Database_Etc::instance, nullptr);
  const DB_Equipment_Manager& catalogue = *DB_Equipment_Manager::instance;
  EXPECT_EQ(DataBaseScript::instance->MAX_MODE_0_MISSION, ShippedTableCounts::MAX_MODE_0_MISSION);
  EXPECT_EQ(Database_Sp::instance->Get_Name_Sp(3), DataTableManager::Instance->Get_Name_Data(408));
  // Items count from 1 and the maximum is itself an item: a maximum of 5 looks up 1 to 5, and a
  // maximum of 0 looks up nothing.
  for (int kind = 0; kind < 22; ++kind)
    for (int index = 1; index <= catalogue.MAX_EQ_INDEX[kind]; ++index)
      EXPECT_NO_THROW(catalogue.Get_Eq_Csv_Data(kind, index)) << "kind " << kind << " item " << index;
  // Proficiency rows are looked up for kinds 0 to 2 only, with the same item counts.
  for (int kind = 0; kind <= 2; ++kind)
    for (int index = 1; index <= catalogue.MAX_EQ_INDEX[kind]; ++index)
      EXPECT_NO_THROW(catalogue.Get_Pro_Csv_Data(kind, index)) << "proficiency " << kind << " item " << index;
  engine::Engine::Shutdown();
  // The directory is set globally, so it is put back for the tests that run later in this process.
  ContentDirectory::ResetTablesDirectory();
}

}  // namespace
