#pragma once
// The application's life: the data directory, pause and resume, quit.

#include <filesystem>

namespace engine {

class Application {
 public:
  // Ends the frame loop after the current frame; the settings are flushed on the way out.
  static void Quit();
  static bool QuitRequested();
  // Tells every live component the game was paused or resumed; a pause flushes the settings.
  static void SetPaused(bool paused);
  static bool Paused();
  // Where the player's files live (settings.db, the developer log, the configuration).
  static const std::filesystem::path& DataDir();

  // Engine use.
  static void SetDataDir(std::filesystem::path dir);
  static void Reset();
};

}  // namespace engine
