#pragma once
// The client of the coupon service: it signs the player's coupon with the shared text, posts it
// as JSON, waits for the answer (never longer than the configured time-out) and hands the result
// to the coupon entry screen.
//
// Configuration (the operator's, in config.json):
//   "coupon.url"             the service's address; empty: every coupon answers "server" at once
//   "coupon.secret"          the text shared with the service (secret; never logged)
//   "coupon.timeoutSeconds"  how long a request may take, connection included (default 15, from
//                            0.1 to 3600)

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/InstanceClaim.h"

class CouponManager : public engine::Component {
 public:
  static CouponManager* instance;

  // The request as it goes out: these four members, in this order.
  struct CouponRequest {
    std::string userId;
    std::string coupon;
    std::string appId;
    std::string hash;
  };
  // The reply as it comes back.
  struct CouponResponse {
    std::string result;
    std::string reward;
  };

  static void RegisterConfig();

  void OnCreate() override;
  const engine::MethodTable* Methods() const override;

  // Runs SendCoupon as a timed routine of this object.
  void UseCoupon(std::string userId, std::string coupon);
  engine::Routine SendCoupon(std::string userId, std::string coupon);

  void HandleResult(const CouponResponse& response);
  void GiveReward(const std::string& reward);
  void FailReward(const std::string& string_error);
  void TLoadingStart();
  void TLoadingEnd();

  // Lower-case hexadecimal SHA-256 of the bytes of input: 64 characters.
  static std::string GenerateHash(std::string_view input);
  // The signed request for a user and a coupon (the texts as UTF-8; a malformed byte sequence
  // becomes U+FFFD in the hash and the body alike).
  static CouponRequest MakeRequest(std::string_view userId, std::string_view coupon, std::string_view appId,
                                   std::string_view secret);
  // Compact JSON, members in declaration order, UTF-8 as it stands.
  static std::string ToJson(const CouponRequest& request);
  // A JSON object whose "result" and "reward" are strings when present; nullopt otherwise.
  static std::optional<CouponResponse> ReadResponse(std::string_view text);
  // A whole number in the int range, in decimal (blanks around it and a sign allowed).
  static std::optional<std::int32_t> ParseReward(std::string_view text);

 private:
  std::string url;
  std::string secret;
  std::string appId = "APPID AUTO";
  std::chrono::milliseconds timeout{15000};

  engine::InstanceClaim<CouponManager> claim_{instance, this, "CouponManager"};
};
