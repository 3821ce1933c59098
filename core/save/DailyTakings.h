#pragma once

#include <cstdint>

#include "core/save/GameDataFwd.h"

// The once-a-day members of the record: the daily quests' progress and rewards, the daily
// products, the day's cloud load, the daily ticket uses and buys, the one-day exchange and the
// free draws. The check-in claim is what clears them, but a claim clears only what earlier days
// left: what was taken on the claim's own date, before the claim, stays taken for the rest of
// that date. So the game keeps, in a plain setting, these members as the local date found them
// (its first sight of that date), and the claim takes off only that part; the record itself
// keeps its form. A date is a local calendar day, as ticks / ticks per day.
class DailyTakings {
 public:
  // "<day> <member>.<index>=<value> ...": the members as the day began, only those not zero.
  static constexpr const char* Key = "DAILY_BEFORE_TODAY";

  // A date the setting does not hold: what the record holds now was taken before it.
  static void Roll(GameData& record, std::int64_t today);
  // After the record was replaced (a cloud load): all it holds was taken before; the date stays.
  static void Rebase(const GameData& record);
  // The claim's reset on the date `today`: what earlier dates took goes back to 0 or false,
  // what this date took stays.
  static void ResetEarlierDays(GameData& record, std::int64_t today);
  // Every once-a-day member back to 0 or false, whenever it was taken.
  static void ResetAll(GameData& record);
};
