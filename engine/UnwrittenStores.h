#pragma once
// The stores that keep in memory what they could not write and try again: the settings store
// and the game-services store. Trouble starts when a write of one of them fails while every one
// was writing, and ends once every one has written again; the game tells the player once each
// time trouble starts, whichever store it was and however many follow it.

#include <cstdint>
#include <string>

namespace engine {

// Why the system would not write a file, in the player's words ("the disk is full"), and what
// to do about it ("free some disk space"), by the error of the call that failed; both empty
// when that error says nothing the player can act on.
struct WriteFault {
  std::string cause, remedy;
};
WriteFault DescribeWriteFault(int systemErrno);

class UnwrittenStores {
 public:
  // How long a store waits after a failed write before it tries again, in real seconds.
  static constexpr double kRetrySeconds = 1.0;
  // The stores, by the names they fail under: the settings store (and the saved game in it),
  // and the game-services store (the leaderboard scores, the achievements, the cloud slot's time).
  static constexpr const char* kSettings = "settings";
  static constexpr const char* kGameServices = "game services";

  // A write of `store` failed; `cause` says why, `locked` when another program holds its file,
  // `remedy` what the player can do about it (empty when the store cannot tell).
  static void Failed(const std::string& store, const std::string& cause, bool locked = false,
                     const std::string& remedy = {});
  // A write of `store` went through: it holds all it was given.
  static void Written(const std::string& store);

  // How many times trouble started.
  static uint64_t Spells();
  // Why the store that has been failing longest failed, or empty when every store is written.
  static std::string Problem();
  // What the player can do about that store's trouble, or empty when it cannot tell.
  static std::string Remedy();
  // That store's file is locked by another program.
  static bool Locked();
  // That store's name (kSettings, kGameServices), or empty when every store is written.
  static std::string Store();
};

}  // namespace engine
