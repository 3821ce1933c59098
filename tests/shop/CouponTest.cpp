// Coupons against a coupon service on loopback: the signed request as it goes out, what each
// answer pays or shows, and that the lobby's cover always lifts.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/State_Manager.h"
#include "core/popups/EffectManager.h"
#include "core/save/GameData.h"
#include "core/services/DataStreamManager.h"
#include "engine/Config.h"
#include "engine/EventLog.h"
#include "engine/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "lobby/Lobby_Pages_Spine.h"
#include "shop/CouponManager.h"
#include "shop/Coupon_Quarnwell.h"
#include "shop/Get_Item_Reward.h"
#include "shop/Shop_Script.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/lobby/LobbyFixture.h"

namespace {

// These three must match what the running game signs with, because ExpectedBody rebuilds the
// request from them. SetUp writes kUser into the record and Serve puts kSecret into the config,
// but no test here sets kApp, so it has to equal the game's own app id.
constexpr const char* kUser = "QW12ER34TY56";
constexpr const char* kApp = "com.quarnwell.swordsman";
constexpr const char* kSecret = "abcdefghi";

TEST(CouponRequest, TheHashJoinsUserCouponAppAndSecretInThatOrder) {
  // sha256("QW12ER34TY56" "쿠폰" "com.quarnwell.swordsman" "abcdefghi")
  const auto request = CouponManager::MakeRequest(kUser, "쿠폰", kApp, kSecret);
  // The digest is a literal rather than a call to GenerateHash, so a change in the order of the
  // four parts or a separator between them fails here. ExpectedBody uses the production functions
  // on both sides and could not notice that.
  EXPECT_EQ(request.hash, "9939ca9e3d50408e893df4b7f6a8d1efd9a2b867329fa4ffc903d1556ec2b451");
  EXPECT_EQ(CouponManager::ToJson(request),
            "{\"userId\":\"QW12ER34TY56\",\"coupon\":\"쿠폰\",\"appId\":\"com.quarnwell.swordsman\","
            "\"hash\":\"9939ca9e3d50408e893df4b7f6a8d1efd9a2b867329fa4ffc903d1556ec2b451\"}");
  // One letter in another case is another coupon: sent as typed, signed apart.
  EXPECT_EQ(CouponManager::MakeRequest(kUser, "Coupon", kApp, kSecret).hash,
            "75cf7529bfc91ad8c571e7891d860f8607eb28e6a77b5aa35135f43c6a2e774d");
  EXPECT_EQ(CouponManager::MakeRequest(kUser, "coupon", kApp, kSecret).hash,
            "d1cdcaec2f82d0e6c61092ccf25fc98dd39ad324f2ed2b6dda6ad9ee2fa7a158");
  // GenerateHash takes the text as it is and adds no secret of its own; the joining is left to
  // MakeRequest. Checking it alone tells a fault in the hashing from one in the joining.
  EXPECT_EQ(CouponManager::GenerateHash("쿠폰"), "14845c43b2f5fd9c89f572ffaa1c646da9aa5261847a8943b053b65068a6ee96");
}

TEST(CouponRequest, TextIsSentExactlyAndEscapedAsJson) {
  const auto request = CouponManager::MakeRequest(kUser, " a\"b\\c ", kApp, kSecret);
  // The outer spaces stay and the request holds the raw text. Escaping belongs to ToJson alone, so
  // the hash covers what was typed, not its escaped form.
  EXPECT_EQ(request.coupon, " a\"b\\c ");
  // The first 46 characters end just before the appId member: 11 up to the user's opening quote,
  // 12 for the user, 12 up to the coupon's opening quote, 9 for the escaped code and 2 for the
  // closing quote and comma.
  EXPECT_EQ(CouponManager::ToJson(request).substr(0, 46), "{\"userId\":\"QW12ER34TY56\",\"coupon\":\" a\\\"b\\\\c \",");
  // A broken byte sequence cannot be sent as JSON: it is signed and sent as U+FFFD.
  const auto broken = CouponManager::MakeRequest(kUser, "x\xff", kApp, kSecret);
  EXPECT_EQ(broken.coupon, "x\xef\xbf\xbd");
  // The replacement has to come before the signing. If the raw byte were hashed and U+FFFD sent,
  // the hash would not belong to the coupon in the body.
  EXPECT_EQ(broken.hash, CouponManager::GenerateHash(std::string(kUser) + "x\xef\xbf\xbd" + kApp + kSecret));
}

TEST(CouponReply, RewardNumbersAreWholeNumbersInTheIntRange) {
  // An empty optional means the text is refused, which differs from "0", a valid number. Spaces
  // around the digits and one sign are accepted; two signs, a fraction, an exponent or trailing
  // letters are not. The range ends exactly at the int limit: 2147483647 passes and 2147483648 is
  // refused instead of wrapping.
  struct Case {
    const char* text;
    std::optional<std::int32_t> value;
  } cases[] = {{"5", 5},    {" 99 ", 99},       {"-3", -3},          {"+7", 7},          {"0", 0},
               {"", {}},    {"5.0", {}},        {"1e3", {}},         {"12a", {}},        {"2147483647", 2147483647},
               {"+-1", {}}, {"2147483648", {}}, {"-2147483649", {}}, {"99999999999", {}}};
  for (const Case& c : cases) EXPECT_EQ(CouponManager::ParseReward(c.text), c.value) << "'" << c.text << "'";
}

TEST(CouponReply, OnlyAnObjectWithStringMembersIsAReply) {
  EXPECT_FALSE(CouponManager::ReadResponse(""));
  EXPECT_FALSE(CouponManager::ReadResponse("[]"));
  EXPECT_FALSE(CouponManager::ReadResponse("\"success\""));
  EXPECT_FALSE(CouponManager::ReadResponse("{\"result\":\"success\""));
  EXPECT_FALSE(CouponManager::ReadResponse("{\"result\":1}"));
  // A member the reader does not use may have another type: "extra" is a boolean and the reply
  // still counts, while a numeric "result" above makes it none.
  auto plain = CouponManager::ReadResponse("{\"result\":\"success\",\"reward\":\"50\",\"extra\":true}");
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->result, "success");
  EXPECT_EQ(plain->reward, "50");
  // An empty object is still a reply, only with an empty result, so a caller must tell "no reply"
  // from "a reply without a known result".
  auto bare = CouponManager::ReadResponse("{}");
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->result, "");
}

