#pragma once

#include "engine/Component.h"

// Answers whether the device can reach a network.
class Connect_Manager : public engine::Component {
 public:
  static Connect_Manager* instance;

  void OnCreate() override;
  void OnDestroy() override;
  // True when the platform reports any reachability (cellular data or local network).
  bool IsInterneted() const;
};
