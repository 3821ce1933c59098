#pragma once

#include <string>

#include "engine/Component.h"

// A button's way on from a start-up screen: past the consent scene once the player agreed.
class GDPR_YET_SCENE : public engine::Component {
 public:
  static GDPR_YET_SCENE* instance;

  // Scene data.
  std::string NextScne;
  std::string NextScne_Agreed;

  void OnCreate() override;
  void OnDestroy() override;
  const engine::MethodTable* Methods() const override;

  void toscene_go();
};
