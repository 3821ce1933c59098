#pragma once
// The developer log: plain UTF-8 lines (English and Korean alike), appended to a file in
// the data directory and, when asked, echoed to stderr. Every line also goes to the event log.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
 public:
  static void Dev(std::string_view line);
  // An engine or game error: the line starts with "Error: ".
  static void Error(std::string_view line);

  // Engine set-up: the file to append to (empty: none) and the stderr echo.
  static void Open(const std::string& file);
  static void Close();
  static void SetEcho(bool toStderr);
  // The last lines logged, oldest first (the console's "log" command).
  static std::vector<std::string> Recent(size_t count);
  static size_t ErrorCount();
  static void ResetCounts();
};

}  // namespace engine
