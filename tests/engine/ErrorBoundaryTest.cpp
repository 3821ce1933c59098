/*
 * Checks that an exception leaving a component callback is caught and logged with class, callback
 * and object name while the run goes on. One component throws from four callbacks, and a second
 * one beside it must still get its frames.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/EventLog.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "tests/support/EngineHarness.h"

using engine::SceneObject;

namespace {
struct Faulty : engine::Component {
  int frames = 0;
  void OnCreate() override { throw std::runtime_error("create failed"); }
  void OnFirstFrame() override { throw std::runtime_error("first failed"); }
  void OnFrame() override {
    frames++;
    throw std::runtime_error("frame failed");
  }
  // An int carries no what() text, so the log line reads "unknown exception" instead of a message.
  void OnDestroy() override { throw 42; }
};
struct Healthy : engine::Component {
  int frames = 0;
  void OnFrame() override { frames++; }
};
}  // namespace

using ErrorBoundaryTest = EngineTest;

TEST_F(ErrorBoundaryTest, ExceptionsAreLoggedWithObjectAndCallbackAndTheGameGoesOn) {
  auto& f = SceneObject::Create("Bad").AddComponent<Faulty>();
  auto& h = SceneObject::Create("Good").AddComponent<Healthy>();
  Frames(3);
  EXPECT_EQ(f.frames, 3) << "a failing component keeps its frames";
  EXPECT_EQ(h.frames, 3);
  EXPECT_TRUE(engine::EventLog::Contains("log", "Faulty.OnCreate on Bad: create failed"));
  EXPECT_TRUE(engine::EventLog::Contains("log", "Faulty.OnFirstFrame on Bad: first failed"));
  EXPECT_TRUE(engine::EventLog::Contains("log", "Faulty.OnFrame on Bad: frame failed"));
  // The destroyed object still gets a fourth OnFrame during the next run, and OnDestroy follows;
  // the total of seven below depends on that.
  engine::Destroy(f.Object());
  Frames(1);
  EXPECT_TRUE(engine::EventLog::Contains("log", "Faulty.OnDestroy on Bad: unknown exception"));
  EXPECT_EQ(engine::Log::ErrorCount(), 7u);  // create, first frame, four frames, destroy
}
