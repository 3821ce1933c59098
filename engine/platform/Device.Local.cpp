// Device facts from the configuration file.

#include "engine/platform/Device.h"

#include <fstream>
#include <random>
#include <sstream>

#include "engine/Config.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/ServiceRecord.h"

namespace engine {
namespace {

// A stable identifier without giving the machine id itself away: part of its
// digest. Without one, a random identifier that the first run writes into the
// configuration file.
std::string DefaultIdentifier() {
  std::ifstream in("/etc/machine-id");
  std::stringstream text;
  text << in.rdbuf();
  // Reading through rdbuf() leaves the state of `in` alone, so `in` tells only whether the file
  // opened; the second test catches a file that opened but gave no text.
  if (in && !text.str().empty()) {
    // The text is hashed as read, line ending included. Changing the prefix or trimming the text
    // would give every machine a new identifier.
    const Bytes digest = Crypto::Sha256("device-identifier:" + text.str());
    // Half of the 32-byte digest makes 32 hex digits, the same length as the random form below.
    return Crypto::ToHex(ByteView(digest).first(16));
  }
  std::random_device source;
  Bytes random(16);
  for (auto& byte : random) byte = static_cast<uint8_t>(source());
  return Crypto::ToHex(random);
}

// Records the key that was asked for, never its value. The numeric and boolean getters read Config
// directly and leave no record.
std::string Fact(const char* key) {
  std::string value = Config::GetString(key);
  RecordServiceCall("device", key);
  return value;
}

constexpr int64_t kMaxDimension = 100000;

// A value out of range becomes 1 rather than the nearest bound: 0 and 100001 both give 1. The
// result is therefore always positive, and the limit keeps the narrowing cast lossless.
int32_t Dimension(const char* key) {
  const int64_t value = Config::GetInt(key);
  return value > 0 && value <= kMaxDimension ? static_cast<int32_t>(value) : 1;
}

}  // namespace

void Device::RegisterConfig() {
  Config::RegisterString("device.language", "English");
  // Two letters as a phone's network gives them; none without a telephony service.
  Config::RegisterLetterCode("device.countryCode", "us", 2);
  Config::RegisterString("device.model", "Linux PC");
  // The argument is computed on every registration, whether or not a value is already configured.
  // Without a machine id each call yields a different default, so only the stored value keeps the
  // identifier stable.
  Config::RegisterString("device.uniqueIdentifier", DefaultIdentifier());
  Config::RegisterInt("device.versionCode", 1, 0, INT32_MAX);
  Config::RegisterString("device.versionName", "1.0.0");
  Config::RegisterString("device.operatingSystem", "Linux");
  Config::RegisterString("device.platform", "Linux");
  Config::RegisterString("device.packageName", "");
  Config::RegisterInt("device.screenWidth", 720, 1, kMaxDimension);
  Config::RegisterInt("device.screenHeight", 1280, 1, kMaxDimension);
  Config::RegisterBool("device.networkReachable", true);
}

std::string Device::SystemLanguage() { return Fact("device.language"); }
std::string Device::NetworkCountryCode() { return Fact("device.countryCode"); }
std::string Device::Model() { return Fact("device.model"); }
std::string Device::UniqueIdentifier() { return Fact("device.uniqueIdentifier"); }
int64_t Device::VersionCode() { return Config::GetInt("device.versionCode"); }
std::string Device::VersionName() { return Fact("device.versionName"); }
std::string Device::OperatingSystem() { return Fact("device.operatingSystem"); }
std::string Device::Platform() { return Fact("device.platform"); }
std::string Device::PackageName() { return Fact("device.packageName"); }
int32_t Device::ScreenWidth() { return Dimension("device.screenWidth"); }
int32_t Device::ScreenHeight() { return Dimension("device.screenHeight"); }
bool Device::NetworkReachable() { return Config::GetBool("device.networkReachable"); }

}  // namespace engine
