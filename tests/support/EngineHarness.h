#pragma once
// Runs the engine headless for tests: in-memory settings, a fixed frame time (1/60 s), a
// fixed seed, a manual clock and the sample content. Use EngineTest as a GoogleTest fixture,
// or EngineHarness directly.
//
//   class LobbyTest : public EngineTest {};
//   TEST_F(LobbyTest, OpensTheMap) {
//     LoadScene("4_Lobby");
//     EXPECT_TRUE(Tap("Canvas/Bottom/Map"));
//     Seconds(1);
//     EXPECT_EQ(engine::Scenes::Current(), "7_Select");
//   }

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/SettingsBackend.h"

namespace engine {
class ManualClock;
struct Event;
}  // namespace engine

// What the harness starts with (tests/support/HarnessSetup.h).
struct HarnessSetup;

// What the harness registers before the engine starts and sets once it runs, by the layer of the
// test program: each test program links the content its folder may reach, and its main names it
// (tests/support/core/CoreMain.cpp, tests/support/ContentMain.cpp); the engine's tests, built
// without the game, name none.
struct HarnessContent {
  void (*registerContent)() = nullptr;  // before the configuration is read
  void (*started)() = nullptr;          // once the engine runs
};

class EngineHarness {
 public:
  EngineHarness();
  ~EngineHarness();

  // The content every harness of this test program registers (set by its main, before any test).
  static void UseContent(HarnessContent content);

  void Start(HarnessSetup setup);
  void Start();
  void Stop();
  // Stops and starts again over the same flushed settings: a relaunch of the game.
  void Restart();

  // Loads a scene at once (not at the end of a frame), then runs one frame.
  void LoadScene(std::string_view name);
  void Frames(int64_t count = 1);
  // Runs frames for this many real seconds (frame time).
  void Seconds(double seconds);
  // Taps the button at a path and runs one frame. False, with a test failure message, when
  // the tap can do nothing (no object, not a button, hidden, disabled, not tappable).
  bool Tap(std::string_view path);
  // The reason a tap on this path would do nothing, or "".
  std::string WhyNotTappable(std::string_view path) const;
  // Presses the back key and runs one frame.
  void Back();

  // The visible UI as text (engine::UiText).
  std::string Ui() const;
  engine::SceneObject* Find(std::string_view path) const;
  // Settings as flushed to the store (what a relaunch would read).
  const engine::SettingMap& Flushed() const { return store_->stored; }
  const std::shared_ptr<engine::MemorySettingsStore>& Store() const { return store_; }
  const std::vector<engine::Event>& Events() const;
  // The developer log lines so far in this run.
  std::vector<std::string> LogLines() const;
  // The manual wall clock (moves on with the frames' real time).
  engine::ManualClock& Clock() { return *clock_; }

 private:
  std::unique_ptr<HarnessSetup> setup_;
  std::shared_ptr<engine::MemorySettingsStore> store_;
  engine::ManualClock* clock_ = nullptr;
  bool running_ = false;
};

// GoogleTest fixture: the engine runs from SetUp to TearDown. Override Configure to change
// the set-up.
class EngineTest : public ::testing::Test, public EngineHarness {
 protected:
  virtual void Configure(HarnessSetup& setup) { (void)setup; }
  void SetUp() override;
  void TearDown() override { Stop(); }
};
