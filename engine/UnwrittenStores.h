#pragma once
// The stores that keep in memory what they could not write and try again: the settings store
// and the game-services store. Trouble starts when a write of one of them fails while every one
// was writing, and ends once every one has written again; the game tells the player once each
// time trouble starts, whichever store it was and however many follow it.

#include <cstdint>
#include <string>

namespace engine {

class UnwrittenStores {
 public:
  // How long a store waits after a failed write before it tries again, in real seconds.
  static constexpr double kRetrySeconds = 1.0;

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
};

}  // namespace engine
