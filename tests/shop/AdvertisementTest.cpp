// Rewarded videos and interstitials through the local advertisement clients: what is paid, when,
// and how often.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/GameData.h"
#include "core/services/AdService.h"
#include "core/services/DataStreamManager.h"
#include "engine/Config.h"
#include "engine/EventLog.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/platform/Ads.h"
#include "lobby/Lobby_Wallet.h"
#include "shop/FullAD_Ingame.h"
#include "tests/support/lobby/LobbyFixture.h"

namespace {

// Enters the lobby, requests rewarded videos by code, and records which quest keys are paid. Loads
// and shows are observed through the platform event log, and payments through the save record and
// the two quest hooks.
class AdsTest : public LobbyTest {
 protected:
  // Enters the lobby with its clients loaded (their load answers come a frame later).
  void EnterLoaded() {
    Enter();
    Frames(2);
    // The hooks only note the key they receive, which lets a test see both that a quest was paid
    // and which one.
    leases_ += AdRewards::Quest_End_Normal_VideoView.Hold(
        this, [this](std::int32_t, std::int32_t key) { keys_.push_back(key); });
    leases_ +=
        AdRewards::Quest_End_VideoView.Hold(this, [this](std::int32_t, std::int32_t key) { paid_.push_back(key); });
  }
  void Ask(std::int32_t code, std::int32_t key = 0) { FullAD_Ingame::instance->Show_Video_Ads_Admob(code, key); }
  // Platform events that mention a fragment.
  int Calls(const std::string& fragment) const {
    // Counts everything logged so far, so tests take a baseline first and compare the difference.
    int n = 0;
    for (const engine::Event& e : engine::EventLog::OfKind("platform"))
      if (e.text.find(fragment) != std::string::npos) ++n;
    return n;
  }
  int Views() { return Record().Reward_Ads_View; }
  int Gems() { return Lobby_Wallet::instance->Now_Gem(); }

