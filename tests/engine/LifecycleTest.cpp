/*
 * Pins down the order in which component callbacks run as objects are made, hidden, shown,
 * destroyed, loaded with a scene or stopped with the run. Recorder components write lines such as
 * "a:create" to one shared journal; a test acts, runs frames, then takes the journal and compares
 * it whole, so a missing, extra or misplaced call fails. The remaining tests cover object paths,
 * world positions, shared names and a run that fails part way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>

#include "engine/Application.h"
#include "engine/EventLog.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/SharedName.h"
#include "engine/Templates.h"
#include "tests/engine/Recorder.h"
#include "tests/support/EngineHarness.h"

using engine::SceneObject;
using J = std::vector<std::string>;

// A transform is made only inside its object, which it finds from its own place there.
static_assert(!std::is_default_constructible_v<engine::Transform>);

class LifecycleTest : public EngineTest {
 protected:
  // The journal is static and outlives a test, so lines left by the one before are cleared once
  // the engine has started.
  void SetUp() override {
    EngineTest::SetUp();
    Recorder::Journal().clear();
  }
  // Empties the journal as it reads it, so each call gives what happened since the last one. Tests
  // also call it just to throw away lines they do not care about.
  J Take() {
    J out;
    out.swap(Recorder::Journal());
    return out;
  }
};

TEST_F(LifecycleTest, CreateAndEnableRunInsideAddComponentThenFirstFrameBeforeFrame) {
  auto& a = SceneObject::Create("A");
  AddRecorder(a, "a");
  EXPECT_EQ(Take(), (J{"a:create", "a:enable"}));
  auto& b = SceneObject::Create("B");
  AddRecorder(b, "b");
  Take();
  Frames(1);
  // First frames run for both objects before either gets its frame, so a component may count on
  // the others' OnFirstFrame when its own OnFrame runs.
  EXPECT_EQ(Take(), (J{"a:first", "b:first", "a:frame", "b:frame"}));
  Frames(1);
  EXPECT_EQ(Take(), (J{"a:frame", "b:frame"}));
}

TEST_F(LifecycleTest, InitRunsBeforeCreateAndInactiveObjectsAreCreatedButNotEnabled) {
  auto& o = SceneObject::Create("Hidden");
  o.SetActive(false);
  std::string seenAtCreate;
  struct Probe : engine::Component {
    std::string field;
    std::string* seen = nullptr;
    void OnCreate() override { *seen = field; }
  };
  // The lambda has to run before OnCreate: it sets the pointer that OnCreate writes through, which
  // is null until then.
  o.AddComponent<Probe>([&](Probe& p) {
    p.field = "set by scene data";
    p.seen = &seenAtCreate;
  });
  EXPECT_EQ(seenAtCreate, "set by scene data");
  AddRecorder(o, "h");
  Frames(2);
  // An inactive object gets its create call at once, but enable, the first frame and frames wait
  // until it is shown.
  EXPECT_EQ(Take(), (J{"h:create"}));
  o.SetActive(true);
  EXPECT_EQ(Take(), (J{"h:enable"}));
  Frames(1);
  EXPECT_EQ(Take(), (J{"h:first", "h:frame"}));
}

TEST_F(LifecycleTest, HidingAndShowingCallsDisableAndEnableAtOnceEvenTwiceInAFrame) {
  auto& parent = SceneObject::Create("P");
  auto& child = SceneObject::Create("C", &parent);
  auto& off = SceneObject::Create("Off", &parent);
  AddRecorder(parent, "p");
  AddRecorder(child, "c");
  AddRecorder(off, "off");
  off.SetActive(false);
  Frames(1);
  Take();
  parent.SetActive(false);
  // "Off" is missing because it was already inactive by its own flag, so hiding the parent changed
  // nothing for it. It stays hidden when the parent is shown again, too.
  EXPECT_EQ(Take(), (J{"p:disable", "c:disable"}));
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_TRUE(child.ActiveSelf());
  parent.SetActive(true);
  parent.SetActive(false);
  parent.SetActive(true);
  // Each switch calls back on the spot. Were the changes gathered until the next frame, hide and
  // show would cancel out and the journal would hold fewer lines.
  EXPECT_EQ(Take(), (J{"p:enable", "c:enable", "p:disable", "c:disable", "p:enable", "c:enable"}));
  Frames(1);
  EXPECT_EQ(Take(), (J{"p:frame", "c:frame"})) << "first frame runs once per component";
}

TEST_F(LifecycleTest, FirstFramesRunInCreationOrderForAnObjectHiddenAndShownLater) {
  auto& early = SceneObject::Create("Early");
  AddRecorder(early, "early");
  early.SetActive(false);  // hidden before its first frame
  Frames(1);
  auto& late = SceneObject::Create("Late");
  AddRecorder(late, "late");
  // Going by the time of showing, "early" would now come second; the order goes by creation, so it
  // still comes first.
  early.SetActive(true);  // shown again after a later object was made
  Take();
  Frames(1);
  EXPECT_EQ(Take(), (J{"early:first", "late:first", "early:frame", "late:frame"}));
}

// A class with no frame step of its own is left out of the frame walk once one of its
// components has had a frame; components with a step keep their creation order, an inactive one
// included.
struct Quiet : engine::Component {
  int enables = 0;
  void OnEnable() override { enables++; }
};

TEST_F(LifecycleTest, ClassesWithoutAFrameStepLeaveTheFrameWalkAndTheRestKeepTheirOrder) {
  auto& hidden = SceneObject::Create("Hidden");
  AddRecorder(hidden, "hidden");
  hidden.SetActive(false);
  auto& quiet = SceneObject::Create("Quiet");
  quiet.AddComponent<Quiet>();
  auto& shown = SceneObject::Create("Shown");
  AddRecorder(shown, "shown");
  // Gives the Quiet class its frame, after which it leaves the walk; the component added below
  // then belongs to a class already left out.
  Frames(3);
  auto& later = SceneObject::Create("Later");
  Quiet& late = later.AddComponent<Quiet>();
  EXPECT_EQ(late.enables, 1) << "a class left out of the frames still gets its other callbacks";
  hidden.SetActive(true);
  Take();
  Frames(2);
  // "hidden" was made before "shown" and so runs ahead of it, though it became active three frames
  // later. Its place in the walk has to survive both the inactive time and the removal of the
  // Quiet component between them.
  EXPECT_EQ(Take(), (J{"hidden:first", "hidden:frame", "shown:frame", "hidden:frame", "shown:frame"}));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoFramesAndWaitsWithItsFirstFrame) {
  auto& o = SceneObject::Create("O");
  auto& r = AddRecorder(o, "r");
  r.SetEnabled(false);
  Frames(2);
  // Disabling the component does not undo its first enable, and two frames pass without a first
  // frame, which is postponed and not lost.
  EXPECT_EQ(Take(), (J{"r:create", "r:enable", "r:disable"}));
  r.SetEnabled(true);
  Frames(1);
  EXPECT_EQ(Take(), (J{"r:enable", "r:first", "r:frame"}));
}

TEST_F(LifecycleTest, TemplateBuildRunsCreationCallbacksAfterTheWholeTreeBeforeReturning) {
  engine::Templates::Register("Pair", [](SceneObject& root) {
    AddRecorder(root, "root");
    auto& kid = SceneObject::Create("Kid", &root);
    AddRecorder(kid, "kid");
    Recorder::Journal().push_back("built");
  });
  SceneObject* made = engine::Templates::Instantiate("Pair", engine::Vector3{3, 4});
  ASSERT_NE(made, nullptr);
  // In a template both creates wait for the whole tree and come before either enable. Outside one,
  // AddComponent runs create and enable back to back, so a component that looks for its children
  // in OnCreate finds them only in the template case.
  EXPECT_EQ(Take(), (J{"built", "root:create", "kid:create", "root:enable", "kid:enable"}));
  EXPECT_EQ(made->Position(), (engine::Vector3{3, 4}));
  EXPECT_TRUE(engine::EventLog::Contains("template", "Pair"));
  EXPECT_EQ(engine::Templates::Instantiate("Nothing"), nullptr);
  EXPECT_TRUE(engine::EventLog::Contains("log", "no template named Nothing"));
}

TEST_F(LifecycleTest, PauseAndQuitReachEveryLiveComponent) {
  auto& o = SceneObject::Create("O");
  AddRecorder(o, "r");
  Take();
  engine::Application::SetPaused(true);
  engine::Application::SetPaused(false);
  EXPECT_EQ(Take(), (J{"r:pause", "r:resume"}));
  // Ends the run inside the test so that the journal of the shutdown can still be read; quit comes
  // before the disable and destroy of the teardown.
  Stop();
  EXPECT_EQ(Take(), (J{"r:quit", "r:disable", "r:destroy"}));
}

TEST_F(LifecycleTest, QuitEndsTheLoopAfterTheCurrentFrame) {
  struct Quitter : engine::Component {
    int frames = 0;
    void OnFrame() override {
      if (++frames == 3) engine::Application::Quit();
    }
  };
  auto& q = SceneObject::Create("Q").AddComponent<Quitter>();
  // Asks for ten frames, but the quit in the third drops the other seven; that third frame still
  // counts.
  Frames(10);
  EXPECT_EQ(q.frames, 3);
}

TEST_F(LifecycleTest, PathsFindObjectsAndNumberSameNamedSiblings) {
  auto& root = SceneObject::Create("Canvas");
  auto& grid = SceneObject::Create("Grid", &root);
  SceneObject::Create("Item", &grid);
  auto& second = SceneObject::Create("Item", &grid);
  // The first of several siblings with one name has no number and the second gets "#2", so a plain
  // "Item" in a path means the first.
  EXPECT_EQ(second.Path(), "Canvas/Grid/Item#2");
  EXPECT_EQ(engine::FindObject("Canvas/Grid/Item#2"), &second);
  EXPECT_EQ(engine::FindObject("Canvas/Grid/Item"), &grid.Child(0));
  EXPECT_EQ(engine::FindObject("Canvas/None"), nullptr);
  // The grid has two children, at 0 and 1, so 2 is the first index past the end and must throw.
  EXPECT_THROW(grid.Child(2), std::out_of_range);
}

TEST_F(LifecycleTest, WorldPositionFollowsTheParent) {
  auto& parent = SceneObject::Create("P");
  parent.SetPosition({10, 0});
  parent.SetLocalScale({2, 2, 1});
  auto& child = SceneObject::Create("C", &parent);
  child.SetLocalPosition({1, 1});
  // The local place is scaled by the parent, then shifted: 10 + 2 * 1 = 12 and 0 + 2 * 1 = 2.
  EXPECT_EQ(child.Position(), (engine::Vector3{12, 2}));
  child.SetPosition({14, 4});
  // The same sum backwards: (14 - 10) / 2 = 2 and (4 - 0) / 2 = 2.
  EXPECT_EQ(child.LocalPosition(), (engine::Vector3{2, 2}));
  // With true the world position is kept, so the local one is worked out anew. Keeping the local
  // (2, 2) instead would make the object jump there.
  child.SetParent(nullptr, true);
  EXPECT_EQ(child.Position(), (engine::Vector3{14, 4}));
}

TEST_F(LifecycleTest, AnObjectMadeInTheFrameOfASceneLoadGoesWithoutItsFirstFrame) {
  engine::Scenes::Register("Empty", [] {});
  engine::Scenes::LoadNow("Empty");
  auto& o = SceneObject::Create("Late");
  AddRecorder(o, "late");
  engine::Scenes::LoadNow("Empty");  // as a load at the end of the frame would
  // Drops the lines from making the object and from the load, so the empty journal below means no
  // first frame and no frame in either of the two frames.
  Take();
  Frames(2);
  EXPECT_EQ(Take(), J{});
}

TEST_F(LifecycleTest, WhatIsDestroyedBeforeItsFirstFrameNeverRunsItButADelayedDestructionWaits) {
  // A popup closed in the frame it came up: its own component and its card's go without a frame;
  // so does a component destroyed alone. One destroyed a second later still has its frames.
  auto& popup = SceneObject::Create("Popup");
  AddRecorder(popup, "popup");
  AddRecorder(SceneObject::Create("Card", &popup), "card");
  auto& part = AddRecorder(SceneObject::Create("Part"), "part");
  auto& timed = SceneObject::Create("Timed");
  AddRecorder(timed, "timed");
  engine::Destroy(popup);
  engine::Destroy(part);
  // One second is far longer than the single frame run below, so this object must still be alive
  // and get both its calls.
  engine::Destroy(timed, 1.0f);
  Take();
  Frames(1);
  const J journal = Take();
  // Counts lines instead of comparing the whole journal, because the order between these objects
  // is not what this test is about.
  for (const char* never : {"popup:first", "popup:frame", "card:first", "card:frame", "part:first", "part:frame"})
    EXPECT_EQ(std::count(journal.begin(), journal.end(), never), 0) << never;
  for (const char* once : {"popup:destroy", "card:destroy", "part:destroy", "timed:first", "timed:frame"})
    EXPECT_EQ(std::count(journal.begin(), journal.end(), once), 1) << once;
}

namespace {

// Loads the next scene at once from its first frame; its object survives the load.
class SceneLoader : public engine::Component {
 public:
  void OnFirstFrame() override {
    Recorder::Journal().push_back("loader:first");
    engine::Scenes::LoadNow("Next");
  }
};

}  // namespace

TEST_F(LifecycleTest, ASceneLoadInAFirstFrameSkipsWhatItFreedAndTheNewSceneWaitsForItsOwnTurn) {
  engine::Scenes::Register("First", [] {
    auto& loader = SceneObject::Create("Loader");
    loader.AddComponent<SceneLoader>();
    engine::DontDestroyOnLoad(loader);
    AddRecorder(SceneObject::Create("Rest"), "rest");
    // Stands after the object that the load frees, to show that the walk under way continues past
    // the gap and still reaches it.
    auto& last = SceneObject::Create("Last");
    AddRecorder(last, "last");
    engine::DontDestroyOnLoad(last);
  });
  engine::Scenes::Register("Next", [] { AddRecorder(SceneObject::Create("New"), "new"); });
  engine::Scenes::LoadNow("First");
  Take();
  Frames(1);
  // The freed object is left out, and the new one (which may sit where the freed one was) has its
  // first frame after the walk that was under way, as the fresh scene's.
  EXPECT_EQ(Take(), (J{"loader:first", "rest:disable", "rest:destroy", "new:create", "new:enable", "last:first",
                       "new:first", "last:frame", "new:frame"}));
}

TEST_F(LifecycleTest, NamesAndTagsAreTextsSharedAlikeThatGoWithTheirLastHolder) {
  auto& a = SceneObject::Create("Slot");
  auto& b = SceneObject::Create("Slot");
  a.SetTag("Cell");
  b.SetTag("Cell");
  // The count may include names held elsewhere, so the checks below compare with this value and
  // not with a fixed number.
  const size_t kept = engine::SharedName::Kept();  // "Slot" and "Cell" once each
  b.SetName("Other");
  b.SetTag("Untagged");
  // The one extra text is "Other". "Slot" still has its other holder, and setting "Untagged" adds
  // nothing to the count.
  EXPECT_EQ(engine::SharedName::Kept(), kept + 1) << "\"Cell\" stays for the other holder";
  a.SetName("Other");
  EXPECT_EQ(engine::SharedName::Kept(), kept) << "\"Slot\" went with its last holder";
  EXPECT_EQ(a.Name(), "Other");
  EXPECT_TRUE(a.CompareTag("Cell"));
  EXPECT_EQ(b.Name(), "Other");
  EXPECT_EQ(b.Tag(), "Untagged");
  engine::Destroy(a);
  engine::Destroy(b);
  // Destruction is carried out during a frame, so the names are let go here and not at the Destroy
  // calls.
  Frames(1);
  EXPECT_EQ(engine::SharedName::Kept(), kept - 2) << "\"Other\" and \"Cell\" went with the objects";
}

namespace {

// Stops the run from its first frame, after a settings write of its own.
class Stopper : public engine::Component {
 public:
  void OnFirstFrame() override {
    // Stored before the failure, so the check on the flushed settings shows that a failed run
    // holds back even what was set earlier.
    engine::Settings::SetInt("written before the stop", 1);
    engine::Application::Fail("broken installation: test");
  }
};

class Later : public engine::Component {
 public:
  // Static, so it keeps its value between tests in one process and has to be set to zero before
  // use.
  static inline int calls = 0;
  void OnFirstFrame() override { ++calls; }
  void OnFrame() override { ++calls; }
};

}  // namespace

TEST_F(LifecycleTest, AFailedRunRunsNoFurtherCallbackAndWritesNoSetting) {
  Later::calls = 0;
  SceneObject::Create("Stopper").AddComponent<Stopper>();
  SceneObject::Create("Later").AddComponent<Later>();
  Frames(5);
  EXPECT_EQ(engine::Application::Failure(), "broken installation: test");
  EXPECT_TRUE(engine::Application::QuitRequested());
  // "Later" comes after the stopper in the same walk of first frames, so zero means that the
  // failure cuts the walk short at once, where a plain Quit lets the current frame finish.
  EXPECT_EQ(Later::calls, 0);
  EXPECT_EQ(Flushed().count("written before the stop"), 0u);
  const auto lines = LogLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Error: broken installation: test"), lines.end());
}
