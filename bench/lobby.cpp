// What a player feels in the lobby, on the shipped content:
//  - one frame of the whole lobby scene with the practice fight running (goal under 50 us);
//  - the peak resident memory of the game with the lobby open (goal under 30 MB);
//  - a new game from the start scene to the lobby, as a script runs it at the fixed frame time,
//    on a new data directory with the real settings file (goal under 100 ms of wall time).

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/HeadlessStart.h"
#include "content/Content.h"
#include "core/save/DataManager.h"
#include "engine/Config.h"
#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/EventLog.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/SettingsBackend.h"
#include "engine/SharedName.h"
#include "engine/platform/PlatformServices.h"
#include "lobby/Lobby_Main.h"

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
// The lobby's memory goal: its peak resident set stays under this line.
constexpr double kPeakLineMB = 30.0;
namespace fs = std::filesystem;

void RegisterOnce() {
  static const bool registered = [] {
    RegisterContent();
    return true;
  }();
  (void)registered;
}

// The start scene's managers on an in-memory store, then the lobby with the practice fight on.
void OpenLobbyInMemory() {
  RegisterOnce();
  bench::StartHeadless(kFrameTime);
  engine::Scenes::LoadNow("0_Logo");
  engine::Engine::Frame();
  DataManager::Instance()->gameData.playerLevel = 1;
  engine::Settings::SetInt("LOBBY_ATTACK", 1);
  engine::Scenes::LoadNow("4_Lobby");
  // The practice fight starts a moment after the lobby opens; let it come round a few strikes.
  engine::Engine::RunSeconds(5);
}

using Clock = std::chrono::steady_clock;

// This thread's processor time: on a loaded machine the wall time also counts other work.
double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

void Close() {
  engine::PlatformServices::Shutdown();
  engine::Engine::Shutdown();
}

void BM_LobbyFrame(benchmark::State& state) {
  OpenLobbyInMemory();
  if (!Lobby_Main::instance) state.SkipWithError("the lobby did not open");
  std::int64_t frames = 0;
  const auto t0 = Clock::now();
  const double cpu0 = CpuSeconds();
  for (auto _ : state) {
    engine::Engine::Frame();
    ++frames;
  }
  const double n = static_cast<double>(frames);
  state.counters["wall_us_per_frame"] = Since(t0) / n * 1e6;
  state.counters["cpu_us_per_frame"] = (CpuSeconds() - cpu0) / n * 1e6;
  state.SetLabel("goal under 50 us a frame");
  Close();
}
BENCHMARK(BM_LobbyFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// A field of /proc/self/status in MB ("RssFile:" is the program's and libraries' code and
// data mapped from files, "RssAnon:" what the process allocated).
double StatusMB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field, 0) == 0) return std::stod(line.substr(field.size())) / 1024.0;
  return 0;
}

// Where the lobby's bytes are, as counters next to the peak.
void CountScene(benchmark::State& state) {
  size_t objects = 0, components = 0;
  std::vector<const engine::SceneObject*> stack;
  for (const engine::SceneObject* root : engine::Scenes::Roots()) stack.push_back(root);
  while (!stack.empty()) {
    const engine::SceneObject* o = stack.back();
    stack.pop_back();
    objects++;
    components += o->ComponentCount();
    for (size_t i = 0; i < o->ChildCount(); i++) stack.push_back(&o->Child(i));
  }
  state.counters["objects"] = static_cast<double>(objects);
  state.counters["components"] = static_cast<double>(components);
  state.counters["shared_names"] = static_cast<double>(engine::SharedName::Kept());
  state.counters["events"] = static_cast<double>(engine::EventLog::Events().size());
  state.counters["heap_MB"] = static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
  state.counters["rss_file_MB"] = StatusMB("RssFile:");
  state.counters["rss_anon_MB"] = StatusMB("RssAnon:");
}

// Peak resident set of this process (the game and the benchmark library) after a minute of
// lobby with the practice fight, and the closing save. The counters beside it are taken in the
// lobby: the scene's objects and components, the distinct shared names, the bytes allocated,
// and the resident set mapped from files (code and libraries) and allocated.
void BM_LobbyPeakMemory(benchmark::State& state) {
  for (auto _ : state) {
    OpenLobbyInMemory();
    engine::Engine::RunSeconds(60);
    CountScene(state);
    Close();
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const double peak = static_cast<double>(usage.ru_maxrss) / 1024.0;
  state.counters["peak_rss_MB"] = peak;
  state.counters["line_MB"] = kPeakLineMB;
  state.SetLabel(peak < kPeakLineMB ? "under the 30 MB line" : "OVER the 30 MB line");
}
BENCHMARK(BM_LobbyPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// A new game on a new data directory, as the program starts it for a script: the settings
// file, the configuration file, the platform stand-ins, the start scene, then frames of the
// fixed time until the lobby is the current scene.
void BM_StartToLobby(benchmark::State& state) {
  RegisterOnce();
  const fs::path dir = fs::temp_directory_path() / ("swordsman-bench-start-" + std::to_string(getpid()));
  std::int64_t frames = 0;
  double wall = 0, cpu = 0;
  bool reached = true;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(dir);
    fs::create_directories(dir);
    state.ResumeTiming();
    const auto t0 = Clock::now();
    const double cpu0 = CpuSeconds();
    engine::EngineOptions options;
    options.dataDir = dir;
    options.seed = 1;
    options.frameTime = kFrameTime;
    engine::Engine::Start(std::move(options));
    engine::PlatformServices::Open(dir, false);
    engine::Scenes::LoadNow(engine::Scenes::StartScene());
    std::int64_t n = 0;
    for (; engine::Scenes::Current() != "4_Lobby" && n < 60 * 60; ++n) engine::Engine::Frame();
    engine::Engine::Frame();  // the lobby's first frame
    Close();
    wall += Since(t0);
    cpu += CpuSeconds() - cpu0;
    reached = reached && n < 60 * 60;
    frames += n;
  }
  fs::remove_all(dir);
  if (!reached) state.SkipWithError("the lobby was not reached in a minute of game time");
  const double runs = static_cast<double>(state.iterations());
  state.counters["wall_ms_to_lobby"] = wall / runs * 1e3;
  state.counters["cpu_ms_to_lobby"] = cpu / runs * 1e3;
  state.counters["game_s_to_lobby"] = static_cast<double>(frames) / runs * kFrameTime;
  state.SetLabel("goal under 100 ms");
}
BENCHMARK(BM_StartToLobby)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
