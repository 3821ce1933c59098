/*
 * Tracks which stores are failing to write, and words the reason for the player. Failed adds or
 * updates a store's entry in one shared list, Written removes it, and the queries read that list.
 * Separately, the two Describe functions turn an errno into a cause and a remedy, the file version
 * adding the path that is in the way.
 */
#include "engine/UnwrittenStores.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace engine {
namespace {

struct Trouble {
  std::vector<UnwrittenStores::Failure> failing;  // in the order they started failing
  // Never lowered, not even by Written, so comparing it with an earlier value shows that new
  // trouble began even if it has ended since.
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
  auto found = std::find_if(t.failing.begin(), t.failing.end(), [&](const Failure& f) { return f.store == store; });
  if (found != t.failing.end()) {
    // Still the same trouble: the details are refreshed, but the entry keeps its place and spell
    // number, so repeated failures do not count as new.
    found->cause = cause;
    found->locked = locked;
    found->remedy = remedy;
    return;
  }
  // Incremented before use, so the first trouble is spell 1 and the newest entry's number equals
  // Spells() at that moment.
  t.failing.push_back({store, cause, locked, remedy, ++t.spells});
}

void UnwrittenStores::Written(const std::string& store) {
  std::erase_if(Now().failing, [&](const Failure& f) { return f.store == store; });
}

uint64_t UnwrittenStores::Spells() { return Now().spells; }

// This is the live list, not a copy: a later Failed or Written can invalidate references and
// iterators into it.
const std::vector<UnwrittenStores::Failure>& UnwrittenStores::Failures() { return Now().failing; }

std::optional<UnwrittenStores::Failure> UnwrittenStores::Of(const std::string& store) {
  for (const Failure& f : Now().failing)
    if (f.store == store) return f;
  return std::nullopt;
}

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

WriteFault DescribeFileWriteFault(const std::string& start, const std::filesystem::path& target,
                                  const std::filesystem::path& file, int systemErrno) {
  // Copied into a string because a later strerror call may overwrite the buffer.
  const std::string said = std::strerror(systemErrno);
  if (systemErrno == EISDIR) {
    const std::string what =
        file == target ? "it is a directory" : file.string() + ", where it is written first, is a directory";
    return {start + ": " + what, "move " + file.string() + " out of the way"};
  }
  if (systemErrno == ENOTDIR || systemErrno == EEXIST) {
    // A file stands where a folder on the way to it goes: the nearest one is named.
    std::error_code error;
    // Climbs from the file itself: for a/b/c where a is a file, a/b/c and a/b do not exist, so a
    // is named. The parent_path test stops at the root, which is its own parent. If nothing is
    // found, the general wording below applies.
    for (std::filesystem::path folder = file; !folder.empty() && folder != folder.parent_path();
         folder = folder.parent_path())
      if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error))
        return {start + ": " + folder.string() + ", where a folder goes, is a file (" + said + ")",
                "move " + folder.string() + " out of the way"};
  }
  const WriteFault fault = DescribeWriteFault(systemErrno);
  if (fault.cause.empty()) return {start + " (" + said + ")", {}};
  return {start + ": " + fault.cause + " (" + said + ")", fault.remedy};
}

}  // namespace engine
