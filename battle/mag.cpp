/*
 * Draws its object towards "PlayerPos" once the magnet is on.
 */
#include "battle/mag.h"

#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Finder.h"

void mag::OnFirstFrame() {
  playerob = engine::Finder::ByName("PlayerPos");
  magnet = EVERY_MAG;
}

void mag::OnFrame() {
  if (!magnet || !playerob) return;
  const engine::Vector3 from = Object().Position();
  // Closes a fraction of the remaining gap: with timer 0.1, a gap of 10 becomes 9, then 8.1.
  pos = from + (playerob->Position() - from) * timer;
  Object().SetPosition(pos);
}

void mag::OnTriggerEnter(engine::Collider& other) {
  if (other.Object().CompareTag("Mag")) magnet = true;
}
