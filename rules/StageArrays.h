#pragma once
// The fixed-size records of the stage rules. Each call makes a fresh one; the caller owns it.

#include <array>
#include <cstdint>

// One stage as the battle builds it: [0] wave monsters' level, [1] boss level, [2..5] the four
// wave monsters, [6] boss, [7] background, [8] weather, [9] obstacle set, [10] music, [11] rubies,
// [12..14] first material {index, percent, count}, [15..17] second material {index, percent,
// count}, [18..22] equipment {eq_type, index, percent, lowest rarity, highest rarity},
// [23..25] charm {eq_type, index, percent}; the rest 0.
using StageDescriptor = std::array<float, 30>;

// The plan of a sweep reward: [0..2] first reward {item_type, index, count}, [3..5] second
// material {index, chance percent, count}, [6..7] third material {index, count}, [8] equipment
// eq_type, [9] normal rarity, [10] lucky rarity, [11] lucky chance percent, [12] fixed equipment
// index (0: draw one); the rest 0.
using SweepDrop = std::array<float, 30>;

// A rolled sweep reward: [0..2] first reward {item_type, index, count}, [3..4] second material
// {index, count}, [5..6] third material {index, count}, [7..8] equipment {eq_type, index}.
using SweepReward = std::array<int32_t, 30>;

// The fixed monsters of an event-dungeon type: [0] avatar index, [1] boss, [2..6] wave monsters.
using EventMonsterSet = std::array<int32_t, 10>;
