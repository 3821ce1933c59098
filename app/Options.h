#pragma once
// The command line of swordsman.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

struct Options {
  std::filesystem::path dataDir;
  std::optional<uint64_t> seed;
  std::optional<float> frameTime;  // kMinFrameTime to 1 second
  std::filesystem::path script;
  std::filesystem::path eventLog;  // where the run's event log is written at its end
  bool help = false;
  bool version = false;

  static constexpr float kMinFrameTime = 1e-4f;

  // Parses argv; on a bad command line returns nullopt and sets error.
  static std::optional<Options> Parse(int argc, char** argv, std::string& error);
  // --data-dir, else $XDG_DATA_HOME/swordsman, else ~/.local/share/swordsman.
  static std::filesystem::path DefaultDataDir();
  static const char* Usage();
};
