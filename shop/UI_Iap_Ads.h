#pragma once
// The promotion popup the lobby opens from time to time: one shop product's page picked at
// random. It holds the lobby's input while open and goes by its shop button, its close button,
// the back key or after 30 seconds.

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

class UI_Iap_Ads : public engine::Component {
 public:
  static constexpr float kLifeSeconds = 30;

  std::vector<engine::Handle<engine::SceneObject>> OB_IAP_ADS;
  std::int32_t Ads_Index = 0;

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;
  const engine::MethodTable* Methods() const override;

  void togo_shop();
  void DesThis();
  void SetUI();

 private:
  engine::Routine WaitDelete();
  bool closing_ = false;
};
