// 10,000 routines waiting a frame, all resumed in one frame. Target: under 2 ms.

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/Routine.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneObject.h"

namespace {
struct Waiter : engine::Component {
  // Never finishes: each resume only goes round the loop to the next wait, so the frame's cost is
  // the resuming itself and the number of routines stays constant.
  engine::Routine Loop() {
    for (;;) co_await engine::NextFrame();
  }
};
}  // namespace

static void BM_Resume10000Routines(benchmark::State& state) {
  engine::Engine::Start({});
  for (int o = 0; o < 100; o++) {
    // 100 objects with 100 routines each make the 10,000; every Loop() call creates a separate
    // coroutine.
    auto& w = engine::SceneObject::Create(std::string("W").append(std::to_string(o))).AddComponent<Waiter>();
    for (int i = 0; i < 100; i++) w.StartRoutine(w.Loop());
  }
  for (auto _ : state) engine::Engine::Frame();
  state.counters["routines"] = static_cast<double>(engine::RoutineScheduler::Count());
  engine::Engine::Shutdown();
}
BENCHMARK(BM_Resume10000Routines)->Unit(benchmark::kMillisecond);
