// A game killed in the middle of saving loses at most the saves not yet flushed: the stored
// record always reads back whole, as the last flush left it.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <thread>

#include "core/save/DataManager.h"
#include "core/save/PlayerPrefsPro2.h"
#include "engine/Config.h"
#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/SettingsBackend.h"
#include "tests/support/TempDirectory.h"

namespace {

// Every save of the burst writes its number into many members, so a record put together from
// two saves would not agree with itself.
void Stamp(GameData& record, std::int32_t n) {
  record.Infor_KillMonster = n;
  record.gold = n;
  record.Material_Have.Fill(n);
  record.Eq_13_Charm_Have.Fill(n);
}

// The child: loads what the last run stored, then saves a new number every frame, reporting
// each number once its frame has flushed, until it is killed.
[[noreturn]] void SaveBurst(const std::filesystem::path& dir, int report) {
  int code = 0;
  try {
    engine::EngineOptions options;
    options.dataDir = dir;
    options.clock = std::make_unique<engine::ManualClock>(engine::DateTime::FromCivil(2026, 1, 1));
    engine::Engine::Start(std::move(options));
    DataManager& service = *Singleton<DataManager>::Instance();
    service.StartData();
    std::int32_t n = service.gameData.Infor_KillMonster;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < until) {
      Stamp(service.gameData, ++n);
      service.SaveData();
      engine::Engine::Frame();
      if (write(report, &n, sizeof n) != sizeof n) break;
    }
  } catch (...) {
    code = 3;
  }
  _exit(code);
}

struct Stored {
  bool present = false;
  bool whole = false;
  std::int32_t number = 0;
  bool keptAside = false;
};

Stored ReadStore(const std::filesystem::path& dir) {
  Stored out;
  const engine::SettingMap map = engine::OpenSqliteSettings(dir / "settings.db")->Load();
  for (const auto& [key, value] : map)
    if (key.rfind("gameData_unreadable_", 0) == 0) out.keptAside = true;
  const auto found = map.find(PlayerPrefsPro2::EntryName(DataManager::SaveKey));
  if (found == map.end()) return out;
  out.present = true;
  try {
    const GameData r = PlayerPrefsPro2::GetClass_String<GameData>("gameData", std::get<std::string>(found->second));
    const std::int32_t n = r.Infor_KillMonster;
    const auto same = [n](double v) { return v == n; };
    out.whole = r.gold == n && std::all_of(r.Material_Have.begin(), r.Material_Have.end(), same) &&
                std::all_of(r.Eq_13_Charm_Have.begin(), r.Eq_13_Charm_Have.end(), same);
    out.number = n;
  } catch (const std::exception&) {
    out.whole = false;
  }
  return out;
}

class SaveCrashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Config::Reset();
    PlayerPrefsPro2::RegisterConfig();
    engine::Config::UseDefaults();
    PlayerPrefsPro2::Init(PlayerPrefsPro2::ConfiguredPassPhrase());
  }
  void TearDown() override { engine::Config::Reset(); }
};

TEST_F(SaveCrashTest, KilledInTheMiddleOfABurstOfSavesTheStoredRecordReadsBackWhole) {
  test::TempDirectory dir;
  std::mt19937 random(20261218);
  std::uniform_int_distribution<int> delayMicroseconds(0, 25000);
  std::int32_t lastFlushed = 0;
  int killedMidBurst = 0;
  for (int run = 0; run < 100; ++run) {
    SCOPED_TRACE(run);
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      SaveBurst(dir.Path(), pipeEnds[1]);
    }
    close(pipeEnds[1]);

    // Kill it at a random moment once it is saving: a save and its flush take some
    // milliseconds each, so the kill falls anywhere in them.
    std::int32_t reported = 0;
    pollfd ready{pipeEnds[0], POLLIN, 0};
    ASSERT_EQ(poll(&ready, 1, 10000), 1) << "the child never saved";
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ++killedMidBurst;
    while (read(pipeEnds[0], &reported, sizeof reported) == sizeof reported) lastFlushed = reported;
    close(pipeEnds[0]);

    const Stored stored = ReadStore(dir.Path());
    ASSERT_TRUE(stored.present);
    ASSERT_TRUE(stored.whole) << "the stored record does not read back whole";
    EXPECT_FALSE(stored.keptAside);
    // The last flush it reported, or the one whose report the kill cut off.
    ASSERT_GE(stored.number, lastFlushed);
    ASSERT_LE(stored.number, lastFlushed + 1);
    lastFlushed = stored.number;
  }
  EXPECT_GE(killedMidBurst, 95);
}

}  // namespace
