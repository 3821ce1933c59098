#pragma once
// A loading screen's interstitial: shown through the advertisement entry when the player may
// see one.

#include "engine/Component.h"

class Loading_Fullads : public engine::Component {
 public:
  void ShowAds();
  const engine::MethodTable* Methods() const override;
};
