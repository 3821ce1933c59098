#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/save/SaveLinks.h"
#include "engine/Component.h"
#include "engine/InstanceClaim.h"

// The game's side of sign-in, leaderboards and achievements: leaderboards and achievements are
// addressed by number, their identifiers are lists in the scene data.
class SocialManager : public engine::Component, public SignedInName {
 public:
  static SocialManager* instance;

  bool Dummy_Server = false;        // scene data: counts as signed in
  std::vector<std::string> A_Rank;  // leaderboard identifiers by number (the ones in use)
  std::vector<std::string> I_Rank;  // the other store's, unused
  std::vector<std::string> A_Achieve;
  std::vector<std::string> I_Achieve;
  bool Bool_Login_Activity = false;  // scene data
  bool Bool_Get_Score_Rank = false;
  int32_t Get_Score_Rank_numb = 0;

  void OnCreate() override;
  const engine::MethodTable* Methods() const override;

  bool Logined();
  std::string CheckGPC_Name() override;
  void Login_Go();
  bool IsLogin_Server_Check();
  bool IsLgoined_Activity();
  void RankEnd(int32_t RankNum, int64_t RankScore);
  void AchieveEnd(int32_t AchieveNum);
  void Show_Leaderboard();
  void Show_Leaderboard_Select(int32_t numb);
  void Show_Achievement();
  void Get_Score_Player_by_Server();
  void Get_OnLocalUserScoreLoaded(int32_t score);
  std::string Get_String_Rank_Score();
  std::string Get_String_Saved_Time();

  // Language text shown after the rank.
  static constexpr int RankTextId = 43;

 private:
  // The identifier at a number of a list, or nothing (logged) when the list has no such entry.
  static const std::string* Entry(const std::vector<std::string>& list, int32_t number, const char* listName);

  // Claimed when the object is made.
  std::optional<engine::InstanceClaim<SocialManager>> claim_;
  std::optional<engine::InstanceClaim<SignedInName>> name_;
};
