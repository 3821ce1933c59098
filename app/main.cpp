// swordsman: plays the game in a terminal, or runs a script of console commands headless.

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <thread>

#include "app/Console.h"
#include "app/LineReader.h"
#include "app/Options.h"
#include "content/Content.h"
#include "core/startup/FrameManager.h"
#include "engine/Application.h"
#include "engine/Config.h"
#include "engine/DataDirLock.h"
#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/EventLog.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/UnwrittenStores.h"
#include "engine/platform/PlatformServices.h"

namespace {

// The signal handlers only set flags: the frame loop or the script runner sees them and ends (or
// pauses) the game the normal way, so every way out runs the quit step of the components (the
// lobby's pending save among them) and the store's last flush.
volatile std::sig_atomic_t g_interrupted = 0;  // Ctrl-C, or a signal that ends the game
volatile std::sig_atomic_t g_ended = 0;        // SIGTERM, SIGHUP (the terminal closed), SIGQUIT, SIGPIPE
volatile std::sig_atomic_t g_suspend = 0;      // Ctrl-Z at the terminal
void OnSigint(int) { g_interrupted = 1; }
void OnEnd(int) {
  g_ended = 1;
  g_interrupted = 1;
}
void OnSuspend(int) { g_suspend = 1; }

// Without SA_RESTART, a script runner blocked reading its next command wakes up to end.
void Catch(int signal, void (*handler)(int), bool restart) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = restart ? SA_RESTART : 0;
  sigaction(signal, &action, nullptr);
}

// Ctrl-Z: the game pauses as a game put in the background does (the timers note the moment, a
// battle shows its pause screen, the store is flushed), stops until the shell continues it, and
// then catches up on the time it was away.
void Suspend() {
  engine::Application::SetPaused(true);
  std::cout << std::flush;
  Catch(SIGTSTP, SIG_DFL, true);
  raise(SIGTSTP);  // a process group no shell can continue is not stopped: this returns at once
  Catch(SIGTSTP, OnSuspend, true);
  engine::Application::SetPaused(false);
}

// The event log as text: "frame kind text", line breaks in a text written as \n.
void WriteEventLog(const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary);
  for (const engine::Event& e : engine::EventLog::Events()) {
    std::string text;
    for (const char c : e.text) text += c == '\n' ? std::string("\\n") : std::string(1, c);
    out << e.frame << ' ' << e.kind << ' ' << text << '\n';
  }
  if (!out) std::cerr << "swordsman: cannot write the event log " << file.string() << "\n";
}

// Runs the commands of a script; false when it stopped at a line too long to be a command.
bool RunScript(std::istream& in, Console& console) {
  std::string line;
  for (size_t number = 1; !g_interrupted; ++number) {
    const LineRead read = ReadLine(in, line);
    // A signal cut the read short: what came of the line is no command.
    if (read == LineRead::End || g_interrupted) break;
    if (read == LineRead::TooLong) {
      std::cout << "error: line " << number << " of the script is longer than " << kMaxLine
                << " bytes; this is not a script of commands, so it stops here\n";
      return false;
    }
    if (!console.Execute(line)) break;
  }
  return true;
}

// A script is read from a file or a pipe; a directory (or anything else) reads as nothing.
std::string ScriptProblem(const std::filesystem::path& script) {
  std::error_code error;
  const auto status = std::filesystem::status(script, error);
  if (error || !std::filesystem::exists(status)) return "cannot read script " + script.string() + " (no such file)";
  if (std::filesystem::is_directory(status)) return "the script " + script.string() + " is a directory, not a file";
  if (!std::filesystem::is_regular_file(status) && !std::filesystem::is_fifo(status) &&
      !std::filesystem::is_character_file(status))
    return "the script " + script.string() + " is not a file";
  return {};
}

// Reads what is waiting on standard input without blocking; returns false at end of input.
bool ReadAvailable(std::string& buffer) {
  pollfd p{STDIN_FILENO, POLLIN, 0};
  while (poll(&p, 1, 0) > 0) {
    char chunk[4096];
    ssize_t n = read(STDIN_FILENO, chunk, sizeof chunk);
    if (n <= 0) return false;
    buffer.append(chunk, static_cast<size_t>(n));
    if (!(p.revents & POLLIN)) break;
  }
  return true;
}

// A line that is `quit` among the whole lines waiting in `buffer`.
bool QuitQueued(const std::string& buffer) {
  for (size_t start = 0, nl; (nl = buffer.find('\n', start)) != std::string::npos; start = nl + 1) {
    const size_t first = buffer.find_first_not_of(" \t\r", start);
    if (first == std::string::npos || first >= nl) continue;
    const size_t last = buffer.find_last_not_of(" \t\r", nl - 1);
    if (last >= first && buffer.compare(first, last - first + 1, "quit") == 0) return true;
  }
  return false;
}

