/*
 * Checks that device facts are ordinary settings: registered with defaults, replaced by
 * config.json where it names them, and refused by range when they make no sense.
 */
#include "engine/platform/Device.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/Config.h"
#include "tests/support/TempDirectory.h"

namespace engine {
namespace {

TEST(DeviceTest, FactsComeFromTheConfigurationWithDesktopDefaults) {
  Config::Reset();
  Device::RegisterConfig();
  Config::UseDefaults();
  EXPECT_EQ(Device::SystemLanguage(), "English");
  EXPECT_EQ(Device::NetworkCountryCode(), "us");
  EXPECT_EQ(Device::VersionCode(), 1);
  EXPECT_EQ(Device::ScreenWidth(), 720);
  EXPECT_EQ(Device::ScreenHeight(), 1280);
  EXPECT_TRUE(Device::NetworkReachable());
  const std::string id = Device::UniqueIdentifier();
  EXPECT_EQ(id.size(), 32u);
  // Reset drops the registered values, so registering again has to work out the default identifier
  // anew. An equal result shows that it is not drawn at random on each start.
  Config::Reset();
  Device::RegisterConfig();
  EXPECT_EQ(Config::GetString("device.uniqueIdentifier"), id);  // the same machine, the same identifier

  test::TempDirectory dir;
  std::ofstream(dir.Path() / "config.json")
      << R"({"device": {"language": "Korean", "countryCode": "kr", "screenWidth": 1080, "versionCode": 42}})";
  Config::Load(dir.Path());
  EXPECT_EQ(Device::SystemLanguage(), "Korean");
  EXPECT_EQ(Device::NetworkCountryCode(), "kr");
  EXPECT_EQ(Device::VersionCode(), 42);
  EXPECT_EQ(Device::ScreenWidth(), 1080);
  // A nonsense size never reaches a division: it stops the start, named.
  std::ofstream(dir.Path() / "config.json") << R"({"device": {"screenWidth": -5}})";
  try {
    Config::Load(dir.Path());
    ADD_FAILURE() << "a size of -5 accepted";
  } catch (const ConfigError& error) {
    EXPECT_NE(std::string(error.what()).find("\"device.screenWidth\" is -5, out of range"), std::string::npos)
        << error.what();
  }
  // There is no fixture to tidy up here, and the static store would otherwise carry the device
  // keys into later tests.
  Config::Reset();
}

}  // namespace
}  // namespace engine
