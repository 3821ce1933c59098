/*
 * Drives sign-in, one cloud saved game, leaderboards and achievements through the platform's game
 * services. The slot must be open before a transfer: a save or load that finds it closed starts
 * the opening and reports failure at once, so the request has to be made again. Callbacks capture
 * an engine::Handle and not the bare pointer, because the component may be gone when the answer
 * comes. Results go back to the options panel through CoreUpHooks, and those of a save only when
 * it was started with SAVE_INDEX at 1.
 */
#include "core/social/GPC_SaveLoad.h"

#include <algorithm>
#include <cstdint>
#include <exception>

#include "core/SceneService.h"
#include "core/save/GameData.h"
#include "core/save/PlayerPrefsPro2.h"
#include "core/services/CoreUpHooks.h"
#include "core/social/SocialManager.h"
#include "core/text/DateTimeText.h"
#include "core/widgets/DebugManager.h"
#include "engine/Clock.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"

GPC_SaveLoad* GPC_SaveLoad::instance = nullptr;

using engine::GameServices;
using engine::SavedGameHandle;

void GPC_SaveLoad::OnCreate() { Bool_Loaded_Time = false; }

const engine::MethodTable* GPC_SaveLoad::Methods() const {
  static const auto table = engine::MethodTable::Of<GPC_SaveLoad>({
      {"Init", &GPC_SaveLoad::Init},
      {"SignOut", &GPC_SaveLoad::SignOut},
      {"OpenSavedGame_Auto", &GPC_SaveLoad::OpenSavedGame_Auto},
      {"Check_Data_Opened", &GPC_SaveLoad::Check_Data_Opened},
      {"Check_Opened_And_OpenSave", &GPC_SaveLoad::Check_Opened_And_OpenSave},
      {"Load_Cloud", &GPC_SaveLoad::Load_Cloud},
      {"ShowLeaderboardUI", &GPC_SaveLoad::ShowLeaderboardUI},
      {"ShowAchievementUI", &GPC_SaveLoad::ShowAchievementUI},
      {"ShowSelectedLeaderboardUI", &GPC_SaveLoad::ShowSelectedLeaderboardUI},
      {"Get_Score_Player", &GPC_SaveLoad::Get_Score_Player},
      {"toLoaded_Time", &GPC_SaveLoad::toLoaded_Time},
  });
  return &table;
}

bool GPC_SaveLoad::IsLogined() { return GameServices::IsSignedIn(); }

void GPC_SaveLoad::Init() {
  // Returns without a callback when already signed in, so signInProblem_ keeps its last value.
  if (IsLogined()) return;
  engine::Handle<GPC_SaveLoad> self(this);
  GameServices::SignIn([self](engine::SignInResult result) {
    GPC_SaveLoad* live = self.Get();
    if (!live) return;
    live->signInProblem_ = result == engine::SignInResult::Success     ? std::string()
                           : result == engine::SignInResult::Cancelled ? "sign-in was cancelled"
                                                                       : "sign-in failed";
    if (!live->signInProblem_.empty()) DebugManager::Write("Sign-in: " + live->signInProblem_);
  });
}

void GPC_SaveLoad::SignOut() { GameServices::SignOut(); }

std::string GPC_SaveLoad::Get_User_Name() { return IsLogined() ? GameServices::UserName() : std::string(); }

// ---- the slot ----

void GPC_SaveLoad::OpenSavedGame_Auto() {
  engine::Handle<GPC_SaveLoad> self(this);
  GameServices::OpenSavedGame(String_Name, [self](SavedGameHandle game, const std::string& error) {
    if (GPC_SaveLoad* live = self.Get()) live->OpenSavedGameCallback(std::move(game), error);
  });
}

// Success takes both an empty error and a game. A failure leaves any earlier selectedSavedGame in
// place and only records why, with a text of its own when the client gave none.
void GPC_SaveLoad::OpenSavedGameCallback(SavedGameHandle savedGame, const std::string& error) {
  if (error.empty() && savedGame) {
    DebugManager::Write("Saved game opened successfully!");
    openProblem_.clear();
    selectedSavedGame = std::move(savedGame);
    // The parameter has been moved from by now, so the time is read from the member.
    MarkLoadedTime(selectedSavedGame);
  } else {
    DebugManager::Write("Open saved game failed with error: " + error);
    openProblem_ = error.empty() ? "no saved game came back" : error;
  }
}

// Opens only for a signed-in player who has no saved game yet. One that is held but closed is left
// as it is; Check_Opened_And_OpenSave handles that case.
void GPC_SaveLoad::Check_Data_Opened() {
  if (IsLogined() && !selectedSavedGame) OpenSavedGame_Auto();
}

// Also reopens a game that is held but closed, and does not test for sign-in first.
void GPC_SaveLoad::Check_Opened_And_OpenSave() {
  if (!Check_Bool_Opend()) OpenSavedGame_Auto();
}

// Holding a game is not enough, since it can be closed. The null test must come first, as the
// second half dereferences the handle.
bool GPC_SaveLoad::Check_Bool_Opend() { return selectedSavedGame && selectedSavedGame->IsOpen(); }

