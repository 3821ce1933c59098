// Every journey of tests/journeys/ played through the real program on a new data directory,
// found when the tests run. The format is written down in tests/journeys/README.md:
//   # expect: TEXT          the output of the command above shows TEXT
//   # expect-not: TEXT      it does not
//   # next run              the game ends here and starts again on the same data directory
//   # record: / # setting:  a check on what the run stored (tests/app/RecordLines.h)
//   # seed-record: / # seed-setting:  an edit of the stored game before the run plays
//   # screens-unpinned: PATH -- why  a label whose text follows the clock in this journey's runs
// Every run must end cleanly and print no console error, what the runs stored and did must match
// the digest beside the journey (tests/app/JourneyDigest.h), and what they showed the screens
// pinned beside it (tests/app/JourneyScreens.h), unless SWORDSMAN_WRITE_JOURNEY_DIGESTS is set, when
// the digest and the screens are written instead (scripts/update-journey-digests).

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/save/GameDataReader.h"
#include "core/save/GameDataWriter.h"
#include "core/save/PlayerPrefsPro2.h"
#include "engine/Config.h"
#include "engine/SettingsBackend.h"
#include "tests/app/JourneyDigest.h"
#include "tests/app/JourneyScreens.h"
#include "tests/app/RecordLines.h"

namespace fs = std::filesystem;

