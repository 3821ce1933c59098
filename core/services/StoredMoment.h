#pragma once

#include <cstdint>
#include <string_view>

#include "engine/DateTime.h"

// A moment the game keeps as local wall time (the record's tick counts, the text of "TIME_SAVE"),
// and the zone it was taken in. The stored forms stay as they always were; the offset from UTC is
// kept beside each in a plain setting, tied to the stored form it belongs to ("<offset> <form>"),
// so that the time away is the real time whatever zone the device is in when it is read. A moment
// without its offset (stored by an older game, written by another path, or a record loaded from
// the cloud) reads in the zone in force now, as it always did.
class StoredMoment {
 public:
  // The settings that keep the offsets: of "TIME_SAVE", of the mine's clock and of the check-in's
  // last claim.
  static constexpr const char* TimeSaveZone = "TIME_SAVE_ZONE";
  static constexpr const char* MineZone = "Saved_Time_Offline_ZONE";
  static constexpr const char* CheckInZone = "Saved_7_Day_Time_long_ZONE";

  // Keeps, under `zoneKey`, the offset of the local moment `local` that is the UTC moment `utc`,
  // for the stored form `form`.
  static void Keep(const char* zoneKey, std::string_view form, engine::DateTime local, engine::DateTime utc);
  // The UTC moment of the local moment `local` whose stored form is `form`.
  static engine::DateTime Utc(const char* zoneKey, std::string_view form, engine::DateTime local);

  // The same for a moment kept as local ticks.
  static void KeepTicks(const char* zoneKey, std::int64_t localTicks, engine::DateTime utc);
  static engine::DateTime UtcOfTicks(const char* zoneKey, std::int64_t localTicks);
};
