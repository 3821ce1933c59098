#pragma once
// Start-up and shut-down of the platform services as one piece. The game
// layers register their configuration keys first; then Open() (the game) or
// OpenWithDefaults() (tests); at the end Shutdown().

#include <filesystem>

namespace engine {

class PlatformServices {
 public:
  // Registers the engine's keys, reads or creates config.json in the data
  // directory (throws ConfigError naming the file), lets an interactive run
  // start the browser when the configuration allows, and starts the services.
  static void Open(const std::filesystem::path& dataDirectory, bool interactive);
  // The registered defaults with no file; the browser only records.
  static void OpenWithDefaults();

  // The engine's own configuration keys: web requests, browser, device facts,
  // game-services and advertisement stand-ins.
  static void RegisterConfig();
  // Hooks the advertisement stand-ins and the game-services store's retries to the frame clock.
  static void Start();
  // Ends web requests in flight, gives the game-services store a last write and forgets the
  // stand-ins' state.
  static void Shutdown();
};

}  // namespace engine
