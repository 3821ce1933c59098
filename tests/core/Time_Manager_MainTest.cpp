#include "core/services/Time_Manager_Main.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "core/save/DataManager.h"
#include "core/save/PlayerPrefsPro2.h"
#include "engine/Clock.h"
#include "engine/Config.h"
#include "engine/EventLog.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/HarnessSetup.h"
#include "tests/support/LoopbackUdpResponder.h"
#include "tests/support/TempDirectory.h"

namespace {

using engine::DateTime;

constexpr int64_t kNine = 9 * 3600;  // the device's local time is UTC+9

// A server's answer (mode 4) with the given transmit time bytes.
std::vector<uint8_t> ServerReply(std::array<uint8_t, 8> transmit) {
  std::vector<uint8_t> reply(48, 0);
  reply[0] = 0x1C;
  std::copy(transmit.begin(), transmit.end(), reply.begin() + 40);
  return reply;
}

const std::array<uint8_t, 8> k2020{0xE1, 0xB6, 0x5F, 0x80, 0x80, 0x00, 0x00, 0x00};

class TimeManagerTest : public EngineTest {
 protected:
  void Configure(HarnessSetup& setup) override {
    setup.clockStart = DateTime::FromCivil(2026, 6, 15, 12, 0, 0);
    setup.utcOffsetSeconds = kNine;
  }
  Time_Manager_Main& MakeClock(bool offline = false) {
    return engine::SceneObject::Create("Time").AddComponent<Time_Manager_Main>(
        [&](Time_Manager_Main& clock) { clock.OFFLINE_REWARD = offline; });
  }
  static void AskAt(int port) {
    engine::Config::Set(Time_Manager_Main::HostKey, std::string("127.0.0.1"));
    engine::Config::Set(Time_Manager_Main::PortKey, int64_t{port});
  }
  bool LoggedFallback() const {
    const auto lines = LogLines();
    const auto has = [&](const std::string& line) {
      return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    return has("Error? - offline time get") && has("offline time : 2026-06-15 21:00:00");
  }
  const DateTime deviceLocal = DateTime::FromCivil(2026, 6, 15, 21, 0, 0);
};

TEST_F(TimeManagerTest, ServerReplyGivesItsTransmitTimeInLocalTime) {
  test::LoopbackUdpResponder server(ServerReply(k2020));
  AskAt(server.Port());
  Time_Manager_Main& clock = MakeClock();

  const DateTime now = clock.GetNetworkTime();
  EXPECT_EQ(now, DateTime::FromCivil(2020, 1, 1, 9, 0, 0, 500));
  EXPECT_EQ(clock.Check_Now_Time(), now.ticks);
  EXPECT_EQ(clock.Check_Now_Month(), 1);
  EXPECT_DOUBLE_EQ(clock.Check_Change_Time(DateTime::FromCivil(2020, 1, 1, 8, 59, 0).ticks), 60.5);

  std::vector<uint8_t> expected(48, 0);
  expected[0] = 0x1B;
  EXPECT_EQ(server.LastRequest(), expected);
  EXPECT_FALSE(LoggedFallback());
}

TEST_F(TimeManagerTest, FailedQueriesFallBackToTheDeviceClock) {
  std::vector<uint8_t> echo(48, 0);
  echo[0] = 0x1B;  // our own question sent back: not a server's answer
  struct Case {
    const char* what;
    std::vector<uint8_t> reply;
    bool waitsForTimeOut;
  } cases[] = {
      {"short reply", std::vector<uint8_t>(20, 0x1C), false},
      {"client-mode reply", echo, false},
      {"silence", {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::EventLog::Clear();
    test::LoopbackUdpResponder server(c.reply);
    AskAt(server.Port());
    Time_Manager_Main& clock = MakeClock();
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(clock.GetNetworkTime(), deviceLocal);
    const auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(server.Heard(), 1u);
    EXPECT_TRUE(LoggedFallback());
    // A bad answer is a failure at once; only silence waits for the receive time-out.
    if (c.waitsForTimeOut) {
      EXPECT_GE(waited, std::chrono::milliseconds(Time_Manager_Main::QueryTimeoutMs - 100));
    } else {
      EXPECT_LT(waited, std::chrono::milliseconds(Time_Manager_Main::QueryTimeoutMs));
    }
  }
}

TEST_F(TimeManagerTest, ATimeBefore2000AnswersZeroAndLeavesTheRecord) {
  test::LoopbackUdpResponder server(ServerReply({}));  // transmit time 0: 1900-01-01
  AskAt(server.Port());
  engine::Settings::SetInt("MONTH", 7);
  DataManager& data = *Singleton<DataManager>::Instance();
  data.gameData.Saved_Time_Offline = 1234;
  Time_Manager_Main& clock = MakeClock();
  Frames(1);  // the first frame writes the month

  EXPECT_EQ(engine::Settings::GetInt("MONTH", -1), 0);
  EXPECT_EQ(clock.GetNetworkTime().Year(), 1900);
  EXPECT_EQ(clock.Check_Now_Time(), 0);
  EXPECT_EQ(clock.Check_Change_Time(DateTime::FromCivil(2020, 1, 1).ticks), 0.0);
  clock.Save_Time_Data_NoSave();
  EXPECT_EQ(data.gameData.Saved_Time_Offline, 1234);

  clock.Save_Time_Data();
  EXPECT_FALSE(PlayerPrefsPro2::HasKey("gameData"));

  // A good time (the next run's clock, asking a good server) is kept in the record, and stored
  // with it.
  test::LoopbackUdpResponder good(ServerReply(k2020));
  AskAt(good.Port());
  Time_Manager_Main& next = MakeClock();
  const int64_t ticks = DateTime::FromCivil(2020, 1, 1, 9, 0, 0, 500).ticks;
  next.Save_Time_Data_NoSave();
  EXPECT_EQ(data.gameData.Saved_Time_Offline, ticks);
  EXPECT_FALSE(PlayerPrefsPro2::HasKey("gameData"));
  data.gameData.Saved_Time_Offline = 0;
  next.Save_Time_Data();
  EXPECT_EQ(PlayerPrefsPro2::GetClass<GameData>("gameData").Saved_Time_Offline, ticks);
}

// The server is asked once a run: its answer is carried forward on the real-time clock, which
// the device's wall clock being set back or on does not move.
TEST_F(TimeManagerTest, AnAnswerIsAskedOnceAndCarriedForwardOnTheRealTimeClock) {
  test::LoopbackUdpResponder server(ServerReply(k2020));
  AskAt(server.Port());
  Time_Manager_Main& clock = MakeClock();
  Frames(1);  // the first frame asks, for the month
  EXPECT_EQ(engine::Settings::GetInt("MONTH"), 1);
  const DateTime answer = DateTime::FromCivil(2020, 1, 1, 9, 0, 0, 500);
  const double frame = 1.0 / 60.0;
  EXPECT_NEAR(clock.GetNetworkTime().SecondsSince(answer), 0, frame);

  Clock().Advance(90);
  EXPECT_NEAR(clock.GetNetworkTime().SecondsSince(answer), 90, frame);
  Clock().Set(Clock().UtcNow().AddSeconds(-86400));  // the device's clock set back a day
  Frames(60);
  EXPECT_NEAR(clock.GetNetworkTime().SecondsSince(answer), 91, 2 * frame);
  EXPECT_NEAR(clock.Check_Change_Time(answer.ticks), 91, 2 * frame);
  EXPECT_NEAR(DateTime{clock.Check_Now_Time()}.SecondsSince(answer), 91, 2 * frame);
  EXPECT_EQ(server.Heard(), 1u);
}

// A server that never answers is waited for once: the device clock serves the rest of the run,
// read afresh at each question, and the fallback is logged once.
TEST_F(TimeManagerTest, ARefusalIsWaitedForOnceAndTheDeviceClockServesTheRun) {
  test::LoopbackUdpResponder silent({});
  AskAt(silent.Port());
  Time_Manager_Main& clock = MakeClock();
  Frames(1);
  EXPECT_EQ(engine::Settings::GetInt("MONTH"), 6);
  EXPECT_TRUE(LoggedFallback());
  for (int visit = 0; visit < 5; ++visit) {
    Clock().Advance(60);
    const DateTime device = engine::Clock::LocalNow();
    EXPECT_EQ(clock.GetNetworkTime(), device);
    EXPECT_EQ(clock.Check_Now_Time(), device.ticks);
    EXPECT_NEAR(clock.Check_Change_Time(deviceLocal.ticks), 60.0 * (visit + 1), 0.1);
    EXPECT_EQ(clock.Check_Now_Month(), 6);
    clock.Save_Time_Data_NoSave();
  }
  EXPECT_EQ(silent.Heard(), 1u);
  const auto lines = LogLines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Error? - offline time get"), 1);
}

TEST_F(TimeManagerTest, OfflineRewardNeverAsksTheNetwork) {
  test::LoopbackUdpResponder server(ServerReply(k2020));
  AskAt(server.Port());
  Time_Manager_Main& clock = MakeClock(true);
  Frames(1);
  EXPECT_EQ(clock.GetNetworkTime(), engine::Clock::LocalNow());
  EXPECT_EQ(engine::Settings::GetInt("MONTH"), 6);
  EXPECT_EQ(server.Heard(), 0u);
  EXPECT_FALSE(LoggedFallback());
}

TEST_F(TimeManagerTest, TheServerComesFromTheConfigurationFile) {
  test::TempDirectory first;
  engine::Config::Load(first.Path());  // a first run writes the defaults
  EXPECT_EQ(engine::Config::GetString(Time_Manager_Main::HostKey), "pool.ntp.org");
  EXPECT_EQ(engine::Config::GetInt(Time_Manager_Main::PortKey), 123);

  test::LoopbackUdpResponder server(ServerReply(k2020));
  test::TempDirectory dir;
  std::ofstream(dir.Path() / "config.json")
      << R"({"timeServer": {"host": "127.0.0.1", "port": )" << server.Port() << "}}";
  engine::Config::Load(dir.Path());
  EXPECT_EQ(MakeClock().GetNetworkTime().Year(), 2020);
  EXPECT_EQ(server.Heard(), 1u);
}

}  // namespace
