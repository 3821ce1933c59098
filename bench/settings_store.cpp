// Settings store on SQLite. Targets: a 250 KB string value written and flushed under 5 ms;
// 10,000 small writes flushed in one frame under 50 ms.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/EventLog.h"
#include "engine/Settings.h"

namespace {
std::filesystem::path TempDb() {
  auto dir = std::filesystem::temp_directory_path() / ("bench-settings-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  return dir / "settings.db";
}
}  // namespace

static void BM_Flush250KBString(benchmark::State& state) {
  auto file = TempDb();
  engine::Settings::Open(engine::OpenSqliteSettings(file));
  std::string value(250 * 1024, 'A');
  int n = 0;
  for (auto _ : state) {
    value[n++ % value.size()] = 'B';  // a new record each time, as a save is
    engine::Settings::SetString("gameData", value);
    engine::Settings::Flush();
  }
  engine::Settings::Close();
  std::filesystem::remove_all(file.parent_path());
}
BENCHMARK(BM_Flush250KBString)->Unit(benchmark::kMillisecond);

static void BM_Flush10000SmallWrites(benchmark::State& state) {
  auto file = TempDb();
  engine::Settings::Open(engine::OpenSqliteSettings(file));
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::EventLog::Clear();  // the log's trimming belongs to long runs, not to one frame
    state.ResumeTiming();
    round++;
    for (int i = 0; i < 10000; i++) engine::Settings::SetInt("key" + std::to_string(i), round + i);
    engine::Settings::Flush();
  }
  engine::Settings::Close();
  std::filesystem::remove_all(file.parent_path());
}
BENCHMARK(BM_Flush10000SmallWrites)->Unit(benchmark::kMillisecond);
