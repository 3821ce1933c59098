#include "engine/UnwrittenStores.h"

#include <algorithm>
#include <cerrno>
#include <vector>

namespace engine {
namespace {

struct Failing {
  std::string store;
  std::string cause;
  bool locked = false;
  std::string remedy;
};

struct Trouble {
  std::vector<Failing> failing;  // in the order they started failing
  uint64_t spells = 0;
};

Trouble& Now() {
  static Trouble trouble;
  return trouble;
}

}  // namespace

void UnwrittenStores::Failed(const std::string& store, const std::string& cause, bool locked,
                             const std::string& remedy) {
  Trouble& t = Now();
  auto found = std::find_if(t.failing.begin(), t.failing.end(), [&](const Failing& f) { return f.store == store; });
  if (found != t.failing.end()) {
    found->cause = cause;
    found->locked = locked;
    found->remedy = remedy;
    return;
  }
  if (t.failing.empty()) t.spells++;
  t.failing.push_back({store, cause, locked, remedy});
}

void UnwrittenStores::Written(const std::string& store) {
  std::erase_if(Now().failing, [&](const Failing& f) { return f.store == store; });
}

uint64_t UnwrittenStores::Spells() { return Now().spells; }

std::string UnwrittenStores::Problem() { return Now().failing.empty() ? std::string() : Now().failing.front().cause; }

std::string UnwrittenStores::Remedy() { return Now().failing.empty() ? std::string() : Now().failing.front().remedy; }

bool UnwrittenStores::Locked() { return !Now().failing.empty() && Now().failing.front().locked; }

std::string UnwrittenStores::Store() { return Now().failing.empty() ? std::string() : Now().failing.front().store; }

WriteFault DescribeWriteFault(int systemErrno) {
  switch (systemErrno) {
    case ENOSPC:
      return {"the disk is full", "free some disk space"};
    case EDQUOT:
      return {"your disk quota is used up", "free some space within your disk quota"};
    case EFBIG:
      return {"the file would pass the limit on the size of files (ulimit -f)",
              "raise the game's limit on the size of files (ulimit -f)"};
    case EPERM:
      return {"the system does not let it be changed (it is marked immutable or append-only)",
              "let the file be changed (chattr -i -a on it)"};
    case EACCES:
      return {"the game has no permission to write it", "give the game write permission on the file and its folder"};
    case EROFS:
      return {"it is on a read-only file system", "make the disk writable, or play with another --data-dir"};
    case EIO:
      return {"the disk reported an error", "check the disk, or play with another --data-dir"};
    default:
      return {};
  }
}

}  // namespace engine
