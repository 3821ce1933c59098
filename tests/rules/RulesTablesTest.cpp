// The tables as the folders above core reach them: a scene without the table manager is named
// once per caller, by where the call is written, and the step is left out (Find) or the callback
// ends (Get); a set put in their place answers both.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/tables/DataTables.h"
#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "rules/RulesTables.h"

namespace {

class RulesTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Start(engine::EngineOptions{});
    engine::SceneObject::Create("Screen");  // a scene of its own, which remembers what it said
  }
  void TearDown() override {
    RulesTables::Use(nullptr);
    engine::Engine::Shutdown();
  }
  static bool LastLineSays(const std::string& text) {
    const auto last = engine::Log::Recent(1);
    return !last.empty() && last[0].find(text) != std::string::npos;
  }
};

// Two callers, as a screen's code would write them.
const DataTables* TablesForTheBadge() { return RulesTables::Find(); }
const DataTables& TablesForTheCard() { return RulesTables::Get(); }

TEST_F(RulesTablesTest, AMissingSetIsNamedOncePerCallerAndLeftOutOrEnded) {
  const size_t errors = engine::Log::ErrorCount();
  EXPECT_EQ(TablesForTheBadge(), nullptr);
  EXPECT_TRUE(LastLineSays("TablesForTheBadge (RulesTablesTest.cpp): no DataTableManager in this scene"));
  EXPECT_EQ(TablesForTheBadge(), nullptr);
  EXPECT_EQ(engine::Log::ErrorCount(), errors + 1) << "said once for this caller";

  EXPECT_ANY_THROW(TablesForTheCard());
  EXPECT_EQ(engine::Log::ErrorCount(), errors + 2);
  EXPECT_TRUE(LastLineSays("TablesForTheCard (RulesTablesTest.cpp): no DataTableManager in this scene"));

  DataTables inPlace;
  RulesTables::Use(&inPlace);
  EXPECT_EQ(TablesForTheBadge(), &inPlace);
  EXPECT_EQ(&TablesForTheCard(), &inPlace);
  EXPECT_EQ(engine::Log::ErrorCount(), errors + 2);
}

}  // namespace
