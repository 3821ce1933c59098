// A whole chapter stage of the shipped content (four waves and a boss, the real hero and
// monsters) played headless at the fixed frame time of scripts, from the loading scene to the
// clear screen. Reports game seconds simulated per wall second (goal: at least 2,000 on one core)
// and the wall time of one frame.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "battle/GameScript_BKH.h"
#include "content/Content.h"
#include "bench/HeadlessStart.h"
#include "engine/Engine.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/platform/PlatformServices.h"

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;

void StartGame() {
  RegisterContent();
  bench::StartHeadless(kFrameTime);
  engine::Scenes::LoadNow("0_Logo");
  engine::Engine::Frame();
}

// Plays stage 1 from the hand-over to its end; answers the frames it took.
std::int64_t PlayStage() {
  engine::Settings::SetInt("MODE", 0);
  engine::Settings::SetInt("STAGE", 1);
  engine::Settings::SetInt("STAGE_DIFFICULT", 0);
  engine::Settings::SetInt("auto_move", 1);
  engine::Scenes::LoadNow("5_Loading_togame");
  std::int64_t frames = 0;
  for (; frames < 60 * 600; ++frames) {
    engine::Engine::Frame();
    GameScript_BKH* d = engine::Scenes::Current() == "Gameplay_BKH" ? GameScript_BKH::instance : nullptr;
    if (!d) continue;
    if (d->State() == BattleState::ClearEnd || d->State() == BattleState::DefeatEnd) break;
    if (d->State() == BattleState::Tutorial) d->tox_tutorial();
  }
  return frames;
}

void BM_ChapterStage(benchmark::State& state) {
  StartGame();
  std::int64_t frames = 0;
  for (auto _ : state) frames += PlayStage();
  const double gameSeconds = static_cast<double>(frames) * kFrameTime;
  state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
  state.counters["wall_s_per_frame"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["frames_per_stage"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  engine::PlatformServices::Shutdown();
  engine::Engine::Shutdown();
}
BENCHMARK(BM_ChapterStage)->Unit(benchmark::kMillisecond);

}  // namespace
