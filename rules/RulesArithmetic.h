#pragma once
// The small conversions the rules' formulas share.

#include <cstdint>

namespace rules_arithmetic {

// A 64-bit figure brought back to int32 as the formulas' 32-bit arithmetic would leave it
// (two's complement): these formulas wrap on purpose; stored amounts use core/Amounts.h.
inline std::int32_t Wrap(std::int64_t v) { return static_cast<std::int32_t>(v); }

inline float F(std::int32_t v) { return static_cast<float>(v); }

}  // namespace rules_arithmetic
