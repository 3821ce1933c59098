#include "engine/Engine.h"

#include <chrono>

#include "engine/Application.h"
#include "engine/DataDirLock.h"
#include "engine/EngineOptions.h"
#include "engine/ErrorBoundary.h"
#include "engine/EventLog.h"
#include "engine/FrameHooks.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RoutineScheduler.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/camera/Screen.h"
#include "engine/input/Pointer.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Completions.h"

namespace engine {
namespace {
struct LoopState {
  bool running = false;
  float frameTime = 1.0f / 60.0f;
  double physicsTime = 0;
  std::chrono::steady_clock::time_point last;
  bool first = true;
  // While the settings cannot be written, the next real time to try again.
  double nextSettingsTry = 0;
  // Scenes::LoadCount() when a frame last ran first frames: another count is a scene built
  // since, whose objects have not set themselves up yet.
  uint64_t settledLoads = 0;
};
LoopState g_loop;

// A wall-clock frame longer than this (a stall, a debugger) counts as this long.
constexpr float kMaxWallFrame = 1.0f / 3.0f;
// At most this many physics steps per frame, so a long frame cannot snowball.
constexpr int kMaxPhysicsSteps = 20;
// A store that cannot be written (a full disk) is tried again this often, not every frame.
constexpr double kSettingsRetrySeconds = 1.0;

float NextFrameTime() {
  if (g_loop.frameTime > 0) return g_loop.frameTime;
  auto now = std::chrono::steady_clock::now();
  float dt = g_loop.first ? 1.0f / 60.0f : std::chrono::duration<float>(now - g_loop.last).count();
  g_loop.first = false;
  g_loop.last = now;
  return dt > kMaxWallFrame ? kMaxWallFrame : dt;
}

void RunPhysics() {
  g_loop.physicsTime += Time::DeltaTime();
  const double step = Time::FixedDeltaTime();
  int steps = 0;
  while (g_loop.physicsTime + 1e-7 >= step && steps < kMaxPhysicsSteps) {
    g_loop.physicsTime -= step;
    steps++;
    FrameHooks::RunFixedStep(Time::FixedDeltaTime());
  }
  if (steps == kMaxPhysicsSteps && g_loop.physicsTime > step) g_loop.physicsTime = 0;
}
}  // namespace

void Engine::Start(EngineOptions options) {
  if (g_loop.running) Shutdown();
  EventLog::Clear();
  EventLog::SetCapacity(options.eventLogCapacity);
  Log::ResetCounts();
  Application::Reset();
  Application::SetDataDir(options.dataDir);
  if (!options.dataDir.empty()) {
    // Before anything in the directory is opened: a second copy touches nothing of the first's.
    DataDirLock::Take(options.dataDir);
    Log::Open(options.dataDir / "dev.log");
  } else {
    DataDirLock::Release();
    Log::Open({});
  }
  Log::SetEcho(options.logToStderr);
  try {
    std::unique_ptr<SettingsBackend> settings = std::move(options.settings);
    if (!settings)
      settings = options.dataDir.empty() ? OpenMemorySettings() : OpenSqliteSettings(options.dataDir / "settings.db");
    Settings::Open(std::move(settings));
  } catch (...) {
    DataDirLock::Release();
    throw;
  }
  Random::Seed(options.seed);
  Clock::SetSource(std::move(options.clock));
  Time::Reset();
  Input::Reset();
  Scenes::Reset();
  // World-wide state of the physics, the pointer and the screen starts afresh with each run.
  Physics::Reset();
  Pointer::Reset();
  Screen::Reset();
  g_loop = LoopState{};
  g_loop.frameTime = options.frameTime;
  g_loop.settledLoads = Scenes::LoadCount();
  g_loop.running = true;
}

bool Engine::Running() { return g_loop.running; }
bool Engine::SceneAwaitsFirstFrame() { return g_loop.running && Scenes::LoadCount() != g_loop.settledLoads; }
float Engine::FrameTime() { return g_loop.frameTime; }

void Engine::Frame() {
  // A failed run runs no more frames.
  if (Application::Failed()) return;
  auto& world = detail::World::Get();
  Time::BeginFrame(NextFrameTime());
  Clock::Advance(Time::UnscaledDeltaTime());
  // 1. input and what other threads and stand-ins finished. A scene built since the last frame
  // takes its input after its objects' first frames: a tap queued meanwhile lands on a screen
  // whose locks and texts are set.
  const bool fresh = Engine::SceneAwaitsFirstFrame();
  FrameHooks::RunFrameStart(Time::DeltaTime());
  if (!fresh) Input::BeginFrame();
  detail::Guarded(nullptr, "completion", [] { Completions::Deliver(); });
  // 2. first frames
  g_loop.settledLoads = Scenes::LoadCount();
  world.RunFirstFrames();
  if (Application::Failed()) return;
  if (fresh) {
    Input::BeginFrame();
    // What the input brought up starts in this frame, as it would have.
    world.RunFirstFrames();
    if (Application::Failed()) return;
  }
  // 3. physics
  RunPhysics();
  // 4. per frame
  world.RunFrames();
  // 5. routines
  RoutineScheduler::RunDue();
  // 6. end of frame, destruction, scene load
  RoutineScheduler::RunEndOfFrame();
  world.RunDestruction();
  Scenes::RunPendingLoad();
  // 7. settings
  if (Settings::HasChanges() &&
      (Settings::WriteProblem().empty() || Time::RealSinceStartPrecise() >= g_loop.nextSettingsTry)) {
    if (!Settings::Flush()) g_loop.nextSettingsTry = Time::RealSinceStartPrecise() + kSettingsRetrySeconds;
  }
}

void Engine::RunFrames(int64_t frames) {
  for (int64_t i = 0; i < frames && !Application::QuitRequested(); i++) Frame();
}

void Engine::RunSeconds(double seconds) {
  double end = Time::RealSinceStartPrecise() + seconds - 1e-7;
  while (Time::RealSinceStartPrecise() < end && !Application::QuitRequested()) Frame();
}

void Engine::Shutdown() {
  if (!g_loop.running) return;
  detail::ComponentWalk all(detail::AllComponents(false));
  for (size_t i = 0; i < all.Size(); i++)
    if (Component* c = all.At(i)) detail::Guarded(c, "OnAppQuit", [&] { c->OnAppQuit(); });
  detail::World::Get().Clear();
  RoutineScheduler::Clear();
  Completions::Clear();
  Settings::Close();
  Scenes::Reset();
  Input::Reset();
  Time::SetTimeScale(1);
  Log::Close();
  DataDirLock::Release();
  g_loop.running = false;
}

}  // namespace engine
