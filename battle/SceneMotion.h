#pragma once
// Small movers of the battle scene: sprites that face the camera, a circling camera, a slash
// that grows, and a slash that picks one of its looks at random.

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Vector3.h"

class Billboard : public engine::Component {
 public:
  bool ONCE_BILL = false;
  void OnFirstFrame() override;
  void OnFrame() override;
  void billboarding();
};

class CameraLookAt : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> target;
  float radius = 10, vel = 5;
  void OnFrame() override;
};

class Slash : public engine::Component {
 public:
  engine::Vector3 speed{1, 1, 1};
  engine::Vector3 Vec3_Scale{1, 1, 1};
  void OnFrame() override;
};

class Slash_Random : public engine::Component {
 public:
  std::vector<engine::Handle<engine::SceneObject>> OB_RANDOM;
  std::int32_t rand_numb = 0;
  void OnFirstFrame() override { Set_Slash(); }
  void Set_Slash();
};
