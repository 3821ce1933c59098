// One fixed physics step with 200 moving bodies among 400 trigger colliders (target: under
// 0.5 ms on the build machine).

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace {

// Sits on each trigger object and not on the bodies. Counting enter, stay and exit alike gives
// every contact callback a little work, so the step's time includes delivering them.
class Counter : public engine::Component {
 public:
  int contacts = 0;
  void OnTriggerEnter(engine::Collider&) override { contacts++; }
  void OnTriggerStay(engine::Collider&) override { contacts++; }
  void OnTriggerExit(engine::Collider&) override { contacts++; }
};

void BM_FixedStep(benchmark::State& state) {
  engine::Engine::Start(engine::EngineOptions{});
  engine::Physics::Reset();
  std::vector<engine::RigidBody*> bodies;
  for (int i = 0; i < 400; i++) {
    auto& o = engine::SceneObject::Create("Trigger");
    // A grid of 20 by 20 with 1.5 between centres: i = 399 lands at (28.5, 28.5).
    o.SetPosition({(i % 20) * 1.5f, (i / 20) * 1.5f, 0});
    o.AddComponent<engine::BoxCollider>([](engine::BoxCollider& c) { c.SetTrigger(true); });
    o.AddComponent<Counter>();
  }
  for (int i = 0; i < 200; i++) {
    auto& o = engine::SceneObject::Create("Body");
    o.SetPosition({(i % 15) * 2.0f + 0.3f, (i / 15) * 2.0f + 0.2f, 0});
    auto& b = o.AddComponent<engine::RigidBody>([&](engine::RigidBody& b) {
      b.SetGravityScale(0);
      // Velocities run from -3 to 3 across and -2 to 2 up, so neighbours move apart; a few bodies,
      // such as i = 17, get zero and start at rest.
      b.SetVelocity({(i % 7) - 3.0f, (i % 5) - 2.0f});
    });
    o.AddComponent<engine::CircleCollider>([](engine::CircleCollider& c) { c.SetRadius(0.3f); });
    bodies.push_back(&b);
  }
  // Fifty steps of 0.02 make one second between turns, so a body moving freely at (3, 2) goes 3
  // across and 2 up, then returns to its start.
  int steps = 0;
  for (auto _ : state) {
    engine::Physics::Step(0.02f);
    // Turn everyone round now and then so the crowd stays over the triggers.
    if (++steps % 50 == 0)
      for (auto* b : bodies) b->SetVelocity(b->Velocity() * -1.0f);
  }
  engine::Engine::Shutdown();
}
BENCHMARK(BM_FixedStep)->Unit(benchmark::kMicrosecond);

}  // namespace
