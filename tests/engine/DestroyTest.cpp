/*
 * Checks when objects, components and scenes really go away, and what handles and static instance
 * pointers see then. Destroy and Scenes::Load only request the change; the end of a frame carries
 * it out, so the tests look once before running Frames and once after. Recorder writes each
 * callback to a shared journal, which shows their order.
 */
#include <gtest/gtest.h>

#include "engine/EventLog.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "tests/engine/Recorder.h"
#include "tests/support/EngineHarness.h"

using engine::Handle;
using engine::SceneObject;
using J = std::vector<std::string>;

namespace {
class Screen : public engine::Component {
 public:
  static Screen* instance;
  void OnCreate() override { instance = this; }
  // Clears the pointer only if it still names this object, so the late destruction of an older
  // Screen cannot wipe out a newer one.
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
};
Screen* Screen::instance = nullptr;
}  // namespace

class DestroyTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The journal is static and outlives a test, so entries from the one before must go.
    Recorder::Journal().clear();
  }
};

TEST_F(DestroyTest, DestructionWaitsForTheEndOfTheFrameThenHandlesTestEmpty) {
  auto& parent = SceneObject::Create("P");
  auto& child = SceneObject::Create("C", &parent);
  AddRecorder(parent, "p");
  auto& kid = AddRecorder(child, "c");
  Handle<SceneObject> hp = &parent;
  Handle<Recorder> hk = &kid;
  Frames(1);
  // Drops what creation and the first frame wrote, leaving the destruction alone to be compared.
  Recorder::Journal().clear();
  engine::Destroy(parent);
  EXPECT_TRUE(hp);
  EXPECT_TRUE(parent.IsDestroying());
  Frames(1);
  EXPECT_FALSE(hp);
  EXPECT_FALSE(hk);
  EXPECT_EQ(hk.Get(), nullptr);
  // The doomed objects still get their last frame. Then both are disabled before either is
  // destroyed, parent ahead of child each time.
  EXPECT_EQ(Recorder::Journal(), (J{"p:frame", "c:frame", "p:disable", "c:disable", "p:destroy", "c:destroy"}));
}

TEST_F(DestroyTest, AHandleTakenAgainAfterTheLastOneWentFollowsItsObjectAlone) {
  auto& a = SceneObject::Create("A");
  auto& b = SceneObject::Create("B");
  Handle<SceneObject> first = &a;
  first.Reset();  // no handle to A is left
  Handle<SceneObject> toB = &b;
  Handle<SceneObject> again = &a;
  const Handle<SceneObject> copy = again;
  // Both the copy and the moved handle must be emptied with A, though neither was made from a
  // pointer directly.
  Handle<SceneObject> moved = std::move(again);
  engine::Destroy(a);
  Frames(1);
  EXPECT_FALSE(copy);
  EXPECT_FALSE(moved);
  EXPECT_EQ(toB.Get(), &b) << "a handle to another object is untouched";
}

TEST_F(DestroyTest, DelayedDestructionCountsGameSecondsAndHoldsAtTimeScaleZero) {
  auto& o = SceneObject::Create("Fx");
  Handle<SceneObject> h = &o;
  engine::Destroy(o, 1.0f);
  Seconds(0.5);
  EXPECT_TRUE(h);
  engine::Time::SetTimeScale(0);
  Seconds(5);
  EXPECT_TRUE(h);
  engine::Time::SetTimeScale(1);
  // Adds up to the delay in game time: 0.5 + 5 * 0 + 0.5 = 1.0 second.
  Seconds(0.5);
  EXPECT_FALSE(h);
}

TEST_F(DestroyTest, DestroyingAComponentLeavesItsObject) {
  auto& o = SceneObject::Create("O");
  auto& r = AddRecorder(o, "r");
  Handle<Recorder> h = &r;
  engine::Destroy(r);
  Frames(1);
  EXPECT_FALSE(h);
  EXPECT_EQ(o.ComponentCount(), 0u);
  EXPECT_EQ(engine::FindObject("O"), &o);
}

TEST_F(DestroyTest, SceneLoadDestroysWhatDoesNotSurviveAndClearsInstances) {
  engine::Scenes::Register("One", [] {
    SceneObject::Create("Screen").AddComponent<Screen>();
    auto& keeper = SceneObject::Create("Keeper");
    AddRecorder(keeper, "keeper");
    engine::DontDestroyOnLoad(keeper);
  });
  engine::Scenes::Register("Two", [] { SceneObject::Create("Other"); });
  LoadScene("One");
  ASSERT_NE(Screen::instance, nullptr);
  Handle<Screen> screen = Screen::instance;
  engine::Scenes::Load("Two");
  EXPECT_EQ(engine::Scenes::Current(), "One") << "loads at the end of the frame";
  Frames(1);
  EXPECT_EQ(engine::Scenes::Current(), "Two");
  EXPECT_EQ(Screen::instance, nullptr);
  EXPECT_FALSE(screen);
  EXPECT_NE(engine::FindObject("Keeper"), nullptr);
  EXPECT_NE(engine::FindObject("Other"), nullptr);
  EXPECT_TRUE(engine::EventLog::Contains("scene", "Two"));
  // An unknown name is refused at once with a log entry, and nothing stays pending for the end of
  // the frame.
  engine::Scenes::Load("Three");
  EXPECT_FALSE(engine::Scenes::LoadPending());
  EXPECT_TRUE(engine::EventLog::Contains("log", "no scene named Three"));
}

TEST_F(DestroyTest, EngineStopClearsInstancesOfEverything) {
  SceneObject::Create("Screen").AddComponent<Screen>();
  engine::DontDestroyOnLoad(*engine::FindObject("Screen"));
  ASSERT_NE(Screen::instance, nullptr);
  // DontDestroyOnLoad spares an object from scene changes only. Stop must still run OnDestroy, the
  // one place that clears the pointer.
  Stop();
  EXPECT_EQ(Screen::instance, nullptr);
}
