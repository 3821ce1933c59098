/*
 * Checks that loading from a fresh directory writes one config.json holding the defaults of the
 * keys the platform services register.
 */
#include "engine/platform/PlatformServices.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Config.h"
#include "tests/support/TempDirectory.h"

namespace engine {
namespace {

TEST(PlatformServicesTest, EngineKeysFormOneConfigurationFile) {
  Config::Reset();
  PlatformServices::RegisterConfig();
  test::TempDirectory dir;
  Config::Load(dir.Path());
  std::ifstream in(dir.Path() / "config.json");
  const auto file = nlohmann::json::parse(in);
  EXPECT_EQ(file["ads"]["primaryRewarded"]["show"], "completed");
  EXPECT_EQ(file["gameServices"]["signIn"], "success");
  EXPECT_EQ(file["http"]["timeoutSeconds"], 10.0);
  EXPECT_EQ(file["device"]["language"], "English");
  // Config is shared by the whole program, so the registered keys are cleared for later tests.
  Config::Reset();
}

}  // namespace
}  // namespace engine
