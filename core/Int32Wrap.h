#pragma once

#include <cstdint>

// The game's 32-bit counters and amounts add like the platform's integers: past the largest
// value they wrap round instead of overflowing into undefined behaviour.
constexpr std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
