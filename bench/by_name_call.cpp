// A by-name call against a direct virtual call of the same method. Target: within 10x.

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"

namespace {
struct Base : engine::Component {
  virtual void SetNum(int n) = 0;
};
struct Cell : Base {
  int num = 0;
  void SetNum(int n) override { num += n; }
  void toequip() {}
  void toworld() {}
  void GetNumb_(int) {}
  // The table is a function-local static, built on the first call and shared by every Cell after
  // that. SetNum stands last among four entries, so the lookup has other names to tell it from.
  const engine::MethodTable* Methods() const override {
    static const auto table = engine::MethodTable::Of<Cell>({
        {"toequip", &Cell::toequip},
        {"toworld", &Cell::toworld},
        {"GetNumb_", &Cell::GetNumb_},
        {"SetNum", &Cell::SetNum},
    });
    return &table;
  }
};
}  // namespace

static void BM_DirectVirtualCall(benchmark::State& state) {
  engine::Engine::Start({});
  // The pointer is held as Base* and passed through DoNotOptimize here and in each iteration, so
  // the compiler cannot assume the object is a Cell and turn the virtual call into a direct or
  // inlined one.
  Base* cell = &engine::SceneObject::Create("Cell").AddComponent<Cell>();
  benchmark::DoNotOptimize(cell);
  for (auto _ : state) {
    benchmark::DoNotOptimize(cell);
    cell->SetNum(1);
    benchmark::ClobberMemory();
  }
  engine::Engine::Shutdown();
}
BENCHMARK(BM_DirectVirtualCall);

static void BM_ByNameCall(benchmark::State& state) {
  engine::Engine::Start({});
  auto& obj = engine::SceneObject::Create("Cell");
  obj.AddComponent<Cell>();
  // Built once before the loop, so the timing covers the send by name and not the making of its
  // argument.
  const engine::Arg arg(1);
  for (auto _ : state) {
    obj.SendMessage("SetNum", arg);
    benchmark::ClobberMemory();
  }
  engine::Engine::Shutdown();
}
BENCHMARK(BM_ByNameCall);