// What the player typed at the terminal and the console has not run yet, and whether the input
// is still open.
struct TerminalInput {
  std::string buffer;
  bool open = true;
};
TerminalInput g_terminal;

// Read while the game waits inside a frame (the time server's question at the start): what was
// typed is kept for the console, and the end of input ends the wait as a signal does.
bool TerminalInputEnded() {
  if (g_terminal.open) g_terminal.open = ReadAvailable(g_terminal.buffer);
  return !g_terminal.open;
}

void RunInteractive(Console& console) {
  using clock = std::chrono::steady_clock;
  console.PrintLook();
  std::cout << "> " << std::flush;
  std::string& buffer = g_terminal.buffer;
  bool& open = g_terminal.open;
  engine::Application::WatchInputEnd(TerminalInputEnded);
  bool discarding = false;  // the rest of an overlong line is still coming
  bool continued = false;   // back from Ctrl-Z: the screen is shown again after the next frame
  while (!engine::Application::QuitRequested() && !g_ended) {
    if (g_suspend) {
      g_suspend = 0;
      Suspend();
      continued = true;
    }
    if (g_interrupted) {
      // Ctrl-C during a wait ends the wait; otherwise it ends the game.
      if (!console.Interrupt()) break;
      g_interrupted = 0;
    }
    auto start = clock::now();
    // The game's frame manager sets the rate from its stored option (60 unless changed).
    const auto frame = std::chrono::microseconds(1'000'000 / std::max(1, FrameManager::TargetFrameRate));
    engine::Engine::Frame();
    console.AfterFrame();
    if (continued) {
      // What the game shows after the time away (a battle its pause screen), caught up by that
      // frame, and the prompt, as a scene that comes up is shown: the player need not type first.
      continued = false;
      std::cout << "\n";
      console.PrintLook();
      if (!console.Busy()) std::cout << "> ";
      std::cout << std::flush;
    }
    if (open) open = ReadAvailable(buffer);
    // End of input ends the game at once, as SIGTERM does, even while a wait runs (what was typed
    // during it is not run); a `quit` typed during a wait ends the wait, and the lines typed
    // before it run, then it.
    if (!open && console.Busy()) break;
    if (console.Busy() && QuitQueued(buffer)) console.EndWait();
    if (discarding) {
      // The rest of a line that was too long, up to its end.
      const size_t nl = buffer.find('\n');
      buffer.erase(0, nl == std::string::npos ? buffer.size() : nl + 1);
      if (nl != std::string::npos) {
        discarding = false;
        if (!console.Busy()) std::cout << "> " << std::flush;
      }
    } else if (const size_t nl = buffer.find('\n'); (nl == std::string::npos ? buffer.size() : nl) > kMaxLine) {
      // A paste that is no command: thrown away, without keeping it all in memory.
      buffer.erase(0, nl == std::string::npos ? buffer.size() : nl + 1);
      discarding = nl == std::string::npos;
      std::cout << "error: a line longer than " << kMaxLine << " bytes is not a command; it is thrown away\n"
                << std::flush;
    }
    if (!console.Busy()) {
      size_t nl = buffer.find('\n');
      if (nl != std::string::npos) {
        std::string line = buffer.substr(0, nl);
        buffer.erase(0, nl + 1);
        if (!console.Execute(line)) break;
        if (!console.Busy()) std::cout << "> " << std::flush;
      } else if (!open) {
        break;  // end of input ends the game
      }
    }
    std::this_thread::sleep_until(start + frame);
  }
  engine::Application::WatchInputEnd(nullptr);
  std::cout << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto options = Options::Parse(argc, argv, error);
  if (!options) {
    std::cerr << "swordsman: " << error << "\n" << Options::Usage();
    return 2;
  }
  if (options->help) {
    std::cout << Options::Usage();
    return 0;
  }
  if (options->version) {
    std::cout << "swordsman " SWORDSMAN_VERSION "\n";
    return 0;
  }

  std::ifstream scriptFile;
  if (!options->script.empty()) {
    std::string problem = ScriptProblem(options->script);
    if (problem.empty()) {
      scriptFile.open(options->script);
      if (!scriptFile) problem = "cannot read script " + options->script.string();
    }
    if (!problem.empty()) {
      std::cerr << "swordsman: " << problem << "\n";
      return 2;
    }
  }
  const bool terminal = isatty(STDIN_FILENO) && options->script.empty();
  const bool scripted = !terminal;

  engine::EngineOptions setup;
  setup.dataDir = options->dataDir;
  if (scripted) {
    // Scripts are deterministic: a fixed frame time, a fixed seed, a clock that moves with the frames.
    setup.frameTime = options->frameTime.value_or(1.0f / 60.0f);
    setup.seed = options->seed.value_or(1);
    setup.clock = std::make_unique<engine::FrameClock>(engine::SystemClock().UtcNow());
  } else {
    setup.frameTime = options->frameTime.value_or(0.0f);
    setup.seed =
        options->seed.value_or(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    // No one reads the event log of a game at the terminal unless it was asked for: the last
    // few events, so that memory stays flat over hours of play.
    if (options->eventLog.empty()) setup.eventLogCapacity = engine::EventLog::kRecentOnly;
  }
  // Interactive play checks the flags every frame; a script waits on its next line.
  Catch(SIGINT, OnSigint, terminal);
  // Ctrl-\ (SIGQUIT) would dump core and lose the pending save: it ends the game like kill does.
  for (const int ending : {SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) Catch(ending, OnEnd, terminal);
  // A wait inside a frame (the time server's question at the start) gives up on the same signals.
  engine::Application::WatchStopFlag(&g_interrupted);
  // A script's clock moves with its frames: a stopped script misses no time, so Ctrl-Z just stops it.
  if (terminal) Catch(SIGTSTP, OnSuspend, true);
  // A file grown past the size limit (ulimit -f) fails its write instead of ending the game:
  // the store keeps the changes and says so.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    engine::Engine::Start(std::move(setup));
  } catch (const engine::DataDirLockError& e) {
    // A directory in use is one line; one that cannot be made or locked says what to do.
    std::cerr << "swordsman: " << e.what() << "\n";
    if (!e.Remedy().empty()) std::cerr << "swordsman: not starting; " << e.Remedy() << ", then start again.\n";
    return 1;
  } catch (const engine::SettingsError& e) {
    // A full disk or a locked file is put right outside the file; anything else is the file's.
    std::cerr << "swordsman: " << e.what() << "\nswordsman: not starting, so that nothing in it is overwritten; "
              << (e.Remedy().empty() ? "move or repair the file" : e.Remedy() + ", then start again") << ".\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "swordsman: " << e.what()
              << "\nswordsman: not starting, so that nothing in it is overwritten; move or repair the file.\n";
    return 1;
  }

  RegisterContent();
  try {
    engine::PlatformServices::Open(options->dataDir, !scripted);
  } catch (const engine::ConfigError& e) {
    // A file in the way is moved, not repaired; anything else is the configuration file's.
    std::cerr << "swordsman: " << e.what() << "\nswordsman: not starting; "
              << (e.Remedy().empty() ? "repair or remove the file" : e.Remedy() + ", then start again") << ".\n";
    engine::Engine::Shutdown();
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "swordsman: " << e.what() << "\nswordsman: not starting; repair or remove the file.\n";
    engine::Engine::Shutdown();
    return 1;
  }
  engine::Scenes::LoadNow(engine::Scenes::StartScene());
  Console console(std::cout, scripted ? Console::Mode::Script : Console::Mode::Interactive,
                  !scripted && isatty(STDOUT_FILENO), &g_interrupted);
  bool scriptRead = true;
  if (scripted) {
    // The start scene's first frame runs before the first command, as on screen.
    engine::Engine::Frame();
    if (engine::Application::Failed()) {
      // nothing to run the script on
    } else if (scriptFile.is_open())
      scriptRead = RunScript(scriptFile, console);
    else
      scriptRead = RunScript(std::cin, console);
  } else {
    RunInteractive(console);
  }
  // A run the game stopped itself (a broken installation) wrote nothing since; say why.
  const std::string failure = engine::Application::Failure();
  engine::PlatformServices::Shutdown();
  engine::Engine::Shutdown();
  if (!options->eventLog.empty()) WriteEventLog(options->eventLog);
  if (!failure.empty()) {
    std::cerr << "swordsman: " << failure << "\nswordsman: stopped; nothing was saved. Reinstall the game.\n";
    return 1;
  }
  // The last write on the way out failed too: what each such store kept in memory is lost, and
  // only that. The game's progress is in the settings store alone.
  bool progressLost = false;
  for (const engine::UnwrittenStores::Failure& unwritten : engine::UnwrittenStores::Failures()) {
    const bool settings = unwritten.store == engine::UnwrittenStores::kSettings;
    progressLost = progressLost || settings;
    std::cerr << "swordsman: " << unwritten.cause << "\nswordsman: "
              << (settings ? "the progress since the last save that reached the disk is lost.\n"
                           : "the leaderboard scores and achievements that did not reach the disk are lost.\n");
  }
  if (progressLost) return 1;
  return scriptRead ? 0 : 2;
}
