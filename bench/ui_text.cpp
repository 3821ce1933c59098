// The text rendering of a screen of 500 interface objects (target: under 1 ms on the build
// machine).

#include <benchmark/benchmark.h>

#include <string>

#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiText.h"

namespace {

// A page of 20 rows of cells, each cell a button with an icon, a caption and a count.
void BuildScreen() {
  auto& canvas = engine::SceneObject::Create("Canvas");
  auto& page = engine::SceneObject::Create("Page", &canvas);
  page.AddComponent<engine::Label>().SetText("[ffd700]Inventory[-]");
  int made = 2;
  for (int row = 0; made < 500; row++) {
    auto& line = engine::SceneObject::Create("Row", &page);
    made++;
    for (int k = 0; k < 5 && made < 500; k++) {
      auto& cell = engine::SceneObject::Create("Cell", &line);
      cell.AddComponent<engine::Button>([&](engine::Button& b) { b.Set(&canvas, "SetNum", engine::Arg(row * 5 + k)); });
      cell.AddComponent<engine::Sprite>([&](engine::Sprite& s) { s.SetSpriteName("m" + std::to_string(row * 5 + k)); });
      auto& count = engine::SceneObject::Create("Count", &cell);
      count.AddComponent<engine::Label>().SetText("x" + std::to_string(k + 1));
      auto& bar = engine::SceneObject::Create("Bar", &cell);
      bar.AddComponent<engine::FillBar>().SetValue(0.1f * k);
      made += 3;
    }
  }
}

void BM_RenderScreen(benchmark::State& state) {
  engine::Engine::Start(engine::EngineOptions{});
  BuildScreen();
  size_t bytes = 0;
  for (auto _ : state) {
    std::string text = engine::UiText::Render();
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  engine::Engine::Shutdown();
}
BENCHMARK(BM_RenderScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
