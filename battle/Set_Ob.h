#pragma once
// A list switcher: shows one object of its list and hides the others (the shield, support
// weapon, skin and avatar holders of the hero each carry one).

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

class Set_Ob : public engine::Component {
 public:
  std::vector<engine::Handle<engine::SceneObject>> All_Object;  // scene data, one per index

  const engine::MethodTable* Methods() const override;
  void SetOB(std::int32_t numb_);
  void SetOB_Deactive();

  // The same switch over any list (the map's background, weather and obstacle).
  static void Switch(const std::vector<engine::Handle<engine::SceneObject>>& list, std::int32_t index,
                     const char* listName);
};