// Runs the real lobby against a local HTTP server. A test calls Serve first, then
// EnterWithCoupons, then Redeem, and reads the outcome from the stored record, the message and the
// requests received. The record starts at 1000 gems, the base of the sums below.
class CouponTest : public LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    Record().User_ID = kUser;
    Record().gem = 1000;
  }
  void TearDown() override {
    // The server goes before the lobby is torn down. It is a member, so it outlives the test body,
    // and a handler that captures the body's locals by reference must get no request after the
    // body ends.
    server.reset();
    LobbyTest::TearDown();
  }

  void Serve(std::function<test::HttpReply(const test::HttpExchange&)> handler) {
    server = std::make_unique<test::LoopbackHttpServer>(std::move(handler));
    // The address is taken from the running server, so it can be set only once the server exists.
    engine::Config::Set("coupon.url", server->Url("/coupon"));
    engine::Config::Set("coupon.secret", std::string(kSecret));
  }
  Lobby_Pages& EnterWithCoupons() {
    auto& lobby = EnterAs<Lobby_Pages>();
    // These are EXPECT checks because GoogleTest's ASSERT macros return without a value and cannot
    // be used in a function that returns one.
    EXPECT_NE(CouponManager::instance, nullptr);
    EXPECT_NE(Coupon_Quarnwell::instance, nullptr);
    return lobby;
  }
  engine::InputField& Field() { return *Coupon_Quarnwell::instance->Input_UIINPUT.Get(); }
  // The lobby's black cover of a request in flight (a reward popup may hold input after it).
  bool Covered() const { return Lobby_Pages::instance->UI_STATE_MASTER != 0; }
  bool InputOpen() const { return State_Manager::instance->UI_ACTIVE; }
  // Types a code, confirms, and runs frames (game time held) until the cover lifts.
  void Redeem(const std::string& code) {
    Field().SetText(code);
    Coupon_Quarnwell::instance->toinput_coupon();
    // The reply arrives in real time while game time stands still, so each frame sleeps a
    // millisecond to let it come in. The limit of 5000 frames, at least five seconds, keeps a
    // cover that never lifts from hanging the run; the callers' Covered checks then report it.
    for (int i = 0; i < 5000 && Covered(); i++) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Frames(1);
  }
  // The system message on screen ("" for none).
  std::string Message() const {
    engine::SceneObject* popup = EffectManager::instance->UI_ON_EXIST_TEXT.Get();
    // A popup already marked for destruction counts as gone. One without a label gives "(no
    // label)", so it cannot pass for "no message".
    if (!popup || popup->IsDestroying()) return "";
    auto* label = popup->GetComponent<engine::Label>();
    return label ? label->Text() : "(no label)";
  }
  // The message of the last answer gone, and the gems' popup of the last grant closed as the
  // player closes it (it holds input until then).
  void ClearMessage() {
    if (engine::SceneObject* popup = EffectManager::instance->UI_ON_EXIST_TEXT.Get()) engine::Destroy(popup);
    for (Get_Item_Reward* reward : engine::FindComponents<Get_Item_Reward>()) reward->Desthis();
    Frames(1);
  }
  std::string ExpectedBody(const std::string& code) const {
    return CouponManager::ToJson(CouponManager::MakeRequest(kUser, code, kApp, kSecret));
  }

  std::unique_ptr<test::LoopbackHttpServer> server;
};

