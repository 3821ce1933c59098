/*
 * Moves a pick-up from its throw to the bag: Throw pushes it and finds the target, MagActive hands
 * its motion over to OnFrame, and touching the bag runs the subclass's Collect before the object
 * is destroyed.
 */
#include "battle/ItemPickup.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Finder.h"
#include "engine/physics/RigidBody.h"

void ItemPickup::Throw(int x0, int x1, int y0, int y1) {
  const int x = engine::Random::RangeInt(x0, x1);
  const int y = engine::Random::RangeInt(y0, y1);
  if (auto* body = GetComponent<engine::RigidBody>()) body->AddForce({static_cast<float>(x), static_cast<float>(y)});
  TargetPos = engine::Finder::ByName("GoldFormPos");
}

void ItemPickup::MakeTrigger() {
  if (Collider_2D) Collider_2D->SetTrigger(true);
}

void ItemPickup::MagActive() {
  MakeTrigger();
  // Takes the body out of the physics forces, which would otherwise work against the positions
  // OnFrame sets.
  if (auto* body = GetComponent<engine::RigidBody>()) body->SetKinematic(true);
  magnet = true;
}

void ItemPickup::OnFrame() {
  if (!magnet || !TargetPos) return;
  pos = TargetPos->Position();
  timer += engine::Time::DeltaTime();
  const float t = std::min(timer, 1.0f);
  const engine::Vector3 from = Object().Position();
  // The factor applies to the gap still left, so the pull speeds up: with steps of 0.1 s, 90% of
  // the gap remains after the first and 72% after the second.
  pos_move = from + (pos - from) * t;
  Object().SetPosition(pos_move);
}

void ItemPickup::OnTriggerEnter(engine::Collider& other) {
  if (collected_ || !other.Object().CompareTag("Itembox")) return;
  // Set before Collect, so a second contact cannot collect again.
  collected_ = true;
  Collect();
  engine::Destroy(Object());
}
