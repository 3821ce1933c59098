/*
 * Converts a local wall time to UTC with the offset noted when it was stored. Keep writes that
 * offset in front of the stored form, and Utc uses it only while the form still matches. The tick
 * variants run through the same pair, with the decimal tick count as the form.
 */
#include "core/services/StoredMoment.h"

#include <charconv>
#include <optional>
#include <string>

#include "engine/Clock.h"
#include "engine/Settings.h"

namespace {

// A zone is at most a day ahead of UTC or behind it.
constexpr std::int64_t MostOffset = 86'400;

// The offset kept for `form`, or nothing when the setting holds none or one for another form.
std::optional<std::int64_t> KeptOffset(const char* zoneKey, std::string_view form) {
  const std::string kept = engine::Settings::GetString(zoneKey);
  const std::size_t space = kept.find(' ');
  // Split at the first space only, as the form may hold one itself: "7200 01/02/2025 10:00:00".
  if (space == std::string::npos || std::string_view(kept).substr(space + 1) != form) return std::nullopt;
  std::int64_t offset = 0;
  const char* first = kept.data();
  const char* last = kept.data() + space;
  const auto [end, error] = std::from_chars(first, last, offset);
  // The number must fill everything before the space, so "72x0" counts as no offset.
  if (error != std::errc{} || end != last || offset < -MostOffset || offset > MostOffset) return std::nullopt;
  return offset;
}

}  // namespace

void StoredMoment::Keep(const char* zoneKey, std::string_view form, engine::DateTime local, engine::DateTime utc) {
  // Positive when local is ahead: 12:00 local at 10:00 UTC gives 7200.
  const std::int64_t offset = (local.ticks - utc.ticks) / engine::DateTime::kTicksPerSecond;
  engine::Settings::SetString(zoneKey, std::to_string(offset) + " " + std::string(form));
}

engine::DateTime StoredMoment::Utc(const char* zoneKey, std::string_view form, engine::DateTime local) {
  if (const auto offset = KeptOffset(zoneKey, form))
    return engine::DateTime{local.ticks - *offset * engine::DateTime::kTicksPerSecond};
  return engine::Clock::LocalToUtc(local);
}

void StoredMoment::KeepTicks(const char* zoneKey, std::int64_t localTicks, engine::DateTime utc) {
  Keep(zoneKey, std::to_string(localTicks), engine::DateTime{localTicks}, utc);
}

// Must build the same text as KeepTicks, or the kept offset is never matched.
engine::DateTime StoredMoment::UtcOfTicks(const char* zoneKey, std::int64_t localTicks) {
  return Utc(zoneKey, std::to_string(localTicks), engine::DateTime{localTicks});
}
