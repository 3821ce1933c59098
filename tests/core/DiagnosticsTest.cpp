/*
 * Checks small display and scene components: a debug log, labels for version and time, switches
 * that turn objects on or off, and an object that follows another across two cameras. Each test
 * builds its objects in code, sets component fields in the AddComponent callback where needed, and
 * then steps frames or calls the component directly. The fixture fixes the clock and the time
 * zone, so stamped texts can be compared exactly.
 */
#include <gtest/gtest.h>

#include "core/social/GPC_SaveLoad.h"
#include "core/startup/Global_GameData.h"
#include "core/startup/Ios_Active.h"
#include "core/startup/Ios_DeActive.h"
#include "core/startup/LABEL_TIME_LANG.h"
#include "core/startup/Label_Version.h"
#include "core/widgets/DebugManager.h"
#include "core/widgets/UiPos_PTES.h"
#include "engine/Config.h"
#include "engine/SceneObject.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Label.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/HarnessSetup.h"

namespace {

class DiagnosticsTest : public EngineTest {
 protected:
  void Configure(HarnessSetup& setup) override {
    // The clock starts at 10:00 UTC and the offset is one hour, so the tests expect 11:00:00 in
    // stamped text.
    setup.clockStart = engine::DateTime::FromCivil(2026, 12, 18, 10, 0, 0);
    setup.utcOffsetSeconds = 3600;
  }
  static engine::Label& MakeLabel(const char* name) {
    return engine::SceneObject::Create(name).AddComponent<engine::Label>();
  }
};

TEST_F(DiagnosticsTest, DebugLogKeepsTheFiveNewestLinesNewestFirst) {
  DebugManager& debug = engine::SceneObject::Create("Debug").AddComponent<DebugManager>();
  Frames(1);
  ASSERT_EQ(DebugManager::instance, &debug);
  for (int i = 1; i <= 6; ++i) debug.GetData("line " + std::to_string(i));
  const std::array<std::string, 5> expected = {"(2026-12-18 11:00:00) line 6", "(2026-12-18 11:00:00) line 5",
                                               "(2026-12-18 11:00:00) line 4", "(2026-12-18 11:00:00) line 3",
                                               "(2026-12-18 11:00:00) line 2"};
  EXPECT_EQ(debug.DebugText, expected);

  // The cloud service writes its results here.
  engine::SceneObject::Create("Cloud").AddComponent<GPC_SaveLoad>().Save_Cloud({'x'});
  // The message is matched letter for letter, including the spelling "opend".
  EXPECT_EQ(debug.DebugText[0], "(2026-12-18 11:00:00) save - not opend");

  // Drawn only in test mode.
  Frames(1);
  // The labels do not exist until the first frame in test mode, which creates one for each slot.
  EXPECT_EQ(debug.Object().ChildCount(), 0u);
  debug.TestMode = true;
  Frames(1);
  ASSERT_EQ(debug.Object().ChildCount(), 5u);
  EXPECT_EQ(debug.Object().Child(0).GetComponent<engine::Label>()->Text(), debug.DebugText[0]);
  EXPECT_EQ(debug.Object().Child(4).LocalPosition().y, 80.0f);
  debug.TestMode = false;
  Frames(1);
  // Leaving test mode hides the labels but keeps them as children, so Child(0) is still valid
  // here.
  EXPECT_FALSE(debug.Object().Child(0).ActiveSelf());
}

TEST_F(DiagnosticsTest, VersionLabelsShowWhatIsThere) {
  engine::Config::Set("device.versionName", std::string("2.3.1"));
  engine::SceneObject::Create("Global").AddComponent<Global_GameData>();
  engine::Label& version = MakeLabel("Version");
  engine::Label& other = MakeLabel("Other");
  other.SetText("untouched");
  // Only this label is handed to the component; the one named Other is assigned to nothing and
  // must keep its text.
  engine::SceneObject::Create("Versions").AddComponent<Label_Version>([&](Label_Version& labels) {
    labels.Label_This_Version = &version;
  });
  engine::Label& stamp = MakeLabel("Stamp");
  engine::SceneObject::Create("TimeLang").AddComponent<LABEL_TIME_LANG>([&](LABEL_TIME_LANG& label) {
    label.LABEL_DATA = &stamp;
  });
  Frames(1);
  EXPECT_EQ(version.Text(), "v2.3.1");
  EXPECT_EQ(other.Text(), "untouched");
  EXPECT_EQ(stamp.Text(), "2026-12-18 11:00:00 - English - AOS");
}

TEST_F(DiagnosticsTest, PlatformSwitchesAndTheFollowingInterfaceObject) {
  engine::SceneObject& a = engine::SceneObject::Create("A");
  engine::SceneObject& b = engine::SceneObject::Create("B");
  Ios_DeActive& off = engine::SceneObject::Create("Off").AddComponent<Ios_DeActive>([&](Ios_DeActive& s) {
    s.Deactive_Ob = {&a, &b};
  });
  // Active_All has opposite effects in the two classes: here it turns the listed objects off,
  // while in Ios_Active it turns them on, although both lists are called Deactive_Ob.
  off.Active_All();
  EXPECT_FALSE(a.ActiveSelf());
  EXPECT_FALSE(b.ActiveSelf());
  // Only a is listed, so b must stay off.
  engine::SceneObject::Create("On").AddComponent<Ios_Active>([&](Ios_Active& s) { s.Deactive_Ob = {&a}; }).Active_All();
  EXPECT_TRUE(a.ActiveSelf());
  EXPECT_FALSE(b.ActiveSelf());

  engine::SceneObject& worldCam = engine::SceneObject::Create("WorldCam");
  worldCam.SetPosition({10.0f, 0.0f, -10.0f});
  engine::Camera& world = worldCam.AddComponent<engine::Camera>([](engine::Camera& c) { c.SetOrthographicSize(5.0f); });
  engine::Camera& ui = engine::SceneObject::Create("UiCam").AddComponent<engine::Camera>([](engine::Camera& c) {
    c.SetOrthographicSize(1.0f);
    c.SetInterface(true);
  });
  engine::SceneObject& target = engine::SceneObject::Create("Monster");
  target.SetPosition({12.5f, 2.5f, 0.0f});
  UiPos_PTES& follow = engine::SceneObject::Create("Bar").AddComponent<UiPos_PTES>([&](UiPos_PTES& f) {
    f.OB_OBB = &target;
    f.Worldcam = &world;
    f.UIcam = &ui;
  });
  Frames(1);
  const engine::Vector3 viewport = world.WorldToViewportPoint(target.Position());
  // The follower's own position differs from the target's, because the cameras differ in size and
  // place. What must match is the point each camera shows, so both positions are compared in
  // viewport units.
  const engine::Vector3 placed = ui.WorldToViewportPoint(follow.Object().Position());
  EXPECT_NEAR(placed.x, viewport.x, 1e-5f);
  EXPECT_NEAR(placed.y, viewport.y, 1e-5f);
  // The world camera sees 5 units above and below its centre at y 0, so a target at 2.5 lies at
  // (2.5 + 5) / 10 = 0.75 of the height.
  EXPECT_NEAR(viewport.y, 0.75f, 1e-5f);
}

}  // namespace
