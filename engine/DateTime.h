/*
 * Holds a moment as one signed count, so comparing and subtracting are plain integer work, and no
 * time zone is stored. The clock readings divide the count down to whole units and keep a
 * remainder. They need a count of zero or more, because C++ division cuts toward zero.
 */
#pragma once
// A calendar date and time as ticks of 100 ns since 0001-01-01 00:00:00 (proleptic
// Gregorian), the unit the saved timers use.

#include <compare>
#include <cstdint>

namespace engine {

struct DateTime {
  int64_t ticks = 0;

  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
  // Ticks at 1970-01-01 00:00:00.
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                            int millisecond = 0);
  static DateTime FromUnixSeconds(double seconds);

  int Year() const;
  int Month() const;
  int Day() const;
  // Whole hours since the start, less the full days: 36 hours of ticks give 36 % 24 = 12.
  int Hour() const { return static_cast<int>((ticks / (3600 * kTicksPerSecond)) % 24); }
  int Minute() const { return static_cast<int>((ticks / (60 * kTicksPerSecond)) % 60); }
  int Second() const { return static_cast<int>((ticks / kTicksPerSecond) % 60); }
  int Millisecond() const { return static_cast<int>((ticks / 10'000) % 1000); }
  // 0 Sunday ... 6 Saturday.
  int DayOfWeek() const { return static_cast<int>((ticks / kTicksPerDay + 1) % 7); }
  double UnixSeconds() const { return static_cast<double>(ticks - kUnixEpochTicks) / kTicksPerSecond; }

  DateTime AddSeconds(double seconds) const {
    // What is left below one tick is cut toward zero: 0.5 adds 5,000,000 ticks, -0.5 takes as many
    // away.
    return DateTime{ticks + static_cast<int64_t>(seconds * kTicksPerSecond)};
  }
  // Seconds from other to this.
  double SecondsSince(DateTime other) const { return static_cast<double>(ticks - other.ticks) / kTicksPerSecond; }

  auto operator<=>(const DateTime&) const = default;
};

}  // namespace engine
