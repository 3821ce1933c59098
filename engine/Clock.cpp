#include "engine/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {
std::unique_ptr<ClockSource> g_clock = std::make_unique<SystemClock>();
}

DateTime SystemClock::UtcNow() {
  auto since = std::chrono::system_clock::now().time_since_epoch();
  auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
  return DateTime{DateTime::kUnixEpochTicks + ticks};
}

int64_t SystemClock::UtcOffsetSeconds(DateTime utc) {
  std::time_t t = static_cast<std::time_t>(utc.UnixSeconds());
  std::tm local{};
  localtime_r(&t, &local);
  return local.tm_gmtoff;
}

DateTime Clock::UtcNow() { return g_clock->UtcNow(); }

DateTime Clock::LocalNow() {
  DateTime utc = g_clock->UtcNow();
  return DateTime{utc.ticks + g_clock->UtcOffsetSeconds(utc) * DateTime::kTicksPerSecond};
}

void Clock::SetSource(std::unique_ptr<ClockSource> source) {
  g_clock = source ? std::move(source) : std::make_unique<SystemClock>();
}

ClockSource& Clock::Source() { return *g_clock; }
void Clock::Advance(double seconds) { g_clock->Advance(seconds); }

}  // namespace engine
