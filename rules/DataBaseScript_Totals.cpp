// The hero's fighting numbers and the combat power. Nothing is stored: each total is
// summed from its components on every call. The float sums are written term by term
// in a fixed order on purpose; regrouping them can change the truncated result.

#include "rules/DataBaseScript.h"

#include <algorithm>

#include "core/Amounts.h"
#include "core/save/GameData.h"
#include "core/tables/TableOf.h"
#include "data/Ref11Ring.h"
#include "data/Ref14Book.h"
#include "data/Ref15Pet.h"
#include "data/Ref3Helmet.h"
#include "data/Ref4Glove.h"
#include "data/Ref5Armor.h"
#include "data/Ref6Belt.h"
#include "data/Ref7Wing.h"
#include "data/Ref8Shoes.h"
#include "data/RefShield.h"
#include "data/RefWeapon.h"
#include "rules/HeroRulesAccess.h"

using hero_rules::At;
using hero_rules::MaxIndex;
using hero_rules::Single;
using hero_rules::Tables;
using hero_rules::Trunc;

namespace {

// A total of many sources, added wide and brought back into int32: a stored record can hold
// levels and stats at the ends of the int range, and their sum must not overflow.
template <typename... Parts>
int32_t Sum(Parts... parts) {
  // The fold starts from a 64-bit zero and widens each part before adding it, so int32 inputs
  // cannot overflow on the way; only the finished sum is narrowed. The braces reject a float
  // argument at compile time, which is why callers pass float stats through Trunc first.
  return amounts::Saturate((std::int64_t{0} + ... + std::int64_t{parts}));
}

}  // namespace

// ---- Shared terms ----

// C(k): equipment 1, equipment 2, material and monster collections, as integers.
int32_t DataBaseScript::CollectionSum(int32_t k) const {
  // k is the same slot number the callers hand to Get_Data_Total_Equipments_ab_by_index, such as 3
  // for defence or 18 for critical chance. The Wp, Sd and Skin_P collections are left out here;
  // Get_Total_Damage and Get_Total_Hp add those themselves, at slots 1 and 5.
  return At(Get_Data_Eq_Collection_Data_All(), k) + At(Get_Data_Eq2_Collection_Data_All(), k) +
         At(Get_Data_Mat_Collection_Data_All(), k) + At(Get_Data_Mon_Collection_Data_All(), k);
}

// Turns spent points into percentage points. Slots 4 to 6 give two per point and slot 7 gives
// half, so 5 points are worth 10 in slot 4 and 2.5 in slot 7; other slots give 0. The callers read
// 4 as damage, 5 as attack speed, 6 as experience and 7 as resistance.
float DataBaseScript::Get_Data_Hero_by_Stats_Sp(int32_t numb_) const {
  const int points = At(RulesRecord::Get().Staus_Abiliy, numb_);
  // Doubling in double precision keeps a huge point count from overflowing int before it is
  // narrowed to float.
  if (numb_ >= 4 && numb_ <= 6) return Single(2.0 * points);
  if (numb_ == 7) return 0.5f * Single(points);
  return 0.0f;
}

// Turns percentage points into a factor: 25 becomes 0.25.
float DataBaseScript::Get_Persent_Int_To_Float(int32_t value_) const { return Single(value_) * 0.01f; }

// ---- Damage ----

