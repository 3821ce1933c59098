// Console commands, one per line, on the running game (headless, the content pack loaded, the
// start scene shown). Each input may run at most a few seconds of game time, so that long but
// finite waits do not stall the run; a wait the console should have refused still ends.

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "app/Console.h"
#include "content/Content.h"
#include "engine/Application.h"
#include "engine/Config.h"
#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/FrameHooks.h"
#include "engine/Scenes.h"
#include "engine/SettingsBackend.h"
#include "engine/platform/GameServices.h"
#include "engine/platform/PlatformServices.h"

namespace {

constexpr int kFramesPerInput = 600;
volatile std::sig_atomic_t g_stop = 0;
int g_frames = 0;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  RegisterContent();
  engine::EngineOptions options;
  options.settings = engine::OpenMemorySettings();
  engine::Engine::Start(std::move(options));
  engine::PlatformServices::OpenWithDefaults();
  engine::Config::Set("timeServer.host", std::string());  // no network
  engine::FrameHooks::AddFrameStart([](float) {
    if (++g_frames >= kFramesPerInput) g_stop = 1;
  });
  engine::Scenes::LoadNow(engine::Scenes::StartScene());
  engine::Engine::Frame();
  // The engine goes down before the statics it is made of (the stand-ins' made first).
  engine::GameServices::Reset();
  std::atexit([] {
    engine::PlatformServices::Shutdown();
    engine::Engine::Shutdown();
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  g_frames = 0;
  g_stop = 0;
  std::ostringstream screen;
  Console console(screen, Console::Mode::Script, false, &g_stop);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::size_t start = 0;
  while (start <= text.size() && !g_stop) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    if (!console.Execute(text.substr(start, end - start))) break;
    start = end + 1;
  }
  return 0;
}
