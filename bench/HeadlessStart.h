#pragma once
// The engine started headless for a benchmark: an in-memory store, seed 1, a fixed frame time,
// the platform's stand-ins, and the time server at `timeServerHost` (empty: none is asked).

#include <string>
#include <utility>

#include "engine/Config.h"
#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/SettingsBackend.h"
#include "engine/platform/PlatformServices.h"

namespace bench {

inline void StartHeadless(float frameTime, std::string timeServerHost = {}) {
  engine::EngineOptions options;
  options.settings = engine::OpenMemorySettings();
  options.seed = 1;
  options.frameTime = frameTime;
  engine::Engine::Start(std::move(options));
  engine::PlatformServices::OpenWithDefaults();
  engine::Config::Set("timeServer.host", std::move(timeServerHost));
}

}  // namespace bench
