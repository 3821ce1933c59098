#pragma once
// One game per data directory. Two copies on one directory would each save over the other's
// progress, so a run holds an advisory lock (flock) on the directory and on a file in it for as
// long as it lives; the directory's lock holds even when the file is deleted meanwhile. The
// kernel lets go of both when the process ends, however it ends: a lock file left behind by a
// dead process never blocks the next start.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

// The directory is in use by another run, or cannot be made or locked. The message names it and
// what stands in the way; the remedy says what to do, empty for a directory in use.
class DataDirLockError : public std::runtime_error {
 public:
  explicit DataDirLockError(const std::string& what, std::string remedy = {})
      : std::runtime_error(what), remedy_(std::move(remedy)) {}
  const std::string& Remedy() const { return remedy_; }

 private:
  std::string remedy_;
};

class DataDirLock {
 public:
  static constexpr const char* kFileName = "swordsman.lock";
  // Makes dir where it is missing and takes its lock (letting go of one held before). Throws
  // DataDirLockError.
  static void Take(const std::filesystem::path& dir);
  static void Release();
  static bool Held();
};

}  // namespace engine
