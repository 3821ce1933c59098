#pragma once

#include "engine/Component.h"

// Keeps the object that carries the persistent managers alive across scene loads.
class Main_DontDes : public engine::Component {
 public:
  void OnFirstFrame() override;
};