int32_t DataBaseScript::Get_Total_Damage(int32_t minium_, int32_t Primary_) const {
  // Primary_ selects the weapon slot, and the plus level is read from that same slot so that both
  // describe one weapon.
  const auto& r = RulesRecord::Get();
  const int w = At(r.Inven_Weapon_Index, Primary_);
  const int p = At(r.Inven_Weapon_Plus, Primary_);
  const auto& weapon = TableOf<RefWeapon>(Tables()).at(w);
  // A nonzero minium_ asks for the upper figure and zero for the lower one, the reverse of what
  // the parameter name suggests.
  const bool full = minium_ != 0;
  const int weapon_part = Sum(full ? weapon.ITME_DAMAGE : weapon.ITEM_MIN_DAM, Plus_Damage_Weapon(w, p));
  // Strength counts in full for the upper figure and is halved, rounding down, for the lower one,
  // with a floor of 1. A strength of 7 gives 7 or 3, while 0 gives 0 or 1. MIN_DAMAGE_With_Status
  // applies the same halving.
  const int s = Trunc(Get_Data_Hero_by_Stats(0));
  const int strength_part = full ? s : (s < 2 ? 1 : s / 2);
  auto& eq = RequiredService<DB_Equipment_Manager>();
  // These are the flat parts only; the percentage bonus is applied on top in Get_Total_Damage_End.
  // Slot 1 is the damage slot in the collections, the equipment specials and the Eq_Pro data
  // alike.
  return Sum(weapon.ITEM_ADD_DAM, weapon_part, At(r.Ability_Lv, 3), strength_part, Get_Data_Skin_ab_by_index(3),
             GetData_SkinCL_Added_Dam(), Get_Total_Data_Skin_Passive_Data(), GetData_P_SKILL_Added_Dam(),
             Get_Data_Total_Equipments_ab_by_index(1), Get_Total_Data_Avator_Dam_Plus_Passive_Data(), CollectionSum(1),
             At(Get_Data_Wp_Collection_Data_All(), 1), At(Get_Data_Sd_Collection_Data_All(), 1),
             At(Get_Data_Skin_P_Collection_Data_All(), 1), GetData_Passive_Firestone_Added_Dam(),
             GetData_Passive_Icestone_Added_Dam(), Get_Plus_Passive_TB_ATK(), At(eq.Get_Data_Eq_Pro_Data_All(1), 1),
             At(eq.Get_Data_Eq_Pro_Data_All(0), 1));
}

// Adds up percentage points from items held rather than worn: every item of the listed types that
// passes Get_Equipment_Bool contributes its EQ_DAM_PASSIVE. The result is a whole percent, so 25
// means a quarter more damage.
int32_t DataBaseScript::Get_Total_Passive_Eq_Dam_Persent() const {
  auto& eq = RequiredService<DB_Equipment_Manager>();
  const auto& t = Tables();
  int total = 0;
  auto owned = [&eq](int type, int i) { return eq.Get_Equipment_Bool(type, i, false); };
  // The table is a generic parameter because each item kind has its own row type; all that is
  // required of a row is an EQ_DAM_PASSIVE column. Indices run from 1 up to and including
  // MaxIndex.
  auto add_kind = [&](int type, const auto& table) {
    for (int i = 1; i <= MaxIndex(type); ++i) {
      if (owned(type, i)) total += table.at(i).EQ_DAM_PASSIVE;
    }
  };
  // The type number and the table must name the same kind, since the number decides ownership and
  // the loop bound while the table supplies the value.
  add_kind(3, TableOf<Ref3Helmet>(t));
  add_kind(4, TableOf<Ref4Glove>(t));
  add_kind(5, TableOf<Ref5Armor>(t));
  add_kind(6, TableOf<Ref6Belt>(t));
  add_kind(7, TableOf<Ref7Wing>(t));
  add_kind(8, TableOf<Ref8Shoes>(t));
  add_kind(11, TableOf<Ref11Ring>(t));
  add_kind(14, TableOf<Ref14Book>(t));
  // Pets need their own loop because each owned pet also adds what Get_Check_Pet_MaxLv_Damup
  // returns for it.
  for (int i = 1; i <= MaxIndex(15); ++i) {
    if (owned(15, i)) total += TableOf<Ref15Pet>(t).at(i).EQ_DAM_PASSIVE + Get_Check_Pet_MaxLv_Damup(i);
  }
  total += Get_Data_17_EQ_Swordsoul_Damup();
  // A sword soul must be both owned and at level 1 or higher before its maximum-level bonus is
  // asked for.
  for (int i = 1; i <= MaxIndex(17); ++i) {
    if (owned(17, i) && At(RulesRecord::Get().Eq_17_Soul_Level, i) >= 1) total += Get_Check_Soul_MaxLv_Damup(i);
  }
  // Slot 2 of the equipment specials is percentage damage, as opposed to the flat damage in slot
  // 1.
  return total + Get_Plus_Passive_TB_DAMUP_PER() + Get_Total_Advanturer_Dam_Per_up() +
         Get_Data_Total_Equipments_ab_by_index(2);
}

