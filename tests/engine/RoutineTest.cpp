/*
 * Checks when routines start, resume and end, using a Walker component whose routines append words
 * to its steps vector. A routine runs at once up to its first wait, and a later frame resumes it
 * after the OnFrame callbacks, so the order of "frame" and the routine's words is the evidence.
 * The timing tests count on 60 frames a second. SetUp puts a new Walker on an object named "W" for
 * each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/EventLog.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "tests/support/EngineHarness.h"

using engine::SceneObject;

namespace {

// The routines each use a different wait and push a word to show how far they got. OnFrame pushes
// too, so steps grows with every frame: tests either clear it first or count single words.
class Walker : public engine::Component {
 public:
  std::vector<std::string> steps;

  engine::Routine Game(float seconds) {
    steps.push_back("start");
    co_await engine::Wait(seconds);
    steps.push_back("game");
  }
  engine::Routine Real(float seconds) {
    co_await engine::WaitReal(seconds);
    steps.push_back("real");
  }
  engine::Routine Count(int from, int to) {
    for (int i = from; i <= to; i++) {
      steps.push_back(std::to_string(i));
      co_await engine::NextFrame();
    }
  }
  // Awaiting another routine finishes that one first. Count(1, 2) also waits after its last
  // number, so "outer done" comes one frame after "2".
  engine::Routine Outer() {
    steps.push_back("outer");
    co_await Count(1, 2);
    steps.push_back("outer done");
  }
  engine::Routine Late() {
    co_await engine::EndOfFrame();
    steps.push_back("late");
  }
  engine::Routine Broken() {
    co_await engine::NextFrame();
    throw std::runtime_error("bad step");
  }
  bool ready = false;
  engine::Routine WaitReady() {
    // The lambda captures this, so it sees the flag's current value each time it is tested.
    co_await engine::Until([this] { return ready; });
    steps.push_back("ready");
  }
  void OnFrame() override { steps.push_back("frame"); }

  // Lists the routines a test can start from a string. The table is a function-local static, built
  // on the first call and shared by all Walkers.
  const engine::MethodTable* Methods() const override {
    static const auto table = engine::MethodTable::Of<Walker>({
        {"Game", &Walker::Game},
        {"Count", &Walker::Count},
    });
    return &table;
  }
};

}  // namespace

class RoutineTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    walker_ = &SceneObject::Create("W").AddComponent<Walker>();
  }
  Walker* walker_ = nullptr;
};

TEST_F(RoutineTest, RunsSynchronouslyToTheFirstWaitThenAfterTheFrameCallbacks) {
  Frames(1);
  // Drops the "frame" entry of the frame that has just run.
  walker_->steps.clear();
  walker_->StartRoutine(walker_->Count(1, 3));
  EXPECT_EQ(walker_->steps, (std::vector<std::string>{"1"}));
  Frames(2);
  EXPECT_EQ(walker_->steps, (std::vector<std::string>{"1", "frame", "2", "frame", "3"}));
}

TEST_F(RoutineTest, GameSecondsFreezeAtTimeScaleZeroRealSecondsDoNot) {
  walker_->StartRoutine(walker_->Game(1.0f));
  walker_->StartRoutine(walker_->Real(1.0f));
  engine::Time::SetTimeScale(0);
  Seconds(1.0);
  EXPECT_EQ(std::count(walker_->steps.begin(), walker_->steps.end(), "real"), 1);
  EXPECT_EQ(std::count(walker_->steps.begin(), walker_->steps.end(), "game"), 0);
  // No game time passed at scale 0, so Game still has its full second to wait; at scale 2, half a
  // real second covers it.
  engine::Time::SetTimeScale(2);
  Seconds(0.5);
  EXPECT_EQ(std::count(walker_->steps.begin(), walker_->steps.end(), "game"), 1);
}

TEST_F(RoutineTest, WaitOfOneSecondEndsOnTheSixtiethFrame) {
  walker_->StartRoutine(walker_->Game(1.0f));
  // After 59 frames of 1/60 s the wait is still short, and the 60th completes it. Rounding in the
  // summed frame times must not push the end to frame 61.
  Frames(59);
  EXPECT_EQ(walker_->RunningRoutines(), 1u);
  Frames(1);
  EXPECT_EQ(walker_->RunningRoutines(), 0u);
}

TEST_F(RoutineTest, StoppedByNameAllOrWithTheOwner) {
  // IntPair carries the two arguments of Count(from, to). Counting to 100 takes far more frames
  // than this test runs, so a count of zero can only come from a stop.
  walker_->StartRoutine("Count", engine::IntPair{1, 100});
  walker_->StartRoutine("Count", engine::IntPair{1, 100});
  walker_->StartRoutine("Game", 10.0f);
  EXPECT_EQ(walker_->RunningRoutines("Count"), 2u);
  // Stops both runs started under that name and leaves Game, hence the one routine still running.
  walker_->StopRoutine("Count");
  EXPECT_EQ(walker_->RunningRoutines("Count"), 0u);
  EXPECT_EQ(walker_->RunningRoutines(), 1u);

  walker_->StartRoutine("Count", engine::IntPair{1, 100});
  walker_->Object().SetActive(false);
  EXPECT_EQ(walker_->RunningRoutines(), 0u) << "hiding the owner stops its routines";
  // Needed before the next start, since an inactive owner starts nothing.
  walker_->Object().SetActive(true);

  walker_->StartRoutine("Count", engine::IntPair{1, 100});
  walker_->SetEnabled(false);
  EXPECT_EQ(walker_->RunningRoutines(), 0u);
  walker_->SetEnabled(true);

  walker_->StartRoutine("Count", engine::IntPair{1, 100});
  walker_->StopAllRoutines();
  EXPECT_EQ(walker_->RunningRoutines(), 0u);

  walker_->StartRoutine("Count", engine::IntPair{1, 100});
  // The routine is still waiting when its owner goes. walker_ must not be used from here on, so
  // the check looks the object up by name.
  engine::Destroy(walker_->Object());
  Frames(3);
  EXPECT_EQ(engine::FindObject("W"), nullptr);
}

TEST_F(RoutineTest, ByNameStartChecksTheNameAndTheArgumentKind) {
  // A refused start returns 0. The unknown name and the int 5, which is not converted to a float,
  // log one error each, giving the 2 below.
  EXPECT_EQ(walker_->StartRoutine("Nope"), 0u);
  EXPECT_EQ(walker_->StartRoutine("Game", 5), 0u) << "int for a float routine";
  EXPECT_EQ(walker_->RunningRoutines(), 0u);
  EXPECT_EQ(engine::Log::ErrorCount(), 2u);
  walker_->Object().SetActive(false);
  EXPECT_EQ(walker_->StartRoutine("Game", 1.0f), 0u) << "an inactive owner starts nothing";
}

TEST_F(RoutineTest, NestedEndOfFrameAndConditionWaits) {
  Frames(1);
  walker_->steps.clear();
  walker_->StartRoutine(walker_->Outer());
  walker_->StartRoutine(walker_->Late());
  walker_->StartRoutine(walker_->WaitReady());
  Frames(1);
  // Late resumes in this same frame but after the ordinary routines, so "late" follows "2".
  // WaitReady adds nothing while its flag is false.
  EXPECT_EQ(walker_->steps, (std::vector<std::string>{"outer", "1", "frame", "2", "late"}));
  walker_->ready = true;
  Frames(1);
  EXPECT_EQ(walker_->steps.back(), "ready");
  // This frame also ended Count's last wait, which let Outer finish.
  EXPECT_EQ(std::count(walker_->steps.begin(), walker_->steps.end(), "outer done"), 1);
  EXPECT_EQ(walker_->RunningRoutines(), 0u);
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndIsLoggedWithItsOwner) {
  // The second argument names a routine that was started from an object, and the log line shows
  // that name.
  walker_->StartRoutine(walker_->Broken(), "Broken");
  Frames(2);
  EXPECT_EQ(walker_->RunningRoutines(), 0u);
  EXPECT_TRUE(engine::EventLog::Contains("log", "routine Broken on W: bad step"));
  EXPECT_GT(std::count(walker_->steps.begin(), walker_->steps.end(), "frame"), 0) << "the game goes on";
}

TEST_F(RoutineTest, ManyRoutinesResumeInStartOrder) {
  std::vector<int> order;
  struct Many : engine::Component {
    std::vector<int>* order = nullptr;
    engine::Routine Step(int i) {
      co_await engine::NextFrame();
      order->push_back(i);
    }
  };
  auto& m = SceneObject::Create("M").AddComponent<Many>([&](Many& x) { x.order = &order; });
  for (int i = 0; i < 50; i++) m.StartRoutine(m.Step(i));
  // All 50 routines wait for this one frame, so order must come out as 0, 1, up to 49.
  Frames(1);
  ASSERT_EQ(order.size(), 50u);
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
}

// A routine started inside a frame (in a first-frame or per-frame callback, or by a routine
// that is resuming) waits at least until the next frame, however short its wait.
TEST_F(RoutineTest, ARoutineStartedInsideAFrameDoesNotResumeInThatFrame) {
  enum class From { FirstFrame, Frame, Routine };
  enum class WaitFor { NextFrame, ZeroSeconds, Condition };
  struct Starter : engine::Component {
    From from = From::Frame;
    WaitFor until = WaitFor::NextFrame;
    // -1 means not begun; OnFrame tests it so that Begin runs once and not on every frame.
    int64_t startedIn = -1;
    std::vector<int64_t> resumedIn;

    void OnFirstFrame() override {
      if (from == From::FirstFrame) Begin();
      // BeginNextFrame calls Begin after its own wait, so the start happens while routines are
      // being resumed.
      if (from == From::Routine) StartRoutine(BeginNextFrame());
    }
    void OnFrame() override {
      if (from == From::Frame && startedIn < 0) Begin();
    }
    void Begin() {
      startedIn = engine::Time::FrameCount();
      StartRoutine(Waiter());
    }
    engine::Routine BeginNextFrame() {
      co_await engine::NextFrame();
      Begin();
    }
    engine::Routine Waiter() {
      if (until == WaitFor::NextFrame) {
        co_await engine::NextFrame();
      } else if (until == WaitFor::ZeroSeconds) {
        co_await engine::Wait(0);
      } else {
        // The condition is true from the start, yet it must still cost one frame, as must the wait
        // of zero seconds.
        engine::Until always([] { return true; });
        co_await always;
      }
      resumedIn.push_back(engine::Time::FrameCount());
    }
  };
  for (From from : {From::FirstFrame, From::Frame, From::Routine}) {
    for (WaitFor until : {WaitFor::NextFrame, WaitFor::ZeroSeconds, WaitFor::Condition}) {
      SCOPED_TRACE(testing::Message() << "start " << static_cast<int>(from) << ", wait " << static_cast<int>(until));
      auto& s = SceneObject::Create("S").AddComponent<Starter>([&](Starter& x) {
        x.from = from;
        x.until = until;
      });
      // Three frames are the least the Routine case needs: the first starts BeginNextFrame, the
      // second calls Begin and the third resumes Waiter.
      Frames(3);
      ASSERT_GE(s.startedIn, 0);
      // Comparing the whole vector also shows that Waiter resumed just once.
      EXPECT_EQ(s.resumedIn, std::vector<int64_t>{s.startedIn + 1});
      engine::Destroy(s.Object());
      Frames(1);
    }
  }
}
