// The main of the game folders' test programs: they play the sample content, so their harness
// registers the content pack.

#include <gtest/gtest.h>

#include "content/Content.h"
#include "tests/support/core/CoreContent.h"

int main(int argc, char** argv) {
  // Once the engine runs, as core's: no time server on the internet.
  EngineHarness::UseContent({RegisterContent, CoreHarnessContent().started});
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
