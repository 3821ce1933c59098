#pragma once
// One reward named by three integers.

#include <array>
#include <cstdint>

// {kind code (an eq_type or a pseudo code), index, count}.
using RewardCell = std::array<int32_t, 3>;
