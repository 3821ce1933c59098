#pragma once
// Where the settings store keeps its values between runs.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

using SettingValue = std::variant<int32_t, float, std::string>;
using SettingMap = std::map<std::string, SettingValue>;

// What one flush writes: everything first deleted when clearAll, then each key set or,
// without a value, deleted.
struct SettingChanges {
  bool clearAll = false;
  std::vector<std::pair<std::string, std::optional<SettingValue>>> keys;
};

// A store that cannot be opened, read or written. The message names the file and the cause;
// nothing was written to it. The remedy, when the cause has one the player can act on, says
// what to do ("free some disk space"); it is empty otherwise.
class SettingsError : public std::runtime_error {
 public:
  explicit SettingsError(const std::string& what, std::string remedy = {})
      : std::runtime_error(what), remedy_(std::move(remedy)) {}
  const std::string& Remedy() const { return remedy_; }

 private:
  std::string remedy_;
};

// The store is locked by another program (one that has the file open and is writing to it):
// nothing is wrong with the disk, and the write goes through once that program lets go.
class SettingsLockedError : public SettingsError {
 public:
  using SettingsError::SettingsError;
};

class SettingsBackend {
 public:
  virtual ~SettingsBackend() = default;
  // Everything stored. Throws SettingsError when the store cannot be read.
  virtual SettingMap Load() = 0;
  // Writes one flush as one transaction. Throws SettingsError when it fails (nothing is half written).
  virtual void Write(const SettingChanges& changes) = 0;
  // For messages: the file, or a description.
  virtual std::string Where() const = 0;
  // The next write waits for another program's lock as the first one did (the last write, on
  // the way out, when no frame waits on it).
  virtual void WaitForLockAgain() {}
};

// Why the store failed, for the player: the cause in the player's words ("the disk is full") and
// what to do about it (empty when nothing the player does helps). `code` is SQLite's result code,
// `systemErrno` the error of the system call behind it (0 when none).
struct SettingsFault {
  std::string cause, remedy;
};
SettingsFault DescribeSettingsFault(int code, int systemErrno);

// The player's store: an SQLite database (WAL mode) with one table
// settings(key BLOB PRIMARY KEY, type TEXT NOT NULL, value). Throws SettingsError when the
// file exists but cannot be opened or read as that database, or holds a row the store cannot
// take; it is then left untouched (it is switched to WAL and given the table only once it has
// been read whole). A write
// that finds the file locked waits for it a little, once: while the lock stays, the next tries
// fail at once (SettingsLockedError), so a frame that saves never stalls on it again.
std::unique_ptr<SettingsBackend> OpenSqliteSettings(const std::string& file);

// Values kept in memory, as stored by the last flush; several backends may share one so a
// test can "reopen" the store.
struct MemorySettingsStore {
  SettingMap stored;
  int flushes = 0;
};
std::unique_ptr<SettingsBackend> OpenMemorySettings(std::shared_ptr<MemorySettingsStore> store = nullptr);

}  // namespace engine