namespace {

using journey::Left;
using journey::StoredLine;

const fs::path kJourneys = fs::path(SWORDSMAN_SOURCE_DIR) / "tests" / "journeys";

struct Expectation {
  bool present = true;
  std::string text;
  int line = 0;
};
struct Command {
  std::string text;
  int line = 0;  // in the journey
  std::vector<Expectation> expectations;
};
struct ScriptRun {
  std::string script;
  std::vector<std::string> unpinned;  // labels whose text follows the clock in this journey's runs
  std::vector<Command> commands;
  std::vector<StoredLine> seeds;   // applied to the stored game before the run plays
  std::vector<StoredLine> checks;  // on what it stored
};

std::string Trim(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\t')) s.pop_back();
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) i++;
  return s.substr(i);
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// The lines about the stored game, by their keyword.
const std::pair<const char*, StoredLine::Kind> kStoredLines[] = {
    {"# record: ", StoredLine::RecordCheck},
    {"# setting: ", StoredLine::SettingCheck},
    {"# seed-record: ", StoredLine::RecordSeed},
    {"# seed-setting: ", StoredLine::SettingSeed},
};

// A comment whose first word looks like a keyword ("# expect-no:", "# records:") but is none: a
// typo would otherwise check nothing.
bool LooksLikeACheck(const std::string& t) {
  const size_t space = t.find(' ', 2);
  const std::string word = t.substr(0, space);
  if (word.empty() || word.back() != ':') return false;
  for (const char* start : {"# expect", "# record", "# setting", "# seed", "# screens"})
    if (StartsWith(word, start)) return true;
  return false;
}

std::vector<ScriptRun> ReadJourney(const fs::path& file) {
  std::vector<ScriptRun> runs(1);
  std::ifstream in(file);
  std::string line;
  int number = 0;
  const auto where = [&] { return file.filename().string() + ":" + std::to_string(number) + ": "; };
  while (std::getline(in, line)) {
    number++;
    const std::string t = Trim(line);
    if (t == "# next run") {
      runs.emplace_back();
      continue;
    }
    ScriptRun& run = runs.back();
    bool known = !t.empty() && t.front() != '#';
    for (const auto& [prefix, present] : {std::pair{std::string("# expect: "), true}, {"# expect-not: ", false}}) {
      if (!StartsWith(t, prefix)) continue;
      known = true;
      if (run.commands.empty()) {
        ADD_FAILURE() << where() << "a check before any command";
      } else {
        run.commands.back().expectations.push_back({present, t.substr(prefix.size()), number});
      }
    }
    for (const auto& [prefix, kind] : kStoredLines) {
      if (!StartsWith(t, prefix)) continue;
      known = true;
      const bool seed = kind == StoredLine::RecordSeed || kind == StoredLine::SettingSeed;
      if (seed && runs.size() == 1) ADD_FAILURE() << where() << "a seed in the first run: it starts a new game";
      if (seed && !run.commands.empty()) ADD_FAILURE() << where() << "a seed after the run's first command";
      try {
        (seed ? run.seeds : run.checks).push_back(journey::ParseStoredLine(kind, t.substr(strlen(prefix)), number));
      } catch (const std::invalid_argument& e) {
        ADD_FAILURE() << where() << e.what() << "\n  " << t;
      }
    }
    if (const std::string prefix = "# screens-unpinned: "; StartsWith(t, prefix)) {
      known = true;
      const std::string label = Trim(t.substr(prefix.size(), t.find(" -- ") - prefix.size()));
      if (label.empty() || label.find(' ') != std::string::npos)
        ADD_FAILURE() << where() << "a label's path, then ` -- why`: " << t;
      else
        runs.front().unpinned.push_back(label);
    }
    if (!known && LooksLikeACheck(t)) ADD_FAILURE() << where() << "not a line of the journey format: " << t;
    run.script += line + "\n";
    if (!t.empty() && t.front() != '#') run.commands.push_back({t, number, {}});
  }
  return runs;
}

struct Outcome {
  int status = -1;
  std::string out;
};

Outcome Play(const fs::path& dataDir, const fs::path& script, const fs::path& eventLog) {
  const std::string cmd = std::string(SWORDSMAN_BIN) + " --data-dir " + dataDir.string() + " --script " +
                          script.string() + " --event-log " + eventLog.string() + " 2>&1";
  Outcome r;
  FILE* p = popen(cmd.c_str(), "r");
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  const int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

// The output of each command: from its echoed line "> command" to the next command's; none for a
// command that did not run.
std::vector<std::optional<std::string>> Segments(const std::string& out, const std::vector<Command>& commands) {
  std::vector<size_t> starts;
  size_t from = 0;
  for (const Command& c : commands) {
    const size_t at = out.find("> " + c.text + "\n", from);
    starts.push_back(at);
    if (at != std::string::npos) from = at + 1;
  }
  std::vector<std::optional<std::string>> segments;
  for (size_t i = 0; i < starts.size(); i++) {
    if (starts[i] == std::string::npos) {
      segments.emplace_back();
      continue;
    }
    size_t end = out.size();
    for (size_t j = i + 1; j < starts.size(); j++)
      if (starts[j] != std::string::npos) {
        end = starts[j];
        break;
      }
    // Without the echoed command line itself.
    const size_t body = std::min(end, out.find('\n', starts[i]) + 1);
    segments.push_back(out.substr(body, end - body));
  }
  return segments;
}

// The last screen a command's output printed, from its "== scene ==" line on; "" for none.
std::string LastScreen(const std::string& segment) {
  const std::size_t at = segment.rfind("== ");
  if (at == std::string::npos || (at > 0 && segment[at - 1] != '\n')) return "";
  std::string screen;
  std::istringstream lines(segment.substr(at));
  for (std::string line; std::getline(lines, line);)
    if (!StartsWith(line, "error: ")) screen += line + "\n";
  return screen;
}

// A button or a slider with its number: something the player can tap or set.
bool ShowsANumber(const std::string& screen) {
  std::istringstream lines(screen);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t at = line.find_first_not_of(' ');
    if (at == std::string::npos || line[at] != '[') continue;
    const std::size_t digit = line[at + 1] == 's' ? at + 2 : at + 1;
    if (digit < line.size() && std::isdigit(static_cast<unsigned char>(line[digit]))) return true;
  }
  return false;
}

// A journey acts only where a player at the terminal can: every screen it taps, slides, types
// or presses on shows a numbered button, or the back key it presses there changes what the
// screen shows. A screen without numbers that a journey only waits on, or that shows a hold's
// countdown, waits on its own (a countdown, a load); a tap the journey expects refused
// (`# expect: error: ...`) is a test of the refusal. A fault names the command and the screen it
// met.
void ActsOnlyWhereThePlayerCan(const std::vector<Command>& commands,
                               const std::vector<std::optional<std::string>>& segments, const std::string& file) {
  std::string screen;
  for (size_t c = 0; c < commands.size() && c < segments.size(); c++) {
    const Command& command = commands[c];
    const std::string word = command.text.substr(0, command.text.find(' '));
    const std::string after = LastScreen(segments[c].value_or(""));
    const bool acts = word == "tap" || word == "slide" || word == "type" || word == "touch" || word == "back";
    const bool refusal = std::any_of(command.expectations.begin(), command.expectations.end(),
                                     [](const Expectation& e) { return e.present && StartsWith(e.text, "error:"); });
    // A hold that counts down ("3.7 s left") waits on its own.
    const bool countdown = screen.find(" s left)\n") != std::string::npos;
    if (acts && !refusal && !countdown && !screen.empty() && !ShowsANumber(screen) &&
        !(word == "back" && !after.empty() && after != screen))
      ADD_FAILURE() << file << ": '" << command.text
                    << "' acts on a screen that shows the player no numbered button, and whose back key "
                    << (word == "back" ? "changes nothing" : "the journey does not try") << ":\n"
                    << screen;
    if (!after.empty()) screen = after;
  }
}

// The settings and the pass phrase of a data directory, for the time of one read or write.
struct DataDirectoryKeys {
  explicit DataDirectoryKeys(const fs::path& dir) {
    engine::Config::Reset();
    PlayerPrefsPro2::RegisterConfig();
    engine::Config::Load(dir);
    PlayerPrefsPro2::Init(PlayerPrefsPro2::ConfiguredPassPhrase());
    recordEntry = PlayerPrefsPro2::EntryName("gameData");
  }
  ~DataDirectoryKeys() { engine::Config::Reset(); }
  DataDirectoryKeys(const DataDirectoryKeys&) = delete;
  DataDirectoryKeys& operator=(const DataDirectoryKeys&) = delete;
  std::string recordEntry;  // the settings key the record is kept under
};

// What a run left in its data directory: the settings, and the record read by the game's reader.
Left Stored(const fs::path& dir) {
  Left left;
  left.settings = engine::OpenSqliteSettings(dir / "settings.db")->Load();
  const DataDirectoryKeys keys(dir);
  const auto entry = left.settings.find(keys.recordEntry);
  if (entry != left.settings.end())
    left.record = GameDataReader::Read(PlayerPrefsPro2::Unseal(std::get<std::string>(entry->second), "gameData"));
  return left;
}

std::string RecordEntry(const fs::path& dir) { return DataDirectoryKeys(dir).recordEntry; }

// The seed lines of a run applied to what the run before stored, and stored again.
void Plant(const fs::path& dir, const std::vector<StoredLine>& seeds, const std::string& file) {
  Left left = Stored(dir);
  const engine::SettingMap before = left.settings;
  for (const StoredLine& seed : seeds) {
    try {
      journey::Apply(seed, left);
    } catch (const std::exception& e) {
      ADD_FAILURE() << file << ":" << seed.line << ": seed " << seed.text << ": " << e.what();
    }
  }
  const DataDirectoryKeys keys(dir);
  engine::SettingChanges changes;
  std::string entry = PlayerPrefsPro2::Seal(GameDataWriter::Write(left.record));
  // A seeded "gameData" is the record's entry as the store holds it: a damaged one.
  if (const auto raw = left.settings.find("gameData"); raw != left.settings.end()) {
    if (const auto* text = std::get_if<std::string>(&raw->second)) entry = *text;
    left.settings.erase(raw);
  }
  changes.keys.push_back({keys.recordEntry, engine::SettingValue{entry}});
  for (const auto& [key, value] : left.settings)
    if (key != keys.recordEntry && (!before.count(key) || before.at(key) != value))
      changes.keys.push_back({key, value});
  engine::OpenSqliteSettings(dir / "settings.db")->Write(changes);
}

// A journey by its file name, printed as the file, so a failure names it.
struct Journey {
  std::string name;
};

void PrintTo(const Journey& j, std::ostream* os) { *os << "tests/journeys/" << j.name << ".txt"; }

std::vector<Journey> Journeys() {
  std::vector<Journey> journeys;
  for (const auto& entry : fs::directory_iterator(kJourneys))
    if (entry.path().extension() == ".txt") journeys.push_back({entry.path().stem().string()});
  std::sort(journeys.begin(), journeys.end(), [](const Journey& a, const Journey& b) { return a.name < b.name; });
  return journeys;
}

bool WritingDigests() {
  const char* flag = std::getenv("SWORDSMAN_WRITE_JOURNEY_DIGESTS");
  return flag && *flag && std::string(flag) != "0";
}

// A pin beside the journey: written anew when rewriting (a journey that failed its own checks keeps
// its old one), else its text to compare with. Nothing once written, or when it is missing (a
// failure says so).
std::optional<std::string> WriteOrReadPin(const fs::path& file, bool playedCleanly,
                                          const std::function<std::string()>& written) {
  if (WritingDigests()) {
    if (!playedCleanly)
      ADD_FAILURE() << file.filename().string() << " not written: the journey failed its own checks";
    else
      std::ofstream(file, std::ios::binary) << written();
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    ADD_FAILURE() << file.filename().string() << " is missing: write it with scripts/update-journey-digests";
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The digest beside the journey: compared with what the runs stored, or written anew.
void PinTheEndState(const std::string& name, const std::vector<Left>& runs, const std::string& recordEntry,
                    bool playedCleanly) {
  const fs::path file = kJourneys / (name + ".digest");
  const journey::Digest now = journey::DigestOf(runs, recordEntry);
  const std::optional<std::string> pinned =
      WriteOrReadPin(file, playedCleanly, [&] { return journey::DigestText(now, name); });
  if (!pinned) return;
  try {
    const std::string difference = journey::FirstDifference(journey::ParseDigest(*pinned), now);
    if (!difference.empty())
      ADD_FAILURE() << name << ".txt no longer ends as " << file.filename().string() << " pins: " << difference
                    << "\n(if the change is intended: scripts/update-journey-digests " << name << ")";
  } catch (const std::invalid_argument& e) {
    ADD_FAILURE() << file.filename().string() << ": " << e.what();
  }
}

// The screens beside the journey: compared with what the runs showed, or written anew.
void PinTheScreens(const std::string& name, const std::vector<ScriptRun>& runs, const journey::Screens& now,
                   bool playedCleanly) {
  const fs::path file = kJourneys / (name + ".screens");
  const std::optional<std::string> pinned =
      WriteOrReadPin(file, playedCleanly, [&] { return journey::ScreensText(now, name); });
  if (!pinned) return;
  try {
    const journey::ScreenDifference difference = journey::FirstScreenDifference(journey::ParseScreens(*pinned), now);
    if (difference.empty()) return;
    std::string where = name + ".txt";
    if (difference.run < runs.size() && difference.command < runs[difference.run].commands.size()) {
      const Command& command = runs[difference.run].commands[difference.command];
      where += ":" + std::to_string(command.line) + " '" + command.text + "'";
    }
    ADD_FAILURE() << where << " (run " << difference.run + 1 << ") no longer shows what " << file.filename().string()
                  << " pins: " << difference.what
                  << (difference.more ? " (and " + std::to_string(difference.more) + " more commands)" : "")
                  << "\n(if the change is intended: scripts/update-journey-digests " << name << ")";
  } catch (const std::invalid_argument& e) {
    ADD_FAILURE() << file.filename().string() << ": " << e.what();
  }
}

class JourneyTest : public ::testing::TestWithParam<Journey> {
 protected:
  fs::path dir = fs::temp_directory_path() / ("swordsman-journey-" + std::to_string(getpid()) + "-" + GetParam().name);
  void SetUp() override { fs::remove_all(dir); }
  void TearDown() override { fs::remove_all(dir); }
};

TEST_P(JourneyTest, PlaysThroughWithItsChecks) {
  const fs::path file = kJourneys / (GetParam().name + ".txt");
  const std::string shortName = file.filename().string();
  const std::vector<ScriptRun> runs = ReadJourney(file);
  ASSERT_FALSE(HasFailure()) << shortName << " cannot be read";
  std::vector<Left> left;
  std::vector<std::vector<journey::Played>> played(runs.size());
  for (size_t r = 0; r < runs.size(); r++) {
    const ScriptRun& run = runs[r];
    fs::create_directories(dir);
    const fs::path script = dir / ("run" + std::to_string(r) + ".txt");
    std::ofstream(script) << run.script;
    if (!run.seeds.empty()) Plant(dir, run.seeds, shortName);
    // What the run found, so that its digest pins the settings it changed.
    const engine::SettingMap startedWith =
        r == 0 ? engine::SettingMap{} : engine::OpenSqliteSettings(dir / "settings.db")->Load();
    const fs::path events = dir / ("events" + std::to_string(r) + ".log");
    const Outcome o = Play(dir, script, events);
    SCOPED_TRACE("run " + std::to_string(r + 1) + " of " + file.string());
    EXPECT_EQ(o.status, 0) << o.out;
    std::istringstream lines(o.out);
    // An error line is a fault of the run, but for the refusals the journey itself expects
    // (`# expect: error: ...`, a tap the game must turn down).
    std::vector<std::string> refusals;
    for (const Command& command : run.commands)
      for (const Expectation& e : command.expectations)
        if (e.present && StartsWith(e.text, "error:")) refusals.push_back(e.text);
    for (std::string line; std::getline(lines, line);) {
      const bool expected = std::any_of(refusals.begin(), refusals.end(),
                                        [&](const std::string& r) { return line.find(r) != std::string::npos; });
      EXPECT_TRUE(!StartsWith(line, "error:") || expected) << line;
    }
    const std::vector<std::optional<std::string>> segments = Segments(o.out, run.commands);
    ActsOnlyWhereThePlayerCan(run.commands, segments, shortName);
    for (size_t c = 0; c < run.commands.size(); c++) {
      const Command& command = run.commands[c];
      played[r].push_back({command.text, segments[c].has_value(), segments[c].value_or("")});
      if (!segments[c] && !command.expectations.empty()) {
        ADD_FAILURE() << "command '" << command.text << "' did not run";
        continue;
      }
      for (const Expectation& e : command.expectations) {
        const bool found = segments[c]->find(e.text) != std::string::npos;
        EXPECT_EQ(found, e.present) << shortName << ":" << e.line << ": after '" << command.text << "' "
                                    << (e.present ? "expected" : "did not expect") << " \"" << e.text << "\"\n"
                                    << *segments[c];
      }
    }
    left.push_back(Stored(dir));
    left.back().startedWith = startedWith;
    std::stringstream eventLog;
    eventLog << std::ifstream(events, std::ios::binary).rdbuf();
    left.back().eventLog = eventLog.str();
    for (const StoredLine& check : run.checks) {
      const std::string failure = journey::Check(check, left);
      if (!failure.empty())
        ADD_FAILURE_AT(file.c_str(), check.line) << "after run " << r + 1 << ", " << check.text << ": " << failure
                                                 << (check.reason.empty() ? "" : " -- ") << check.reason;
    }
  }
  const bool playedCleanly = !HasFailure();
  PinTheEndState(GetParam().name, left, RecordEntry(dir), playedCleanly);
  PinTheScreens(GetParam().name, runs, journey::ScreensOf(played, runs.front().unpinned), playedCleanly);
}

INSTANTIATE_TEST_SUITE_P(Journeys, JourneyTest, ::testing::ValuesIn(Journeys()),
                         [](const ::testing::TestParamInfo<Journey>& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

}  // namespace
