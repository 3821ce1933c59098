/*
 * Makes one temporary directory on first use, hands the same path to later callers, and writes
 * whole files there or elsewhere for the code that reads them back.
 */
#pragma once
// A scratch directory of one fuzz run, removed when the process ends.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fuzz {

inline const std::filesystem::path& ScratchDirectory() {
  struct Scratch {
    std::filesystem::path path;
    Scratch() {
      std::string pattern = (std::filesystem::temp_directory_path() / "swordsman-fuzz-XXXXXX").string();
      // A failed mkdtemp leaves path empty, which the destructor takes as nothing to remove.
      if (mkdtemp(pattern.data())) path = pattern;
    }
    ~Scratch() {
      std::error_code ignored;
      if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
  };
  static Scratch scratch;
  return scratch.path;
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace fuzz
