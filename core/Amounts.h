#pragma once
// One rule for every amount a player can grow (wallet, materials, tickets, counters, rewards),
// in the two types the save record stores them in: int32 and double counts.
//
// - A grant stops at the amount's bound: it never wraps (signed overflow is undefined in C++)
//   and never lowers an amount a stored record already holds above the bound.
// - A payment never makes an amount negative; an amount a stored record holds below zero is
//   left where it is rather than lifted.
// - Figures computed from stored levels (prices, caps) are formed in 64 bits and brought back
//   to int32 with Saturate.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "engine/Numbers.h"

namespace amounts {

inline constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();
// Counts stored as doubles stop where every whole count is still exact (2^53): one more would
// be lost silently.
inline constexpr double kMaxCount = 9007199254740992.0;

// A 64-bit figure brought into int32, saturating at both ends.
constexpr std::int32_t Saturate(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(), kMaxInt));
}

// Checked 64-bit steps for figures formed from stored levels: a product or sum past the 64-bit
// range stops at its end, so the Saturate that follows gives the int32 bound.
constexpr std::int64_t Mul(std::int64_t a, std::int64_t b) {
  std::int64_t r = 0;
  if (!__builtin_mul_overflow(a, b, &r)) return r;
  return (a < 0) != (b < 0) ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}
constexpr std::int64_t Add(std::int64_t a, std::int64_t b) {
  std::int64_t r = 0;
  if (!__builtin_add_overflow(a, b, &r)) return r;
  return b < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

namespace detail {

constexpr std::int32_t Grow(std::int32_t have, std::int64_t plus);
constexpr std::int32_t Pay(std::int32_t have, std::int64_t price) {
  if (price < 0) return Grow(have, -std::max(price, -std::int64_t{kMaxInt}));
  const std::int64_t floor = std::min<std::int64_t>(have, 0);
  if (price >= std::int64_t{have} - floor) return static_cast<std::int32_t>(floor);
  return static_cast<std::int32_t>(std::int64_t{have} - price);
}
constexpr std::int32_t Grow(std::int32_t have, std::int64_t plus) {
  if (plus < 0) return Pay(have, -std::max(plus, -std::int64_t{kMaxInt}));
  if (plus >= std::int64_t{kMaxInt} - have) return std::max(have, kMaxInt);
  return static_cast<std::int32_t>(std::int64_t{have} + plus);
}

constexpr double Grow(double have, double plus);
constexpr double Pay(double have, double price) {
  if (price < 0) return Grow(have, -price);
  if (!(price > 0)) return have;  // nothing, or not a number: nothing is taken
  return std::max(have - price, std::min(have, 0.0));
}
constexpr double Grow(double have, double plus) {
  if (plus < 0) return Pay(have, -plus);
  if (!(plus > 0) || have >= kMaxCount) return have;
  return std::min(have + plus, kMaxCount);
}

// An amount of any type as the 64-bit whole an int32 count changes by (fractions dropped).
template <class N>
constexpr std::int64_t Whole(N n) {
  if constexpr (std::is_floating_point_v<N>)
    return engine::TruncToInt<std::int64_t>(static_cast<double>(n));
  else
    return static_cast<std::int64_t>(n);
}

}  // namespace detail

// The overload follows the stored type of `have`; the amount may be of any arithmetic type.
// `have` + `plus`, stopping at the bound; a negative `plus` is a payment.
template <class N>
constexpr std::int32_t Grow(std::int32_t have, N plus) {
  return detail::Grow(have, detail::Whole(plus));
}
template <class N>
constexpr double Grow(double have, N plus) {
  return detail::Grow(have, static_cast<double>(plus));
}
// `have` - `price`, stopping at 0; a negative `price` is a grant.
template <class N>
constexpr std::int32_t Pay(std::int32_t have, N price) {
  return detail::Pay(have, detail::Whole(price));
}
template <class N>
constexpr double Pay(double have, N price) {
  return detail::Pay(have, static_cast<double>(price));
}

}  // namespace amounts
