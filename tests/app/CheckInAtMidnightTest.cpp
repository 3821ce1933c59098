// The lobby left open across midnight, through the real program: its zone (TZ) is set so that the
// local date changes a minute after the lobby opens. The new day's check-in claim is offered at
// once, and the lobby's Events button carries its dot without waiting for a save.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/save/GameData.h"
#include "engine/Clock.h"
#include "engine/DateTime.h"
#include "tests/app/GameProcess.h"
#include "tests/app/StoredGame.h"

namespace fs = std::filesystem;

namespace {

// TZ set for the games the test starts, and put back after.
class ZoneForChildren {
 public:
  explicit ZoneForChildren(const std::string& zone) {
    if (const char* was = std::getenv("TZ")) before_ = was;
    setenv("TZ", zone.c_str(), 1);
  }
  ~ZoneForChildren() {
    if (before_)
      setenv("TZ", before_->c_str(), 1);
    else
      unsetenv("TZ");
  }
  ZoneForChildren(const ZoneForChildren&) = delete;
  ZoneForChildren& operator=(const ZoneForChildren&) = delete;

 private:
  std::optional<std::string> before_;
};

// A zone east of UTC by `seconds` (0 to a day), as TZ writes it: "ZZZ-HH:MM:SS".
std::string ZoneAhead(std::int64_t seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "ZZZ-%02d:%02d:%02d", static_cast<int>(seconds / 3600),
                static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
  return text;
}

TEST(CheckInAtMidnight, ALobbyLeftOpenPastMidnightDotsTheNewDaysClaimAtOnce) {
  const fs::path dir = fs::temp_directory_path() / ("swordsman-midnight-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // No time server: the computer's clock is the network clock.
  std::ofstream(dir / "config.json") << R"({"timeServer": {"host": ""}})";
  const std::vector<std::string> args{"--data-dir", dir.string()};
  ASSERT_EQ(apptest::RunScript(args, "wait-scene 4_Lobby 30\nquit\n").status, 0);

  // The zone in which the next start comes at 23:59:00 local time (a script's clock starts at the
  // wall's and then moves with its frames).
  const engine::DateTime utc = engine::SystemClock().UtcNow();
  const std::int64_t secondOfDay = utc.ticks / engine::DateTime::kTicksPerSecond % 86400;
  const std::int64_t ahead = ((23 * 3600 + 59 * 60) - secondOfDay + 86400) % 86400;
  const engine::DateTime local{utc.ticks + ahead * engine::DateTime::kTicksPerSecond};

  // A hero at the event level who claimed today's check-in an hour ago; the level passes hold
  // nothing, so a dot on the Events button is the check-in's.
  GameData record = apptest::StoredRecord(dir);
  record.playerLevel = 10;
  record.Get_Reward_7_Day[0] = true;
  record.Now_Day = 1;
  record.DAY7_GET_NUM = 1;
  record.First_7Day = true;
  record.Saved_7_Day_Time_long = local.AddSeconds(-3600).ticks;
  for (auto* passes : {&record.GOALPACK_3_FREE_END, &record.GOALPACK_4_FREE_END, &record.GOALPACK_5_FREE_END})
    for (std::int32_t i = 0; i < passes->Length(); i++) (*passes)[i] = true;
  apptest::StoreRecord(dir, record);

  const ZoneForChildren zone(ZoneAhead(ahead));
  const apptest::Run run = apptest::RunScript(args,
                                              "wait-scene 4_Lobby 30\n"
                                              "look\n"
                                              "wait 90\n"
                                              "tap Canvas/Bottom/Events\n"
                                              "quit\n");
  ASSERT_EQ(run.status, 0) << run.out;
  const std::string& out = run.out;
  const size_t before = out.find("> look\n"), after = out.find("> wait 90\n"),
               page = out.find("> tap Canvas/Bottom/Events");
  ASSERT_TRUE(before != std::string::npos && after != std::string::npos && page != std::string::npos) << out;
  const std::string dot = "Canvas/Bottom/Events/RedDot";
  EXPECT_EQ(out.substr(before, after - before).find(dot), std::string::npos) << "a dot before midnight:\n" << out;
  EXPECT_NE(out.substr(after, page - after).find(dot), std::string::npos) << "no dot after midnight:\n" << out;
  EXPECT_NE(out.find("CheckIn/Claim  \"Claim today's reward\"", page), std::string::npos) << out;
  fs::remove_all(dir);
}

}  // namespace
