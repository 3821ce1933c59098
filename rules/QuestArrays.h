#pragma once
// The records of the quest rules. Each call makes a fresh one; the caller owns it.

#include <array>
#include <cstdint>

// {goal, current, reward, not-done flag (1 while current < goal), text id}.
using QuestRecord = std::array<int32_t, 5>;

// {goal, current, kind code, index, count, 0, 0, 0, 0, 0}.
using GiftRecord = std::array<int32_t, 10>;
