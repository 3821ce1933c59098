#pragma once
// A magnet: pulls its object towards the hero ("PlayerPos") by a fixed factor every frame, from
// the start or once its trigger touches a "Mag" area. It never collects anything.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Vector3.h"

class mag : public engine::Component {
 public:
  float timer = 0.1f;  // scene data: the pull factor per frame
  bool magnet = false;
  engine::Handle<engine::SceneObject> playerob;
  engine::Vector3 pos;
  bool EVERY_MAG = false;  // scene data

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;
};
