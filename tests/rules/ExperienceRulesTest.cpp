// Experience curves, monster scaling and damage mitigation.

#include <gtest/gtest.h>

#include "tests/rules/RulesTestBed13.h"

namespace {

class ExperienceRules : public RulesTestBed {};

// The hero's values fit 200 × level² + 200, which gives 20200 at level 10. The other curve fits 50
// × (level + 1)², which gives 20000 at level 19.
TEST_F(ExperienceRules, CurvesOfHeroAndTbDrawLevel) {
  EXPECT_EQ(db->Need_Exp(0), 200);
  EXPECT_EQ(db->Need_Exp(1), 400);
  EXPECT_EQ(db->Need_Exp(10), 20200);
  EXPECT_EQ(db->Need_Exp_DRAW_TB(0), 50);
  EXPECT_EQ(db->Need_Exp_DRAW_TB(19), 20000);
}

// The worth of a raw point drops in steps: 3000 at level 10, 75 at 11 and 3 at 21, and later many
// points make one. Fractions are cut, so 5999 at level 61 gives 5, but the result never falls
// below 1, as for 999 at level 70.
TEST_F(ExperienceRules, RawExperienceIsWorthLessAtHigherHeroLevels) {
  struct Case {
    int32_t level, raw, expected;
  } cases[] = {
      {0, 1, 3000}, {10, 1, 3000}, {11, 1, 75},  {20, 2, 150},  {21, 5, 15},  {31, 10, 3},    {40, 2, 1},
      {45, 24, 1},  {50, 100, 4},  {55, 250, 2}, {61, 5999, 5}, {70, 999, 1}, {71, 12000, 2}, {100, 4999, 1},
  };
  for (const Case& c : cases) {
    // The hero level is not an argument; the method reads it from the record.
    rec().playerLevel = c.level;
    EXPECT_EQ(db->Get_Exp_by_PlayerLv(c.raw), c.expected) << "level " << c.level << " raw " << c.raw;
  }
}

TEST_F(ExperienceRules, ExperienceBonusAddsAtLeastOnePoint) {
  // Five points in the experience stat give 10 percent.
  rec().Staus_Abiliy[6] = 5;
  rec().playerLevel = 10;
  // 3000 plus 10 percent of it.
  EXPECT_EQ(db->Get_Exp_by_PlayerLv(1), 3300);
  rec().playerLevel = 45;
  EXPECT_EQ(db->Get_Exp_by_PlayerLv(24), 2);  // 1, and 10 percent of it still counts as 1
}

// A boss is worth ten times the experience. From level 200 on, gold is the level plus 400, which
// reaches the cap of 8000 at level 7600.
TEST_F(ExperienceRules, MonsterRewardsByLevel) {
  EXPECT_EQ(db->Get_Exp_by_enemy(7), 24);
  EXPECT_EQ(db->Get_Exp_by_enemy_boss(7), 240);
  EXPECT_EQ(db->Get_Gold_by_enemy(100), 401);
  EXPECT_EQ(db->Get_Gold_by_enemy(150), 500);
  EXPECT_EQ(db->Get_Gold_by_enemy(200), 600);
  EXPECT_EQ(db->Get_Gold_by_enemy(201), 601);
  EXPECT_EQ(db->Get_Gold_by_enemy(7600), 8000);
}

TEST_F(ExperienceRules, GoldAboveTheCapIsDrawnJustBelowIt) {
  // Level 7601 would give 8001, above the cap, so the amount is drawn instead. The draw is
  // scripted before the call, with its bounds and then its result.
  draws->Int(7500, 8000, 7999);
  EXPECT_EQ(db->Get_Gold_by_enemy(7601), 7999);
}

TEST_F(ExperienceRules, MonsterScalingInSinglePrecision) {
  // The HP factor is the single-precision 0.2 widened to double.
  EXPECT_DOUBLE_EQ(db->Enemy_Hp_By_Lv(100.0, 3), 160.00000089406967);
  // Exact equality: the product has to be formed in double and in this order, or the last bits may
  // differ.
  EXPECT_EQ(db->Enemy_Hp_By_Lv(100.0, 3), 3 * 100.0 * 0.20000000298023224 + 100.0);
  EXPECT_EQ(db->Enemy_Damage_By_Lv(10, 10), 15);
  EXPECT_EQ(db->Enemy_Damage_By_Lv(7, 0), 7);
  // 100 x 0.01f rounds up to exactly 1 in single precision (a double would give 0).
  EXPECT_EQ(db->Enemy_Defense_By_Lv(10, 10), 11);
  // A tenth of a point per level: 0.9 is cut to 0.
  EXPECT_EQ(db->Enemy_Defense_By_Lv(10, 9), 10);
}

// The cases fit 5 + (level - 1) / 1000 in whole numbers, held at 15: 9000 gives 5 + 8, and 10001
// is the first level at the limit.
TEST_F(ExperienceRules, DexterityStepsPerThousandLevels) {
  struct Case {
    int32_t level, dex;
  } cases[] = {{1, 5}, {1000, 5}, {1001, 6}, {2000, 6}, {2001, 7}, {9000, 13}, {10000, 14}, {10001, 15}, {500000, 15}};
  for (const Case& c : cases) {
    EXPECT_EQ(db->Enemy_Dex_By_Lv(c.level), c.dex) << c.level;
    EXPECT_EQ(db->Enemy_Magic_Dex_By_Lv(c.level), c.dex) << c.level;
  }
}

TEST_F(ExperienceRules, SpecialAttacksUseWidenedFactorsAndFloorAtOne) {
  EXPECT_EQ(db->Get_Sp_2_Ice_Hit(1000.0), 100.00000149011612);
  // 0.25 is exact in single precision, so no widening error shows here as it does for 0.1.
  EXPECT_EQ(db->Get_Sp_14_Target_Hit(1000.0), 250.0);
  EXPECT_EQ(db->Get_Sp_3_Fire_Dot(50.0), 1.0);  // 0.75 is raised to the floor
  EXPECT_EQ(db->Get_Sp_3_Fire_Dot(1000.0), 1000.0 * static_cast<double>(0.015f));
  EXPECT_EQ(db->Get_Sp_4_Elect_Yello_Hit(10.0), 10.0 * static_cast<double>(0.2f));
  EXPECT_EQ(db->Get_Sp_5_Elect_Blue_Hit(100.0), 100.0 * static_cast<double>(0.15f));
  EXPECT_EQ(db->Get_Sp_8_Poison_Pupple_Dot(0.0), 1.0);
}

// The shares fit defence / (defence + 100) and reduction / (reduction + 50). The blocked part is
// cut to a whole number before it is taken off, so the hero's loss leans upwards.
TEST_F(ExperienceRules, HeroIntakeThroughDefenceThenReduction) {
  EXPECT_FLOAT_EQ(db->Get_Total_Defense_Float_by_Def(100), 0.5f);
  EXPECT_FLOAT_EQ(db->Get_Total_Reduction_Float_by_Reduct(50), 0.5f);
  EXPECT_EQ(db->Get_Damage_By_Defense_Player(1000, 100), 500);
  EXPECT_EQ(db->Get_Damage_By_Reduction_Player(500, 50), 250);
  EXPECT_EQ(db->Get_Damage_By_Defense_Reduction_Player(1000, 100, 50), 250);
  // Single-precision shares: 12345 -> 3528 -> 1961 (doubles would give 1960).
  EXPECT_EQ(db->Get_Damage_By_Defense_Player(12345, 250), 3528);
  EXPECT_EQ(db->Get_Damage_By_Defense_Reduction_Player(12345, 250, 40), 1961);
}

TEST_F(ExperienceRules, EveryIntakeLeavesAtLeastOnePoint) {
  EXPECT_EQ(db->Get_Damage_By_Defense_Player(1, 0), 1);
  EXPECT_EQ(db->Get_Damage_By_Defense_Player(3, 100000), 1);
  EXPECT_EQ(db->Get_Damage_By_Reduction_Player(2, 100000), 1);
  EXPECT_EQ(db->Get_Damage_With_Defense_float(100, 0.25f), 75);
  // 95 percent off 10 leaves half a point, which counts as 1.
  EXPECT_EQ(db->Get_Damage_With_Defense_float(10, 0.95f), 1);
}

// Each half counts as at least 1 and the flat reduction comes off last. For 100 against 20: 50 +
// 40 = 90, less 10 is 80. For 10 against 20: 5 + 1 - 3 = 3. The final result is held at 1 or more.
TEST_F(ExperienceRules, MonsterIntakeHalfAlwaysAndHalfAboveDefence) {
  struct Case {
    int32_t damage, defense, reduction, expected;
  } cases[] = {
      {1, 0, 0, 2}, {10, 20, 3, 3}, {100, 20, 0, 90}, {100, 20, 10, 80}, {100, 200, 60, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(db->Get_Damage_With_Defense_Enemy(c.damage, c.defense, c.reduction), c.expected)
        << c.damage << " " << c.defense << " " << c.reduction;
}

}  // namespace
