#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/DateTime.h"

// The text form of the setting "TIME_SAVE": the local date and time to the second, always in
// the invariant culture's general form "MM/dd/yyyy HH:mm:ss". A fixed form, so that a change of
// the display culture between writing and reading cannot break the catch-up after an absence.
// The zone it was written in is kept beside it (StoredMoment), in a setting of its own, so that
// this form stays what every earlier game wrote and reads.
class TimeSaveText {
 public:
  static std::string Write(engine::DateTime local);
  // The moment, or nothing when the text is not exactly that form or names no real moment.
  static std::optional<engine::DateTime> Read(std::string_view text);
};
