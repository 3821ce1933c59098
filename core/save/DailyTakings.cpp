/*
 * Reduces the once-a-day counters of a saved game to what the current date added. One settings
 * string holds the day and the counters' values when it began; Roll writes it when the date
 * changes, Rebase rewrites the values under the same day, and ResetEarlierDays subtracts them from
 * the record. Storing and resetting both walk ForEachDaily, so they cover the same elements.
 */
#include "core/save/DailyTakings.h"

#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/save/GameData.h"
#include "engine/Log.h"
#include "engine/Settings.h"

namespace {

// The products sold once a day.
constexpr int kDailyProducts[] = {3, 5, 6, 8, 9, 10, 11, 12};

// Calls visit(member, index, element) for every once-a-day element of the record.
template <class Record, class Visit>
void ForEachDaily(Record& record, Visit&& visit) {
  // Elements are passed by reference, so a visitor can change the record in place.
  const auto whole = [&](std::string_view member, auto& array) {
    for (std::int32_t i = 0; i < array.Length(); ++i) visit(member, i, array[i]);
  };
  whole("Quest_Daily_Value", record.Quest_Daily_Value);
  whole("Quest_Daily_End", record.Quest_Daily_End);
  // A record whose INAPP is shorter skips the products past its end.
  for (const int product : kDailyProducts)
    if (product < record.INAPP.Length()) visit("INAPP", product, record.INAPP[product]);
  visit("Cloud_Load_Today", 0, record.Cloud_Load_Today);
  whole("TICKET_DAILY_USED", record.TICKET_DAILY_USED);
  whole("TICKET_DAILY_BUYED", record.TICKET_DAILY_BUYED);
  whole("Oneday_Shop_Buyed", record.Oneday_Shop_Buyed);
}

// What a date began with: its day, and the elements that were not zero.
struct Start {
  std::int64_t day = 0;
  std::map<std::pair<std::string, std::int32_t>, std::int64_t> held;

  // Write leaves zeros out, so a missing entry means zero.
  std::int64_t At(std::string_view member, std::int32_t index) const {
    const auto found = held.find({std::string(member), index});
    return found == held.end() ? 0 : found->second;
  }
};

// The whole text must be a number that fits T: "12x", an empty text and an overflow all fail.
template <class T>
bool Number(std::string_view text, T& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// The stored start, or nothing when none is stored or it does not read (then no date is known).
std::optional<Start> Read() {
  const std::string text = engine::Settings::GetString(DailyTakings::Key);
  if (text.empty()) return std::nullopt;
  Start start;
  std::string_view rest = text;
  // Without a further space the word is all that remains and rest becomes empty, which ends the
  // loop below.
  const auto token = [&rest] {
    const size_t space = rest.find(' ');
    const std::string_view word = rest.substr(0, space);
    rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    return word;
  };
  if (!Number(token(), start.day)) {
    engine::Log::Dev(std::string(DailyTakings::Key) + " unreadable, taken as another day's: \"" + text + "\"");
    return std::nullopt;
  }
  while (!rest.empty()) {
    const std::string_view word = token();
    const size_t dot = word.find('.'), equals = word.find('=');
    std::int32_t index = 0;
    std::int64_t value = 0;
    // The position tests come first, so the substr calls below cut only a word with its dot before
    // its equals sign.
    if (dot == std::string_view::npos || equals == std::string_view::npos || equals < dot ||
        !Number(word.substr(dot + 1, equals - dot - 1), index) || !Number(word.substr(equals + 1), value)) {
      engine::Log::Dev(std::string(DailyTakings::Key) + ": \"" + std::string(word) + "\" skipped");
      continue;
    }
    start.held[{std::string(word.substr(0, dot)), index}] = value;
  }
  return start;
}

// With day 100, product 3 at 1 and the rest zero, the text is "100 INAPP.3=1". A null record
// stores the day alone, so each element then starts from zero.
void Write(std::int64_t day, const GameData* record) {
  std::string text = std::to_string(day);
  if (record) {
    ForEachDaily(*record, [&text](std::string_view member, std::int32_t index, const auto& element) {
      if (element == std::remove_cvref_t<decltype(element)>{}) return;
      text += " " + std::string(member) + "." + std::to_string(index) + "=" + std::to_string(std::int64_t{element});
    });
  }
  engine::Settings::SetString(DailyTakings::Key, std::move(text));
}

}  // namespace

void DailyTakings::Roll(GameData& record, std::int64_t today) {
  const std::optional<Start> stored = Read();
  // Within the same day the first start stands; overwriting it would count what was added since as
  // old.
  if (stored && stored->day == today) return;
  Write(today, &record);
}

void DailyTakings::Rebase(const GameData& record) {
  // Keeps the stored day, and does nothing when no start can be read.
  if (const std::optional<Start> stored = Read()) Write(stored->day, &record);
}

// On a new date Roll has just stored the present values, so everything drops to zero. Within the
// date, a start of 2 and a count of 5 leave 3. The final Write sets the start to zero, so a second
// call that day subtracts nothing.
void DailyTakings::ResetEarlierDays(GameData& record, std::int64_t today) {
  Roll(record, today);
  const std::optional<Start> start = Read();
  ForEachDaily(record, [&start](std::string_view member, std::int32_t index, auto& element) {
    // Without a readable start the element counts as its own start and is cleared.
    const std::int64_t before = start ? start->At(member, index) : std::int64_t{element};
    using T = std::remove_reference_t<decltype(element)>;
    if constexpr (std::is_same_v<T, bool>) {
      // A flag survives only if it was off when the date began.
      element = element && before == 0;
    } else {
      // Counted: what this date added. Less than the day began with (a record replaced): none.
      element = std::int64_t{element} > before ? static_cast<T>(std::int64_t{element} - before) : T{};
    }
  });
  // All the record holds now is this date's.
  Write(today, nullptr);
}

// Leaves the stored start as it was; Rebase would record the zeroed values.
void DailyTakings::ResetAll(GameData& record) {
  ForEachDaily(record, [](std::string_view, std::int32_t, auto& element) { element = {}; });
}
