// The lobby left open across midnight, through the real program: its zone (TZ) is set so that the
// local date changes a minute after the lobby opens. The new day's check-in claim is offered at
// once, and the lobby's Events button carries its dot without waiting for a save; the claim then
// gives back what the day before took, and keeps what its own date took before it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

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

// A new game's data directory, without a time server (the computer's clock is the network
// clock), and the zone in which a start now comes at 23:59:00 local time (a script's clock starts
// at the wall's and then moves with its frames).
struct BeforeMidnight {
  fs::path dir = fs::temp_directory_path() / ("swordsman-midnight-" + std::to_string(getpid()));
  std::vector<std::string> args{"--data-dir", dir.string()};
  std::int64_t ahead = 0;
  engine::DateTime local;

  BeforeMidnight() {
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "config.json") << R"({"timeServer": {"host": ""}})";
    const apptest::Run first = apptest::RunScript(args, "wait-scene 4_Lobby 30\nquit\n");
    EXPECT_EQ(first.status, 0) << first.out;
    const engine::DateTime utc = engine::SystemClock().UtcNow();
    const std::int64_t secondOfDay = utc.ticks / engine::DateTime::kTicksPerSecond % 86400;
    ahead = ((23 * 3600 + 59 * 60) - secondOfDay + 86400) % 86400;
    local = engine::DateTime{utc.ticks + ahead * engine::DateTime::kTicksPerSecond};
  }
  ~BeforeMidnight() { fs::remove_all(dir); }
  BeforeMidnight(const BeforeMidnight&) = delete;
  BeforeMidnight& operator=(const BeforeMidnight&) = delete;

  // A hero who claimed today's check-in an hour ago (day `claimed` of the row).
  GameData ClaimedAnHourAgo(int claimed) const {
    GameData record = apptest::StoredRecord(dir);
    for (int i = 0; i < claimed; i++) record.Get_Reward_7_Day[i] = true;
    record.Now_Day = claimed;
    record.DAY7_GET_NUM = claimed;
    record.First_7Day = true;
    record.Saved_7_Day_Time_long = local.AddSeconds(-3600).ticks;
    return record;
  }
};

TEST(CheckInAtMidnight, ALobbyLeftOpenPastMidnightDotsTheNewDaysClaimAtOnce) {
  const BeforeMidnight game;
  // A hero at the event level; the level passes hold nothing, so a dot on the Events button is
  // the check-in's.
  GameData record = game.ClaimedAnHourAgo(1);
  record.playerLevel = 10;
  for (auto* passes : {&record.GOALPACK_3_FREE_END, &record.GOALPACK_4_FREE_END, &record.GOALPACK_5_FREE_END})
    for (std::int32_t i = 0; i < passes->Length(); i++) (*passes)[i] = true;
  apptest::StoreRecord(game.dir, record);

  const ZoneForChildren zone(ZoneAhead(game.ahead));
  const apptest::Run run = apptest::RunScript(game.args,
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
}

// The one-day exchange traded at 23:59 and again at 00:00, then the new day's claim: the claim
// gives back the row traded the day before, and keeps the row traded on its own date.
TEST(CheckInAtMidnight, TheNewDaysClaimKeepsWhatWasTakenOnItsDateBeforeIt) {
  const BeforeMidnight game;
  GameData record = game.ClaimedAnHourAgo(2);
  record.playerLevel = 24;
  record.Material_Have[99] = 10;  // boss coins for two trades
  record.Delay_Stream_7Day = 200;
  apptest::StoreRecord(game.dir, record);

  const std::string exchange =
      "tap Canvas/All/Page/Pages/Page4/ShopTabs/Tabs/Tab3\n"
      "tap Canvas/All/Page/Pages/Page4/ShopTabs/Panels/Panel3/MagicTabs/Tabs/Tab1\n";
  const std::string row = "tap Canvas/All/Page/Pages/Page4/ShopTabs/Panels/Panel3/MagicTabs/Panels/Panel1/Rows/Row";
  const std::string claim = "tap Canvas/All/Page/Pages/Page10/EventTabs/Panels/Panel0/CheckIn/Claim\n";
  const ZoneForChildren zone(ZoneAhead(game.ahead));
  const apptest::Run run = apptest::RunScript(
      game.args, "wait-scene 4_Lobby 30\ntap Canvas/Bottom/Shop\n" + exchange + row + "1/Buy\nwait 90\n" + row +
                     "2/Buy\ntap Canvas/All/Page/Close\ntap Canvas/Bottom/Events\n" + claim +
                     "tap Canvas/Popups/SMSG_GET_ITEM_LOBBY/Close\ntap Canvas/All/Page/Close\n"
                     "tap Canvas/Bottom/Shop\n" +
                     exchange + "quit\n");
  ASSERT_EQ(run.status, 0) << run.out;
  const std::string& out = run.out;
  const size_t claimed = out.find("> " + claim);
  ASSERT_NE(claimed, std::string::npos) << out;
  EXPECT_NE(out.find("CheckIn/Days/Day3/Taken  \"Taken\"", claimed), std::string::npos) << out;
  const size_t shelf = out.rfind("> " + exchange.substr(exchange.find('\n') + 1));
  ASSERT_NE(shelf, std::string::npos) << out;
  const std::string after = out.substr(shelf);
  EXPECT_NE(after.find("Rows/Row1/Buy"), std::string::npos) << "yesterday's row not offered again:\n" << after;
  EXPECT_NE(after.find("Rows/Row2/Traded  \"Traded today\""), std::string::npos) << "today's row offered again:\n"
                                                                                 << after;
  const GameData stored = apptest::StoredRecord(game.dir);
  EXPECT_EQ(stored.DAY7_GET_NUM, 3);
  EXPECT_FALSE(stored.Oneday_Shop_Buyed[1]);
  EXPECT_TRUE(stored.Oneday_Shop_Buyed[2]);
}

}  // namespace
