#pragma once
// Fixed-size records of the economy rules (prices, yields, drops, recipes). Each call makes a
// fresh one.

#include <array>
#include <cstdint>

#include "rules/RewardCell.h"

// {material index, count}: index 0 is nothing, 99 the boss coin, 47 / 48 fire and ice stones.
// Also {box kind, count} for the star chests.
using MaterialAmount = std::array<int32_t, 2>;

// Breaking a weapon or shield: {count of material 26, material A, count A, material B, count B}.
using BreakYield = std::array<int32_t, 5>;

// {material A, count A, material B, count B, gold}.
using EquipmentRecipe = std::array<int32_t, 5>;

// {source material, source count, gold} for one unit of the made material.
using MaterialRecipe = std::array<int32_t, 3>;

// {box kind spent, boxes spent, box kind gained, boxes gained}.
using CardRecipe = std::array<int32_t, 4>;

// {gem price, gold received}.
using GoldPack = std::array<int32_t, 2>;

// {material index, count} an upgrade needs.
using UpgradeNeed = std::array<int32_t, 2>;
