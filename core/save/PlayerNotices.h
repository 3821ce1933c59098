#pragma once

#include <functional>
#include <string>
#include <vector>

// What the save service must tell the player, which can happen before any popup exists (the
// save service starts on the first frame of the first scene). A notice posted while no popup
// service is there waits; the popup service (core/popups, a room above the save's) fills the
// presenter when its instance is set and is handed every waiting notice at once, each one only
// once.
class PlayerNotices {
 public:
  enum class Notice {
    // The stored record could not be read; it was kept aside under another entry.
    UnreadableSave,
    // A store could not be written: the settings store (and with it the saved game) or the
    // game-services store (scores, unlocks, the cloud slot's time); what it holds is kept in
    // memory and written once it can be.
    SaveNotWritten,
    // The same, because another program holds the store's file locked.
    SaveLocked,
    // The game-services store alone could not be written: the leaderboard scores and the
    // achievements are kept in memory (the saved game is not in it).
    ScoresNotWritten,
  };
  // `detail` says why, in words a player can act on, and `remedy` what to do about it (either
  // may be empty).
  using Presenter = std::function<void(Notice, const std::string& detail, const std::string& remedy)>;

  static void Post(Notice notice, std::string detail = {}, std::string remedy = {});
  static void SetPresenter(const void* owner, Presenter presenter);
  // Clears the presenter only when `owner` set it.
  static void ClearPresenter(const void* owner);
  // Notices still waiting for a presenter.
  static std::vector<Notice> Pending();
  // Forgets waiting notices and the presenter (a new run).
  static void Reset();
};
