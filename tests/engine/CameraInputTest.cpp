#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/input/Pointer.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "tests/engine/EngineFixture.h"

namespace engine {
namespace {

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class CameraTest : public testing::EngineTest {
 protected:
  void TearDown() override {
    Screen::Reset();
    Pointer::Reset();
    EngineTest::TearDown();
  }
  Camera& MakeCamera(const char* name, Vector3 at, float size, bool ui = false) {
    auto& o = SceneObject::Create(name);
    o.SetPosition(at);
    return o.AddComponent<Camera>([&](Camera& c) {
      c.SetOrthographicSize(size);
      c.SetInterface(ui);
    });
  }
};

TEST_F(CameraTest, ConversionsAtSeveralSizes) {
  Screen::SetSize(1000, 500);  // aspect 2
  struct Case {
    float size;
    Vector3 world;
    Vector3 viewport;
  };
  // A camera at (4, 1, -10).
  const Case cases[] = {
      {10, {4, 1, 0}, {0.5f, 0.5f, 10}},
      {10, {24, 11, 0}, {1.0f, 1.0f, 10}},
      {13, {4 - 13, 1 - 13, 5}, {0.25f, 0.0f, 15}},
      {18, {4 + 18, 1 + 9, 0}, {0.75f, 0.75f, 10}},
  };
  auto& cam = MakeCamera("WorldCam", {4, 1, -10}, 10);
  for (const Case& c : cases) {
    cam.SetOrthographicSize(c.size);
    ExpectNear(cam.WorldToViewportPoint(c.world), c.viewport);
    ExpectNear(cam.ViewportToWorldPoint(c.viewport), c.world);
  }
  cam.SetOrthographicSize(10);
  ExpectNear(cam.WorldToScreenPoint({24, 11, 0}), {1000, 500, 10});
  ExpectNear(cam.ScreenToWorldPoint({250, 125, 10}), {-6, -4, 0});
}

TEST_F(CameraTest, WorldPointOnTheInterface) {
  auto& world = MakeCamera("WorldCam", {0, 0, -10}, 10);
  auto& ui = MakeCamera("UICam", {100, 0, 0}, 1, true);
  EXPECT_EQ(Camera::Main(), &world);
  EXPECT_EQ(Camera::Named("UICam"), &ui);
  EXPECT_EQ(Camera::Named("Nobody"), nullptr);
  // An actor at the right edge, half way up, shows at the right edge of the interface.
  float aspect = Screen::Aspect();
  Vector3 v = world.WorldToViewportPoint({10 * aspect, 5, 0});
  ExpectNear(ui.ViewportToWorldPoint({v.x, v.y, 0}), {100 + aspect, 0.5f, 0});
  // The tag wins over creation order.
  auto& tagged = MakeCamera("Cam2", {0, 0, 0}, 5);
  tagged.Object().SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(), &tagged);
}

class Pot : public Component {
 public:
  int clicks = 0;
  void Click_Chest() { clicks++; }
  const MethodTable* Methods() const override {
    static const auto table = MethodTable::Of<Pot>({{"Click_Chest", &Pot::Click_Chest}});
    return &table;
  }
};

TEST_F(CameraTest, TapsBecomeRaysIntoTheWorldAndTheInterface) {
  MakeCamera("WorldCam", {0, 0, -10}, 10);
  auto& uiCam = MakeCamera("UICam", {100, 100, 0}, 1, true);
  uiCam.SetCullingMask(1 << 5);
  auto& pot = SceneObject::Create("Pot");
  pot.SetPosition({3, -2, 0});
  pot.SetTag("CHEST");
  pot.AddComponent<BoxCollider>([](BoxCollider& c) { c.SetSize({2, 2}); });
  auto& pots = pot.AddComponent<Pot>();
  // An interface button under the middle of the screen, on the interface layer.
  auto& ok = SceneObject::Create("Ok");
  ok.SetLayer(5);
  ok.SetPosition({100, 100, 0});
  ok.AddComponent<BoxCollider>([](BoxCollider& c) { c.SetSize({0.5f, 0.5f}); });
  ok.AddComponent<Button>([&](Button& b) { b.Set(&pot, "Click_Chest"); });

  // A world tap on the pot: the game's own ray finds it on the frame after.
  EXPECT_EQ(Pointer::TapWorld({3.5f, -1.5f, 0}), "");
  EXPECT_FALSE(Input::PointerPressed());
  Frames(1);
  ASSERT_TRUE(Input::PointerPressed());
  auto hit = Pointer::WorldHit("", Input::PointerPosition());
  ASSERT_TRUE(hit);
  EXPECT_TRUE(hit->collider->Object().CompareTag("CHEST"));
  Frames(1);
  EXPECT_FALSE(Input::PointerPressed());  // a press lasts one frame
  EXPECT_FALSE(Pointer::WorldHit("", {0, 0, 0}));

  // The middle of the screen is the button on the interface camera.
  Vector3 middle{Screen::Width() / 2.0f, Screen::Height() / 2.0f, 0};
  EXPECT_EQ(Pointer::TapScreen(middle), "Ok");
  Frames(1);
  EXPECT_EQ(pots.clicks, 1);
  // Off its layer the interface camera does not see it.
  uiCam.SetCullingMask(1 << 6);
  EXPECT_EQ(Pointer::TapScreen(middle), "");
  EXPECT_EQ(Pointer::TapWorld({0, 0, 0}, "NoSuchCam"), "no camera NoSuchCam");
  // Hovering follows the pointer.
  uiCam.SetCullingMask(1 << 5);
  Pointer::MoveTo(middle);
  EXPECT_TRUE(Pointer::IsOver(ok));
  EXPECT_TRUE(ok.GetComponent<Button>()->Hovered());
  Pointer::MoveTo({0, 0, 0});
  EXPECT_EQ(Pointer::Hovered(), nullptr);
  EXPECT_FALSE(ok.GetComponent<Button>()->Hovered());
}

TEST_F(CameraTest, BackKeyCountsOnceForOneFrame) {
  Input::PressBack();
  Input::PressBack();  // twice before a frame is still one press
  EXPECT_FALSE(Input::BackPressed());
  Frames(1);
  EXPECT_TRUE(Input::BackPressed());
  Frames(1);
  EXPECT_FALSE(Input::BackPressed());
}

}  // namespace
}  // namespace engine
