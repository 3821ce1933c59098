/*
 * Sends a coupon to the service and turns the reply into a reward or an error text for the coupon
 * screen. UseCoupon starts SendCoupon, which raises the loading cover, signs and posts the
 * request, lowers the cover once the request is done, and passes a readable reply to HandleResult.
 * That ends in GiveReward or FailReward, which reach the screen through
 * Coupon_Quarnwell::instance. OnCreate has to read the settings first, because an empty url ends
 * the request before anything is posted.
 */
#include "shop/CouponManager.h"

#include <nlohmann/json.hpp>

#include "core/ServiceLookup.h"
#include "core/startup/Global_GameData.h"
#include "engine/Config.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Numbers.h"
#include "engine/Routine.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Http.h"
#include "shop/Coupon_Quarnwell.h"

CouponManager* CouponManager::instance = nullptr;

namespace {
constexpr const char* kUrlKey = "coupon.url";
constexpr const char* kSecretKey = "coupon.secret";
constexpr const char* kTimeoutKey = "coupon.timeoutSeconds";
constexpr double kDefaultTimeoutSeconds = 15.0;
constexpr double kMinTimeoutSeconds = 0.1;
constexpr double kMaxTimeoutSeconds = 3600.0;

// What a valid reply can say besides "success": the log line of each. The comparison is exact.
struct KnownFailure {
  const char* result;
  const char* logLine;
};
// The result text is also what FailReward receives, so changing an entry changes both the match
// and the message the player sees.
constexpr KnownFailure kFailures[] = {
    {"already_used", "이미 사용한 쿠폰"},        {"sold_out", "쿠폰 수량 소진"}, {"not_found", "쿠폰 없음"},
    {"invalid_hash", "보안 오류 (해시 불일치)"}, {"expired", "쿠폰 만료됨"},
};

// Also keeps ToJson from failing: nlohmann's dump throws on malformed UTF-8 under its default
// settings.
std::string Utf8(std::string_view text) { return engine::Crypto::DecodeUtf8Lossy(engine::Crypto::View(text)); }

// Direct comparison with six ASCII characters keeps the locale out of it, and bytes of a
// multi-byte character simply count as not blank.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
}  // namespace

void CouponManager::RegisterConfig() {
  engine::Config::RegisterString(kUrlKey, "");
  // The shared text lives only in the operator's file: the code carries none.
  engine::Config::RegisterString(kSecretKey, "", engine::Config::Secrecy::Secret);
  // No time at all, or past an hour, is a mistake in the file: it stops the start, naming the key.
  engine::Config::RegisterReal(kTimeoutKey, kDefaultTimeoutSeconds, kMinTimeoutSeconds, kMaxTimeoutSeconds);
}

void CouponManager::OnCreate() {
  // Without this service appId keeps its default text, which then goes into both the hash and the
  // body.
  if (Global_GameData* global = SceneService<Global_GameData>()) appId = global->APPID;
  try {
    url = engine::Config::GetString(kUrlKey);
    secret = engine::Config::GetString(kSecretKey);
    // Seconds become whole milliseconds, with any further fraction cut off: 2.5 gives 2500. If a
    // setting throws, the fields not yet assigned keep their defaults, 15000 ms for the timeout.
    timeout = std::chrono::milliseconds(engine::TruncToInt64(engine::Config::GetReal(kTimeoutKey) * 1000.0));
  } catch (const engine::ConfigError& e) {
    engine::Log::Error(std::string("Coupon service not configured: ") + e.what());
  }
}

const engine::MethodTable* CouponManager::Methods() const {
  static const auto table = engine::MethodTable::Of<CouponManager>({
      {"TLoadingStart", &CouponManager::TLoadingStart},
      {"TLoadingEnd", &CouponManager::TLoadingEnd},
      {"FailReward", &CouponManager::FailReward},
      {"GiveReward", &CouponManager::GiveReward},
  });
  return &table;
}

std::string CouponManager::GenerateHash(std::string_view input) {
  return engine::Crypto::ToHex(engine::Crypto::Sha256(input));
}

CouponManager::CouponRequest CouponManager::MakeRequest(std::string_view userId, std::string_view coupon,
                                                        std::string_view appId, std::string_view secret) {
  CouponRequest request{Utf8(userId), Utf8(coupon), Utf8(appId), {}};
  // The four texts are joined without separators in this fixed order: "u1", "AB", "app" and "s"
  // are hashed as "u1ABapps". The request's own fields are used rather than the arguments, so the
  // hash covers the same text the body carries. The secret enters only the hash.
  request.hash = GenerateHash(request.userId + request.coupon + request.appId + Utf8(secret));
  return request;
}

std::string CouponManager::ToJson(const CouponRequest& request) {
  // ordered_json keeps insertion order; the plain json type would sort the keys and put appId
  // first.
  nlohmann::ordered_json body;
  body["userId"] = request.userId;
  body["coupon"] = request.coupon;
  body["appId"] = request.appId;
  body["hash"] = request.hash;
  return body.dump();
}

