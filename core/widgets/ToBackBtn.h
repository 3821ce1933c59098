#pragma once

#include <string>

#include "engine/Component.h"

// The back key of a screen: a click sound and the scene named in the scene data.
class ToBackBtn : public engine::Component {
 public:
  std::string BackScene;

  void OnFrame() override;
};
