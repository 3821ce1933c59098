#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/save/SaveLinks.h"
#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/InstanceClaim.h"
#include "engine/platform/Bytes.h"
#include "engine/platform/GameServices.h"

// The game-services client put to the game's use: sign-in state, the one cloud saved game,
// leaderboards and achievements. Answers of the client arrive on later frames; the results of
// a save or load the options panel asked for go back to it (CoreUpHooks).
//
// The cloud slot holds exactly the text of the settings entry "gameData": the enciphered
// record in Base64, as UTF-8 bytes.
class GPC_SaveLoad : public engine::Component, public CloudSlot {
 public:
  static GPC_SaveLoad* instance;

  engine::SavedGameHandle selectedSavedGame;
  std::string String_Name = "My_Saved_Game";
  bool Bool_Loaded_Time = false;
  // Modification time of the slot as last opened, written or read (UTC ticks as the client
  // gives them, shown in local time).
  engine::DateTime Loaded_Time;

  void OnCreate() override;
  const engine::MethodTable* Methods() const override;

  bool IsLogined() override;
  void Init();
  void SignOut();
  std::string Get_User_Name();

  void OpenSavedGame_Auto();
  void OpenSavedGameCallback(engine::SavedGameHandle savedGame, const std::string& error);
  void Check_Data_Opened() override;
  void Check_Opened_And_OpenSave();
  bool Check_Bool_Opend() override;

  void Save_Cloud(const engine::Bytes& data) override;
  void OnSavedGameUpdated(engine::SavedGameHandle game, const std::string& error);
  // The save's answer to the options panel, only for a save it asked for ("SAVE_INDEX" 1).
  void SAVE_SUCCESS();
  void SAVE_FAIL(std::string fail_string) override;

  void Load_Cloud();
  void OnSavedGameRead(engine::SavedGameHandle game, const engine::Bytes& data, const std::string& error);
  void LOAD_SUCCESS(std::string data_string);
  void LOAD_FAIL(std::string fail_string);

  void ShowLeaderboardUI();
  void ShowAchievementUI();
  void ShowSelectedLeaderboardUI(std::string name);
  void ReportScore(const std::string& name, int64_t score);
  void UnlockAchievement(const std::string& name);
  void Get_Score_Player();
  void OnLocalUserScoreLoaded(std::optional<engine::PlayerScore> score);

  std::string Get_String_Saved_Time() const;
  void toLoaded_Time() { Bool_Loaded_Time = true; }

  // What the player is told when a transfer cannot go ahead or fails, in the client's words:
  // why the last sign-in did not sign in, why the slot did not open (both empty once it worked),
  // and why the save or load whose failure the panel is being answered failed.
  const std::string& SignInProblem() const { return signInProblem_; }
  const std::string& OpenProblem() const { return openProblem_; }
  const std::string& FailReason() const { return failReason_; }

  // The setting that says whose save is running: 1 the options panel's, 0 a silent one.
  static constexpr const char* SaveIndexKey = "SAVE_INDEX";
  // Leaderboard whose rank the player is shown.
  static constexpr size_t RankBoard = 10;

 private:
  void SavedGameUpdated(const engine::SavedGameHandle& game, const std::string& error, int saveIndex);
  void AnswerSave(int saveIndex, bool success, const std::string& fail_string);
  void MarkLoadedTime(const engine::SavedGameHandle& game);
  static std::string RefusalOf(const std::string& text);

  std::string signInProblem_, openProblem_, failReason_;
  engine::InstanceClaim<GPC_SaveLoad> claim_{instance, this, "GPC_SaveLoad"};
  engine::InstanceClaim<CloudSlot> slot_{CloudSlot::instance, this, "CloudSlot"};
};
