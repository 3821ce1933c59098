#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineOptions.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Finder.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "tests/engine/EngineFixture.h"

namespace engine {
namespace {

// Writes every contact it hears as "<listener> enter|stay|exit <other>".
std::vector<std::string>* g_heard = nullptr;

class Ear : public Component {
 public:
  void OnTriggerEnter(Collider& other) override { Note("enter", other); }
  void OnTriggerStay(Collider& other) override { Note("stay", other); }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }

 private:
  void Note(const char* what, Collider& other) {
    if (g_heard) g_heard->push_back(Object().Name() + " " + what + " " + other.Object().Name());
  }
};

class PhysicsTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_heard = &heard;
  }
  void TearDown() override {
    g_heard = nullptr;
    EngineTest::TearDown();
  }

  // A box at (x, y), a trigger or not, with a body or not, listening.
  SceneObject& Box(const char* name, float x, float y, bool trigger, bool body, float size = 1.0f) {
    auto& o = SceneObject::Create(name);
    o.SetPosition({x, y, 0});
    if (body) o.AddComponent<RigidBody>([](RigidBody& b) { b.SetGravityScale(0); });
    o.AddComponent<BoxCollider>([&](BoxCollider& c) {
      c.SetTrigger(trigger);
      c.SetSize({size, size});
    });
    o.AddComponent<Ear>();
    return o;
  }
  std::vector<std::string> Take() { return std::exchange(heard, {}); }
  std::vector<std::string> Enters() {
    std::vector<std::string> out;
    for (auto& h : Take())
      if (h.find(" enter ") != std::string::npos) out.push_back(h);
    return out;
  }

  std::vector<std::string> heard;
};

using Heard = std::vector<std::string>;

TEST_F(PhysicsTest, ForceAndPushAtTheFixedStep) {
  auto& o = SceneObject::Create("Area");
  o.GetTransform().SetLocalRotation({0, 0, 90});  // facing up
  auto& body = o.AddComponent<RigidBody>([](RigidBody& b) {
    b.SetMass(2);
    b.SetGravityScale(0);
  });
  body.Push(10);
  Frames(1);  // 1/60 s: no step yet
  EXPECT_EQ(Physics::StepCount(), 0u);
  EXPECT_EQ(body.Velocity(), Vec2());
  Frames(1);  // 2/60 s: one step
  ASSERT_EQ(Physics::StepCount(), 1u);
  EXPECT_NEAR(body.Velocity().x, 0.0f, 1e-6f);
  EXPECT_FLOAT_EQ(body.Velocity().y, 10 * 0.02f / 2);  // F * step / m
  EXPECT_FLOAT_EQ(o.Position().y, 0.1f * 0.02f);
  Frames(58);  // one game second in all: 50 steps, the push spent once
  EXPECT_EQ(Physics::StepCount(), 50u);
  EXPECT_FLOAT_EQ(body.Velocity().y, 0.1f);
  EXPECT_NEAR(o.Position().y, 0.1f, 1e-5f);
}

TEST_F(PhysicsTest, TimeScaleDrivesTheSteps) {
  auto& o = SceneObject::Create("Coin");
  auto& body = o.AddComponent<RigidBody>();
  Time::SetTimeScale(0);
  body.AddForce({0, 500});
  Frames(120);
  EXPECT_EQ(Physics::StepCount(), 0u);
  EXPECT_EQ(o.Position(), Vector3());
  EXPECT_EQ(body.Velocity(), Vec2());
  Time::SetTimeScale(2);
  Frames(30);  // half a real second, one game second
  EXPECT_EQ(Physics::StepCount(), 50u);
  EXPECT_GT(o.Position().y, 0.0f);
}

TEST_F(PhysicsTest, GroundStopsFallingBodies) {
  Physics::SetGround(-2);
  auto& coin = SceneObject::Create("Coin");
  coin.AddComponent<RigidBody>().AddForce({100, 300});
  coin.AddComponent<CircleCollider>([](CircleCollider& c) { c.SetRadius(0.25f); });
  Engine::RunSeconds(3);
  EXPECT_NEAR(coin.Position().y, -1.75f, 1e-3f);  // resting on its rim
  EXPECT_FLOAT_EQ(coin.GetComponent<RigidBody>()->Velocity().y, 0.0f);
  EXPECT_NEAR(coin.GetComponent<RigidBody>()->Velocity().x, 0.0f, 1e-3f);
  // A kinematic body is placed, not dropped.
  auto& pulled = SceneObject::Create("Pulled");
  pulled.SetPosition({0, -5, 0});
  pulled.AddComponent<RigidBody>().SetKinematic(true);
  Frames(10);
  EXPECT_EQ(pulled.Position(), Vector3(0, -5, 0));
}