// Takes the UTC offset in force at the modification time, not today's, so a summer-time change
// since then does not shift the shown hour. An offset of 3600 seconds adds 36,000,000,000 ticks.
// The handle must not be null.
void GPC_SaveLoad::MarkLoadedTime(const SavedGameHandle& game) {
  const engine::DateTime utc{game->ModifiedTicks()};
  Loaded_Time =
      engine::DateTime{utc.ticks + engine::Clock::Source().UtcOffsetSeconds(utc) * engine::DateTime::kTicksPerSecond};
  Bool_Loaded_Time = true;
}

// ---- saving ----

void GPC_SaveLoad::Save_Cloud(const engine::Bytes& data) {
  // Whose save this is is fixed now: another save may change the setting before the answer.
  const int saveIndex = engine::Settings::GetInt(SaveIndexKey);
  // The data is not queued for when the slot opens: this save is over, and a later one has to
  // bring its data again.
  if (!Check_Bool_Opend()) {
    DebugManager::Write("save - not opend");
    OpenSavedGame_Auto();
    AnswerSave(saveIndex, false, "saved game is not open");
    return;
  }
  if (data.empty()) {
    // An empty write would wipe the player's cloud copy.
    DebugManager::Write("save - no data");
    AnswerSave(saveIndex, false, "no data to save");
    return;
  }
  DebugManager::Write("save - is opend");
  engine::Handle<GPC_SaveLoad> self(this);
  GameServices::WriteSavedGame(selectedSavedGame, data,
                               [self, saveIndex](SavedGameHandle game, const std::string& error) {
                                 if (GPC_SaveLoad* live = self.Get()) live->SavedGameUpdated(game, error, saveIndex);
                               });
}

// Reads SAVE_INDEX when the answer arrives, whereas the callback in Save_Cloud passes the value
// captured at the start.
void GPC_SaveLoad::OnSavedGameUpdated(SavedGameHandle game, const std::string& error) {
  SavedGameUpdated(game, error, engine::Settings::GetInt(SaveIndexKey));
}

// Common end of a write. Loaded_Time moves only on success, so after a failure the shown time is
// still that of the last good transfer or opening.
void GPC_SaveLoad::SavedGameUpdated(const SavedGameHandle& game, const std::string& error, int saveIndex) {
  const bool success = error.empty() && game;
  if (success) {
    MarkLoadedTime(game);
    DebugManager::Write("The data of saved game '" + game->Name() + "' was updated successfully.");
  } else {
    DebugManager::Write("Save game data failed with error: " + error);
  }
  AnswerSave(saveIndex, success, error);
}

// Answers the options panel about a save. For an index other than 1 it returns before the hooks
// and the log lines, so a silent save stays silent here even when it fails.
void GPC_SaveLoad::AnswerSave(int saveIndex, bool success, const std::string& fail_string) {
  if (saveIndex != 1) return;
  // This only logs; the hook is called below either way.
  if (!CoreUpHooks::saveend.Filled()) engine::Log::Dev("cloud save: no options panel to answer");
  if (success) {
    CoreUpHooks::saveend();
  } else {
    engine::Log::Dev("cloud save failed: " + fail_string);
    // The hook takes no argument, so the reason travels through failReason_. It is set just before
    // the call and cleared just after, so the panel must read FailReason() inside the hook.
    failReason_ = fail_string;
    CoreUpHooks::saveend_error();
    failReason_.clear();
  }
}

// No index was captured for this entry point or for SAVE_FAIL, so the setting as it stands now
// decides whether the panel hears of it.
void GPC_SaveLoad::SAVE_SUCCESS() { AnswerSave(engine::Settings::GetInt(SaveIndexKey), true, {}); }

void GPC_SaveLoad::SAVE_FAIL(std::string fail_string) {
  AnswerSave(engine::Settings::GetInt(SaveIndexKey), false, fail_string);
}

// ---- loading ----

void GPC_SaveLoad::Load_Cloud() {
  if (!Check_Bool_Opend()) {
    OpenSavedGame_Auto();
    // The panel waits for an answer with input locked: give it one.
    LOAD_FAIL("saved game is not open");
    return;
  }
  engine::Handle<GPC_SaveLoad> self(this);
  GameServices::ReadSavedGame(selectedSavedGame,
                              [self](SavedGameHandle game, const engine::Bytes& data, const std::string& error) {
                                if (GPC_SaveLoad* live = self.Get())
                                  live->OnSavedGameRead(std::move(game), data, error);
                              });
}

