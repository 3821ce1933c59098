#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"

// Switches a list of platform-specific objects off.
class Ios_DeActive : public engine::Component {
 public:
  std::vector<engine::Handle<engine::SceneObject>> Deactive_Ob;

  void Active_All();
  const engine::MethodTable* Methods() const override;
};
