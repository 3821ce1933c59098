// The game killed outright (SIGKILL) at a moment of each journey drawn from a fixed seed, one after
// another on the same data directory: whatever was stored before reads back whole every time, and
// the next start loads it rather than setting it aside as unreadable.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/save/GameData.h"
#include "core/save/GameDataReader.h"
#include "core/save/PlayerPrefsPro2.h"
#include "engine/Config.h"
#include "engine/SettingsBackend.h"

namespace fs = std::filesystem;

namespace {

const fs::path kJourneys = fs::path(SWORDSMAN_SOURCE_DIR) / "tests" / "journeys";

// A journey as a script, without its "# next run" splits: one long run to be killed in.
std::string ScriptOf(const std::string& journey) {
  std::ifstream in(kJourneys / (journey + ".txt"));
  std::ostringstream out;
  for (std::string line; std::getline(in, line);)
    if (line.rfind("#", 0) != 0) out << line << "\n";
  return out.str();
}

pid_t Launch(const fs::path& dir, const fs::path& script) {
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    const std::string data = dir.string(), file = script.string();
    execl(SWORDSMAN_BIN, SWORDSMAN_BIN, "--data-dir", data.c_str(), "--script", file.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// Runs the script to its end; answers the wall time it took, or a negative number when the
// program failed.
double RunWhole(const fs::path& dir, const fs::path& script) {
  const auto t0 = std::chrono::steady_clock::now();
  const pid_t pid = Launch(dir, script);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// What the data directory holds: the stored record, when there is one, read as a new start
// would read it. Fails the test when it is there but does not read.
struct Stored {
  bool hasRecord = false;
  GameData record;
  bool keptAside = false;
};

Stored ReadBack(const fs::path& dir) {
  Stored s;
  engine::SettingMap settings;
  try {
    settings = engine::OpenSqliteSettings(dir / "settings.db")->Load();
  } catch (const std::exception& e) {
    ADD_FAILURE() << "the settings file does not open: " << e.what();
    return s;
  }
  for (const auto& [key, value] : settings)
    if (key.rfind("gameData_unreadable_", 0) == 0) s.keptAside = true;
  engine::Config::Reset();
  PlayerPrefsPro2::RegisterConfig();
  try {
    engine::Config::Load(dir);
  } catch (const std::exception& e) {
    ADD_FAILURE() << "the configuration file does not read: " << e.what();
  }
  PlayerPrefsPro2::Init(PlayerPrefsPro2::ConfiguredPassPhrase());
  const auto entry = settings.find(PlayerPrefsPro2::EntryName("gameData"));
  if (entry != settings.end()) {
    s.hasRecord = true;
    try {
      s.record = GameDataReader::Read(PlayerPrefsPro2::Unseal(std::get<std::string>(entry->second), "gameData"));
    } catch (const std::exception& e) {
      ADD_FAILURE() << "the stored record does not read: " << e.what();
    }
  }
  engine::Config::Reset();
  return s;
}

// The plan of kills (the order of the journeys, the moment in each) comes from one seed. It is
// fixed, so every run kills at the same points, as fractions of each journey's measured time, and a
// failure can be played again by running the test again; SWORDSMAN_KILL_SEED plays another plan
// (a failure names the seed of its plan).
constexpr unsigned kSeed = 7301;

class KillTest : public ::testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() / ("swordsman-kill-" + std::to_string(getpid()));
  void SetUp() override { fs::remove_all(dir); }
  void TearDown() override { fs::remove_all(dir); }
};

TEST_F(KillTest, AKilledGameLeavesARecordThatReadsBackWhole) {
  const char* given = std::getenv("SWORDSMAN_KILL_SEED");
  const unsigned seed = given ? static_cast<unsigned>(std::strtoul(given, nullptr, 10)) : kSeed;
  SCOPED_TRACE("SWORDSMAN_KILL_SEED=" + std::to_string(seed));
  std::mt19937 random(seed);

  fs::create_directories(dir);
  const fs::path scratch = fs::temp_directory_path() / ("swordsman-kill-script-" + std::to_string(getpid()));
  fs::create_directories(scratch);
  std::vector<std::string> journeys;
  for (const auto& entry : fs::directory_iterator(kJourneys))
    if (entry.path().extension() == ".txt") journeys.push_back(entry.path().stem().string());
  std::sort(journeys.begin(), journeys.end());
  std::vector<double> wholeSeconds;
  for (const std::string& journey : journeys) {
    const fs::path script = scratch / (journey + ".txt");
    std::ofstream(script) << ScriptOf(journey);
    // How long the whole journey takes here, on a directory of its own.
    const fs::path timing = scratch / "timing";
    fs::remove_all(timing);
    const double seconds = RunWhole(timing, script);
    ASSERT_GT(seconds, 0) << journey << " does not run to its end";
    wholeSeconds.push_back(seconds);
  }
  fs::remove_all(scratch / "timing");

  std::optional<std::string> user;
  // Every journey once, in the seed's order, then a few more the seed picks.
  std::vector<size_t> order(journeys.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::shuffle(order.begin(), order.end(), random);
  for (int extra = 0; extra < 4; ++extra) order.push_back(random() % journeys.size());
  for (size_t round = 0; round < order.size(); ++round) {
    const size_t j = order[round];
    const fs::path script = scratch / (journeys[j] + ".txt");
    const double at = std::uniform_real_distribution<double>(0.0, wholeSeconds[j])(random);
    SCOPED_TRACE("round " + std::to_string(round) + ": " + journeys[j] + " killed after " + std::to_string(at) + " s");
    const pid_t pid = Launch(dir, script);
    std::this_thread::sleep_for(std::chrono::duration<double>(at));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);

    const Stored s = ReadBack(dir);
    EXPECT_FALSE(s.keptAside) << "a start found the record unreadable";
    if (!s.hasRecord) continue;  // killed before the first save
    ASSERT_TRUE(s.record.User_ID.has_value());
    // Once there is a game, every later kill leaves that same game.
    if (user) {
      EXPECT_EQ(*s.record.User_ID, *user);
    }
    user = *s.record.User_ID;
  }
  // The game starts on what the kills left, loads it and saves it again.
  const fs::path last = scratch / "start.txt";
  std::ofstream(last) << "wait-scene 4_Lobby 30\nwait 3\nquit\n";
  EXPECT_GT(RunWhole(dir, last), 0);
  const Stored s = ReadBack(dir);
  EXPECT_TRUE(s.hasRecord);
  EXPECT_FALSE(s.keptAside);
  if (user && s.hasRecord) {
    EXPECT_EQ(s.record.User_ID, user);
  }
  fs::remove_all(scratch);
}

}  // namespace
