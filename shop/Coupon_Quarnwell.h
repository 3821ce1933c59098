#pragma once
// The coupon entry screen of the lobby: the player types a code and confirms; the coupon client
// asks the service and comes back here with a reward number or a failure word.

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"

class Coupon_Quarnwell : public engine::Component {
 public:
  static Coupon_Quarnwell* instance;

  // Shop products a coupon may name (the shop's product counters have 20 entries).
  static constexpr std::int32_t kProducts = 20;
  // The reward that starts every shop timer and pays the next check-in day.
  static constexpr std::int32_t kFixTimeReward = 99;

  engine::Handle<engine::InputField> Input_UIINPUT;

  const engine::MethodTable* Methods() const override;

  void toinput_coupon();
  void Reset_Text();
  void CouponSucceed(std::int32_t numb_);
  void CouponFailed(std::string msg);
  void toLoading_Start();
  void toLoading_End();

 private:
  void GrantGems(std::int32_t gems);

  engine::InstanceClaim<Coupon_Quarnwell> claim_{instance, this, "Coupon_Quarnwell"};
};
