/*
 * Resolves the tables folder on demand and remembers the answer in one static optional, which the
 * setter fills and the reset empties.
 */
#include "core/tables/ContentDirectory.h"

#include <optional>
#include <system_error>
#include <vector>

namespace {

std::optional<std::filesystem::path>& Chosen() {
  static std::optional<std::filesystem::path> chosen;
  return chosen;
}

// This file lives in <source>/core/tables, so the source tree's tables are three levels up from it.
std::filesystem::path SourceTreeTables() {
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "content" / "tables";
}

std::vector<std::filesystem::path> Candidates() {
  std::vector<std::filesystem::path> found;
  std::error_code ec;
  // The error code keeps a failed link read from throwing; only the source tree's folder is then a
  // candidate.
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    found.push_back(exe.parent_path() / "content" / "tables");
    // An executable at /usr/bin/game gives /usr/share/swordsman/content/tables.
    found.push_back(exe.parent_path().parent_path() / "share" / "swordsman" / "content" / "tables");
  }
  found.push_back(SourceTreeTables());
  return found;
}

}  // namespace

// Even an empty path counts as chosen and stops the search.
void ContentDirectory::SetTablesDirectory(std::filesystem::path directory) { Chosen() = std::move(directory); }

void ContentDirectory::ResetTablesDirectory() { Chosen().reset(); }

std::filesystem::path ContentDirectory::TablesDirectory() {
  if (Chosen()) return *Chosen();
  for (const auto& candidate : Candidates()) {
    std::error_code ec;
    if (std::filesystem::is_directory(candidate, ec)) {
      Chosen() = candidate;
      return candidate;
    }
  }
  // This fallback is not remembered, so the next call searches again.
  return SourceTreeTables();
}
