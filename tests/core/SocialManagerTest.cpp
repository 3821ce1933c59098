/*
 * Runs SocialManager against the engine's GameServices, which keeps the scores, unlocks and
 * sign-in state that the tests read back. The fixture puts GPC_SaveLoad and SocialManager on one
 * object and fills the board and achievement lists that numbers are looked up in. Sign-in and rank
 * requests are answered on a later frame, so the tests start a request, run a frame and only then
 * look at the result.
 */
#include "core/social/SocialManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/social/GPC_SaveLoad.h"
#include "core/social/Google_Login_Auto.h"
#include "engine/Config.h"
#include "engine/EventLog.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/platform/GameServices.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::GameServices;

class SocialManagerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SceneObject& object = engine::SceneObject::Create("Social");
    object.AddComponent<GPC_SaveLoad>();
    social = &object.AddComponent<SocialManager>([](SocialManager& s) {
      // Seventeen boards make 0 to 16 the valid numbers; the range test below relies on 17 being
      // the first one past the end.
      for (int i = 0; i < 17; ++i) s.A_Rank.push_back("board_" + std::to_string(i));
      for (int i = 0; i < 5; ++i) s.A_Achieve.push_back("achievement_" + std::to_string(i));
    });
    Frames(1);
  }
  void SignIn() {
    social->Login_Go();
    Frames(1);
    // A failed ASSERT leaves only this helper, not the test that called it, so the calling test
    // would go on without being signed in.
    ASSERT_TRUE(social->Logined());
  }
  SocialManager* social = nullptr;
};

TEST_F(SocialManagerTest, ScoresAndAchievementsAreRecordedOnlyWhenSignedIn) {
  social->RankEnd(3, 25);
  social->AchieveEnd(0);
  EXPECT_FALSE(GameServices::KeptScore("board_3"));
  EXPECT_FALSE(GameServices::IsUnlocked("achievement_0"));

  SignIn();
  social->RankEnd(3, 25);
  social->RankEnd(7, 4'000'000'123LL);  // boards take 64-bit scores
  social->AchieveEnd(0);
  EXPECT_EQ(GameServices::KeptScore("board_3"), 25);
  EXPECT_EQ(GameServices::KeptScore("board_7"), 4'000'000'123LL);
  EXPECT_TRUE(GameServices::IsUnlocked("achievement_0"));

  // A number past the scene's lists is an error in the log, not a call.
  const size_t errors = engine::Log::ErrorCount();
  // One number just past the end and one below zero: both bounds are checked, and each call adds
  // one error.
  social->RankEnd(17, 1);
  social->AchieveEnd(-1);
  EXPECT_EQ(engine::Log::ErrorCount(), errors + 2);
}

TEST_F(SocialManagerTest, SignInChecksAndListViews) {
  // This scene has no popups: the sign-in-needed message is a line in the log.
  const auto needLogin = [this] {
    const auto lines = LogLines();
    return std::count(lines.begin(), lines.end(), "sign-in needed");
  };
  // The first check does three things: it answers false, logs the message and starts the sign-in.
  // After one frame the same call answers true and adds no second line.
  EXPECT_FALSE(social->IsLogin_Server_Check());
  EXPECT_EQ(needLogin(), 1);
  EXPECT_EQ(social->CheckGPC_Name(), "");
  Frames(1);  // the check started the sign-in
  EXPECT_TRUE(social->IsLogin_Server_Check());
  EXPECT_EQ(needLogin(), 1);
  EXPECT_EQ(social->CheckGPC_Name(), "Player");

  social->Show_Leaderboard_Select(4);
  social->Show_Achievement();
  EXPECT_TRUE(engine::EventLog::Contains("platform", "show leaderboards"));
  EXPECT_TRUE(engine::EventLog::Contains("platform", "show achievements"));

  GameServices::SignOut();
  EXPECT_FALSE(social->IsLgoined_Activity());
  // The player is signed out here, so each flag must produce its answer alone: Bool_Login_Activity
  // for IsLgoined_Activity(), then Dummy_Server for Logined().
  social->Bool_Login_Activity = true;
  EXPECT_TRUE(social->IsLgoined_Activity());
  social->Dummy_Server = true;
  EXPECT_TRUE(social->Logined());
}

TEST_F(SocialManagerTest, PlayerRankFromTheServer) {
  SignIn();
  social->RankEnd(10, 900);
  social->Get_Score_Player_by_Server();
  EXPECT_FALSE(social->Bool_Get_Score_Rank) << "answered inside the call";
  Frames(1);
  EXPECT_TRUE(social->Bool_Get_Score_Rank);
  EXPECT_EQ(social->Get_Score_Rank_numb, 1);

  // A score of 0 must leave the rank that was already received as it is.
  social->Get_OnLocalUserScoreLoaded(0);
  EXPECT_EQ(social->Get_Score_Rank_numb, 1);
  social->Get_OnLocalUserScoreLoaded(1234567);
  // The score in core's number format, the one every screen shows gold in.
  EXPECT_EQ(social->Get_String_Rank_Score(), "[99ff00]1,234,567[-]");
}

TEST_F(SocialManagerTest, AutoLoginOnTheFirstFrame) {
  struct Case {
    bool autoGo;
    int setting;
    bool signsIn;
  } cases[] = {{true, 0, true}, {false, 1, true}, {false, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.autoGo << " " << c.setting);
    GameServices::SignOut();
    engine::Settings::SetInt("Auto_Login", c.setting);
    // The Login objects of earlier rows are not destroyed here. The last row expects no sign-in
    // while they still exist, so it would also fail if one of them acted again after its first
    // frames.
    engine::SceneObject::Create("Login").AddComponent<Google_Login_Auto>(
        [&](Google_Login_Auto& login) { login.Bool_Auto_Login_Go = c.autoGo; });
    Frames(2);
    EXPECT_EQ(GameServices::IsSignedIn(), c.signsIn);
  }
}

}  // namespace
