// The main of the test programs that reach core but not the game folders above it: their
// harness registers core's content.

#include <gtest/gtest.h>

#include "tests/support/core/CoreContent.h"

int main(int argc, char** argv) {
  EngineHarness::UseContent(CoreHarnessContent());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
