#pragma once

#include <array>
#include <cstdint>

// The cooldown, in seconds, that each of the timer keeper's twenty buff and shop timers is armed
// with, by timer index; 0 for the indices nothing arms. The shop arms its timers from this table,
// and the keeper holds a running timer to its own length when the clock was set back. (Timer 12
// is also armed for 600 s by a stone-draw ending; its length here is the longer one.)
struct ShopCooldowns {
  static constexpr std::array<float, 20> Seconds{3600, 420, 3600, 0,     0,   0,   0,    600,  3600, 1200,
                                                 7200, 600, 3600, 18000, 300, 900, 1200, 1200, 7200, 0};

  // The length of a timer; 0 for an index outside the table.
  static constexpr float Of(std::int32_t timer) {
    return timer >= 0 && static_cast<std::size_t>(timer) < Seconds.size() ? Seconds[static_cast<std::size_t>(timer)]
                                                                          : 0.0f;
  }
};
