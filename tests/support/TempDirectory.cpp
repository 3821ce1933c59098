/*
 * Makes a uniquely named directory with mkdtemp and removes the whole tree on destruction.
 */
#include "tests/support/TempDirectory.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>

namespace test {

TempDirectory::TempDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "swordsman-test-XXXXXX").string();
  // mkdtemp writes the final name into pattern itself, so path_ is set afterwards.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary directory");
  path_ = pattern;
}

TempDirectory::~TempDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace test
