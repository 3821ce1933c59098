#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/InstanceClaim.h"

// A button's way on from a start-up screen: past the consent scene once the player agreed.
class GDPR_YET_SCENE : public engine::Component {
 public:
  static GDPR_YET_SCENE* instance;

  // Scene data.
  std::string NextScne;
  std::string NextScne_Agreed;

  const engine::MethodTable* Methods() const override;

  void toscene_go();

 private:
  engine::InstanceClaim<GDPR_YET_SCENE> claim_{instance, this, "GDPR_YET_SCENE"};
};
