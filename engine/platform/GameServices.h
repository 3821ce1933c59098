#pragma once
// The game-services client: sign-in, the player's name, leaderboards,
// achievements and cloud saved games. Every answer arrives through a callback
// on a later frame, never inside the call; an empty error text means success.
//
// The local backend keeps each saved-game slot as a file in the data
// directory and scores and unlocks in a small file beside it (in memory when
// there is no data directory); no call throws for a file it cannot write.
// How sign-in and the cloud behave comes from the configuration
// ("gameServices.*").

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Bytes.h"

namespace engine {

class SavedGame {
 public:
  SavedGame(std::string name, int64_t modifiedTicks) : name_(std::move(name)), modifiedTicks_(modifiedTicks) {}

  const std::string& Name() const { return name_; }
  bool IsOpen() const { return open_; }
  // Last change, in ticks of 100 ns since 0001-01-01 UTC.
  int64_t ModifiedTicks() const { return modifiedTicks_; }

  // Backend use.
  void SetModifiedTicks(int64_t ticks) { modifiedTicks_ = ticks; }
  void Close() { open_ = false; }

 private:
  std::string name_;
  int64_t modifiedTicks_;
  bool open_ = true;
};

using SavedGameHandle = std::shared_ptr<SavedGame>;

enum class SignInResult { Success, Failed, Cancelled };

struct PlayerScore {
  int64_t value = 0;
  int64_t rank = 0;  // 1 is the best
};

class GameServices {
 public:
  using SlotCallback = std::function<void(SavedGameHandle, const std::string& error)>;
  using ReadCallback = std::function<void(SavedGameHandle, const Bytes& data, const std::string& error)>;

  static void RegisterConfig();

  static bool IsSignedIn();
  static void SignIn(std::function<void(SignInResult)> done = {});
  // Closes every open saved-game handle.
  static void SignOut();
  // The signed-in player's display name, empty when not signed in.
  static std::string UserName();

  // The client's own screens: recorded only.
  static void ShowLeaderboards();
  static void ShowLeaderboard(const std::string& leaderboardId);
  static void ShowAchievements();

  // Keeps the best (highest) score per leaderboard. Ignored when not signed in.
  static void ReportScore(const std::string& leaderboardId, int64_t score);
  static void UnlockAchievement(const std::string& achievementId);
  // Answers nothing (std::nullopt) when not signed in or no score is kept.
  static void LoadPlayerScore(const std::string& leaderboardId, std::function<void(std::optional<PlayerScore>)> done);

  // Opens (creating when new) the slot; the handle stays open until sign-out.
  static void OpenSavedGame(const std::string& name, SlotCallback done);
  static void WriteSavedGame(const SavedGameHandle& game, Bytes data, SlotCallback done);
  static void ReadSavedGame(const SavedGameHandle& game, ReadCallback done);

  // What the local store holds (tests and the console).
  static std::optional<int64_t> KeptScore(const std::string& leaderboardId);
  static bool IsUnlocked(const std::string& achievementId);

  // The store file is written at each change. One that cannot be written keeps its changes
  // in memory and is tried again each UnwrittenStores::kRetrySeconds (RetryUnwritten, hooked
  // to the frame) and by Flush, on the way out; the trouble is reported to UnwrittenStores.
  // Flush answers whether the file now holds everything.
  static bool Flush();
  static void RetryUnwritten();
  // Why the last write of the store file failed, or empty when it went through.
  static const std::string& WriteProblem();

  // Signs out and forgets what was read from disk, as a new run would.
  static void Reset();
  // Without a data directory the slots and scores live in memory for the
  // process, across Reset(); this forgets them (a fresh test).
  static void EraseMemoryStore();
};

}  // namespace engine
