#pragma once

#include "engine/Component.h"

// Starts sign-in when its scene starts, when the scene data or the player's setting asks.
class Google_Login_Auto : public engine::Component {
 public:
  bool Bool_Auto_Login_Go = true;

  void OnFirstFrame() override;
};
