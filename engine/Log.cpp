#include "engine/Log.h"

#include <cstdio>
#include <deque>
#include <fstream>

#include "engine/EventLog.h"
#include "engine/Printable.h"
#include "engine/Time.h"
#include "engine/UnwrittenStores.h"

namespace engine {
namespace {
struct LogState {
  std::string path;  // empty: no file
  std::ofstream file;
  // While the file cannot be written (a full disk, a file made read-only), the lines it has not
  // taken, oldest first, and how many older ones were let go; tried again a second later, as the
  // stores are, at the next line.
  std::deque<std::string> unwritten;
  size_t dropped = 0;
  bool failing = false;
  double nextTry = 0;
  bool echo = false;
  std::deque<std::string> recent;
  size_t errors = 0;
};
LogState& LogNow() {
  static LogState s;
  return s;
}
constexpr size_t kRecent = 1000;

void Keep(LogState& s, std::string_view line) {
  s.unwritten.emplace_back(line);
  if (s.unwritten.size() > kRecent) {
    s.unwritten.pop_front();
    s.dropped++;
  }
}

void Failed(LogState& s) {
  s.failing = true;
  s.nextTry = Time::RealSinceStartPrecise() + UnwrittenStores::kRetrySeconds;
}

// The file opened again and given what it has not taken; false when it still cannot take it.
bool WriteUnwritten(LogState& s) {
  s.file.close();
  s.file.clear();
  s.file.open(s.path, std::ios::app | std::ios::binary);
  if (s.dropped > 0) s.file << "(" << s.dropped << " developer-log lines could not be written)\n";
  for (const std::string& kept : s.unwritten) s.file << kept << '\n';
  s.file.flush();
  if (!s.file) return false;
  s.unwritten.clear();
  s.dropped = 0;
  s.failing = false;
  return true;
}

void WriteFile(LogState& s, std::string_view line) {
  if (s.path.empty()) return;
  if (s.failing) {
    Keep(s, line);
    if (Time::RealSinceStartPrecise() >= s.nextTry && !WriteUnwritten(s)) Failed(s);
    return;
  }
  s.file << line << '\n';
  s.file.flush();
  if (s.file) return;
  Keep(s, line);
  Failed(s);
}

void Write(std::string_view line) {
  auto& s = LogNow();
  // A line may carry what a file or a reply held: read with cat or on the terminal it echoes
  // to, it is shown, never obeyed (the console's "log" escapes what it keeps the same way).
  const std::string shown = Printable(line);
  WriteFile(s, shown);
  if (s.echo) {
    std::fwrite(shown.data(), 1, shown.size(), stderr);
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
  s.file.clear();
  s.path = file;
  s.unwritten.clear();
  s.dropped = 0;
  s.failing = false;
  if (file.empty()) return;
  s.file.open(file, std::ios::app | std::ios::binary);
  if (!s.file.is_open()) Failed(s);
}

void Log::Close() {
  auto& s = LogNow();
  // A last try for what the file has not taken yet.
  if (s.failing) WriteUnwritten(s);
  s.file.close();
  s.path.clear();
  s.unwritten.clear();
  s.dropped = 0;
  s.failing = false;
}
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
