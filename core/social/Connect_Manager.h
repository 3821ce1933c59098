#pragma once

#include "engine/Component.h"
#include "engine/InstanceClaim.h"

// Answers whether the device can reach a network.
class Connect_Manager : public engine::Component {
 public:
  static Connect_Manager* instance;

  // True when the platform reports any reachability (cellular data or local network).
  bool IsInterneted() const;

 private:
  engine::InstanceClaim<Connect_Manager> claim_{instance, this, "Connect_Manager"};
};
