#pragma once
// The rules fixture with scripted random draws, for the upgrade, experience and collection
// tests. Draws are scripted after the engine has started, so its own seeding cannot undo them.

#include <memory>

#include "tests/support/rules/RulesFixture.h"
#include "tests/support/rules/ScriptedRandom.h"

class RulesTestBed : public RulesFixture {
 protected:
  void SetUp() override {
    RulesFixture::SetUp();
    draws = std::make_unique<ScriptedRandom>();
  }
  void TearDown() override {
    draws.reset();  // fails the test for any scripted draw that was never made
    RulesFixture::TearDown();
  }

  GameData& rec() { return Record(); }
  DataTables& t() { return tables.Tables(); }

  std::unique_ptr<ScriptedRandom> draws;
};