  // Quests paid by code 99 (keys_) and 100 (paid_).
  std::vector<std::int32_t> paid_, keys_;
  HookLeases leases_;
};

TEST_F(AdsTest, AWatchedVideoPaysItsCodeOnceAndLoadsTheNext) {
  EnterLoaded();
  const int loads = Calls("primaryRewarded load");
  Ask(16);
  EXPECT_EQ(Gems(), 0) << "nothing is paid at the request";
  // The request's code and key are stored before the video ends, so a test can read which request
  // is pending.
  EXPECT_EQ(engine::Settings::GetInt("ADMOB_REWARD_TYPE"), 16);
  EXPECT_EQ(engine::Settings::GetInt("ADMOB_REWARD_KEY"), 0);
  // Long enough for the video to play to its end and the reward to arrive.
  Seconds(4);
  EXPECT_EQ(Gems(), 15);
  EXPECT_EQ(Stored().gem, 15) << "the gift saves";
  EXPECT_EQ(Views(), 1);
  EXPECT_EQ(Record().Infor_ViewVideo, 1);
  EXPECT_GT(Calls("primaryRewarded load"), loads) << "a new video is asked for after the payment";

  // A repeated completion finds nothing waiting.
  FullAD_Ingame::instance->Object().SendMessage("Video_End_Admob", 16);
  EXPECT_EQ(Gems(), 15);
  EXPECT_EQ(Views(), 1);
}

TEST_F(AdsTest, SkippedOrFailedVideosPayNothing) {
  for (const char* show : {"cancelled", "failed"}) {
    // The outcome is set before entering, so it is in place for the video requested below.
    engine::Config::Set("ads.primaryRewarded.show", std::string(show));
    EnterLoaded();
    const int loads = Calls("primaryRewarded load");
    Ask(100, 4);
    Seconds(4);
    EXPECT_TRUE(paid_.empty()) << show;
    EXPECT_EQ(Views(), 0) << show;
    // The reload is checked for a skip alone; for a failed show the test makes no statement about
    // loading.
    if (std::string(show) == "cancelled") {
      EXPECT_GT(Calls("primaryRewarded load"), loads) << "a skip asks again";
    }
  }
}

TEST_F(AdsTest, TheFallbackClientShowsWhenThePrimaryHasNone) {
  // Must be set before the lobby is entered, because the clients load their first videos on entry.
  engine::Config::Set("ads.primaryRewarded.load", std::string("failed"));
  EnterLoaded();
  EXPECT_TRUE(Logged("Ad Loaded: rewardedVideo"));
  const int fallbackLoads = Calls("fallbackRewarded load");
  const int primaryLoads = Calls("primaryRewarded load");
  Ask(99, 7);
  EXPECT_EQ(Calls("fallbackRewarded show rewardedVideo"), 1);
  EXPECT_GT(Calls("primaryRewarded load"), primaryLoads) << "the primary client starts loading";
  Seconds(4);
  EXPECT_EQ(keys_, std::vector<std::int32_t>{7}) << "the key is passed to the quest";
  EXPECT_EQ(Views(), 1);
  EXPECT_GT(Calls("fallbackRewarded load"), fallbackLoads) << "the fallback preloads its next video";

  // A skipped fallback video: no payment and no new request.
  engine::Config::Set("ads.fallbackRewarded.show", std::string("cancelled"));
  Seconds(1);
  // Read after a second's wait, so loads that follow the first view are not mistaken for one
  // caused by the skip.
  const int after = Calls("fallbackRewarded load");
  Ask(99, 8);
  Seconds(4);
  EXPECT_EQ(keys_.size(), 1u);
  EXPECT_EQ(Calls("fallbackRewarded load"), after);
}

TEST_F(AdsTest, WithBothClientsEmptyNothingIsPaidOrShown) {
  engine::Config::Set("ads.primaryRewarded.load", std::string("failed"));
  engine::Config::Set("ads.fallbackRewarded.load", std::string("failed"));
  EnterLoaded();
  const int popups = Popups();
  Ask(100, 4);
  Seconds(4);
  EXPECT_TRUE(paid_.empty());
  EXPECT_EQ(Views(), 0);
  EXPECT_EQ(Popups(), popups);
  // The request still reaches the fallback client, whose refusal leaves this line in the log.
  EXPECT_TRUE(Logged("Error showing Ad Unit rewardedVideo: NotReady"));
}

TEST_F(AdsTest, ARequestWhileAVideoPlaysIsRefused) {
  // With -1 the video does not end by itself; it stays open until the complete command, which lets
  // the test act while it plays.
  engine::Config::Set("ads.primaryRewarded.seconds", -1.0);
  EnterLoaded();
  Ask(100, 4);
  Frames(2);
  Ask(99, 5);
  EXPECT_EQ(engine::Settings::GetInt("ADMOB_REWARD_TYPE"), 100) << "the first request stands";
  EXPECT_EQ(engine::Ads::Command("complete"), "ad: primaryRewarded completed");
  Frames(1);
  // The completion pays key 4 of the first request, and the refused one leaves no trace in keys_.
  EXPECT_EQ(paid_, std::vector<std::int32_t>{4});
  EXPECT_TRUE(keys_.empty());
}

TEST_F(AdsTest, ACompletionAfterLeavingTheLobbyPaysNothing) {
  engine::Config::Set("ads.primaryRewarded.seconds", -1.0);
  EnterLoaded();
  Ask(100, 4);
  Frames(2);
  // The request belongs to the lobby, so leaving it drops the request before the video completes.
  LoadScene("9_Loading_tolobby");
  engine::Ads::Command("complete");
  Frames(1);
  EXPECT_TRUE(paid_.empty());
  EXPECT_EQ(Views(), 0);
  EXPECT_TRUE(Logged("ended with no request waiting"));
}

// The lobby's videos pay in the lobby: while one covers the screen its ways out refuse.
TEST_F(AdsTest, TheLobbyIsNotLeftWhileAVideoIsOpen) {
  engine::Config::Set("ads.primaryRewarded.seconds", -1.0);
  EnterLoaded();
  Ask(16);
  Frames(2);
  EXPECT_EQ(WhyNotTappable("Canvas/All/LobbyView/WorldMap"),
            "Canvas/All/LobbyView/WorldMap: input is locked while the video plays");
  Frames(1);
  ASSERT_EQ(engine::Scenes::Current(), "4_Lobby");
  EXPECT_EQ(engine::Ads::Command("complete"), "ad: primaryRewarded completed");
  Frames(1);
  EXPECT_EQ(Gems(), 15);
  EXPECT_EQ(Views(), 1);
  // The gift opened a popup; it is closed before the map is tapped, and this time the tap is
  // accepted.
  EXPECT_TRUE(Tap("Canvas/Popups/SMSG_GET_ITEM_LOBBY/Close"));
  EXPECT_TRUE(Tap("Canvas/All/LobbyView/WorldMap"));
  Frames(1);
  EXPECT_EQ(engine::Scenes::Current(), "8_Loading_tomap");
  EXPECT_EQ(Stored().gem, 15);
}

TEST_F(AdsTest, AdFreePlayersAndTheFreePassArePaidAtOnce) {
  // The first pass pays through product 4 with the free pass off, the second through the free pass
  // without the product, so each is shown to suffice alone.
  for (bool product4 : {true, false}) {
    EnterLoaded();
    Record().INAPP[4] = product4 ? 1 : 0;
    FullAD_Ingame::instance->Free_Pass = !product4;
    const int shows = Calls(" show ");
    // Gems may carry over from the first pass, so the gift is measured as a difference.
    const int gems = Gems();
    Ask(16);
    EXPECT_EQ(Gems(), gems + 15) << product4;
    // Besides its 15 gems, code 16 starts buff 16 with 1200 on its timer.
    EXPECT_EQ(DataStreamManager::instance->TimeBuff[16], 1200.0f);
    EXPECT_TRUE(DataStreamManager::instance->BuffBool[16]);
    EXPECT_EQ(Views(), 1);
    EXPECT_EQ(Calls(" show "), shows) << "no video is shown";
    Ask(99, 7);
    EXPECT_EQ(keys_, std::vector<std::int32_t>{7}) << "the key is stored and handed to the quest";
    EXPECT_EQ(engine::Settings::GetInt("ADMOB_REWARD_KEY"), 7);
    keys_.clear();
    // The request for code 99 may have raised the count as well; starting again from 0 lets the
    // second pass expect exactly 1.
    Record().Reward_Ads_View = 0;
  }
}

TEST_F(AdsTest, CodesWithoutAnOwnerCountTheViewButPayNothing) {
  EnterLoaded();
  // Owning product 4 settles requests at once, so the test needs no video or waiting.
  Record().INAPP[4] = 1;
  Ask(5);
  EXPECT_EQ(Views(), 1) << "a code without a target still counts";
  EXPECT_TRUE(paid_.empty());

  // A code whose owner this scene lacks (the battle's potions in the lobby) is neither paid nor
  // counted.
  Ask(91);
  // Still the 1 from code 5: a reward whose owner is absent leaves the count alone.
  EXPECT_EQ(Views(), 1);
  EXPECT_TRUE(Logged("reward 91 has no owner in this scene"));
}

TEST_F(AdsTest, InterstitialsOnLoadingScreens) {
  struct Case {
    int level;
    int views;
    bool ownsProduct4;
    bool shown;
  };
  // Level 19 shows nothing and level 20 with 2 views does; a third view or owning product 4
  // prevents it.
  for (Case c :
       {Case{19, 0, false, false}, Case{20, 2, false, true}, Case{20, 3, false, false}, Case{25, 0, true, false}}) {
    EnterLoaded();  // the lobby preloads an interstitial
    Record().playerLevel = c.level;
    Record().Reward_Ads_View = c.views;
    Record().INAPP[4] = c.ownsProduct4 ? 1 : 0;
    const int shows = Calls("primaryInterstitial show");
    LoadScene("9_Loading_tolobby");
    // Earlier cases leave their events in the log, so the difference from the count taken before
    // loading is compared.
    EXPECT_EQ(Calls("primaryInterstitial show") - shows, c.shown ? 1 : 0) << c.level << " " << c.views;
    Seconds(3);  // the interstitial ends and the lobby opens again
  }
}

TEST_F(AdsTest, ALoadingScreenWithNoInterstitialAsksForOneASecondLater) {
  engine::Config::Set("ads.primaryInterstitial.load", std::string("failed"));
  Record().playerLevel = 30;
  LoadScene("9_Loading_tolobby");
  // Taken once the loading screen is open, so the load made on entering does not count as the
  // delayed one.
  const int loads = Calls("primaryInterstitial load");
  EXPECT_EQ(Calls("primaryInterstitial show"), 0);
  // Just past the one second after which the screen asks again.
  Seconds(1.05);
  EXPECT_GT(Calls("primaryInterstitial load"), loads);
}

}  // namespace
