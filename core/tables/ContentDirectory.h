#pragma once
// Where the shipped data tables are found. The program sets the folder at start-up; until
// then the first that exists of these is used: content/tables next to the executable, the
// install path ../share/swordsman/content/tables beside its folder, and the source tree's
// content/tables (developer builds and tests).

#include <filesystem>

class ContentDirectory {
 public:
  static void SetTablesDirectory(std::filesystem::path directory);
  // Forgets a folder set before, so the search above runs again.
  static void ResetTablesDirectory();
  static std::filesystem::path TablesDirectory();
};
