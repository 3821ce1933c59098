/*
 * Converts between calendar dates and ticks counted from 0001-01-01, by way of a day number whose
 * years start on 1 March, so that a leap day comes last.
 */
#include "engine/DateTime.h"

namespace engine {
namespace {
// Days from 0001-01-01 to a civil date, after Howard Hinnant's days-from-civil.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Months count from March as 0; 153 days per five months gives the days before each, so 1 April
  // is (153 + 2) / 5 = 31.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // era*146097 + doe counts from 0000-03-01; 0001-01-01 is day 306 of that count.
  return era * 146097 + doe - 306;
}

struct Civil {
  int year, month, day;
};

Civil CivilFromDays(int64_t z) {
  z += 306;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Leap days come out before the division: day 1460 is a 29 February, and 1459 / 365 keeps it in
  // year 3, not 4.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = yoe + era * 400;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const int64_t m = mp + (mp < 10 ? 3 : -9);
  // January and February end the March-based year, so their civil year is one more.
  return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}
}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  int64_t days = DaysFromCivil(year, month, day);
  // Fields carry over unchecked: hour 24 is the next day's midnight.
  int64_t secs = ((days * 24 + hour) * 60 + minute) * 60 + second;
  return DateTime{secs * kTicksPerSecond + static_cast<int64_t>(millisecond) * 10'000};
}

DateTime DateTime::FromUnixSeconds(double seconds) {
  return DateTime{kUnixEpochTicks + static_cast<int64_t>(seconds * kTicksPerSecond)};
}

int DateTime::Year() const { return CivilFromDays(ticks / kTicksPerDay).year; }
int DateTime::Month() const { return CivilFromDays(ticks / kTicksPerDay).month; }
int DateTime::Day() const { return CivilFromDays(ticks / kTicksPerDay).day; }

}  // namespace engine
