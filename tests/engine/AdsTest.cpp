/*
 * Drives simulated ad clients through loading, showing and ending, and compares what listeners
 * hear with an exact list of events. Settings decide whether a load or show succeeds, how a video
 * ends and how long it runs. Answers are queued in Completions rather than given inside the call,
 * and game time moves only through Ads::Advance. A test must therefore run frames both to let a
 * video play and to hear the outcome.
 */
#include "engine/platform/Ads.h"

#include <gtest/gtest.h>

#include "engine/Config.h"
#include "engine/platform/Completions.h"

namespace engine {
namespace {

// Turns each callback into one line of network, event and placement, such as "primary loaded
// default", so that order and content can be checked with a single vector comparison. The last
// argument of the failure callbacks is left out of the line.
class RecordingListener : public AdListener {
 public:
  std::vector<std::string> heard;
  void OnAdLoaded(const AdClient& c, const std::string& p) override { Note(c, "loaded", p); }
  void OnAdFailedToLoad(const AdClient& c, const std::string& p, const std::string& e, const std::string&) override {
    Note(c, "load failed " + e, p);
  }
  void OnAdFailedToShow(const AdClient& c, const std::string& p, const std::string& e, const std::string&) override {
    Note(c, "show failed " + e, p);
  }
  void OnAdOpened(const AdClient& c, const std::string& p) override { Note(c, "opened", p); }
  void OnAdCompleted(const AdClient& c, const std::string& p) override { Note(c, "completed", p); }
  void OnAdCancelled(const AdClient& c, const std::string& p) override { Note(c, "cancelled", p); }
  void OnAdClosed(const AdClient& c, const std::string& p) override { Note(c, "closed", p); }

 private:
  void Note(const AdClient& client, const std::string& what, const std::string& placement) {
    heard.push_back(client.Network() + " " + what + " " + placement);
  }
};

class AdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Config::Reset();
    Ads::RegisterConfig();
    Config::UseDefaults();
    Ads::ResetAll();
    Completions::Clear();
    // Only the two rewarded clients get this listener; the interstitial client is left without
    // one.
    Ads::PrimaryRewarded().Subscribe(&listener);
    Ads::FallbackRewarded().Subscribe(&listener);
  }
  void TearDown() override {
    Ads::ResetAll();
    Completions::Clear();
    Config::Reset();
  }

  // One frame start: deliveries, then the game time of the frame.
  void Frame(double seconds) {
    // Delivering comes first, so whatever Advance posts in this frame waits for the next one. That
    // is why tests finish with Frame(0.0) to hear an ending.
    Completions::Deliver();
    Ads::Advance(seconds);
  }

  // The first frame delivers the answer to Load, the second the answer to Show. That second frame
  // also counts 0.1 seconds towards the video's running time. A failed ASSERT here leaves only
  // this helper, and the calling test continues.
  void LoadAndShow(AdClient& client, const std::string& placement = AdClient::kDefaultPlacement) {
    client.Load(placement);
    Frame(0.1);
    ASSERT_TRUE(client.IsLoaded(placement));
    client.Show(placement);
    Frame(0.1);
  }

  RecordingListener listener;
};