// The rows run in order in one lobby, so the gems are a running total: 1000 + 50 = 1050, + 98 =
// 1148, + 100 = 1248, and the rows after that add nothing. A new paying row changes the totals of
// those below it. The known results are matched by exact case, so "Expired" ends as unknown.
TEST_F(CouponTest, EachAnswerOfTheServiceAsThePlayerSeesIt) {
  struct Case {
    const char* name;
    int status;
    std::string body;
    std::string message;  // "" for no message
    int gems;             // the stored gems afterwards
  } cases[] = {
      {"gems 50", 200, R"({"result":"success","reward":"50"})", "", 1050},
      {"gems 98", 200, R"({"result":"success","reward":"98"})", "", 1148},
      {"gems 100", 200, R"({"result":"success","reward":"100"})", "", 1248},
      {"reward 0", 200, R"({"result":"success","reward":"0"})", "", 1248},
      {"negative", 200, R"({"result":"success","reward":"-5"})", "", 1248},
      {"no product 20..49", 200, R"({"result":"success","reward":"20"})", "", 1248},
      {"not whole", 200, R"({"result":"success","reward":"5.5"})", "", 1248},
      {"past int", 200, R"({"result":"success","reward":"2147483648"})", "", 1248},
      {"used", 200, R"({"result":"already_used"})", "ERROR : already_used", 1248},
      {"sold out", 200, R"({"result":"sold_out"})", "ERROR : sold_out", 1248},
      {"not found", 200, R"({"result":"not_found"})", "ERROR : not_found", 1248},
      {"bad hash", 200, R"({"result":"invalid_hash"})", "ERROR : invalid_hash", 1248},
      {"expired", 200, R"({"result":"expired"})", "ERROR : expired", 1248},
      {"case differs", 200, R"({"result":"Expired"})", "ERROR : unknown", 1248},
      {"malformed", 200, R"({"result":)", "ERROR : fail", 1248},
      {"empty", 200, "", "ERROR : fail", 1248},
      {"HTTP 500", 500, R"({"result":"success","reward":"50"})", "ERROR : server", 1248},
  };
  // The handler reads this index to choose its answer while the loop advances it, and being atomic
  // it may be read from another thread.
  std::atomic<size_t> next = 0;
  Serve([&](const test::HttpExchange&) {
    test::HttpReply reply;
    reply.status = cases[next].status;
    reply.body = cases[next].body;
    reply.contentType = "application/json";
    return reply;
  });
  EnterWithCoupons();
  for (; next < std::size(cases); next++) {
    const Case& c = cases[next];
    SCOPED_TRACE(c.name);
    ClearMessage();
    const size_t errors = engine::EventLog::OfKind("sound").size();
    const std::string code = std::string("CODE-") + std::to_string(next);
    Redeem(code);
    const auto received = server->Received();
    // One redemption makes exactly one request, with no retry even after the HTTP 500. The check
    // is fatal because back() on an empty list is undefined.
    ASSERT_EQ(received.size(), next + 1);
    EXPECT_EQ(received.back().method, "POST");
    EXPECT_EQ(received.back().target, "/coupon");
    EXPECT_EQ(received.back().headers.at("content-type"), "application/json");
    EXPECT_EQ(received.back().body, ExpectedBody(code));
    EXPECT_FALSE(Covered());
    // Only the gem popup holds input once the answer is in.
    if (Stored().gem == (next == 0 ? 1000 : cases[next - 1].gems)) {
      // Row "reward 0" leaves 1248 at 1248, so input must be open; "gems 50" moves 1000 to 1050
      // and is left out, since its popup holds the input.
      EXPECT_TRUE(InputOpen());
    }
    EXPECT_EQ(Message(), c.message);
    EXPECT_EQ(Stored().gem, c.gems);
    EXPECT_EQ(Field().Text(), "");
    if (!c.message.empty()) {
      EXPECT_GT(engine::EventLog::OfKind("sound").size(), errors);
    }
  }
}

