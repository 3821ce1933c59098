#pragma once
// Facts about the device the game runs on. On this machine they come from the
// configuration file ("device.*"), with defaults that describe a plain desktop.

#include <cstdint>
#include <string>

namespace engine {

class Device {
 public:
  static void RegisterConfig();

  static std::string SystemLanguage();      // the language's English name: "English", "Korean", ...
  static std::string NetworkCountryCode();  // two letters as the telephony service gives them; may be empty
  static std::string Model();
  static std::string UniqueIdentifier();  // stable for this machine
  static int64_t VersionCode();           // the package version code
  static std::string VersionName();       // the application version text
  static std::string OperatingSystem();   // the system's own description
  static std::string Platform();
  static std::string PackageName();  // may be empty
  static int32_t ScreenWidth();
  static int32_t ScreenHeight();
  static bool NetworkReachable();
};

}  // namespace engine
