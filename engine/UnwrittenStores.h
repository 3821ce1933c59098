#pragma once
// The stores that keep in memory what they could not write and try again: the settings store
// and the game-services store. A store is in trouble from a write of it that failed until one
// goes through again; the game tells the player once each time a store's trouble starts, with
// that store's own cause and remedy, whether or not another store is in trouble already.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Why the system would not write a file, in the player's words ("the disk is full"), and what
// to do about it ("free some disk space"), by the error of the call that failed; both empty
// when that error says nothing the player can act on.
struct WriteFault {
  std::string cause, remedy;
};
WriteFault DescribeWriteFault(int systemErrno);

// Why `target` was not written when the call on `file` failed with `systemErrno`: `file` is the
// target itself, the copy written first beside it, or the folder it goes in. The cause starts
// with `start` ("cannot write FILE"), names what stands in the way (a directory where a file
// goes, a file where a folder goes) and ends with the system's words; the remedy says what to
// do, empty when the error says nothing the player can act on.
WriteFault DescribeFileWriteFault(const std::string& start, const std::filesystem::path& target,
                                  const std::filesystem::path& file, int systemErrno);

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

  // A store in trouble.
  struct Failure {
    std::string store;    // kSettings, kGameServices
    std::string cause;    // why its last write failed, naming the file
    bool locked = false;  // another program holds its file
    std::string remedy;   // what the player can do about it, or empty when the store cannot tell
    uint64_t spell = 0;   // the count of Spells() that its trouble started
  };

  // How many times a store's trouble started, all stores together.
  static uint64_t Spells();
  // The stores in trouble now, in the order their trouble started.
  static const std::vector<Failure>& Failures();
  // `store`'s trouble, or nothing when it is written.
  static std::optional<Failure> Of(const std::string& store);
};

}  // namespace engine