// Item percentages and the points spent in slot 4 are added together, not multiplied: 30 from
// items and 10 from points make 40.
int32_t DataBaseScript::Get_Total_Damage_Persent() const {
  return Sum(Get_Total_Passive_Eq_Dam_Persent(), Trunc(Get_Data_Hero_by_Stats_Sp(4)));
}

float DataBaseScript::Get_Total_Damage_Persent_float() const { return Single(Get_Total_Damage_Persent()) * 0.01f; }

// Adds the percentage bonus to the flat damage. With a flat 1000 and 25 percent, the bonus is 250
// and the result 1250. The bonus is truncated on its own before the addition, so a fraction of a
// point is dropped.
int32_t DataBaseScript::Get_Total_Damage_End(int32_t minium_, int32_t Primary_) const {
  const int a = Get_Total_Damage(minium_, Primary_);
  const int q = Sum(Get_Total_Passive_Eq_Dam_Persent(), Trunc(Get_Data_Hero_by_Stats_Sp(4)));
  const float bonus = Single(q) * 0.01f * Single(a);  // (q × 0.01) × a, all in single precision
  return Sum(a, Trunc(bonus));
}

// ---- Speed, critical, double attack, hit ----

float DataBaseScript::Get_Total_Attack_Speed_Up() const {
  // The sources are summed as integers and converted once, so no rounding builds up between them.
  // The result is a fraction: 30 points become 0.3, to which Get_Total_Power adds the normal speed
  // of 1.
  const int sum =
      Sum(Get_Data_Skin_ab_by_index(0), GetData_SkinCL_Added_Attack_Speed(), GetData_P_SKILL_Added_Attack_Speed(),
          Get_Data_Total_Equipments_ab_by_index(17), CollectionSum(17), Trunc(Get_Data_Hero_by_Stats_Sp(5)));
  return Single(sum) * 0.01f;
}

// Weapon column + base + skin collection + equipment + passive skills + collections,
// each as a float and added left to right.
float DataBaseScript::WeaponChanceTotal(int32_t weapon_value, float base, int32_t slot, int32_t skin_cl,
                                        int32_t passive) const {
  // The result stays in percentage points, without a cap. slot is used for both the equipment
  // specials and the collections, so the two must keep the same numbering.
  float total = Single(weapon_value) + base;
  total += Single(skin_cl);
  total += Single(Get_Data_Total_Equipments_ab_by_index(slot));
  total += Single(passive);
  total += Single(CollectionSum(slot));
  return total;
}

float DataBaseScript::Get_Total_Cri_Per(int32_t Primary_) const {
  const auto& weapon = TableOf<RefWeapon>(Tables()).at(At(RulesRecord::Get().Inven_Weapon_Index, Primary_));
  // The base of 5 is the critical chance a hero has before anything else is added.
  return WeaponChanceTotal(weapon.ITME_CRI_PER, 5.0f, 18, GetData_SkinCL_Added_Cri_Per(),
                           GetData_P_SKILL_Added_Cri_Per());
}

float DataBaseScript::Get_Total_Cri_Dam(int32_t Primary_) const {
  const auto& weapon = TableOf<RefWeapon>(Tables()).at(At(RulesRecord::Get().Inven_Weapon_Index, Primary_));
  // Critical damage starts from a base of 50 percentage points.
  return WeaponChanceTotal(weapon.ITME_CRI_DAM, 50.0f, 19, GetData_SkinCL_Added_Cri_Dam(),
                           GetData_P_SKILL_Added_Cri_Dam());
}

float DataBaseScript::Get_Total_Double_Per(int32_t Primary_) const {
  const auto& weapon = TableOf<RefWeapon>(Tables()).at(At(RulesRecord::Get().Inven_Weapon_Index, Primary_));
  // Double attack has no base, so without any source the chance is 0.
  return WeaponChanceTotal(weapon.ITME_DOUBLE_PER, 0.0f, 20, GetData_SkinCL_Added_Double_Per(),
                           GetData_P_SKILL_Added_Double_Per());
}

