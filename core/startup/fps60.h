#pragma once

#include "engine/Component.h"

// Asks for sixty frames a second in the scene that carries it.
class fps60 : public engine::Component {
 public:
  void OnFirstFrame() override;
};
