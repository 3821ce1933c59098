/*
 * Checks which addresses may be opened in a web browser and what happens to them afterwards. In
 * Record mode an accepted address is only noted; in Launch mode xdg-open is looked up on PATH and
 * started with it. The mode, the list of opened addresses and PATH belong to the whole process, so
 * each test puts back what it changes.
 */
#include "engine/platform/Browser.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "engine/platform/PlatformScreen.h"
#include "tests/support/TempDirectory.h"

namespace engine {
namespace {

class BrowserTest : public ::testing::Test {
 protected:
  void SetUp() override { Browser::Clear(); }
  void TearDown() override {
    // Without this, a test that switched to Launch would let later ones start a real browser.
    Browser::SetMode(Browser::Mode::Record);
    Browser::Clear();
  }
};

TEST_F(BrowserTest, OnlyPlainWebAddressesAreAcceptedAndRecorded) {
  // The scheme may be in capitals and the query may hold shell characters, but a missing host, a
  // space or a line break is refused.
  struct Case {
    std::string url;
    bool accepted;
  } cases[] = {
      {"https://example.com/privacy", true},
      {"HTTP://example.com/a?b=c&d=$(e)", true},
      {"ftp://example.com/", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--help", false},
      {"--help", false},
      {"", false},
  };
  std::vector<std::string> expected;
  for (const auto& c : cases) {
    EXPECT_EQ(Browser::Open(c.url), c.accepted) << c.url;
    if (c.accepted) expected.push_back(c.url);
  }
  // Accepted addresses are kept in order and exactly as given, with "HTTP" still in capitals.
  EXPECT_EQ(Browser::Opened(), expected);
}

// Where no browser starts (a script, or none on the machine) the player still reads where the
// link leads; a refused address shows nothing.
TEST_F(BrowserTest, AnAddressNoBrowserOpensIsShown) {
  // Throws away lines left by earlier tests, so the comparison at the end sees only this test's
  // output.
  PlatformScreen::Take();
  EXPECT_TRUE(Browser::Open("https://example.com/page"));
  EXPECT_FALSE(Browser::Open("javascript:alert(1)"));
  // Copied into a string because setenv may invalidate the pointer that getenv returned.
  const std::string oldPath = ::getenv("PATH") ? ::getenv("PATH") : "";
  test::TempDirectory empty;
  ::setenv("PATH", empty.Path().c_str(), 1);  // no xdg-open anywhere
  Browser::SetMode(Browser::Mode::Launch);
  // False because nothing could be started, yet the address is still shown to the player.
  EXPECT_FALSE(Browser::Open("https://example.com/other"));
  ::setenv("PATH", oldPath.c_str(), 1);
  EXPECT_EQ(PlatformScreen::Take(),
            (std::vector<std::string>{"browser: open this page in a browser: https://example.com/page",
                                      "browser: open this page in a browser: https://example.com/other"}));
}

TEST_F(BrowserTest, LaunchPassesTheAddressAsOneArgumentWithoutAShell) {
  // A stand-in xdg-open on PATH that writes down what it was given.
  test::TempDirectory dir;
  const auto script = dir.Path() / "xdg-open";
  const auto out = dir.Path() / "args.txt";
  // The script writes the number of arguments and the first one to a side file, then renames it.
  // The waiting loop therefore cannot find args.txt half written.
  std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << ".part'\nmv '"
                        << out.string() << ".part' '" << out.string() << "'\n";
  ::chmod(script.c_str(), 0700);
  const std::string oldPath = ::getenv("PATH") ? ::getenv("PATH") : "";
  ::setenv("PATH", (dir.Path().string() + ":" + oldPath).c_str(), 1);

  Browser::SetMode(Browser::Mode::Launch);
  // A shell would split this at the semicolon and run its parts, creating a file named hacked.
  const std::string url = "https://example.com/p?a=1;touch${IFS}hacked&b=$(id)";
  const bool started = Browser::Open(url);
  ::setenv("PATH", oldPath.c_str(), 1);
  // Asserted only after PATH is restored, since a failure leaves the test at once.
  ASSERT_TRUE(started);

  // The script runs as a separate process, so its output is polled for, with ten seconds as the
  // limit.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!std::filesystem::exists(out) && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  std::ifstream in(out);
  std::stringstream text;
  text << in.rdbuf();
  // The leading 1 is the argument count, which proves the address was not split.
  EXPECT_EQ(text.str(), "1\n" + url + "\n");
  EXPECT_FALSE(std::filesystem::exists("hacked"));
}

}  // namespace
}  // namespace engine