float DataBaseScript::Get_Total_Hit_Success(int32_t PRIMARY_) const {
  const auto& r = RulesRecord::Get();
  const auto& weapon = TableOf<RefWeapon>(Tables()).at(At(r.Inven_Weapon_Index, PRIMARY_));
  float total = Get_Data_Hero_by_Stats(2);
  // The two integers are added in double precision, which holds their sum exactly even at the ends
  // of the int range.
  total += Single(static_cast<double>(weapon.ITME_DEX) + At(r.Inven_Weapon_Plus, PRIMARY_));  // a point per plus level
  total += Single(Get_Data_Skin_ab_by_index(1));
  total += Single(GetData_SkinCL_Added_Hit_Success());
  total += Single(Get_Data_Total_Equipments_ab_by_index(8));
  total += Single(GetData_P_SKILL_Added_Hit_Success());
  total += Single(CollectionSum(8));
  return total + GetData_Passive_Icestone_Added_Hit_Success();
}

float DataBaseScript::Get_Total_Magic_Hit_Success() const {
  // Every hero starts with 20 points of magic hit on top of the stat.
  float total = Get_Data_Hero_by_Stats(5) + 20.0f;
  total += Single(GetData_SkinCL_Added_Magic_Hit_Success());
  total += Single(Get_Data_Total_Equipments_ab_by_index(15));
  total += Single(GetData_P_SKILL_Added_Magic_Hit_Success());
  total += Single(CollectionSum(15));
  return total + GetData_Passive_Icestone_Added_Magic_Hit_Success();
}

// ---- HP, defence, reduction, block, evasion, resistance ----

double DataBaseScript::Get_Total_Hp() const {
  const auto& r = RulesRecord::Get();
  auto& eq = RequiredService<DB_Equipment_Manager>();
  // The total is kept in double, so it may exceed the int32 range without wrapping or saturating;
  // Get_Total_Power narrows it later.
  double hp = Get_Hp_Player_by_Lv(r.playerLevel);
  hp += Get_Data_Skin_ab_by_index(5);
  hp += GetData_SkinCL_Added_Hp();
  hp += Get_Data_Total_Equipments_ab_by_index(5);
  hp += Get_HP_Equipments();
  hp += GetData_Ability_Added_Hp_Gold_Now();
  hp += GetData_Ability_Added_Hp_Material_Now_All();
  hp += GetData_P_SKILL_Added_Hp();
  // The HP stat is cut to a whole number before it is added, so its fraction never reaches the
  // total.
  hp += Trunc(Get_Data_Hero_by_Stats(6));
  hp += CollectionSum(5) + At(Get_Data_Wp_Collection_Data_All(), 5) + At(Get_Data_Sd_Collection_Data_All(), 5) +
        At(Get_Data_Skin_P_Collection_Data_All(), 5);
  hp += GetData_Passive_Firestone_Added_Hp();
  hp += GetData_Passive_Icestone_Added_Hp();
  hp += Get_Plus_Passive_TB_HP();
  hp += Get_Total_Data_Avator_Hp_Plus_Passive_Data();
  hp += Get_Total_Advanturer_Hp_Plus_up();
  hp += Get_Total_Hp_Plus_by_eq_upgrade();
  hp += Get_Data_21_EQ_Artifact_Hp_up();
  hp += At(eq.Get_Data_Eq_Pro_Data_All(2), 5);
  return hp;
}

int32_t DataBaseScript::Get_Total_Defense() const {
  const auto& r = RulesRecord::Get();
  // The shield is read from slot 0 only, and its index and plus level have to come from that same
  // slot.
  return Sum(Get_Defense_With_Shield(At(r.Inven_Shield_Index, 0), At(r.Inven_Shield_Plus, 0)), Get_Def_Equipments(),
             Get_Data_Total_Equipments_ab_by_index(3), GetData_SkinCL_Added_Def(), GetData_P_SKILL_Added_Def(),
             CollectionSum(3), GetData_Passive_Firestone_Added_Def(), Get_Plus_Passive_TB_DEF());
}

