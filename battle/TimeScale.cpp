/*
 * Sets the engine time scale, then records writer and value as one event.
 */
#include "battle/TimeScale.h"

#include <charconv>
#include <string>

#include "engine/EventLog.h"
#include "engine/Time.h"

void TimeScale::Set(float scale, std::string_view writer) {
  engine::Time::SetTimeScale(scale);
  char digits[32];
  // to_chars writes no terminating zero, so the returned end pointer bounds the text.
  auto end = std::to_chars(digits, digits + sizeof digits, scale).ptr;
  std::string text(writer);
  text += ' ';
  text.append(digits, end);
  engine::EventLog::Record("timescale", text);
}

float TimeScale::Current() { return engine::Time::TimeScale(); }
