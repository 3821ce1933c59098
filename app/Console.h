#pragma once
// The console commands, shared by interactive play and the script runner:
//   tap N | tap PATH, slide sN VALUE | slide PATH VALUE, type TEXT, touch PATH | touch X Y, back, wait SECONDS,
//   wait-scene NAME [SECONDS], wait-web [SECONDS], look [all], log [N],
//   get KEY, ad complete | ad cancel, help, quit (CommandList() says what each does).
// In a script each command runs its frames at once (fixed frame time, no real waiting) and
// the screen is printed after it. Interactively the game keeps running between commands;
// the screen is printed once the command has taken effect.

#include <csignal>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineFwd.h"

class Console {
 public:
  enum class Mode { Script, Interactive };

  Console(std::ostream& out, Mode mode, bool ansi, const volatile std::sig_atomic_t* interrupted);

  // Runs one command line. Returns false when the game should end.
  bool Execute(std::string_view line);
  // Interactive: call after every frame. Finishes waits and prints the screen when due, and
  // when another scene has come up since the screen was last printed.
  void AfterFrame();
  // Interactive: a wait is running, so further commands wait for it.
  bool Busy() const { return waitKind_ != WaitKind::None; }
  // Interactive: Ctrl-C. Ends a wait for seconds or a scene and shows the screen; false when
  // no such wait was running (Ctrl-C then ends the game).
  bool Interrupt();
  // Interactive: a `quit` was typed during a wait for seconds or a scene: the wait ends without
  // a word, so that the lines typed and the quit run now.
  void EndWait();
  // The commands, as `help` prints them and the README lists them.
  static const char* CommandList();
  // The longest a wait may be, in seconds.
  static constexpr double kMaxWait = 3600.0;
  // The screen as a player sees it, or with `all` the whole tree. Its button numbers are
  // the ones `tap N` uses until the screen is shown again.
  void PrintLook(bool all = false);

 private:
  enum class WaitKind { None, Frame, Seconds, Scene };

  bool Tap(std::string_view what);
  bool Slide(std::string_view args);
  // The control a command names: a number of the screen last shown (`number`, taken from `what`)
  // or an object path, refused when a popup covers it; an error says why and gives nothing.
  std::optional<std::string> Control(std::string_view what, std::string_view number,
                                     const std::vector<std::string>& shown, const char* before, const char* after);
  // The frame a command's input takes effect in: run at once in a script (and the frames a
  // scene it loaded needs to set itself up), awaited at the terminal.
  void StepFrame();
  // Script: runs the first frames of a scene built in the frames just run, so that the screen
  // shown and the next command meet it set up.
  void SettleScene();
  // The numbers of the screen as it stands, for a command that names one before any was shown.
  void NumberScreen(bool folded);
  void Remember(const std::vector<engine::SceneObject*>& buttons, const std::vector<engine::SceneObject*>& sliders);
  bool Type(std::string_view text);
  bool Touch(std::string_view what);
  void Back();
  void WaitSeconds(std::string_view args);
  void WaitScene(std::string_view args);
  void WaitWeb(std::string_view args);
  void PrintLog(std::string_view args);
  void Get(std::string_view key);
  void Help();
  void ShowNewScene();
  // One line for each tap the game refused since (its action found input locked).
  void ReportRefused();
  void Error(const std::string& message);
  // Script: runs frames until done() or the real seconds run out. Interactive: remembers the wait.
  bool Stopped() const;
  void RunFramesUntil(double seconds, const std::string& scene);

  std::ostream& out_;
  Mode mode_;
  bool ansi_;
  const volatile std::sig_atomic_t* interrupted_;
  WaitKind waitKind_ = WaitKind::None;
  double waitUntil_ = 0;
  double waitSeconds_ = 0;
  std::string waitScene_;
  std::string shownScene_;
  std::vector<std::string> shownButtons_;
  std::vector<std::string> shownSliders_;
  bool screenShown_ = false;
};
