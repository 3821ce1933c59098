#pragma once
// What the chest and the coin pick-ups share: thrown out when they drop, then pulled to the bag
// ("GoldFormPos") and collected on contact with the bag's "Itembox" collider, once.

#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/Vector3.h"

class ItemPickup : public engine::Component {
 public:
  engine::Handle<engine::Collider> Collider_2D;
  // Seconds since the pull started: the pull factor, so from one second on it sits on the bag.
  float timer = 0;
  bool magnet = false;
  engine::Handle<engine::SceneObject> TargetPos;
  engine::Vector3 pos, pos_move;

  void OnFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // Starts the pull: the body is placed from now on, not thrown.
  void MagActive();
  bool Collected() const { return collected_; }

 protected:
  // The throw of the first frame: a force of whole numbers drawn in [x0, x1) and [y0, y1).
  void Throw(int x0, int x1, int y0, int y1);
  void MakeTrigger();
  virtual void Collect() = 0;

 private:
  bool collected_ = false;
};