TEST_F(PhysicsTest, EnterStayExitNeedATriggerAndABody) {
  auto& area = Box("Area", 0, 0, true, true);
  Box("Enemy", 0.5f, 0, true, false);
  Box("Wall", -0.5f, 0, false, false);  // solid, no body: touches the area
  Box("Rock", 0, 0.5f, false, false);   // another solid
  Box("Sign", 10, 0, true, false);      // a trigger without a body, far away
  Physics::Step(0.02f);
  EXPECT_EQ(Take(), (Heard{"Area enter Enemy", "Enemy enter Area", "Area enter Wall", "Wall enter Area",
                           "Area enter Rock", "Rock enter Area"}));
  Physics::Step(0.02f);
  EXPECT_EQ(Take().size(), 6u);  // stays
  area.SetPosition({20, 0, 0});
  Physics::Step(0.02f);
  EXPECT_EQ(Take(), (Heard{"Area exit Enemy", "Enemy exit Area", "Area exit Wall", "Wall exit Area", "Area exit Rock",
                           "Rock exit Area"}));
  // Without a body on either side nothing is reported, trigger or not.
  Box("Sign2", 10, 0, true, false);
  Physics::Step(0.02f);
  EXPECT_EQ(Take(), Heard{});
  // Two solids never report; making one a trigger at run time starts a contact.
  auto& coin = Box("Coin", -10, 0, false, true);
  Box("Bag", -10, 0.2f, false, false);
  Physics::Step(0.02f);
  EXPECT_EQ(Take(), Heard{});
  coin.GetComponent<BoxCollider>()->isTrigger = true;
  Physics::Step(0.02f);
  EXPECT_EQ(Take(), (Heard{"Coin enter Bag", "Bag enter Coin"}));
}

TEST_F(PhysicsTest, SwitchingOffAndOnStrikesEveryoneAgain) {
  auto& area = Box("Area", 0, 0, true, true, 4);
  Box("A", -1, 0, true, false);
  Box("B", 1, 0, true, false);
  Physics::Step(0.02f);
  Take();
  auto* trigger = area.GetComponent<BoxCollider>();
  trigger->SetEnabled(false);
  trigger->SetEnabled(true);  // same frame
  Physics::Step(0.02f);
  EXPECT_EQ(Take(), (Heard{"Area exit A", "A exit Area", "Area exit B", "B exit Area", "Area enter A", "A enter Area",
                           "Area enter B", "B enter Area"}));
  // Off for a step: exits, then a fresh enter when it comes back.
  trigger->SetEnabled(false);
  Physics::Step(0.02f);
  EXPECT_EQ(Take(), (Heard{"Area exit A", "A exit Area", "Area exit B", "B exit Area"}));
  trigger->SetEnabled(true);
  Physics::Step(0.02f);
  EXPECT_EQ(Take(), (Heard{"Area enter A", "A enter Area", "Area enter B", "B enter Area"}));
  // A collider that starts off and is switched on where others already stand.
  auto& late = Box("Late", 1, 0, true, true);
  late.GetComponent<BoxCollider>()->SetEnabled(false);
  Physics::Step(0.02f);
  Take();
  late.GetComponent<BoxCollider>()->SetEnabled(true);
  Physics::Step(0.02f);
  EXPECT_EQ(Enters(), (Heard{"Area enter Late", "Late enter Area", "B enter Late", "Late enter B"}));
  // Hiding the object counts as switching off.
  Box("C", -1, 0, true, false).SetActive(false);
  Physics::Step(0.02f);
  Take();
  FindObject("C")->SetActive(true);
  Physics::Step(0.02f);
  EXPECT_EQ(Enters(), (Heard{"Area enter C", "C enter Area"}));
}

// A hit area that removes itself on its first contact strikes only one of two targets it
// reaches in the same step.
class OneShot : public Component {
 public:
  int strikes = 0;
  void OnTriggerEnter(Collider&) override {
    strikes++;
    Destroy(Object());
  }
};

TEST_F(PhysicsTest, AreaRemovedOnContactStrikesOnce) {
  Box("A", -0.5f, 0, true, false);
  Box("B", 0.5f, 0, true, false);
  auto& area = SceneObject::Create("Area");
  area.AddComponent<RigidBody>();
  area.AddComponent<BoxCollider>([](BoxCollider& c) { c.SetTrigger(true); });
  auto& shot = area.AddComponent<OneShot>();
  Physics::Step(0.02f);
  EXPECT_EQ(shot.strikes, 1);
  EXPECT_EQ(Take(), Heard{"A enter Area"});
}

