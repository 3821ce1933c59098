#pragma once
// The lobby's popup of the gold gained while away, with a button that doubles it for a video.

#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"

class UI_Get_OfflineReward : public engine::Component {
 public:
  engine::Handle<engine::Label> Label_GetNumb;
  double Get_Gold = 0;

  void Set_Get_Gold(double getgold_);
  void DesThis();
  void Reward_2x();

  void OnFirstFrame() override;
  void OnDestroy() override;
  const engine::MethodTable* Methods() const override;
};
