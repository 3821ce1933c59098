/*
 * Stands between the game and GPC_SaveLoad: it checks sign-in, turns list numbers into leaderboard
 * and achievement ids, and forwards the request if the scene has that service. The player's rank
 * takes the way back: Get_Score_Player_by_Server asks for it, and GPC_SaveLoad later calls
 * Get_OnLocalUserScoreLoaded, which keeps it for Get_String_Rank_Score.
 */
#include "core/social/SocialManager.h"

#include "core/SceneService.h"
#include "core/popups/EffectManager.h"
#include "core/social/GPC_SaveLoad.h"
#include "core/text/DisplayNumber.h"
#include "core/text/LanguageLabel.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"

SocialManager* SocialManager::instance = nullptr;

// Claims two instance pointers, its own and that of SignedInName, so code that knows only the
// latter finds this object too.
void SocialManager::OnCreate() {
  claim_.emplace(instance, this, "SocialManager");
  name_.emplace(SignedInName::instance, this, "SignedInName");
}

const engine::MethodTable* SocialManager::Methods() const {
  static const auto table = engine::MethodTable::Of<SocialManager>({
      {"Login_Go", &SocialManager::Login_Go},
      {"AchieveEnd", &SocialManager::AchieveEnd},
      {"Show_Leaderboard", &SocialManager::Show_Leaderboard},
      {"Show_Leaderboard_Select", &SocialManager::Show_Leaderboard_Select},
      {"Show_Achievement", &SocialManager::Show_Achievement},
      {"Get_Score_Player_by_Server", &SocialManager::Get_Score_Player_by_Server},
  });
  return &table;
}

// With Dummy_Server set this is true even in a scene without GPC_SaveLoad. That is why callers
// test for the service again before they use RequiredService.
bool SocialManager::Logined() {
  if (Dummy_Server) return true;
  GPC_SaveLoad* cloud = SceneService<GPC_SaveLoad>();
  return cloud && cloud->IsLogined();
}

std::string SocialManager::CheckGPC_Name() {
  if (!Logined() || !SceneService<GPC_SaveLoad>()) return {};
  return RequiredService<GPC_SaveLoad>().Get_User_Name();
}

void SocialManager::Login_Go() {
  if (GPC_SaveLoad* cloud = SceneService<GPC_SaveLoad>()) cloud->Init();
}

// Returns false even though it starts sign-in, because the result comes later; the caller must
// drop its action and let the player repeat it.
bool SocialManager::IsLogin_Server_Check() {
  if (Logined()) return true;
  // The sign-in-needed popup where this scene has popups; a line in the log where it has none.
  if (EffectManager::instance)
    EffectManager::instance->SYS_MSG_NEED_LOGIN();
  else
    engine::Log::Dev("sign-in needed");
  Login_Go();
  return false;
}

bool SocialManager::IsLgoined_Activity() { return Bool_Login_Activity || Logined(); }

// Finds an entry by number, or logs and returns null. A list of 3 accepts 0 to 2. The pointer
// refers into the list itself, so use it before the list changes.
const std::string* SocialManager::Entry(const std::vector<std::string>& list, int32_t number, const char* listName) {
  if (number < 0 || static_cast<size_t>(number) >= list.size()) {
    engine::Log::Error(std::string("SocialManager: ") + listName + " has no entry " + std::to_string(number));
    return nullptr;
  }
  return &list[static_cast<size_t>(number)];
}

void SocialManager::RankEnd(int32_t RankNum, int64_t RankScore) {
  if (!Logined() || !SceneService<GPC_SaveLoad>()) return;
  if (const std::string* board = Entry(A_Rank, RankNum, "A_Rank"))
    RequiredService<GPC_SaveLoad>().ReportScore(*board, RankScore);
}

void SocialManager::AchieveEnd(int32_t AchieveNum) {
  if (!Logined() || !SceneService<GPC_SaveLoad>()) return;
  if (const std::string* achievement = Entry(A_Achieve, AchieveNum, "A_Achieve")) {
    RequiredService<GPC_SaveLoad>().UnlockAchievement(*achievement);
  }
}

void SocialManager::Show_Leaderboard() {
  // Starts sign-in in place of showing the list, which must then be asked for again.
  if (!Logined()) return Login_Go();
  if (GPC_SaveLoad* cloud = SceneService<GPC_SaveLoad>()) cloud->ShowLeaderboardUI();
}

// Shows the whole list too: the number is not used.
void SocialManager::Show_Leaderboard_Select(int32_t numb) {
  (void)numb;
  Show_Leaderboard();
}

void SocialManager::Show_Achievement() {
  if (!Logined()) return Login_Go();
  if (GPC_SaveLoad* cloud = SceneService<GPC_SaveLoad>()) cloud->ShowAchievementUI();
}

void SocialManager::Get_Score_Player_by_Server() {
  if (!Logined()) return;
  if (GPC_SaveLoad* cloud = SceneService<GPC_SaveLoad>()) cloud->Get_Score_Player();
}

// A rank of 0 or less means there is none: it is ignored, and a rank received earlier stays.
void SocialManager::Get_OnLocalUserScoreLoaded(int32_t score) {
  if (score <= 0) return;
  Bool_Get_Score_Rank = true;
  Get_Score_Rank_numb = score;
}

// Does not look at Bool_Get_Score_Rank, so a caller should test that flag first to know whether a
// rank has arrived.
std::string SocialManager::Get_String_Rank_Score() {
  const std::string after = LanguageLabel::Ui(RankTextId);
  return "[99ff00]" + DisplayNumber::Gold(Get_Score_Rank_numb) + after + "[-]";
}

std::string SocialManager::Get_String_Saved_Time() {
  GPC_SaveLoad* cloud = SceneService<GPC_SaveLoad>();
  return cloud ? cloud->Get_String_Saved_Time() : std::string();
}

SW_SCENE_SERVICE(SocialManager);
