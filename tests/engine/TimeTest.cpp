#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "engine/Clock.h"
#include "engine/FrameHooks.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "tests/support/EngineHarness.h"

using engine::DateTime;

TEST(DateTimeTest, TicksCountHundredNanosecondsSinceYearOne) {
  EXPECT_EQ(DateTime::FromCivil(1, 1, 1).ticks, 0);
  EXPECT_EQ(DateTime::FromCivil(1970, 1, 1).ticks, DateTime::kUnixEpochTicks);
  DateTime d = DateTime::FromCivil(2026, 12, 18, 13, 45, 30, 250);
  EXPECT_EQ(d.ticks, 639331983302500000);
  EXPECT_EQ(d.Year(), 2026);
  EXPECT_EQ(d.Month(), 12);
  EXPECT_EQ(d.Day(), 18);
  EXPECT_EQ(d.Hour(), 13);
  EXPECT_EQ(d.Minute(), 45);
  EXPECT_EQ(d.Second(), 30);
  EXPECT_EQ(d.Millisecond(), 250);
  EXPECT_EQ(d.DayOfWeek(), 5);  // a Friday
  DateTime leap = DateTime::FromCivil(2024, 2, 28).AddSeconds(86400);
  EXPECT_EQ(leap.Month(), 2);
  EXPECT_EQ(leap.Day(), 29);
}

using TimeTest = EngineTest;

TEST_F(TimeTest, FrameTimeScalesAndTheManualClockMovesWithRealTime) {
  engine::DateTime start = engine::Clock::UtcNow();
  Frames(60);
  EXPECT_EQ(engine::Time::FrameCount(), 60);
  EXPECT_NEAR(engine::Time::SinceStart(), 1.0, 1e-5);
  engine::Time::SetTimeScale(0.5f);
  Frames(60);
  EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 1.0f / 120.0f);
  EXPECT_FLOAT_EQ(engine::Time::UnscaledDeltaTime(), 1.0f / 60.0f);
  EXPECT_NEAR(engine::Time::SinceStart(), 1.5, 1e-5);
  EXPECT_NEAR(engine::Time::RealSinceStart(), 2.0, 1e-5);
  EXPECT_NEAR(engine::Clock::UtcNow().SecondsSince(start), 2.0, 1e-5);
  Clock().Advance(3600);
  EXPECT_EQ(engine::Clock::LocalNow().Hour(), 13);
}

TEST_F(TimeTest, FixedStepsFollowGameTime) {
  int steps = 0;
  auto token = engine::FrameHooks::AddFixedStep([&](float step) {
    EXPECT_FLOAT_EQ(step, 0.02f);
    steps++;
  });
  Seconds(1.0);
  EXPECT_EQ(steps, 50);
  engine::Time::SetTimeScale(0);
  Seconds(1.0);
  EXPECT_EQ(steps, 50);
  engine::FrameHooks::Remove(token);
}

// The physics hangs its step on the same list, once for the process: a hook taken off, or one
// that takes itself off mid-step, leaves every other hook stepping.
TEST_F(TimeTest, FixedStepHooksLeaveEachOtherInPlace) {
  engine::SceneObject::Create("Body").AddComponent<engine::RigidBody>();
  int first = 0, second = 0, once = 0;
  engine::FrameHooks::Token selfToken = 0;
  auto firstToken = engine::FrameHooks::AddFixedStep([&](float) { first++; });
  selfToken = engine::FrameHooks::AddFixedStep([&](float) {
    once++;
    engine::FrameHooks::Remove(selfToken);
  });
  auto secondToken = engine::FrameHooks::AddFixedStep([&](float) { second++; });
  Seconds(0.2);
  EXPECT_EQ(first, 10);
  EXPECT_EQ(second, 10);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(engine::Physics::StepCount(), 10u);
  engine::FrameHooks::Remove(firstToken);
  Seconds(0.2);
  EXPECT_EQ(first, 10);
  EXPECT_EQ(second, 20);
  EXPECT_EQ(engine::Physics::StepCount(), 20u);
  engine::FrameHooks::Remove(secondToken);
}

TEST_F(TimeTest, FrameStartHooksGetGameDeltaTimeUntilRemoved) {
  float total = 0;
  auto token = engine::FrameHooks::AddFrameStart([&](float dt) { total += dt; });
  engine::Time::SetTimeScale(2);
  Frames(30);
  engine::FrameHooks::Remove(token);
  Frames(30);
  EXPECT_NEAR(total, 1.0f, 1e-4);
}

TEST_F(TimeTest, LocalTimesReadBackToTheirMomentAcrossSummerTimeChanges) {
  const auto at = [](int month, int day, int hour, int minute) {
    return DateTime::FromCivil(2026, month, day, hour, minute);
  };
  struct Case {
    DateTime local, utc;
  };
  // Forward an hour at 01:00 UTC (local 01:00 becomes 02:00): the skipped hour reads with the
  // offset before the change.
  Clock().ChangeOffsetAt(at(3, 29, 1, 0), 3600);
  for (const Case& c : {Case{at(3, 29, 0, 30), at(3, 29, 0, 30)}, Case{at(3, 29, 1, 30), at(3, 29, 1, 30)},
                        Case{at(3, 29, 2, 30), at(3, 29, 1, 30)}, Case{at(3, 30, 12, 0), at(3, 30, 11, 0)}}) {
    EXPECT_EQ(engine::Clock::LocalToUtc(c.local), c.utc) << c.local.Hour() << ":" << c.local.Minute();
  }
  // The clock (in June) is past that change. Back an hour at 01:00 UTC (local 02:00 becomes
  // 01:00): the repeated hour reads as the first.
  Clock().ChangeOffsetAt(at(10, 25, 1, 0), 0);
  for (const Case& c : {Case{at(10, 25, 1, 30), at(10, 25, 0, 30)}, Case{at(10, 25, 2, 30), at(10, 25, 2, 30)},
                        Case{at(10, 24, 23, 30), at(10, 24, 22, 30)}}) {
    EXPECT_EQ(engine::Clock::LocalToUtc(c.local), c.utc) << c.local.Hour() << ":" << c.local.Minute();
    EXPECT_EQ(engine::Clock::ToLocal(c.utc), c.local);
  }
}

// A script's clock moves with its frames, but its local time follows the computer's zone moment
// by moment: a run across the spring change measures local spans as the terminal does.
TEST(FrameClockTest, TheLocalTimeFollowsTheZoneAcrossASummerTimeChange) {
  const char* was = std::getenv("TZ");
  const std::string saved = was ? was : "";
  // Central Europe as a rule, so that no zone files are needed: forward at 01:00 UTC on the last
  // Sunday of March, back at 01:00 UTC on the last Sunday of October.
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  engine::Clock::SetSource(std::make_unique<engine::FrameClock>(DateTime::FromCivil(2026, 3, 29, 0, 30)));
  EXPECT_EQ(engine::Clock::LocalNow(), DateTime::FromCivil(2026, 3, 29, 1, 30));
  const DateTime before = engine::Clock::LocalNow();
  engine::Clock::Advance(3600);
  EXPECT_EQ(engine::Clock::LocalNow(), DateTime::FromCivil(2026, 3, 29, 3, 30));
  // One real hour, two on the wall; read back, the span between the moments is the hour.
  EXPECT_NEAR(engine::Clock::LocalToUtc(engine::Clock::LocalNow()).SecondsSince(engine::Clock::LocalToUtc(before)),
              3600.0, 1e-6);
  engine::Clock::SetSource(nullptr);
  if (was)
    setenv("TZ", saved.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}