// Second half of Load_Cloud. Each way out ends in either LOAD_SUCCESS or LOAD_FAIL, which the
// waiting panel depends on; keep that when adding a return.
void GPC_SaveLoad::OnSavedGameRead(SavedGameHandle game, const engine::Bytes& data, const std::string& error) {
  if (!error.empty() || !game) {
    DebugManager::Write("Read saved game failed with error: " + error);
    LOAD_FAIL(error);
    return;
  }
  // Done before the content is checked, so a copy that is then refused still updates the shown
  // time.
  MarkLoadedTime(game);
  // The bytes are taken over one for one, since the slot holds the settings text itself.
  std::string text(data.begin(), data.end());
  // Cloud data is outside input: a copy the save service could not read is refused here,
  // before the panel hands it on, so the live record stays as it is.
  const std::string refusal = RefusalOf(text);
  if (!refusal.empty()) {
    DebugManager::Write("Read saved game refused: " + refusal);
    LOAD_FAIL(refusal);
    return;
  }
  LOAD_SUCCESS(std::move(text));
}

// Returns the reason a copy cannot be used, or an empty string when it can. It decodes the text as
// a trial, throws the record away and keeps only the message of an exception.
std::string GPC_SaveLoad::RefusalOf(const std::string& text) {
  // An empty slot is no refusal: it goes on to LOAD_SUCCESS as empty text, and the panel's hook
  // receives it.
  if (text.empty()) return {};
  try {
    // Sets up the save service if nothing has done so yet, so the trial decode does not depend on
    // what ran earlier.
    if (!PlayerPrefsPro2::IsInitialised()) PlayerPrefsPro2::Init(PlayerPrefsPro2::ConfiguredPassPhrase());
    (void)PlayerPrefsPro2::GetClass_String<GameData>("gameData", text);
    return {};
  } catch (const std::exception& failure) {
    return failure.what();
  }
}

// Loads are not filtered by SAVE_INDEX as saves are, so the hook is called for each one.
void GPC_SaveLoad::LOAD_SUCCESS(std::string data_string) {
  if (!CoreUpHooks::loadend.Filled()) engine::Log::Dev("cloud load: no options panel to answer");
  CoreUpHooks::loadend(data_string);
}

void GPC_SaveLoad::LOAD_FAIL(std::string fail_string) {
  engine::Log::Dev("cloud load failed: " + fail_string);
  if (!CoreUpHooks::loadend_error.Filled()) engine::Log::Dev("cloud load: no options panel to answer");
  // Handed over as in AnswerSave: FailReason() holds this text only while the hook runs.
  failReason_ = std::move(fail_string);
  CoreUpHooks::loadend_error();
  failReason_.clear();
}

// ---- leaderboards and achievements ----

void GPC_SaveLoad::ShowLeaderboardUI() {
  // When signed out, the call is spent on starting sign-in. The list does not open by itself
  // afterwards, so the player has to ask again.
  if (IsLogined()) {
    GameServices::ShowLeaderboards();
  } else {
    Init();
  }
}

void GPC_SaveLoad::ShowAchievementUI() {
  if (IsLogined()) {
    GameServices::ShowAchievements();
  } else {
    Init();
  }
}

// Unlike the two methods above, this one does nothing when signed out and starts no sign-in.
void GPC_SaveLoad::ShowSelectedLeaderboardUI(std::string name) {
  if (IsLogined()) GameServices::ShowLeaderboard(name);
}

// A score reported while signed out is dropped, not kept for later; the same goes for
// UnlockAchievement.
void GPC_SaveLoad::ReportScore(const std::string& name, int64_t score) {
  if (IsLogined()) GameServices::ReportScore(name, score);
}

void GPC_SaveLoad::UnlockAchievement(const std::string& name) {
  if (IsLogined()) GameServices::UnlockAchievement(name);
}

void GPC_SaveLoad::Get_Score_Player() {
  if (!IsLogined() || !SceneService<SocialManager>()) return;
  const auto& boards = RequiredService<SocialManager>().A_Rank;
  // RankBoard is 10, so A_Rank needs at least 11 entries; with exactly 10 the index equals the
  // size and is refused.
  if (RankBoard >= boards.size()) {
    engine::Log::Error("SocialManager: no leaderboard " + std::to_string(RankBoard) + " in A_Rank");
    return;
  }
  engine::Handle<GPC_SaveLoad> self(this);
  GameServices::LoadPlayerScore(boards[RankBoard], [self](std::optional<engine::PlayerScore> score) {
    if (GPC_SaveLoad* live = self.Get()) live->OnLocalUserScoreLoaded(score);
  });
}

void GPC_SaveLoad::OnLocalUserScoreLoaded(std::optional<engine::PlayerScore> score) {
  // The service is looked up again because the scene may have changed while the score was on its
  // way.
  if (!score || !SceneService<SocialManager>()) return;
  // Clamped in 64 bits before narrowing, so a rank of 3,000,000,000 becomes 2,147,483,647 and does
  // not wrap. A negative rank becomes 0, which SocialManager ignores.
  RequiredService<SocialManager>().Get_OnLocalUserScoreLoaded(
      static_cast<int32_t>(std::clamp<int64_t>(score->rank, 0, INT32_MAX)));
}

// Empty until Bool_Loaded_Time is set, so a caller can append it without a check.
std::string GPC_SaveLoad::Get_String_Saved_Time() const {
  return Bool_Loaded_Time ? "[" + DateTimeText(Loaded_Time) + "]" : std::string();
}

SW_SCENE_SERVICE(GPC_SaveLoad);
