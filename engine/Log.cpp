#include "engine/Log.h"

#include <cstdio>
#include <deque>
#include <fstream>

#include "engine/EventLog.h"

namespace engine {
namespace {
struct LogState {
  std::ofstream file;
  bool echo = false;
  std::deque<std::string> recent;
  size_t errors = 0;
};
LogState& LogNow() {
  static LogState s;
  return s;
}
constexpr size_t kRecent = 1000;

void Write(std::string_view line) {
  auto& s = LogNow();
  if (s.file.is_open()) {
    s.file << line << '\n';
    s.file.flush();
  }
  if (s.echo) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
  s.recent.emplace_back(line);
  if (s.recent.size() > kRecent) s.recent.pop_front();
  EventLog::Record("log", line);
}
}  // namespace

void Log::Dev(std::string_view line) { Write(line); }

void Log::Error(std::string_view line) {
  LogNow().errors++;
  Write("Error: " + std::string(line));
}

void Log::Open(const std::string& file) {
  auto& s = LogNow();
  s.file.close();
  if (!file.empty()) s.file.open(file, std::ios::app | std::ios::binary);
}

void Log::Close() { LogNow().file.close(); }
void Log::SetEcho(bool toStderr) { LogNow().echo = toStderr; }

std::vector<std::string> Log::Recent(size_t count) {
  auto& r = LogNow().recent;
  size_t n = count < r.size() ? count : r.size();
  return std::vector<std::string>(r.end() - static_cast<std::ptrdiff_t>(n), r.end());
}

size_t Log::ErrorCount() { return LogNow().errors; }
void Log::ResetCounts() {
  LogNow().errors = 0;
  LogNow().recent.clear();
}

}  // namespace engine
