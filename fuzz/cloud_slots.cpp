// The cloud slot file of the game-services stand-in (game_services.json in the data directory):
// it is read as the stand-in reads it, and the slot's time reaches the game's cloud component,
// which shows it in local time on a clock east of UTC.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "core/social/GPC_SaveLoad.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/SceneObject.h"
#include "engine/SettingsBackend.h"
#include "engine/platform/GameServices.h"
#include "engine/platform/PlatformServices.h"
#include "fuzz/FuzzDirectory.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::EngineOptions options;
  options.settings = engine::OpenMemorySettings();
  options.clock = std::make_unique<engine::ManualClock>(engine::DateTime::FromCivil(2026, 6, 15, 12), 9 * 3600);
  engine::Engine::Start(std::move(options));
  engine::PlatformServices::OpenWithDefaults();
  engine::Application::SetDataDir(fuzz::ScratchDirectory());
  // The engine goes down before the statics it is made of (the stand-ins' made first).
  engine::GameServices::Reset();
  std::atexit([] {
    engine::PlatformServices::Shutdown();
    engine::Engine::Shutdown();
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto& dir = fuzz::ScratchDirectory();
  std::error_code ignored;
  std::filesystem::remove(dir / "game_services.json.damaged", ignored);
  fuzz::WriteFile(dir / "game_services.json", std::string_view(reinterpret_cast<const char*>(data), size));
  engine::GameServices::Reset();  // the file is read afresh
  engine::GameServices::SignIn();
  engine::Engine::Frame();

  engine::SceneObject& object = engine::SceneObject::Create("Cloud");
  GPC_SaveLoad& cloud = object.AddComponent<GPC_SaveLoad>();
  cloud.OpenSavedGame_Auto();
  engine::Engine::Frame();  // the answer, and with it the slot's time
  (void)cloud.Get_String_Saved_Time();
  cloud.Load_Cloud();
  engine::Engine::Frame();
  (void)engine::GameServices::KeptScore("lb_total_power");
  (void)engine::GameServices::IsUnlocked("ach_hero_level_5");
  engine::Destroy(&object);
  engine::Engine::Frame();
  return 0;
}
