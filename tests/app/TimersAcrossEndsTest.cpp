// The dungeon tickets' countdown across Ctrl-Z and the ends of a game, through the real program
// at a terminal: whether the game was stopped and continued before its quit, or killed while
// stopped, the next start counts the ticket down to the same moment as a game never stopped.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "core/save/GameData.h"
#include "core/services/TimeSaveText.h"
#include "engine/Clock.h"
#include "tests/app/GameProcess.h"
#include "tests/app/StoredGame.h"

namespace fs = std::filesystem;
using apptest::GameProcess;

namespace {

enum class Way { NoStop, StopContinueQuit, KilledWhileStopped };

// A way by its name, in the test's name and where a failure prints the parameter.
const char* WayName(Way way) {
  switch (way) {
    case Way::NoStop:
      return "NeverStopped";
    case Way::StopContinueQuit:
      return "StoppedContinuedAndQuit";
    case Way::KilledWhileStopped:
      break;
  }
  return "KilledWhileStopped";
}
void PrintTo(Way way, std::ostream* os) { *os << WayName(way); }

// Each way is a test of its own, so the three real-time runs go side by side.
class TimersAcrossEndsTest : public ::testing::TestWithParam<Way> {
 protected:
  fs::path dir = fs::temp_directory_path() / ("swordsman-timers-" + std::to_string(getpid()));
  void SetUp() override { fs::remove_all(dir); }
  void TearDown() override { fs::remove_all(dir); }
  std::vector<std::string> Args() const { return {"--data-dir", dir.string()}; }

  // The local moment the stored boss-raid ticket comes due: the stored countdown from the
  // stored "TIME_SAVE" (the two a start catches up from).
  engine::DateTime TicketDue() {
    const engine::SettingMap settings = apptest::StoredSettings(dir);
    const GameData record = apptest::StoredRecord(dir, settings);
    const auto time = TimeSaveText::Read(std::get<std::string>(settings.at("TIME_SAVE")));
    EXPECT_TRUE(time.has_value());
    return time ? time->AddSeconds(record.Ticket_Time[1]) : engine::DateTime{};
  }
};

TEST_P(TimersAcrossEndsTest, TheNextStartCountsTheTicketAsIfNeverStopped) {
  const Way way = GetParam();
  ASSERT_EQ(apptest::RunScript(Args(), "wait-scene 4_Lobby 30\nquit\n").status, 0);
  // No boss-raid ticket left: its ten minutes count down from here.
  GameData record = apptest::StoredRecord(dir);
  record.Now_Ticket[1] = 0;
  record.Ticket_Time[1] = 600;
  apptest::StoreRecord(dir, record);
  // A script's clock runs with its frames, ahead of the wall: its time is set to the wall's.
  engine::SystemClock wall;
  const engine::DateTime now = wall.UtcNow();
  engine::SettingChanges changes;
  changes.keys.push_back(
      {"TIME_SAVE", engine::SettingValue{TimeSaveText::Write(now.AddSeconds(wall.UtcOffsetSeconds(now)))}});
  engine::OpenSqliteSettings(dir / "settings.db")->Write(changes);
  const engine::DateTime due = TicketDue();

  apptest::Terminal terminal;
  ASSERT_FALSE(terminal.Path().empty());
  {
    GameProcess game({Args(), terminal.Path(), {}, true});
    ASSERT_TRUE(terminal.Type("wait-scene 4_Lobby 30\n"));
    ASSERT_TRUE(game.ReadUntil("== 4_Lobby ==")) << game.Output();
    ASSERT_TRUE(game.ReadUntil("\n> ")) << game.Output();
    // Played on without a save for a while.
    ASSERT_TRUE(terminal.Type("wait 10\n"));
    ASSERT_TRUE(game.ReadUntil("> ", 30)) << game.Output();
    if (way != Way::NoStop) {
      kill(game.Pid(), SIGTSTP);
      int status = 0;
      for (int tries = 0; tries < 1000 && waitpid(game.Pid(), &status, WNOHANG | WUNTRACED) == 0; ++tries)
        usleep(10000);
      ASSERT_TRUE(WIFSTOPPED(status)) << game.Output();
      sleep(4);
    }
    if (way == Way::KilledWhileStopped) {
      kill(game.Pid(), SIGKILL);
      game.Wait(10);
    } else {
      if (way == Way::StopContinueQuit) kill(game.Pid(), SIGCONT);
      ASSERT_TRUE(terminal.Type("wait 2\n"));
      ASSERT_TRUE(game.ReadUntil("> ", 30)) << game.Output();
      ASSERT_TRUE(terminal.Type("quit\n"));
      EXPECT_EQ(game.Wait(), 0) << game.Output();
    }
  }
  // The next start catches up and stores the countdown again as it ends.
  ASSERT_EQ(apptest::RunScript(Args(), "wait-scene 4_Lobby 30\nwait 1\nquit\n").status, 0);
  EXPECT_EQ(apptest::StoredRecord(dir).Now_Ticket[1], 0);
  EXPECT_NEAR(TicketDue().SecondsSince(due), 0, 4) << "the ticket's moment moved";
}

INSTANTIATE_TEST_SUITE_P(Ways, TimersAcrossEndsTest,
                         ::testing::Values(Way::NoStop, Way::StopContinueQuit, Way::KilledWhileStopped),
                         [](const ::testing::TestParamInfo<Way>& info) { return WayName(info.param); });

}  // namespace
