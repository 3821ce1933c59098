#pragma once
// What a test harness starts with (EngineHarness::Start); the defaults suit nearly every test,
// and a fixture that changes them overrides EngineTest::Configure.

#include <cstdint>
#include <memory>

#include "engine/DateTime.h"
#include "engine/SettingsBackend.h"

// What the harness starts with; the defaults suit nearly every test.
struct HarnessSetup {
  uint64_t seed = 12345;
  float frameTime = 1.0f / 60.0f;
  // The manual clock's start, UTC, and the local time's offset.
  engine::DateTime clockStart = engine::DateTime::FromCivil(2026, 6, 15, 12, 0, 0);
  int64_t utcOffsetSeconds = 0;
  // Settings as flushed; shared across Restart. Null: a fresh store.
  std::shared_ptr<engine::MemorySettingsStore> store;
  // Registers the content of the test program's layer (HarnessContent below): for the game
  // folders' tests the content pack's scenes, templates and settings; nothing for the engine's.
  bool registerContent = true;
};
