#include "app/Options.h"

#include <cstdlib>
#include <string_view>

#include "engine/Numbers.h"

std::filesystem::path Options::DefaultDataDir() {
  // As the XDG rules have it, an empty value counts as unset and a relative one is ignored: the
  // data must not land in whatever folder the game was started from.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "swordsman";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "swordsman";
}

std::optional<Options> Options::Parse(int argc, char** argv, std::string& error) {
  Options o;
  for (int i = 1; i < argc; i++) {
    std::string_view arg = argv[i];
    auto value = [&]() -> std::optional<std::string_view> {
      if (i + 1 >= argc) {
        error = std::string(arg) + " needs a value";
        return std::nullopt;
      }
      return std::string_view(argv[++i]);
    };
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--version") {
      o.version = true;
    } else if (arg == "--data-dir") {
      auto v = value();
      if (!v) return std::nullopt;
      o.dataDir = *v;
    } else if (arg == "--seed") {
      auto v = value();
      if (!v) return std::nullopt;
      auto n = engine::ParseInt<uint64_t>(*v);
      if (!n) {
        error = "--seed takes a whole number, not " + std::string(*v);
        return std::nullopt;
      }
      o.seed = *n;
    } else if (arg == "--frame-time") {
      auto v = value();
      if (!v) return std::nullopt;
      // A frame much shorter than a tenth of a millisecond plays nothing a script can wait for
      // in any time: an hour of game time would take billions of frames.
      auto t = engine::ParseReal<float>(*v);
      if (!t || !(*t >= kMinFrameTime) || *t > 1.0f) {
        error = "--frame-time takes seconds from 0.0001 to 1, not " + std::string(*v);
        return std::nullopt;
      }
      o.frameTime = *t;
    } else if (arg == "--script") {
      auto v = value();
      if (!v) return std::nullopt;
      o.script = *v;
    } else if (arg == "--event-log") {
      auto v = value();
      if (!v) return std::nullopt;
      o.eventLog = *v;
    } else {
      error = "unknown option " + std::string(arg);
      return std::nullopt;
    }
  }
  if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
  return o;
}

const char* Options::Usage() {
  return "usage: swordsman [--data-dir DIR] [--seed N] [--frame-time SECONDS] [--script FILE]\n"
         "                 [--event-log FILE] [--help] [--version]\n"
         "\n"
         "Plays the game in the terminal. With --script FILE, or with commands on standard\n"
         "input when it is not a terminal, runs the commands with a fixed frame time and\n"
         "prints the screen after each one.\n"
         "\n"
         "  --data-dir DIR        where settings.db and dev.log live\n"
         "                        (default $XDG_DATA_HOME/swordsman or ~/.local/share/swordsman)\n"
         "  --seed N              seed of the random numbers (scripts: 1; play: from the clock)\n"
         "  --frame-time SECONDS  game time per frame, 0.0001 to 1 (scripts: 1/60; play: the wall clock)\n"
         "  --script FILE         run the commands in FILE\n"
         "  --event-log FILE      at the end, write what the run did to FILE, one event a line\n";
}
