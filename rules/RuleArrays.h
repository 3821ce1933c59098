#pragma once
// The small fixed-size records the rules hand out. Each call makes a fresh one; the caller owns it.

#include <array>
#include <cstdint>
#include <string>

// Summary of one item's table row: [0] rarity, [1] main stat, [2]/[3] first ability index and
// value, [4]/[5] second ability index and value, [6] passive damage percent, [7] name id.
using EqSummary = std::array<float, 8>;

// Bonuses of one source by ability index (entry k = ability k; entry 0 stays 0; abilities 1 to 24).
using AbilityVector = std::array<int32_t, 25>;

// A proficiency row: [0] rarity, [1] item index, [2] experience base, [3] material index,
// [4] material base, [5] ability index, [6] ability per level, [7..9] 0.
using ProRow = std::array<int32_t, 10>;

// A proficiency's progress: [0] level, [1] experience, the rest 0.
using ProProgress = std::array<float, 10>;

// A label in three parts: name, sign and unit (or the three lines of a notice).
using TextTriple = std::array<std::string, 3>;
