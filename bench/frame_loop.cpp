// Frame loop with 1,000 live objects, one per-frame component each. Target: at least
// 20,000 frames per second headless.

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/SceneObject.h"

namespace {
struct Ticker : engine::Component {
  int ticks = 0;
  void OnFrame() override { ticks++; }
};
}  // namespace

static void BM_FrameWith1000Objects(benchmark::State& state) {
  engine::Engine::Start({});
  for (int i = 0; i < 1000; i++)
    engine::SceneObject::Create(std::string("Obj").append(std::to_string(i))).AddComponent<Ticker>();
  engine::Engine::Frame();
  for (auto _ : state) engine::Engine::Frame();
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  engine::Engine::Shutdown();
}
BENCHMARK(BM_FrameWith1000Objects);
