// A coupon typed at the terminal, sent by the real program to a coupon service on loopback.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/app/GameProcess.h"
#include "tests/support/LoopbackHttpServer.h"

namespace fs = std::filesystem;

namespace {

// The script goes down the child's input pipe, which the game opens by name as /dev/stdin. The
// pipe is closed after the last line.
std::string RunScript(const fs::path& dir, const std::string& script) {
  const apptest::Run r = apptest::RunScript({"--data-dir", dir.string(), "--script", "/dev/stdin"}, script);
  // ASSERT_EQ needs a void function, so a failed status is only recorded here and the output still
  // reaches the caller's checks. A status of -1 means a signal ended the game or 120 seconds ran
  // out.
  EXPECT_EQ(r.status, 0) << r.out;
  return r.out;
}

TEST(CouponTerminal, APlayerTypesACouponAndSeesTheAnswer) {
  const fs::path dir = fs::temp_directory_path() / ("swordsman-coupon-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  test::LoopbackHttpServer server([](const test::HttpExchange& ex) {
    test::HttpReply reply;
    reply.contentType = "application/json";
    // The second request carries USED, not GIFT50, and so gets the refusal.
    reply.body = ex.body.find("\"coupon\":\"GIFT50\"") != std::string::npos ? R"({"result":"success","reward":"50"})"
                                                                            : R"({"result":"already_used"})";
    return reply;
  });
  // The temporary stream closes at the end of this statement, so the settings are on disk before
  // the game starts.
  std::ofstream(dir / "config.json") << R"({"coupon": {"url": ")" << server.Url("/coupon")
                                     << R"(", "secret": "abcdefghi"}, "timeServer": {"host": ""}})";
  const std::string account = "Canvas/All/Page/Pages/Page6/OptionTabs";
  // The answers come from a worker thread, so a wait-web follows each Confirm; without it, Close
  // could be tapped before the popup is up.
  const std::string out = RunScript(dir,
                                    "wait-scene 4_Lobby 30\n"
                                    "tap Canvas/Bottom/Options\n"
                                    "tap " +
                                        account +
                                        "/Tabs/Tab1\n"
                                        "type GIFT50\n"
                                        "tap " +
                                        account +
                                        "/Panels/Panel1/Coupon/Confirm\n"
                                        "wait-web 10\n"
                                        // The reward popup covers the page until it is closed.
                                        "tap Canvas/Popups/SMSG_GET_ITEM_LOBBY/Close\n"
                                        "type USED\n"
                                        "tap " +
                                        account +
                                        "/Panels/Panel1/Coupon/Confirm\n"
                                        "wait-web 10\n"
                                        "quit\n");
  // The search is case-sensitive, so the expected "ERROR : already_used" does not trip it.
  EXPECT_EQ(out.find("error:"), std::string::npos) << out;
  EXPECT_NE(out.find("input \"GIFT50\""), std::string::npos) << out;
  // Both quotes are matched, so 150 or 500 would fail.
  EXPECT_NE(out.find("Canvas/Header/Gems  \"50\""), std::string::npos) << out;
  EXPECT_NE(out.find("ERROR : already_used"), std::string::npos) << out;
  ASSERT_EQ(server.Received().size(), 2u) << out;
  fs::remove_all(dir);
}

}  // namespace
