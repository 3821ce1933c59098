/*
 * Starts engine, culture and rules in that order, since StartTestRules creates scene objects;
 * TearDown detaches the tables before the engine stops.
 */
#include "tests/support/rules/RulesFixture.h"

#include "core/text/Culture.h"
#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "rules/RulesTables.h"

void RulesFixture::SetUp() {
  engine::Engine::Start(engine::EngineOptions{});
  Culture::SetCurrent(Culture::Id::Invariant);
  StartTestRules();
}

void RulesFixture::TearDown() {
  RulesTables::Use(nullptr);
  engine::Engine::Shutdown();
  Culture::SetCurrent(Culture::Id::Invariant);
}
