#pragma once
// The lobby's pot: tapped, it bursts into a handful of coins and stays open while the shop's
// pot timer runs.

#include <string>

#include "core/services/ShopCooldowns.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"

class Pot_Script : public engine::Component {
 public:
  static Pot_Script* instance;
  static constexpr int kPotTimer = 14;
  static constexpr float kPotSeconds = ShopCooldowns::Of(kPotTimer);

  engine::Handle<engine::SceneObject> OB_CHEST_CLOSE, OB_CHEST_OPEND;
  bool canget = true;
  std::string FX_DUST;

  void OnFirstFrame() override { Check_On(); }
  const engine::MethodTable* Methods() const override;

  void Check_On();
  void SetChest(bool bool_canget);
  void ResetOb();
  void SetOb(bool bool_canget);
  void Click_Chest();
  void Drop_Gold();

 private:
  engine::InstanceClaim<Pot_Script> claim_{instance, this, "Pot_Script"};
};