int32_t DataBaseScript::Get_Total_Reduction() const {
  return Sum(Get_Data_Skin_ab_by_index(4), GetData_SkinCL_Added_Reduction(), GetData_P_SKILL_Added_Reduction(),
             Get_Data_Total_Equipments_ab_by_index(9), CollectionSum(9));
}

float DataBaseScript::Get_Total_Block() const {
  const float block = TableOf<RefShield>(Tables()).at(At(RulesRecord::Get().Inven_Shield_Index, 0)).ITEM_BLOCKING;
  // Block comes from the shield row alone, held to the cap of Get_Max_Block.
  return std::min(block, Single(Get_Max_Block()));
}

float DataBaseScript::Get_Total_Miss() const {
  const auto& r = RulesRecord::Get();
  float total = Get_Data_Hero_by_Stats(3);
  total += Single(Get_Miss_With_Shield(At(r.Inven_Shield_Index, 0), At(r.Inven_Shield_Plus, 0)));
  total += Single(Get_Data_Skin_ab_by_index(2));
  total += Single(GetData_SkinCL_Added_Miss());
  total += Single(Get_Data_Total_Equipments_ab_by_index(7));
  total += Single(GetData_P_SKILL_Added_Miss());
  total += Single(CollectionSum(7));
  // The cap applies to the finished total, so sources beyond it add nothing.
  return std::min(total, Single(Get_Max_Miss()));
}

float DataBaseScript::Get_Total_Regist() const {
  // The trailing 5 is the base resistance. The whole-number sources are summed first, then joined
  // to the icestone part, and the stat points come last; the parentheses below fix that order.
  const int flat = GetData_SkinCL_Added_Magic_Regist() + GetData_P_SKILL_Added_Magic_Regist() +
                   Get_Data_Total_Equipments_ab_by_index(14) + CollectionSum(14) + 5;
  return Get_Data_Hero_by_Stats_Sp(7) + (GetData_Passive_Icestone_Added_Regist() + Single(flat));
}

// ---- Potions, cooldown, weight, gains ----

float DataBaseScript::Get_Total_Potion_Ability() const {
  // Percentage points of extra healing, summed as integers and converted once.
  return Single(Get_Data_Skin_ab_by_index(6) + GetData_SkinCL_Added_Potion_Ability() +
                GetData_P_SKILL_Added_Potion_Ability() + Get_Data_Total_Equipments_ab_by_index(12) + CollectionSum(12) +
                GetData_Passive_Firestone_Added_PotionAbility() + Get_Total_Advanturer_Potion_Plus_up());
}

int32_t DataBaseScript::Get_Total_Red_Potion_Heal() const {
  const int r = Get_Red_Potion_Recovery();
  // Only the bonus is truncated. A recovery of 500 with 25 points of potion ability heals 500 +
  // 125 = 625.
  return r + Trunc(Get_Total_Potion_Ability() * 0.01f * Single(r));
}

float DataBaseScript::Get_Total_Reduce_Coldtime() const {
  float total = Get_Data_Hero_by_Stats(4);
  total += Single(Get_Data_Skin_ab_by_index(7));
  total += Single(GetData_SkinCL_Added_Skill_Coldtime_Down());
  total += Single(Get_Data_Total_Equipments_ab_by_index(16));
  total += Single(GetData_P_SKILL_Added_Skill_Coldtime_Down());
  total += Single(CollectionSum(16));
  // Returned as a fraction, so 15 points become 0.15, unlike the chance totals, which stay in
  // percentage points.
  return total * 0.01f;
}

// The worn skin adds nothing to the carrying capacity.
int32_t DataBaseScript::Get_Total_Weight() const {
  return Sum(GetData_SkinCL_Added_Weight(), Trunc(Get_Data_Hero_by_Stats(1)), GetData_P_SKILL_Added_Weight(),
             Get_Data_Total_Equipments_ab_by_index(13), CollectionSum(13));
}

