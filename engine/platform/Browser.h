#pragma once
// Opening a web page in the player's browser. Only http and https addresses
// are opened; every address asked for is recorded. In scripts and tests the
// browser is never started: the mode stays Record unless the interactive
// front end switches it to Launch.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Browser {
 public:
  enum class Mode { Record, Launch };

  static void RegisterConfig();  // "browser.launch": whether an interactive run may start the browser
  static void SetMode(Mode mode);
  static Mode GetMode();

  // True when the address was accepted (and, in Launch mode, the browser
  // started). Anything but a plain http or https address is refused.
  static bool Open(std::string_view url);
  static bool IsWebAddress(std::string_view url);

  // Addresses accepted since the last Clear, in order (tests).
  static std::vector<std::string> Opened();
  static void Clear();
};

}  // namespace engine
