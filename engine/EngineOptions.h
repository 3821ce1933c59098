#pragma once
// How the engine starts (Engine::Start): apart from the frame loop's header, so that the many
// sources that run frames do not compile the clock, the event log and the settings store.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/Clock.h"
#include "engine/EventLog.h"
#include "engine/SettingsBackend.h"

namespace engine {

struct EngineOptions {
  // The player's files; empty for none (tests).
  std::filesystem::path dataDir;
  // Null: settings.db in dataDir, or a fresh in-memory store without a data directory.
  std::unique_ptr<SettingsBackend> settings;
  uint64_t seed = 1;
  // Real seconds per frame; 0 or less takes them from the wall clock (interactive play).
  float frameTime = 1.0f / 60.0f;
  // Null: the system clock.
  std::unique_ptr<ClockSource> clock;
  bool logToStderr = false;
  // The events the event log keeps (EventLog::kCapacity for tests and scripts, which read it).
  size_t eventLogCapacity = EventLog::kCapacity;
};

}  // namespace engine