// The same left-to-right sum as WeaponChanceTotal, without a weapon column or a base. Item gain
// uses slot 11 and gold gain slot 10.
float DataBaseScript::GainTotal(int32_t skin_cl, int32_t slot, int32_t passive) const {
  float total = Single(skin_cl);
  total += Single(Get_Data_Total_Equipments_ab_by_index(slot));
  total += Single(passive);
  total += Single(CollectionSum(slot));
  return total;
}

float DataBaseScript::Get_Total_Get_Item() const {
  return GainTotal(GetData_SkinCL_Added_Get_Item(), 11, GetData_P_SKILL_Added_Get_Item());
}
float DataBaseScript::Get_Total_Get_Gold() const {
  return GainTotal(GetData_SkinCL_Added_Get_Gold(), 10, GetData_P_SKILL_Added_Get_Gold());
}

int32_t DataBaseScript::Get_Total_Exp_Up() const {
  // Sword-soul special 25 and the points in slot 6 both raise experience; Plus_Exp_Passive applies
  // the same two sources to an actual amount.
  return Sum(Get_Data_17_EQ_ab_by_index_passive(25), Trunc(Get_Data_Hero_by_Stats_Sp(6)));
}
int32_t DataBaseScript::Get_Total_AntiMagic() const { return Get_Data_17_EQ_ab_by_index_passive(26); }

// ---- Combat power ----

int32_t DataBaseScript::Get_Total_Power() const {
  const auto& r = RulesRecord::Get();
  // Power is judged on the upper damage figure with the weapon in slot 0; the critical, hit and
  // double attack terms below use slot 0 too.
  const int D = Get_Total_Damage_End(1, 0);
  // Damage below 1 counts as 1, so the speed factor still has something to multiply.
  const float d = D < 1 ? 1.0f : Single(D);
  const float s = TableOf<RefWeapon>(Tables()).at(At(r.Inven_Weapon_Index, 0)).ITME_ATTACK_SPEED;
  // A weapon speed below 1 is rewarded by its distance from 1, while one above 1 costs nothing.
  // With a speed of 0.8 and a bonus of 0.3 the factor is 0.3 + 1 + 0.2 = 1.5.
  const float speed = Get_Total_Attack_Speed_Up() + 1.0f + std::max(1.0f - s, 0.0f);

  const int64_t skills =
      int64_t{At(r.Skill_Lv, 1)} + At(r.Skill_Lv, 2) + At(r.Skill_Lv, 3) + At(r.Skill_Lv, 4) + At(r.Skill_Lv, 5);
  const int64_t term1 = 25 * (int64_t{Get_Total_Defense()} + skills);
  // Critical chance and damage are multiplied, so each is worth more as the other grows: 20 chance
  // and 100 damage give 20 × 20 × 100 × 0.01 = 400.
  const int64_t term2 = Trunc(Get_Total_Cri_Per(0) * 20.0f * Get_Total_Cri_Dam(0) * 0.01f);
  const int64_t term3 = Trunc(d * speed);
  const int64_t term4 = 50 * int64_t{Get_Total_Reduction()};
  // HP counts only above 200: 1200 HP adds 1000, and 150 HP adds 0 rather than lowering the power.
  const int64_t term5 = std::max(Trunc(Get_Total_Hp() - 200.0), 0);

  // The weights are summed as floats and truncated once at the end, so fractions from different
  // stats can add up to a whole point.
  float mix = Get_Total_Block() * 25.0f;
  mix += Get_Total_Miss() * 25.0f;
  mix += Get_Total_Regist() * 20.0f;
  mix += Get_Total_Hit_Success(0) * 10.0f;
  mix += Get_Total_Magic_Hit_Success() * 5.0f;
  mix += Get_Total_Double_Per(0) * 20.0f;
  mix += Get_Total_Potion_Ability() * 10.0f;
  const int64_t term6 = Trunc(mix);

  // The sum is taken wide and saturated: a very strong hero must not wrap to a negative power.
  const int64_t power = term1 + term2 + term3 + term4 + term5 + term6;
  return amounts::Saturate(power);
}
