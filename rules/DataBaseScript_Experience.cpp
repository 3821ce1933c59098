// Experience curves, monster scaling by level and damage mitigation.
// Percents and shares are worked in single precision, as the balance sheets were;
// a double here would move results across integer boundaries (10 defence at level 10
// is 11, not 10).

#include "rules/DataBaseScript.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/save/GameData.h"
#include "engine/Numbers.h"
#include "engine/Random.h"
#include "rules/RulesArithmetic.h"
#include "rules/RulesRecord.h"
#include "rules/RulesTables.h"

namespace {

// Integer formulas wrap like the original 32-bit arithmetic instead of overflowing.
using rules_arithmetic::Wrap;

using rules_arithmetic::F;

int32_t AtLeastOne(int32_t v) { return v < 2 ? 1 : v; }

// Special attacks: a single-precision factor, widened, with a floor of one point.
double Special(double x, float c) { return std::max(x * static_cast<double>(c), 1.0); }

}  // namespace

int32_t DataBaseScript::Need_Exp(int32_t lv_now) const { return Wrap(200 * int64_t{lv_now} * lv_now + 200); }

int32_t DataBaseScript::Need_Exp_DRAW_TB(int32_t lv_now) const {
  int64_t l = int64_t{lv_now} + 1;
  return Wrap(50 * l * l);
}

int32_t DataBaseScript::Get_Exp_by_PlayerLv(int32_t getexp_) const {
  int32_t p = RulesRecord::Get().playerLevel;
  int64_t g = getexp_;
  // Bands of hero levels: raw experience is multiplied at low levels, divided at high ones.
  struct Band {
    int32_t top;
    int64_t times, per;
  };
  static constexpr Band kBands[] = {
      {10, 3000, 1}, {20, 75, 1},  {30, 3, 1},    {40, 1, 3},
      {50, 1, 25},   {60, 1, 100}, {70, 1, 1000}, {std::numeric_limits<int32_t>::max(), 1, 5000}};
  int64_t v = 0;
  for (const Band& band : kBands)
    if (p <= band.top) {
      v = g * band.times / band.per;
      break;
    }
  int32_t got = Wrap(v);
  if (got < 1) got = 1;
  return Wrap(int64_t{got} + Plus_Exp_Passive(got));
}

int32_t DataBaseScript::Get_Exp_by_enemy(int32_t lv_enemy_) const { return Wrap(2 * int64_t{lv_enemy_} + 10); }

int32_t DataBaseScript::Get_Exp_by_enemy_boss(int32_t lv_enemy_) const { return Wrap(20 * int64_t{lv_enemy_} + 100); }

int32_t DataBaseScript::Get_Gold_by_enemy(int32_t lv_enemy_) const {
  int64_t l = lv_enemy_;
  if (l <= 100) return Wrap(4 * l + 1);
  if (l <= 200) return Wrap(2 * l + 200);
  int32_t gold = Wrap(l + 400);
  // Very high levels pay a random amount just under the cap instead of growing on.
  if (gold >= 8001) gold = engine::Random::RangeInt(7500, 8000);
  return gold;
}

double DataBaseScript::Enemy_Hp_By_Lv(double default_hp, int32_t lv_) const {
  return (lv_ * default_hp) * static_cast<double>(0.2f) + default_hp;
}

int32_t DataBaseScript::Enemy_Damage_By_Lv(int32_t default_dam, int32_t lv_) const {
  int32_t product = Wrap(int64_t{default_dam} * lv_);
  return Wrap(int64_t{default_dam} + engine::TruncToInt(F(product) * 0.05f));
}

int32_t DataBaseScript::Enemy_Defense_By_Lv(int32_t default_def, int32_t lv_) const {
  int32_t product = Wrap(int64_t{default_def} * lv_);
  return Wrap(int64_t{default_def} + engine::TruncToInt(F(product) * 0.01f));
}

