#pragma once
// The touch effect of the battle screen: a copy of an effect template at the pointer.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"

class UIEF_Battle_Script : public engine::Component {
 public:
  static UIEF_Battle_Script* instance;

  engine::Handle<engine::SceneObject> POS_EFFECT;
  engine::Handle<engine::SceneObject> POS_UP;
  // Effect template names.
  std::vector<std::string> UI_EFFECT;
  engine::Handle<engine::Camera> UI_Cam;

  const engine::MethodTable* Methods() const override;
  void Make_UI_Effect(std::int32_t n);

 private:
  engine::InstanceClaim<UIEF_Battle_Script> claim_{instance, this, "UIEF_Battle_Script"};
};
