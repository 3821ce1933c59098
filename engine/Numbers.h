#pragma once
// Number helpers shared by every layer: the game's integer conversions and
// locale-free text for numbers in storage and tables.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// Drops the fraction (toward zero) and saturates out of range; NaN gives 0.
// C++ leaves an out-of-range float-to-int conversion undefined, the game needs one answer.
template <typename Int = int32_t, typename Real>
constexpr Int TruncToInt(Real value) {
  static_assert(std::is_floating_point_v<Real> && std::is_integral_v<Int>);
  if (std::isnan(value)) return 0;
  constexpr Real lo = static_cast<Real>(std::numeric_limits<Int>::min());
  constexpr Real hi = static_cast<Real>(std::numeric_limits<Int>::max());
  if (value <= lo) return std::numeric_limits<Int>::min();
  if (value >= hi) return std::numeric_limits<Int>::max();
  return static_cast<Int>(value);
}

inline int64_t TruncToInt64(double value) { return TruncToInt<int64_t>(value); }

// Invariant text of an integer.
template <typename Int>
std::string IntToText(Int value) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  (void)ec;
  return std::string(buf, end);
}

// Parses a whole string as an integer in the invariant culture; nothing else accepted.
template <typename Int>
std::optional<Int> ParseInt(std::string_view text) {
  Int value{};
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Parses a whole string as a floating value in the invariant culture.
template <typename Real>
std::optional<Real> ParseReal(std::string_view text) {
  Real value{};
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace engine