std::optional<CouponManager::CouponResponse> CouponManager::ReadResponse(std::string_view text) {
  // With exceptions turned off, malformed text yields a discarded value, which is not an object
  // and so takes the nullopt path below.
  const nlohmann::json reply = nlohmann::json::parse(text, nullptr, false);
  if (!reply.is_object()) return std::nullopt;
  CouponResponse response;
  for (auto [name, field] : {std::pair{"result", &response.result}, std::pair{"reward", &response.reward}}) {
    const auto member = reply.find(name);
    // A missing or null member leaves its field empty and the reply still counts as readable; an
    // absent "result" therefore ends as "unknown" in HandleResult, not as "fail".
    if (member == reply.end() || member->is_null()) continue;
    if (!member->is_string()) return std::nullopt;
    *field = member->get<std::string>();
  }
  return response;
}

std::optional<std::int32_t> CouponManager::ParseReward(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  // Turns away a text such as "+-5" before ParseInt sees it.
  if (text.size() >= 2 && text[0] == '+' && text[1] == '-') return std::nullopt;
  return engine::ParseInt<std::int32_t>(text);
}

void CouponManager::UseCoupon(std::string userId, std::string coupon) {
  StartRoutine(SendCoupon(std::move(userId), std::move(coupon)), "SendCoupon");
}

// The parameters are taken by value because the routine outlives the call that started it;
// references could dangle after the wait.
engine::Routine CouponManager::SendCoupon(std::string userId, std::string coupon) {
  TLoadingStart();
  const CouponRequest request = MakeRequest(userId, coupon, appId, secret);
  // The cover is already up here, so this early exit has to lower it as well, before the error is
  // reported.
  if (url.empty()) {
    TLoadingEnd();
    engine::Log::Error("쿠폰 서버 오류: no coupon service address configured");
    FailReward("server");
    co_return;
  }
  engine::HttpOptions options = engine::Http::DefaultOptions();
  options.timeout = timeout;
  engine::HttpHandle post = engine::Http::Post(url, ToJson(request), {{"Content-Type", "application/json"}}, options);
  co_await engine::WaitDone(post);
  // The cover goes whatever the answer.
  TLoadingEnd();
  const engine::HttpResponse& reply = post->Response();
  // Failed() separates a request with its own error text from one that was answered with an
  // unsuccessful HTTP status; the player gets "server" for both, and only the log tells them
  // apart.
  if (!reply.Succeeded()) {
    engine::Log::Error("쿠폰 서버 오류: " + (reply.Failed() ? reply.error : "HTTP " + std::to_string(reply.status)));
    FailReward("server");
    co_return;
  }
  engine::Log::Dev("서버 응답: " + reply.body);
  const std::optional<CouponResponse> response = ReadResponse(reply.body);
  if (!response) {
    engine::Log::Error("응답 파싱 실패");
    FailReward("fail");
    co_return;
  }
  HandleResult(*response);
}

void CouponManager::HandleResult(const CouponResponse& response) {
  if (response.result == "success") {
    engine::Log::Dev("쿠폰 성공! 보상: " + response.reward);
    GiveReward(response.reward);
    return;
  }
  for (const KnownFailure& failure : kFailures) {
    if (response.result == failure.result) {
      engine::Log::Dev(failure.logLine);
      FailReward(failure.result);
      return;
    }
  }
  engine::Log::Dev("알 수 없는 응답");
  // A readable reply with an unlisted result lands here, including one that differs only in case,
  // such as "Expired".
  FailReward("unknown");
}

void CouponManager::GiveReward(const std::string& reward) {
  engine::Log::Dev("보상 지급 처리: " + reward);
  const std::optional<std::int32_t> numb = ParseReward(reward);
  if (!numb) {
    // Not a whole number in range: nothing is granted (the cover is already gone).
    engine::Log::Error("Coupon reward is not a whole number: " + reward);
    return;
  }
  if (Coupon_Quarnwell::instance)
    Coupon_Quarnwell::instance->CouponSucceed(*numb);
  else
    engine::Log::Error("Coupon reward " + reward + " dropped: no coupon screen");
}

void CouponManager::FailReward(const std::string& string_error) {
  // Without a coupon screen the error text is dropped silently, whereas GiveReward logs a lost
  // reward.
  if (Coupon_Quarnwell::instance) Coupon_Quarnwell::instance->CouponFailed(string_error);
}

void CouponManager::TLoadingStart() {
  if (Coupon_Quarnwell::instance) Coupon_Quarnwell::instance->toLoading_Start();
}

void CouponManager::TLoadingEnd() {
  if (Coupon_Quarnwell::instance) Coupon_Quarnwell::instance->toLoading_End();
}
