#pragma once
// The application's life: the data directory, pause and resume, quit.

#include <csignal>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Application {
 public:
  // Ends the frame loop after the current frame; the settings are flushed on the way out.
  static void Quit();
  static bool QuitRequested();
  // Stops the run because the game cannot go on (a broken installation): nothing more is
  // written to the settings store (changes since the last flush are dropped), no further
  // callback of this frame runs, quit is requested, and the front end shows the message.
  static void Fail(std::string_view message);
  // The message of Fail, or empty while the run is sound.
  static const std::string& Failure();
  static bool Failed() { return !Failure().empty(); }
  // Tells every live component the game was paused or resumed; a pause flushes the settings.
  static void SetPaused(bool paused);
  static bool Paused();
  // The front end's flag that its signal handlers set when a signal asks the game to stop (Ctrl-C,
  // SIGTERM and the like; null: none is watched). The frame loop ends the game on it; a wait
  // the engine makes inside a frame (a network question at the start) watches it too and gives
  // up at once.
  static void WatchStopFlag(const volatile std::sig_atomic_t* flag);
  // The front end's test for an end that no signal brings: the end of the player's input at the
  // terminal (null: none). Such a wait calls it as it looks at the flag.
  static void WatchInputEnd(bool (*ended)());
  // A stop signal came, or the player's input ended.
  static bool StopSignalled();
  // Where the player's files live (settings.db, the developer log, the configuration).
  static const std::filesystem::path& DataDir();

  // Engine use.
  static void SetDataDir(std::filesystem::path dir);
  static void Reset();
};

}  // namespace engine
