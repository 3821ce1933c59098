#include "engine/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/UnwrittenStores.h"

namespace engine {
namespace {

// The directory itself and the lock file in it; -1 when not held.
int g_dirFd = -1;
int g_fileFd = -1;

// The process id the holder wrote into the lock file, for the message; empty when there is none.
std::string HolderOf(const std::filesystem::path& file) {
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return {};
  char buffer[32] = {};
  const ssize_t n = pread(fd, buffer, sizeof buffer - 1, 0);
  close(fd);
  std::string text(buffer, n > 0 ? static_cast<size_t>(n) : 0);
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  for (char c : text)
    if (c < '0' || c > '9') return {};
  return text;
}

[[noreturn]] void InUse(const std::filesystem::path& dir) {
  const std::string holder = HolderOf(dir / DataDirLock::kFileName);
  throw DataDirLockError("the data directory " + dir.string() + " is in use by another copy of the game" +
                         (holder.empty() ? std::string() : " (process " + holder + ")") +
                         "; not starting a second one on it");
}

// What the player can do when the cause gives no remedy of its own.
std::string OtherDirectory(const std::filesystem::path& what) {
  return "check " + what.string() + ", or play with another --data-dir";
}

[[noreturn]] void CannotMake(const std::filesystem::path& dir, int error) {
  const WriteFault fault = DescribeFileWriteFault("cannot create the data directory " + dir.string(), dir, dir, error);
  throw DataDirLockError(fault.cause, fault.remedy.empty() ? OtherDirectory(dir) : fault.remedy);
}

[[noreturn]] void CannotLock(const std::filesystem::path& dir, int error) {
  const std::string start = "the data directory " + dir.string() + " cannot be locked";
  const WriteFault fault = DescribeFileWriteFault(start, dir, dir, error);
  throw DataDirLockError(fault.cause, fault.remedy.empty() ? OtherDirectory(dir) : fault.remedy);
}

// The lock file is the game's own and holds nothing worth keeping: what stands in its place is
// named, with the way to clear it.
[[noreturn]] void CannotLockFile(const std::filesystem::path& dir, const std::filesystem::path& file, int error) {
  const std::string start =
      "the data directory " + dir.string() + " cannot be locked through its lock file " + file.string();
  std::error_code ignored;
  if (std::filesystem::is_symlink(std::filesystem::symlink_status(file, ignored))) {
    const std::filesystem::path target = std::filesystem::read_symlink(file, ignored);
    throw DataDirLockError(
        start + ": it is a link to " + target.string() + ", which cannot be opened (" + std::strerror(error) + ")",
        "remove the link " + file.string() + " (the game makes a new lock file)");
  }
  const WriteFault fault = DescribeFileWriteFault(start, file, file, error);
  throw DataDirLockError(fault.cause, fault.remedy.empty() ? OtherDirectory(file) : fault.remedy);
}

}  // namespace

void DataDirLock::Take(const std::filesystem::path& dir) {
  Release();
  std::error_code made;
  std::filesystem::create_directories(dir, made);
  if (made) CannotMake(dir, made.value());
  // Close-on-exec, both: a page opened in the browser must not carry the lock past the game.
  // The directory is what is locked: a lock file can be deleted while it is held, and a second
  // copy would then lock a new file of the same name. Where a filesystem cannot lock a
  // directory, the file's lock alone has to serve.
  const int dirFd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) CannotLock(dir, errno);
  if (flock(dirFd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    close(dirFd);
    if (error == EWOULDBLOCK) InUse(dir);
    if (error != EINVAL && error != ENOLCK && error != EOPNOTSUPP) CannotLock(dir, error);
    g_dirFd = -1;
  } else {
    g_dirFd = dirFd;
  }
  // The lock file too: it carries who holds the directory, and an older copy of the game
  // locks only it.
  const std::filesystem::path file = dir / kFileName;
  const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    const int error = errno;
    Release();
    CannotLockFile(dir, file, error);
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    close(fd);
    Release();
    if (error == EWOULDBLOCK) InUse(dir);
    CannotLockFile(dir, file, error);
  }
  // Who holds it, for the message of a second start. Only a hint: the lock is what counts.
  const std::string pid = std::to_string(getpid()) + "\n";
  if (ftruncate(fd, 0) == 0 && pwrite(fd, pid.data(), pid.size(), 0) < 0) {
    // the lock holds without the hint
  }
  g_fileFd = fd;
}

void DataDirLock::Release() {
  // Closing lets go of the lock.
  if (g_fileFd >= 0) close(g_fileFd);
  if (g_dirFd >= 0) close(g_dirFd);
  g_fileFd = g_dirFd = -1;
}

bool DataDirLock::Held() { return g_fileFd >= 0; }

}  // namespace engine
