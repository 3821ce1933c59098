// A whole chapter stage of the shipped content (four waves and a boss, the real hero and
// monsters) played headless at the fixed frame time of scripts, from the loading scene to the
// clear screen. Reports game seconds simulated per wall second (goal: at least 2,000 on one core)
// and the wall time of one frame, twice: with the frame in which the boss falls, which stores the
// clear's record, and without it, so that the simulation's own speed is seen apart from the store.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "battle/GameScript_BKH.h"
#include "bench/HeadlessStart.h"
#include "content/Content.h"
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

struct StageRun {
  std::int64_t frames = 0;
  double seconds = 0;       // wall time of every frame
  double storeSeconds = 0;  // of the frame that stored the clear
};

// Plays stage 1 from the hand-over to its end, timing each frame. The boss's fall stores the
// clear's record inside its frame (the won stage is kept from that moment), once a stage.
StageRun PlayStage() {
  using Clock = std::chrono::steady_clock;
  engine::Settings::SetInt("MODE", 0);
  engine::Settings::SetInt("STAGE", 1);
  engine::Settings::SetInt("STAGE_DIFFICULT", 0);
  engine::Settings::SetInt("auto_move", 1);
  engine::Scenes::LoadNow("5_Loading_togame");
  StageRun run;
  for (; run.frames < 60 * 600; ++run.frames) {
    GameScript_BKH* was = engine::Scenes::Current() == "Gameplay_BKH" ? GameScript_BKH::instance : nullptr;
    const bool bossStanding = was && was->KILL_ENEMY_BOSS == 0;
    const auto start = Clock::now();
    engine::Engine::Frame();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    run.seconds += seconds;
    GameScript_BKH* d = engine::Scenes::Current() == "Gameplay_BKH" ? GameScript_BKH::instance : nullptr;
    if (!d) continue;
    if (bossStanding && d == was && d->KILL_ENEMY_BOSS > 0) run.storeSeconds += seconds;
    if (d->State() == BattleState::ClearEnd || d->State() == BattleState::DefeatEnd) break;
    if (d->State() == BattleState::Tutorial) d->tox_tutorial();
  }
  return run;
}

// The stage with the frame that stores the clear (withStore) or without it.
void PlayStages(benchmark::State& state, bool withStore) {
  StartGame();
  std::int64_t frames = 0;
  double seconds = 0, storeSeconds = 0;
  for (auto _ : state) {
    const StageRun run = PlayStage();
    const double timed = withStore ? run.seconds : run.seconds - run.storeSeconds;
    frames += run.frames - (withStore ? 0 : 1);
    seconds += timed;
    storeSeconds += run.storeSeconds;
    state.SetIterationTime(timed);
  }
  // Rates of the timed frames alone, whatever the benchmark library counts as the run's time.
  const double stages = static_cast<double>(state.iterations());
  state.counters["game_s_per_wall_s"] = static_cast<double>(frames) * kFrameTime / seconds;
  state.counters["wall_s_per_frame"] = seconds / static_cast<double>(frames);
  state.counters["frames_per_stage"] = static_cast<double>(frames) / stages;
  state.counters["store_frame_ms"] = storeSeconds * 1000.0 / stages;
  engine::PlatformServices::Shutdown();
  engine::Engine::Shutdown();
}

void BM_ChapterStage(benchmark::State& state) { PlayStages(state, true); }
void BM_ChapterStageWithoutStore(benchmark::State& state) { PlayStages(state, false); }
BENCHMARK(BM_ChapterStage)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChapterStageWithoutStore)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