TEST_F(AdsTest, RewardedVideoEndsAfterItsGameSecondsAsConfigured) {
  struct Case {
    std::string show;
    std::vector<std::string> ending;
  } cases[] = {
      {"completed", {"primary completed default", "primary closed default"}},
      {"cancelled", {"primary cancelled default", "primary closed default"}},
  };
  for (const auto& c : cases) {
    listener.heard.clear();
    Config::Set("ads.primaryRewarded.show", c.show);
    Config::Set("ads.primaryRewarded.seconds", 2.0);
    AdClient& client = Ads::PrimaryRewarded();
    client.Load();
    EXPECT_TRUE(listener.heard.empty()) << "answered inside the call";
    // This asks for the same placement again while the first load is still unanswered, yet a
    // single "loaded" is expected below.
    LoadAndShow(client);
    EXPECT_FALSE(client.IsLoaded());  // the load was used up
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"primary loaded default", "primary opened default"}));
    // Together with the 0.1 from LoadAndShow this makes 1.1 of the 2 configured seconds.
    Frame(1.0);
    Frame(0.5);  // 1.6 game seconds shown
    EXPECT_TRUE(client.IsShowing());
    Frame(0.5);  // 2.1: the end is posted...
    EXPECT_EQ(listener.heard.size(), 2u);
    Frame(0.0);  // ...and heard at the next frame start
    std::vector<std::string> expected = {"primary loaded default", "primary opened default"};
    expected.insert(expected.end(), c.ending.begin(), c.ending.end());
    EXPECT_EQ(listener.heard, expected) << c.show;
    EXPECT_FALSE(client.IsShowing());
  }
}

TEST_F(AdsTest, FailuresReachTheListeners) {
  AdClient& fallback = Ads::FallbackRewarded();
  fallback.Show("rewardedVideo");  // nothing loaded
  Config::Set("ads.fallbackRewarded.load", std::string("failed"));
  fallback.Load("rewardedVideo");
  Frame(0.1);
  EXPECT_FALSE(fallback.IsLoaded("rewardedVideo"));
  Config::Set("ads.fallbackRewarded.load", std::string("loaded"));
  Config::Set("ads.fallbackRewarded.show", std::string("failed"));
  LoadAndShow(fallback, "rewardedVideo");
  // Had the failed show started a video, the first long frame could post its end and the second
  // would deliver it. The list below has neither an opening nor a closing.
  Frame(10.0);
  Frame(10.0);
  EXPECT_EQ(listener.heard, (std::vector<std::string>{
                                "fallback show failed NotReady rewardedVideo",
                                "fallback load failed NoFill rewardedVideo",
                                "fallback loaded rewardedVideo",
                                "fallback show failed Internal rewardedVideo",
                            }));
  EXPECT_FALSE(fallback.IsShowing());
}

TEST_F(AdsTest, ConsoleEndsAVideoThatWaitsForIt) {
  // A negative length means the video does not end by time, so it is still showing after 100 game
  // seconds and needs a command to end it.
  Config::Set("ads.primaryRewarded.seconds", -1.0);
  AdClient& client = Ads::PrimaryRewarded();
  EXPECT_EQ(Ads::Command("complete"), "ad: nothing is being shown");
  LoadAndShow(client);
  for (int i = 0; i < 100; ++i) Frame(1.0);
  EXPECT_TRUE(client.IsShowing());
  EXPECT_EQ(Ads::Command("skip"), "usage: ad complete | ad cancel");
  EXPECT_EQ(Ads::Command("cancel"), "ad: primaryRewarded cancelled");
  // The cancel command has already ended the video, so a second ending is refused and cannot turn
  // the cancel into a completion.
  EXPECT_FALSE(client.Finish(AdOutcome::Completed));  // one end only
  Frame(0.0);
  EXPECT_EQ(listener.heard.back(), "primary closed default");
  EXPECT_EQ(listener.heard[listener.heard.size() - 2], "primary cancelled default");
}

TEST_F(AdsTest, UnsubscribedListenersHearNothingMore) {
  AdClient& interstitial = Ads::PrimaryInterstitial();
  RecordingListener other;
  interstitial.Subscribe(&other);
  interstitial.Load();
  // The client was given the address of a local object, so it must also be released before that
  // object goes out of scope.
  interstitial.Unsubscribe(&other);  // before the answer arrives
  Frame(0.0);
  EXPECT_TRUE(other.heard.empty());
  // The answer did arrive and changed the client's state, so the silence above is due to
  // unsubscribing and not to a lost delivery.
  EXPECT_TRUE(interstitial.IsLoaded());
  EXPECT_TRUE(listener.heard.empty());  // subscribed to the rewarded clients only
}

}  // namespace
}  // namespace engine