int32_t DataBaseScript::Enemy_Dex_By_Lv(int32_t lv_) const {
  // 5 up to level 1000, then one more per started thousand, 15 at most.
  int32_t dex = 5;
  for (int32_t top = 1000; lv_ > top && dex < 15; top += 1000) ++dex;
  return dex;
}

int32_t DataBaseScript::Enemy_Magic_Dex_By_Lv(int32_t lv_) const { return Enemy_Dex_By_Lv(lv_); }

double DataBaseScript::Get_Sp_2_Ice_Hit(double full_dam_) const { return Special(full_dam_, 0.1f); }
double DataBaseScript::Get_Sp_3_Fire_Dot(double full_hp_) const { return Special(full_hp_, 0.015f); }
double DataBaseScript::Get_Sp_4_Elect_Yello_Hit(double full_dam_) const { return Special(full_dam_, 0.2f); }
double DataBaseScript::Get_Sp_5_Elect_Blue_Hit(double full_dam_) const { return Special(full_dam_, 0.15f); }
double DataBaseScript::Get_Sp_7_Bloody_Dot(double full_hp_) const { return Special(full_hp_, 0.01f); }
double DataBaseScript::Get_Sp_7_Bloody_Hit(double full_dam_) const { return Special(full_dam_, 0.1f); }
double DataBaseScript::Get_Sp_8_Poison_Green_Dot(double full_hp_) const { return Special(full_hp_, 0.01f); }
double DataBaseScript::Get_Sp_8_Poison_Pupple_Dot(double full_hp_) const { return Special(full_hp_, 0.01f); }
double DataBaseScript::Get_Sp_11_Dark_Hit(double full_dam_) const { return Special(full_dam_, 0.1f); }
double DataBaseScript::Get_Sp_13_Sleep_Hit(double full_dam_) const { return Special(full_dam_, 0.1f); }
double DataBaseScript::Get_Sp_14_Target_Hit(double full_dam_) const { return Special(full_dam_, 0.25f); }

float DataBaseScript::Get_Total_Defense_Float_by_Def(int32_t Def_) const { return 1.0f - 100.0f / (F(Def_) + 100.0f); }

float DataBaseScript::Get_Total_Reduction_Float_by_Reduct(int32_t Reduct_) const {
  return 1.0f - 50.0f / (F(Reduct_) + 50.0f);
}

int32_t DataBaseScript::Get_Damage_With_Defense_float(int32_t damage_, float defense_float) const {
  return AtLeastOne(Wrap(int64_t{damage_} - engine::TruncToInt(F(damage_) * defense_float)));
}

int32_t DataBaseScript::Get_Damage_By_Defense_Player(int32_t damage_, int32_t defense_) const {
  float share = Get_Total_Defense_Float_by_Def(defense_);
  return AtLeastOne(Wrap(int64_t{damage_} - engine::TruncToInt(share * F(damage_))));
}

int32_t DataBaseScript::Get_Damage_By_Reduction_Player(int32_t damage_, int32_t reduction_) const {
  float share = Get_Total_Reduction_Float_by_Reduct(reduction_);
  return AtLeastOne(Wrap(int64_t{damage_} - engine::TruncToInt(share * F(damage_))));
}

int32_t DataBaseScript::Get_Damage_By_Defense_Reduction_Player(int32_t damage_, int32_t defense_,
                                                               int32_t reduction_) const {
  return Get_Damage_By_Reduction_Player(Get_Damage_By_Defense_Player(damage_, defense_), reduction_);
}

int32_t DataBaseScript::Get_Damage_With_Defense_Enemy(int32_t damage_, int32_t defense_, int32_t reduction_) const {
  // Half the hit always lands, the part above the defence lands half again,
  // and the reduction comes off once.
  int32_t whole = damage_ < 2 ? 1 : damage_ / 2;
  int32_t above = Wrap(int64_t{damage_} - defense_);
  int32_t beyond = above < 2 ? 1 : above / 2;
  return AtLeastOne(Wrap(int64_t{whole} + beyond - reduction_));
}
