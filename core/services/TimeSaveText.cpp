#include "core/services/TimeSaveText.h"

#include <cstdio>

namespace {

// Fixed-width digits at text[at, at + width); -1 when any is not a digit.
int Digits(std::string_view text, std::size_t at, std::size_t width) {
  int value = 0;
  for (std::size_t i = at; i < at + width; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::string TimeSaveText::Write(engine::DateTime local) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", local.Month(), local.Day(), local.Year(),
                local.Hour(), local.Minute(), local.Second());
  return text;
}

std::optional<engine::DateTime> TimeSaveText::Read(std::string_view text) {
  // "MM/dd/yyyy HH:mm:ss"
  if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
    return std::nullopt;
  const int month = Digits(text, 0, 2), day = Digits(text, 3, 2), year = Digits(text, 6, 4);
  const int hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
  if (month < 1 || month > 12 || day < 1 || year < 1 || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
      second < 0 || second > 59)
    return std::nullopt;
  const engine::DateTime moment = engine::DateTime::FromCivil(year, month, day, hour, minute, second);
  // A day past the end of its month (02/30) comes back as another date.
  if (moment.Day() != day || moment.Month() != month) return std::nullopt;
  return moment;
}
