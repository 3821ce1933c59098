#pragma once
// Where the settings store keeps its values between runs.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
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

// A store that cannot be opened or read. The message names the file; nothing was written to it.
class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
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
};

// The player's store: an SQLite database (WAL mode) with one table
// settings(key BLOB PRIMARY KEY, type TEXT NOT NULL, value). Throws SettingsError when the
// file exists but cannot be opened or read as that database; it is then left untouched. A write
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
