#pragma once
// Keeps the network time as the mine's start mark when the battle asks for it.

#include "engine/Component.h"

class BackGroundManager : public engine::Component {
 public:
  const engine::MethodTable* Methods() const override;
  void Save_RewardTime();
  // Nothing to do on a pause or for the offline reward check here.
  void Get_Check_Reward_Offline() {}
};
