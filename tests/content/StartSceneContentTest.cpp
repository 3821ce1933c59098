// The start scene's scene data as the game runs it: every leaderboard and achievement number
// the game reports to has an identifier.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/social/SocialManager.h"
#include "engine/Log.h"
#include "tests/support/EngineHarness.h"

namespace {

class StartSceneContentTest : public EngineTest {};

TEST_F(StartSceneContentTest, EveryBoardAndAchievementTheGameReportsToHasAnIdentifier) {
  LoadScene("0_Logo");
  SocialManager* social = SocialManager::instance;
  ASSERT_NE(social, nullptr);
  social->Dummy_Server = true;  // counts as signed in, so the lists are looked up
  const size_t errors = engine::Log::ErrorCount();
  // Boards: clears of every mode and difficulty (0 to 16 but 3, 7, 10), the hero level (3) and
  // the options panel's (7, 10, 11); achievements: hero levels 5 to 25.
  for (int board = 0; board <= 16; ++board) social->RankEnd(board, 1);
  for (int achievement = 0; achievement <= 4; ++achievement) social->AchieveEnd(achievement);
  EXPECT_EQ(engine::Log::ErrorCount(), errors) << "a number without an identifier is logged";

  const std::set<std::string> boards(social->A_Rank.begin(), social->A_Rank.end());
  const std::set<std::string> achievements(social->A_Achieve.begin(), social->A_Achieve.end());
  EXPECT_EQ(boards.size(), social->A_Rank.size()) << "identifiers are distinct";
  EXPECT_EQ(achievements.size(), social->A_Achieve.size());
  EXPECT_EQ(boards.count(""), 0u);
  EXPECT_EQ(achievements.count(""), 0u);
}

}  // namespace