TEST_F(CouponTest, AServiceThatHangsTimesOutAsAServerError) {
  // The client gives up after 0.3 s, well before the answer due at 1.5 s. That answer would pay 50
  // gems, so a balance still at 1000 shows that nothing was granted.
  engine::Config::Set("coupon.timeoutSeconds", 0.3);
  Serve([](const test::HttpExchange&) {
    test::HttpReply reply;
    reply.body = R"({"result":"success","reward":"50"})";
    reply.delay = std::chrono::milliseconds(1500);
    return reply;
  });
  EnterWithCoupons();
  Redeem("SLOW");
  EXPECT_FALSE(Covered());
  EXPECT_EQ(Message(), "ERROR : server");
  EXPECT_TRUE(Logged("쿠폰 서버 오류: "));
  EXPECT_EQ(Wallet().Now_Gem(), 1000);
}

TEST_F(CouponTest, NoServiceAddressAnswersServerAtOnceAndNoSecretIsLogged) {
  // Serve is not called, so the secret is set here by hand and the address stays unset. Without a
  // secret in the config the log search below would prove nothing.
  engine::Config::Set("coupon.secret", std::string(kSecret));
  EnterWithCoupons();
  Field().SetText("ANY");
  Coupon_Quarnwell::instance->toinput_coupon();
  // No frame has run since the confirmation, so the refusal happens within that call and not
  // through a request that fails later.
  EXPECT_FALSE(Covered());
  Frames(1);
  EXPECT_EQ(Message(), "ERROR : server");
  EXPECT_EQ(engine::EventLog::OfKind("web").size(), 0u);
  for (const std::string& line : LogLines()) EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
}

TEST_F(CouponTest, AnEmptyCodeSendsNothingAndPlaysNothing) {
  Serve([](const test::HttpExchange&) { return test::HttpReply{}; });
  EnterWithCoupons();
  const size_t sounds = engine::EventLog::OfKind("sound").size();
  Coupon_Quarnwell::instance->toinput_coupon();
  Frames(5);
  EXPECT_TRUE(server->Received().empty());
  EXPECT_EQ(engine::EventLog::OfKind("sound").size(), sounds);
  EXPECT_FALSE(Covered());
}

TEST_F(CouponTest, GemsStopAtTheTopOfTheIntRange) {
  // 2147483600 + 1000 would pass the int maximum by 953. The sum stops at 2147483647, a gain of
  // 47, instead of wrapping to a negative balance.
  Record().gem = 2147483600;
  Serve([](const test::HttpExchange&) {
    test::HttpReply reply;
    reply.body = R"({"result":"success","reward":"1000"})";
    return reply;
  });
  EnterWithCoupons();
  Redeem("RICH");
  EXPECT_EQ(Stored().gem, 2147483647);
}

// The number is a product index here, not an amount: 5 gems would give 1005, but product 5 gives
// 2000.
TEST_F(CouponTest, ARewardUnderTwentyIsThatShopProduct) {
  Serve([](const test::HttpExchange&) {
    test::HttpReply reply;
    reply.body = R"({"result":"success","reward":"5"})";
    return reply;
  });
  EnterWithCoupons();
  Redeem("PRODUCT5");
  // Product 5: 1,000 gems, counted as a grant.
  EXPECT_EQ(Stored().gem, 2000);
  EXPECT_EQ(Stored().INAPP[5], 1);
  EXPECT_EQ(Stored().INAPP_BUY, 1);
}

// 99 is singled out between two plain gem amounts, as 98 and 100 pay their own number in the table
// above. Here the balance grows by the check-in's 100 only, to 1100 and not 1199.
TEST_F(CouponTest, Reward99StartsEveryShopTimerAndPaysTheNextCheckInDay) {
  Serve([](const test::HttpExchange&) {
    test::HttpReply reply;
    reply.body = R"({"result":"success","reward":"99"})";
    return reply;
  });
  EnterWithCoupons();
  Redeem("TIMERS");
  EXPECT_FALSE(Covered());
  for (int t = 0; t < ShopTimer::Count; t++) EXPECT_TRUE(DataStreamManager::instance->BuffBool[t]) << t;
  // The timers run in real time from the reply on: a little under 20 s are left.
  EXPECT_NEAR(DataStreamManager::instance->TimeBuff[ShopTimer::SHOP_TIMER_FREE_GIFT], 20, 1);
  // Day 1 of the check-in: 100 gems, and no gems for the coupon itself.
  EXPECT_EQ(Stored().Now_Day, 1);
  EXPECT_EQ(Stored().gem, 1100);
}

}  // namespace
