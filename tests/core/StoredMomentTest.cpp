// A stored local moment reads back as the moment it was, whatever zone is in force when it is
// read, when its zone was kept beside it; else it reads in the zone in force now.

#include "core/services/StoredMoment.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Clock.h"
#include "engine/Settings.h"
#include "tests/core/CoreScenes.h"
#include "tests/support/HarnessSetup.h"

namespace {

class StoredMomentTest : public coretest::CoreTest {
 protected:
  void Configure(HarnessSetup& setup) override { setup.utcOffsetSeconds = 3600; }  // Berlin
};

TEST_F(StoredMomentTest, AKeptZoneIsReadOnlyForTheFormItWasKeptFor) {
  const engine::DateTime utc = engine::Clock::UtcNow();
  const engine::DateTime local = engine::Clock::ToLocal(utc);
  StoredMoment::KeepTicks(StoredMoment::MineZone, local.ticks, utc);
  Clock().ChangeOffsetAt(engine::DateTime{0}, 9 * 3600);  // Tokyo, for every moment
  const engine::DateTime asTokyo{local.ticks - 9 * 3600 * engine::DateTime::kTicksPerSecond};
  struct Case {
    std::string kept;  // the setting as stored; "=": as KeepTicks left it
    engine::DateTime expected;
  };
  const std::string ticks = std::to_string(local.ticks);
  const Case cases[] = {
      {"=", utc},
      {"3600 " + std::to_string(local.ticks + 1), asTokyo},  // kept for another moment (a cloud record)
      {"", asTokyo},                                         // none: an older game's moment
      {"abc " + ticks, asTokyo},
      {"999999 " + ticks, asTokyo},  // no zone is more than a day away
      {"3600" + ticks, asTokyo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kept);
    if (c.kept != "=") engine::Settings::SetString(StoredMoment::MineZone, c.kept);
    EXPECT_EQ(StoredMoment::UtcOfTicks(StoredMoment::MineZone, local.ticks), c.expected);
  }
}

}  // namespace
