// swordsman: plays the game in a terminal, or runs a script of console commands headless.

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <thread>

#include "app/Console.h"
#include "app/Options.h"
#include "content/Content.h"
#include "core/FrameManager.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/EventLog.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/platform/PlatformServices.h"

namespace {

volatile std::sig_atomic_t g_interrupted = 0;
void OnSigint(int) { g_interrupted = 1; }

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

void RunScript(std::istream& in, Console& console) {
  std::string line;
  while (!g_interrupted && std::getline(in, line))
    if (!console.Execute(line)) break;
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

void RunInteractive(Console& console) {
  using clock = std::chrono::steady_clock;
  console.PrintLook();
  std::cout << "> " << std::flush;
  std::string buffer;
  bool open = true;
  while (!g_interrupted && !engine::Application::QuitRequested()) {
    auto start = clock::now();
    // The game's frame manager sets the rate from its stored option (60 unless changed).
    const auto frame = std::chrono::microseconds(1'000'000 / std::max(1, FrameManager::Target_Frame_Rate));
    engine::Engine::Frame();
    console.AfterFrame();
    if (open) open = ReadAvailable(buffer);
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
    scriptFile.open(options->script);
    if (!scriptFile) {
      std::cerr << "swordsman: cannot read script " << options->script.string() << "\n";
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
    setup.clock = std::make_unique<engine::ManualClock>(
        engine::SystemClock().UtcNow(), engine::SystemClock().UtcOffsetSeconds(engine::SystemClock().UtcNow()));
  } else {
    setup.frameTime = options->frameTime.value_or(0.0f);
    setup.seed =
        options->seed.value_or(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  }
  std::signal(SIGINT, OnSigint);
  try {
    std::filesystem::create_directories(options->dataDir);
    engine::Engine::Start(std::move(setup));
  } catch (const std::exception& e) {
    std::cerr << "swordsman: " << e.what()
              << "\nswordsman: not starting, so that nothing in it is overwritten; move or repair the file.\n";
    return 1;
  }

  RegisterContent();
  try {
    engine::PlatformServices::Open(options->dataDir, !scripted);
  } catch (const std::exception& e) {
    std::cerr << "swordsman: " << e.what() << "\nswordsman: not starting; repair or remove the file.\n";
    engine::Engine::Shutdown();
    return 1;
  }
  engine::Scenes::LoadNow(engine::Scenes::StartScene());
  Console console(std::cout, scripted ? Console::Mode::Script : Console::Mode::Interactive,
                  !scripted && isatty(STDOUT_FILENO), &g_interrupted);
  if (scripted) {
    // The start scene's first frame runs before the first command, as on screen.
    engine::Engine::Frame();
    if (engine::Application::Failed()) {
      // nothing to run the script on
    } else if (scriptFile.is_open())
      RunScript(scriptFile, console);
    else
      RunScript(std::cin, console);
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
  return 0;
}
