#pragma once
// The stage's background, weather and obstacle: one object of each list is shown.

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"

class Map_Manager : public engine::Component {
 public:
  static Map_Manager* instance;

  std::vector<engine::Handle<engine::SceneObject>> OB_MAP_BG, OB_WEATHER, OB_OBSTACLE;

  const engine::MethodTable* Methods() const override;
  void SetOB_Maps(std::int32_t MAP_BG, std::int32_t MAP_WEATHER, std::int32_t MAP_OBSTACLE);

 private:
  engine::InstanceClaim<Map_Manager> claim_{instance, this, "Map_Manager"};
};
