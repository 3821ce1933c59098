#pragma once
// A rules test: the engine started headless, the seven rules objects on one scene object set
// from the test configuration, small tables, a fresh save record and the invariant culture.

#include <gtest/gtest.h>

#include "tests/support/rules/RulesSet.h"

class RulesFixture : public ::testing::Test, protected RulesSet {
 protected:
  void SetUp() override;
  void TearDown() override;
};
