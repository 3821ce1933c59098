#include "engine/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace engine {
namespace {

int g_fd = -1;

// The process id the holder wrote into the file, for the message; empty when unreadable.
std::string HolderOf(int fd) {
  char buffer[32] = {};
  const ssize_t n = pread(fd, buffer, sizeof buffer - 1, 0);
  std::string text(buffer, n > 0 ? static_cast<size_t>(n) : 0);
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  for (char c : text)
    if (c < '0' || c > '9') return {};
  return text;
}

}  // namespace

void DataDirLock::Take(const std::filesystem::path& dir) {
  Release();
  const std::filesystem::path file = dir / kFileName;
  // Close-on-exec: a page opened in the browser must not carry the lock past the game.
  const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0)
    throw DataDirLockError("the data directory " + dir.string() + " cannot be locked (" + std::strerror(errno) + ")");
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    const std::string holder = error == EWOULDBLOCK ? HolderOf(fd) : std::string();
    close(fd);
    if (error == EWOULDBLOCK)
      throw DataDirLockError("the data directory " + dir.string() + " is in use by another copy of the game" +
                             (holder.empty() ? std::string() : " (process " + holder + ")") +
                             "; not starting a second one on it");
    throw DataDirLockError("the data directory " + dir.string() + " cannot be locked (" + std::strerror(error) + ")");
  }
  // Who holds it, for the message of a second start. Only a hint: the lock is what counts.
  const std::string pid = std::to_string(getpid()) + "\n";
  if (ftruncate(fd, 0) == 0 && pwrite(fd, pid.data(), pid.size(), 0) < 0) {
    // the lock holds without the hint
  }
  g_fd = fd;
}

void DataDirLock::Release() {
  if (g_fd < 0) return;
  close(g_fd);  // lets go of the lock
  g_fd = -1;
}

bool DataDirLock::Held() { return g_fd >= 0; }

}  // namespace engine
