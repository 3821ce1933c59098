#pragma once
// Fixed-size records handed out by the upgrade rules. Each call makes a fresh one.

#include <array>
#include <cstdint>
#include <string>

// What one orb needs: [0..2] material indexes, [3..5] the count of each, [6] gold.
using OrbMaterial = std::array<int32_t, 7>;

// One second-list passive skill: [0] name text id, [1] description text id, [2] damage bonus
// percent, [3] cooldown s, [4] duration s, [5..7] price {item_type, index, amount}, [8..10]
// further values, [11] rarity, [12..19] 0.
using PassiveSkill2Data = std::array<int32_t, 20>;

// The parry as the hero actor uses it: damage bonus, cooldown, duration, speed, then zeros.
using ParryData = std::array<float, 10>;

// A second-list magic shop row: goods {type, index, count}, price {type, index, amount}.
using MagicShop2Row = std::array<int32_t, 6>;

// Name and description of a second-list passive skill.
using TextPair = std::array<std::string, 2>;
