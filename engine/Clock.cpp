/*
 * Answers every question about time through one installed ClockSource, which the system clock
 * fills until SetSource replaces it. UTC moments come straight from the source, and local times
 * are derived by adding the source's offset at that moment. Going back from local to UTC has to
 * search, since the offset depends on the moment sought.
 */
#include "engine/Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>

namespace engine {
namespace {
std::unique_ptr<ClockSource> g_clock = std::make_unique<SystemClock>();
}

DateTime SystemClock::UtcNow() {
  auto since = std::chrono::system_clock::now().time_since_epoch();
  // A tick is 100 nanoseconds, so 1,500 ns counts as 15 ticks.
  auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
  return DateTime{DateTime::kUnixEpochTicks + ticks};
}

int64_t SystemClock::UtcOffsetSeconds(DateTime utc) {
  std::time_t t = static_cast<std::time_t>(utc.UnixSeconds());
  std::tm local{};
  localtime_r(&t, &local);
  return local.tm_gmtoff;
}

double SystemClock::RealSeconds() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

DateTime Clock::UtcNow() { return g_clock->UtcNow(); }
double Clock::RealSeconds() { return g_clock->RealSeconds(); }

DateTime Clock::LocalNow() { return ToLocal(g_clock->UtcNow()); }

DateTime Clock::ToLocal(DateTime utc) {
  return DateTime{utc.ticks + g_clock->UtcOffsetSeconds(utc) * DateTime::kTicksPerSecond};
}

DateTime Clock::LocalToUtc(DateTime local) {
  // A zone's offset (at most a day either way) changes at most once within a day: the moments
  // the local time may name are its ticks less the offset of a day before or a day after.
  constexpr int64_t day = DateTime::kTicksPerDay;
  // Near the ends of the range a day's step could overflow, so the offset is read at the local
  // ticks themselves.
  if (local.ticks < 2 * day || local.ticks > std::numeric_limits<int64_t>::max() - 2 * day)
    return DateTime{local.ticks - g_clock->UtcOffsetSeconds(local) * DateTime::kTicksPerSecond};
  const int64_t before = g_clock->UtcOffsetSeconds(DateTime{local.ticks - day}) * DateTime::kTicksPerSecond;
  const int64_t after = g_clock->UtcOffsetSeconds(DateTime{local.ticks + day}) * DateTime::kTicksPerSecond;
  // The larger offset gives the earlier moment, so a repeated hour yields its first. With offsets
  // of 2 h before and 1 h after, 02:30 tries 00:30 UTC, then 01:30.
  const DateTime first{local.ticks - std::max(before, after)}, second{local.ticks - std::min(before, after)};
  if (ToLocal(first) == local) return first;
  if (ToLocal(second) == local) return second;
  // Neither candidate maps back, so the local time was skipped.
  return DateTime{local.ticks - before};
}

// Destroys the previous source, so a reference from Source() must not be kept across this call.
void Clock::SetSource(std::unique_ptr<ClockSource> source) {
  g_clock = source ? std::move(source) : std::make_unique<SystemClock>();
}

ClockSource& Clock::Source() { return *g_clock; }
void Clock::Advance(double seconds) { g_clock->Advance(seconds); }

}  // namespace engine
