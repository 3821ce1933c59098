/*
 * Exercises the HTTP client against small servers on the loopback address: replies, raw and
 * repaired bodies, error statuses, failures and shutdown. A request does its work in the
 * background, but it turns done and calls back when Completions::Deliver runs, which stands for
 * the start of a frame. Tests therefore start a request, pump frames until it is done, then read
 * its response or what the server received.
 */
#include "engine/platform/Http.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/platform/Completions.h"
#include "tests/support/LoopbackHttpServer.h"

namespace engine {
namespace {

// Runs frame starts until the request is done; the bound only keeps a broken
// build from hanging the suite.
void FinishFrames(const HttpHandle& request) {
  // Twenty seconds is well above the longest server delay used here, ten seconds. A failed ASSERT
  // at the end leaves this helper but not the test that called it.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!request->Done() && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Completions::Deliver();
  }
  ASSERT_TRUE(request->Done()) << request->Url();
}

class HttpTest : public ::testing::Test {
 protected:
  // By now the test's locals are gone, and callbacks may hold references to them. Waiting answers
  // are therefore cleared and not delivered, after Shutdown so that any it leaves behind go too.
  void TearDown() override {
    Http::Shutdown();
    Completions::Clear();
  }
};

TEST_F(HttpTest, GetTextArrivesOnALaterFrameNeverInsideTheCall) {
  test::LoopbackHttpServer server([](const test::HttpExchange&) { return test::HttpReply{.body = "a\tb\nc"}; });
  auto request = Http::GetText(server.Url("/sheet?id=1"));
  int delivered = 0;
  request->OnDone([&](const HttpResponse& response) {
    ++delivered;
    EXPECT_EQ(response.body, "a\tb\nc");
  });
  // Holds however fast the server answers, because no frame has started since the call.
  EXPECT_FALSE(request->Done());
  FinishFrames(request);
  EXPECT_EQ(delivered, 1);
  EXPECT_TRUE(request->Response().Succeeded());
  EXPECT_EQ(request->Response().status, 200);
  ASSERT_EQ(server.Received().size(), 1u);
  EXPECT_EQ(server.Received()[0].method, "GET");
  EXPECT_EQ(server.Received()[0].target, "/sheet?id=1");

  // Asking once it is done still answers on a later frame.
  bool late = false;
  request->OnDone([&](const HttpResponse&) { late = true; });
  EXPECT_FALSE(late);
  Completions::Deliver();
  EXPECT_TRUE(late);
}

TEST_F(HttpTest, TextIsMadeWellFormedWhileBytesStayRaw) {
  // Nine bytes, of which 0x89 and 0xFF are not valid UTF-8. As text each becomes the three-byte
  // replacement character, so the text body is 7 + 2 * 3 = 13 bytes, while GetBytes gives back the
  // nine.
  const std::string raw("\x89PNG\r\n\x1a\n\xff", 9);
  test::LoopbackHttpServer server([&](const test::HttpExchange&) { return test::HttpReply{.body = raw}; });
  auto bytes = Http::GetBytes(server.Url("/img"));
  auto text = Http::GetText(server.Url("/img"));
  FinishFrames(bytes);
  FinishFrames(text);
  EXPECT_EQ(bytes->Response().body, raw);
  EXPECT_EQ(text->Response().body, "\xEF\xBF\xBDPNG\r\n\x1a\n\xEF\xBF\xBD");
}

TEST_F(HttpTest, PostSendsBodyAndHeadersAndReportsErrorStatusAsAReply) {
  // A reply with status 500 is neither Failed nor Succeeded: the exchange worked, but the status
  // is no success. Callers must check for both, and the body claiming success changes neither.
  test::LoopbackHttpServer server([](const test::HttpExchange&) {
    return test::HttpReply{.status = 500, .body = R"({"result":"success"})", .contentType = "application/json"};
  });
  const std::string body = R"({"userId":"u","coupon":"쿠폰"})";
  auto request = Http::Post(server.Url("/exec"), body, {{"Content-Type", "application/json"}});
  FinishFrames(request);
  ASSERT_EQ(server.Received().size(), 1u);
  const auto seen = server.Received()[0];
  EXPECT_EQ(seen.method, "POST");
  EXPECT_EQ(seen.body, body);
  EXPECT_EQ(seen.headers.at("content-type"), "application/json");
  EXPECT_FALSE(request->Response().Failed());
  EXPECT_FALSE(request->Response().Succeeded());
  EXPECT_EQ(request->Response().status, 500);
}

TEST_F(HttpTest, FailuresComeBackAsErrors) {
  test::LoopbackHttpServer slow(
      [](const test::HttpExchange&) { return test::HttpReply{.body = "late", .delay = std::chrono::seconds(5)}; });
  test::LoopbackHttpServer big(
      [](const test::HttpExchange&) { return test::HttpReply{.body = std::string(5000, 'x')}; });
  // The requests start while the table is built, so they overlap. Each error is matched as a part
  // of the message; the empty text for the refused port accepts any wording, and the checks on
  // Failed and status still apply.
  struct Case {
    std::string name;
    HttpHandle request;
    std::string error;
  } cases[] = {
      {"slow server", Http::GetText(slow.Url(), {.timeout = std::chrono::milliseconds(300)}), "timed out"},
      {"refused port", Http::GetText("http://127.0.0.1:" + std::to_string(test::UnusedLoopbackPort()) + "/"), ""},
      {"oversized body", Http::GetBytes(big.Url(), {.maxBodyBytes = 4096}), "longer than 4096 bytes"},
      {"other scheme", Http::GetText("file:///etc/passwd"), "only http and https"},
      {"header injection", Http::Post(big.Url(), "", {{"X-A", "1\r\nX-B: 2"}}), "invalid header"},
  };
  for (auto& c : cases) {
    FinishFrames(c.request);
    const HttpResponse& response = c.request->Response();
    EXPECT_TRUE(response.Failed()) << c.name;
    EXPECT_FALSE(response.Succeeded()) << c.name;
    EXPECT_EQ(response.status, 0) << c.name;
    EXPECT_NE(response.error.find(c.error), std::string::npos) << c.name << ": " << response.error;
  }
  // Two entries point at this server, the oversized body and the bad header, so a count of one
  // shows that the second was stopped before sending.
  EXPECT_EQ(big.Received().size(), 1u);  // the refused header never reached the server
}

TEST_F(HttpTest, ShutdownAbortsWhatIsRunning) {
  test::LoopbackHttpServer slow(
      [](const test::HttpExchange&) { return test::HttpReply{.body = "", .delay = std::chrono::seconds(10)}; });
  auto request = Http::GetText(slow.Url());
  while (slow.Received().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  // The loop above waits until the server has the request, so this stops one that is under way.
  // The reply is due after ten seconds and the frame helper waits up to twenty, so a missed abort
  // would show as a wrong error text.
  Http::Shutdown();
  FinishFrames(request);
  EXPECT_EQ(request->Response().error, "shut down");
}

}  // namespace
}  // namespace engine
