/*
 * Sets a stage's look by switching three independent object lists, each by its own index, and
 * publishes that method for calls by name; `instance` starts null and is handed to `claim_`.
 */
#include "battle/Map_Manager.h"

#include "battle/Set_Ob.h"
#include "engine/MethodTable.h"

Map_Manager* Map_Manager::instance = nullptr;

const engine::MethodTable* Map_Manager::Methods() const {
  static const auto table = engine::MethodTable::Of<Map_Manager>({
      {"SetOB_Maps", &Map_Manager::SetOB_Maps},
  });
  return &table;
}

void Map_Manager::SetOB_Maps(std::int32_t MAP_BG, std::int32_t MAP_WEATHER, std::int32_t MAP_OBSTACLE) {
  Set_Ob::Switch(OB_MAP_BG, MAP_BG, "Map_Manager.OB_MAP_BG");
  Set_Ob::Switch(OB_WEATHER, MAP_WEATHER, "Map_Manager.OB_WEATHER");
  Set_Ob::Switch(OB_OBSTACLE, MAP_OBSTACLE, "Map_Manager.OB_OBSTACLE");
}
