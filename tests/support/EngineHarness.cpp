/*
 * Wraps the engine's start, frame stepping and shutdown so that each test gets its own run. Start
 * builds the settings store, the manual clock and the options and hands them to the engine; Stop
 * takes the run down again, and Restart chains the two over one store. The content hooks are held
 * once per program, outside any harness, so they must be set before the first Start that needs
 * them.
 */
#include "tests/support/EngineHarness.h"

#include "engine/Clock.h"
#include "engine/EventLog.h"
#include "tests/support/HarnessSetup.h"

#include "engine/EngineOptions.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/platform/GameServices.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/UiText.h"

namespace {

HarnessContent& ContentOfTheProgram() {
  static HarnessContent content;
  return content;
}

}  // namespace

EngineHarness::EngineHarness() : setup_(std::make_unique<HarnessSetup>()) {}
EngineHarness::~EngineHarness() { Stop(); }

void EngineHarness::UseContent(HarnessContent content) { ContentOfTheProgram() = content; }

void EngineHarness::Start() { Start(HarnessSetup{}); }

void EngineHarness::Start(HarnessSetup setup) {
  // Does nothing unless an engine is running, so Start can also replace a live run.
  Stop();
  *setup_ = setup;
  store_ = setup.store ? setup.store : std::make_shared<engine::MemorySettingsStore>();
  // Kept in the member copy only: Restart then finds the store there and reopens it, while the
  // local setup.store stays null for a fresh player, which the cloud slot check below relies on.
  setup_->store = store_;
  const HarnessContent& content = ContentOfTheProgram();
  if (setup.registerContent && content.registerContent) content.registerContent();
  auto clock = std::make_unique<engine::ManualClock>(setup.clockStart, setup.utcOffsetSeconds);
  // The pointer is taken before the clock is moved into the options; the harness doesn't own it,
  // and Stop clears it.
  clock_ = clock.get();
  engine::EngineOptions options;
  options.settings = engine::OpenMemorySettings(store_);
  options.seed = setup.seed;
  options.frameTime = setup.frameTime;
  options.clock = std::move(clock);
  engine::Engine::Start(std::move(options));
  // A fresh store is a fresh player: the local cloud slot starts empty too.
  if (!setup.store) engine::GameServices::EraseMemoryStore();
  engine::PlatformServices::OpenWithDefaults();
  if (setup.registerContent && content.started) content.started();
  running_ = true;
}

void EngineHarness::Stop() {
  if (!running_) return;
  engine::PlatformServices::Shutdown();
  engine::Engine::Shutdown();
  engine::Clock::SetSource(nullptr);
  clock_ = nullptr;
  running_ = false;
}

void EngineHarness::Restart() {
  // The relaunch starts where the wall clock stood.
  HarnessSetup setup = *setup_;
  // Must be read before Start, whose Stop drops the clock. On a stopped harness the earlier
  // clockStart is used again.
  if (clock_) setup.clockStart = clock_->UtcNow();
  Start(setup);
}

void EngineHarness::LoadScene(std::string_view name) {
  EXPECT_TRUE(engine::Scenes::LoadNow(name)) << "no scene " << name;
  Frames(1);
}

void EngineHarness::Frames(int64_t count) { engine::Engine::RunFrames(count); }
void EngineHarness::Seconds(double seconds) { engine::Engine::RunSeconds(seconds); }

bool EngineHarness::Tap(std::string_view path) {
  // An empty answer means the tap went through; otherwise it is the reason, and no frame is run.
  std::string why = engine::Input::Tap(path);
  if (!why.empty()) {
    ADD_FAILURE() << "tap " << path << ": " << why;
    return false;
  }
  Frames(1);
  return true;
}

std::string EngineHarness::WhyNotTappable(std::string_view path) const { return engine::Input::CheckTap(path); }

void EngineHarness::Back() {
  engine::Input::PressBack();
  Frames(1);
}

std::string EngineHarness::Ui() const { return engine::UiText::Render(); }
engine::SceneObject* EngineHarness::Find(std::string_view path) const { return engine::FindObject(path); }

const std::vector<engine::Event>& EngineHarness::Events() const { return engine::EventLog::Events(); }

std::vector<std::string> EngineHarness::LogLines() const {
  std::vector<std::string> out;
  for (auto& e : engine::EventLog::Events())
    if (e.kind == "log") out.push_back(e.text);
  return out;
}

void EngineTest::SetUp() {
  HarnessSetup setup;
  // Runs before Start, as the engine takes the seed, frame time and clock only there.
  Configure(setup);
  Start(setup);
}