// Contact callbacks that throw do not stop the others.
class Thrower : public Component {
 public:
  void OnTriggerEnter(Collider&) override { throw std::runtime_error("boom"); }
};

TEST_F(PhysicsTest, ContactOrderIsTheSameEveryRun) {
  auto run = [this] {
    Engine::Shutdown();
    Engine::Start(EngineOptions{});
    Physics::Reset();
    Take();
    // Made in a scrambled order of positions, some with bodies on a parent.
    auto& parent = SceneObject::Create("Hero");
    parent.AddComponent<RigidBody>([](RigidBody& b) { b.SetGravityScale(0); });
    parent.AddComponent<Ear>();
    auto& sword = SceneObject::Create("Sword", &parent);
    sword.AddComponent<BoxCollider>([](BoxCollider& c) {
      c.SetTrigger(true);
      c.SetSize({6, 1});
    });
    sword.AddComponent<Thrower>();  // its exception must not keep the others from hearing
    sword.AddComponent<Ear>();
    for (int i : {3, 0, 2, 1}) {
      auto& m = Box(("M" + std::to_string(i)).c_str(), i - 1.5f, 0, i % 2 == 0, i == 3);
      (void)m;
    }
    Frames(3);
    FindObject("M2")->SetPosition({30, 0, 0});
    Frames(3);
    return Take();
  };
  Heard first = run();
  EXPECT_EQ(run(), first);
  ASSERT_GE(first.size(), 8u);
  // The sword's contacts reach both the sword and the body's object above it.
  EXPECT_EQ(Heard(first.begin(), first.begin() + 4),
            (Heard{"Sword enter M3", "Hero enter M3", "M3 enter Sword", "Sword enter M0"}));
}

TEST_F(PhysicsTest, RayAndPointQueriesByLayer) {
  auto& pot = Box("Pot", 5, 0, false, false);
  pot.SetLayer(8);
  auto& sign = Box("Sign", 8, 0, true, false);  // triggers count for queries
  sign.SetLayer(9);
  auto& front = Box("Front", 5, 0, false, false);
  front.SetPosition({5, 0, -1});  // same place, nearer the viewer
  front.SetLayer(8);

  auto hit = Physics::Raycast({0, 0}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->collider->Object(), &front);
  EXPECT_FLOAT_EQ(hit->distance, 4.5f);
  auto all = Physics::RaycastAll({0, 0}, {2, 0}, Physics::kInfinity, 1 << 8 | 1 << 9);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(&all[2].collider->Object(), &sign);
  EXPECT_FALSE(Physics::Raycast({0, 0}, {1, 0}, 4.0f));            // too short
  EXPECT_FALSE(Physics::Raycast({0, 0}, {1, 0}, 100.0f, 1 << 3));  // wrong layer
  EXPECT_EQ(&Physics::Raycast({0, 0}, {1, 0}, 100, 1 << 9)->collider->Object(), &sign);

  EXPECT_EQ(&Physics::OverlapPoint({5.2f, 0.3f})->Object(), &front);
  EXPECT_EQ(Physics::OverlapPointAll({5.2f, 0.3f}, 1 << 8).size(), 2u);
  EXPECT_EQ(Physics::OverlapPoint({5.2f, 0.3f}, 1 << 9), nullptr);
  // A ray with no direction is a tap straight into the screen.
  EXPECT_EQ(&Physics::Raycast({8, 0}, {0, 0})->collider->Object(), &sign);
  // Hidden or switched-off colliders are not found.
  front.SetActive(false);
  pot.GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_EQ(Physics::OverlapPoint({5, 0}), nullptr);
}

TEST_F(PhysicsTest, FindsByNameAndTagInSceneOrder) {
  auto& a = SceneObject::Create("Enemy");
  a.SetTag("ENEMY");
  auto& field = SceneObject::Create("Field");
  auto& b = SceneObject::Create("Boss", &field);
  b.SetTag("ENEMY");
  auto& c = SceneObject::Create("Enemy");
  c.SetTag("ENEMY");
  SceneObject::Create("GoldFormPos", &field);
  EXPECT_EQ(Finder::ByName("Enemy"), &a);
  EXPECT_EQ(Finder::ByName("GoldFormPos"), field.Find("GoldFormPos"));
  EXPECT_EQ(Finder::AllWithTag("ENEMY"), (std::vector<SceneObject*>{&a, &b, &c}));
  a.SetActive(false);
  Destroy(c);
  EXPECT_EQ(Finder::ByName("Enemy"), nullptr);
  EXPECT_EQ(Finder::AllWithTag("ENEMY"), (std::vector<SceneObject*>{&b}));
  EXPECT_EQ(Finder::ByName("Nobody"), nullptr);
}

}  // namespace
}  // namespace engine
