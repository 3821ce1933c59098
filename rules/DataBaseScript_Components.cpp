// The components the hero totals are made of, one per source of bonuses: worn and
// owned equipment, the book and passive-skill vectors, stones, gold and material
// abilities, the adventurer grade and item upgrades.

#include "rules/DataBaseScript.h"

#include <algorithm>

#include "core/Amounts.h"
#include "core/save/GameData.h"
#include "core/tables/TableOf.h"
#include "data/Ref10Earring.h"
#include "data/Ref11Ring.h"
#include "data/Ref12Guarder.h"
#include "data/Ref13Jewel.h"
#include "data/Ref14Book.h"
#include "data/Ref19Adv.h"
#include "data/Ref3Helmet.h"
#include "data/Ref4Glove.h"
#include "data/Ref5Armor.h"
#include "data/Ref6Belt.h"
#include "data/Ref7Wing.h"
#include "data/Ref8Shoes.h"
#include "data/Ref9Neckless.h"
#include "data/RefShield.h"
#include "data/RefSwordsoul.h"
#include "data/RefWeapon.h"
#include "rules/HeroRulesAccess.h"
#include "rules/RulesText.h"

using hero_rules::At;
using hero_rules::MaxIndex;
using hero_rules::PairShare;
using hero_rules::Single;
using hero_rules::Tables;
using hero_rules::Trunc;

namespace {

// Share of one worn item: 0 when nothing of the kind is worn.
template <typename Dict>
int WornItemShare(const Dict& table, int worn_index, int k) {
  // Zero is tested before the table is touched, so row 0 is not asked for; any other stored index
  // goes to table.at as it is. PairShare then gives what that row contributes to ability k.
  return worn_index == 0 ? 0 : PairShare(table.at(worn_index), k);
}

// A bonus of so much per stored level. A stored level is outside input: the figure is formed
// wide and saturated, and so is every sum of them below.
int32_t PerLevel(int64_t per_level, int64_t levels) { return amounts::Saturate(amounts::Mul(per_level, levels)); }

// Main-stat bonus of a plus level: one point per level, or a tenth of the value once
// it reaches 10 (taken in single precision, as the equipment panels show it).
int32_t TenthPlus(int value, int plus) { return PerLevel(std::max(1, Trunc(Single(value) * 0.1f)), plus); }

}  // namespace

// ---- Equipment ability sum E(k) ----

int32_t DataBaseScript::Get_Data_Total_Equipments_ab_by_index(int32_t sp_index_) const {
  const int k = sp_index_;
  // All sixteen sources receive the same k, so a source added here must read it as the same
  // ability number. Most look at worn pieces, while kind 13 counts what is owned and kind 21 walks
  // five slots.
  return Get_Data_Shield_ab_by_index(k) + Get_Data_3_Helmet_ab_by_index(k) + Get_Data_4_Glove_ab_by_index(k) +
         Get_Data_5_EQ_ab_by_index(k) + Get_Data_6_EQ_ab_by_index(k) + Get_Data_7_EQ_ab_by_index(k) +
         Get_Data_8_EQ_ab_by_index(k) + Get_Data_9_EQ_ab_by_index(k) + Get_Data_10_EQ_ab_by_index(k) +
         Get_Data_11_EQ_ab_by_index(k) + Get_Data_12_EQ_ab_by_index(k) + Get_Data_13_EQ_ab_by_index(k) +
         Get_Data_14_EQ_ab_by_index(k) + Get_Data_15_EQ_ab_by_index(k) + Get_Data_17_EQ_ab_by_index_passive(k) +
         Get_Data_21_EQ_ab_by_index(k);
}

// The worn shield is always present: its index is not tested for 0.
int32_t DataBaseScript::Get_Data_Shield_ab_by_index(int32_t numb_) const {
  // The worn shield is element 0 of Inven_Shield_Index, where the other kinds have an Equiped_
  // field of their own. There is no "nothing worn" result here, so that element must name an
  // existing row.
  return PairShare(TableOf<RefShield>(Tables()).at(At(RulesRecord::Get().Inven_Shield_Index, 0)), numb_);
}
int32_t DataBaseScript::Get_Data_3_Helmet_ab_by_index(int32_t numb_) const {
  // The getters from here to the pet share one shape and differ in the table and the worn field.
  // The two must belong to the same kind, because a worn index is a row number of its own table.
  return WornItemShare(TableOf<Ref3Helmet>(Tables()), RulesRecord::Get().Equiped_3_Helmet, numb_);
}
int32_t DataBaseScript::Get_Data_4_Glove_ab_by_index(int32_t numb_) const {
  return WornItemShare(TableOf<Ref4Glove>(Tables()), RulesRecord::Get().Equiped_4_Glove, numb_);
}
int32_t DataBaseScript::Get_Data_5_EQ_ab_by_index(int32_t numb_) const {
  return WornItemShare(TableOf<Ref5Armor>(Tables()), RulesRecord::Get().Equiped_5_Armor, numb_);
}
int32_t DataBaseScript::Get_Data_6_EQ_ab_by_index(int32_t numb_) const {
  return WornItemShare(TableOf<Ref6Belt>(Tables()), RulesRecord::Get().Equiped_6_Belt, numb_);
}
int32_t DataBaseScript::Get_Data_7_EQ_ab_by_index(int32_t numb_) const {
  return WornItemShare(TableOf<Ref7Wing>(Tables()), RulesRecord::Get().Equiped_7_Wing, numb_);
}
int32_t DataBaseScript::Get_Data_8_EQ_ab_by_index(int32_t numb_) const {
  return WornItemShare(TableOf<Ref8Shoes>(Tables()), RulesRecord::Get().Equiped_8_Shoes, numb_);
}
int32_t DataBaseScript::Get_Data_9_EQ_ab_by_index(int32_t numb_) const {
  return WornItemShare(TableOf<Ref9Neckless>(Tables()), RulesRecord::Get().Equiped_9_Kneck, numb_);
}
int32_t DataBaseScript::Get_Data_10_EQ_ab_by_index(int32_t numb_) const {
  return WornItemShare(TableOf<Ref10Earring>(Tables()), RulesRecord::Get().Equiped_10_Earing, numb_);
}
int32_t DataBaseScript::Get_Data_11_EQ_ab_by_index(int32_t numb_) const {
  return WornItemShare(TableOf<Ref11Ring>(Tables()), RulesRecord::Get().Equiped_11_Ring, numb_);
}
int32_t DataBaseScript::Get_Data_12_EQ_ab_by_index(int32_t numb_) const {
  return WornItemShare(TableOf<Ref12Guarder>(Tables()), RulesRecord::Get().Equiped_12_Guarder, numb_);
}
int32_t DataBaseScript::Get_Data_14_EQ_ab_by_index(int32_t numb_) const {
  return WornItemShare(TableOf<Ref14Book>(Tables()), RulesRecord::Get().Equiped_14_MagicBook, numb_);
}
int32_t DataBaseScript::Get_Data_15_EQ_ab_by_index(int32_t numb_) const {
  // A pet counts through its ability share here. Neither Get_HP_Equipments nor Get_Def_Equipments
  // has an entry for it.
  return WornItemShare(TableOf<Ref15Pet>(Tables()), RulesRecord::Get().Equiped_15_Pet, numb_);
}

// Every owned charm counts, worn or not; their defence joins the defence slot (3).
int32_t DataBaseScript::Get_Data_13_EQ_ab_by_index(int32_t numb_) const {
  auto& eq = RequiredService<DB_Equipment_Manager>();
  int pairs = 0, defence = 0;
  for (int i = 1; i <= MaxIndex(13); ++i) {
    // Rows are numbered from 1 and MaxIndex(13) is itself a valid row, hence the inclusive loop.
    // The ownership test comes first, so an unowned charm costs no table lookup.
    if (!eq.Get_Equipment_Bool(13, i, false)) continue;
    const auto& charm = TableOf<Ref13Jewel>(Tables()).at(i);
    pairs += PairShare(charm, numb_);
    defence += charm.ITEM_DEFENSE;
  }
  // Defence is gathered on every call but handed out for ability 3 alone. With two owned charms of
  // defence 4 and 6, asking for 3 gives their pair shares plus 10, and asking for 5 gives the pair
  // shares alone. Get_Def_Equipments leaves charms out, so this is where their defence enters.
  return numb_ == 3 ? pairs + defence : pairs;
}

int32_t DataBaseScript::Get_Data_21_EQ_ab_by_index(int32_t sp_index_) const {
  auto& eq = RequiredService<DB_Equipment_Manager>();
  int total = 0;
  for (int slot = 0; slot < 5; ++slot) {
    // Five slots numbered from 0 can each hold an item of kind 21; an index below 1 is an empty
    // slot and is skipped before its data is requested.
    const int index = eq.Get_Eq_Equiped_and_toEquip(21, false, 0, slot);
    if (index < 1) continue;
    const auto summary = eq.Get_Eq_Csv_Data(21, index);
    // Element 2 of the row is the ability number and element 3 the amount, both cut to whole
    // numbers. A row with 4 and 7 there adds 7 when ability 4 is asked for and nothing otherwise;
    // two slots with the same ability add up.
    if (Trunc(At(summary, 2)) == sp_index_) total += Trunc(At(summary, 3));
  }
  return total;
}

int32_t DataBaseScript::Get_Data_17_EQ_Swordsoul_Damup() const {
  int total = 0;
  for (int i = 1; i <= MaxIndex(17); ++i) {
    // The owned flags are indexed by the table's row number, so flag i and row i must stay in
    // step. Ownership is enough; nothing has to be worn.
    if (At(RulesRecord::Get().Eq_17_Swordsoul_Bool, i)) total += TableOf<RefSwordsoul>(Tables()).at(i).ITME_DAM_UP;
  }
  return total;
}

int32_t DataBaseScript::Get_Data_21_EQ_Artifact_Hp_up() const {
  auto& eq = RequiredService<DB_Equipment_Manager>();
  int64_t total = 0;
  for (int i = 1; i <= MaxIndex(21); ++i) {
    // Every owned item of kind 21 counts here, unlike Get_Data_21_EQ_ab_by_index, which looks at
    // the five slots alone.
    if (!eq.Get_Equipment_Bool(21, i, false)) continue;
    const int h = Trunc(At(eq.Get_Eq_Csv_Data(21, i), 1));
    // The base is cut to a whole number first, and the plus bonus is a tenth of that whole number.
    // A base of 120 at plus 3 gives 120 + 12 * 3 = 156; a base of 7 at plus 3 gives 7 + 1 * 3 =
    // 10. The sum runs in 64 bits and is saturated once at the end.
    total += int64_t{h} + TenthPlus(h, eq.Get_Eq_Plus_and_toPlus(21, i, false, 0));
  }
  return amounts::Saturate(total);
}

// ---- Armour, jewellery, shield and weapon ----

int32_t DataBaseScript::Get_HP_Equipments() const {
  const auto& r = RulesRecord::Get();
  const auto& t = Tables();
  int64_t total = 0;
  // The plus levels are a list per kind, indexed by the item's row, so each item keeps its own
  // level when another is worn. Table, worn index and list must therefore be of the same kind in
  // every call below.
  auto add = [&total](const auto& table, int worn, const auto& plus_levels) {
    if (worn == 0) return;
    // The column is named for defence, but for the kinds listed below it feeds the HP figure.
    const int v = table.at(worn).ITEM_DEFENSE;
    // Each plus level is worth a tenth of the value by integer division, and at least one point. A
    // value of 57 at plus 4 gives 57 + 5 * 4 = 77; a value of 8 at plus 4 gives 12.
    total += int64_t{v} + PerLevel(v < 10 ? 1 : v / 10, At(plus_levels, worn));
  };
  // Kinds 3 to 8, 11 and 14 are summed here and kinds 9, 10 and 12 in Get_Def_Equipments. A kind
  // entered in both lists would have the same column counted as HP and as defence.
  add(TableOf<Ref3Helmet>(t), r.Equiped_3_Helmet, r.Eq_3_Helmet_Plus);
  add(TableOf<Ref4Glove>(t), r.Equiped_4_Glove, r.Eq_4_Glove_Plus);
  add(TableOf<Ref5Armor>(t), r.Equiped_5_Armor, r.Eq_5_Armor_Plus);
  add(TableOf<Ref6Belt>(t), r.Equiped_6_Belt, r.Eq_6_Belt_Plus);
  add(TableOf<Ref7Wing>(t), r.Equiped_7_Wing, r.Eq_7_Wing_Plus);
  add(TableOf<Ref8Shoes>(t), r.Equiped_8_Shoes, r.Eq_8_Shoes_Plus);
  add(TableOf<Ref11Ring>(t), r.Equiped_11_Ring, r.Eq_11_Ring_Plus);
  add(TableOf<Ref14Book>(t), r.Equiped_14_MagicBook, r.Eq_14_MagicBook_Plus);
  return amounts::Saturate(total);
}

int32_t DataBaseScript::Get_Def_Equipments() const {
  const auto& r = RulesRecord::Get();
  const auto& t = Tables();
  int64_t total = 0;
  auto add = [&total](const auto& table, int worn, const auto& plus_levels) {
    if (worn < 1) return;
    const int v = table.at(worn).ITEM_DEFENSE;
    // This is the same base-plus-tenth rule as for HP, but through TenthPlus, which takes the
    // tenth in single precision. A value of 35 at plus 4 gives 35 + 3 * 4 = 47.
    total += int64_t{v} + TenthPlus(v, At(plus_levels, worn));
  };
  add(TableOf<Ref9Neckless>(t), r.Equiped_9_Kneck, r.Eq_9_Kneck_Plus);
  add(TableOf<Ref10Earring>(t), r.Equiped_10_Earing, r.Eq_10_Earing_Plus);
  add(TableOf<Ref12Guarder>(t), r.Equiped_12_Guarder, r.Eq_12_Guarder_Plus);
  return amounts::Saturate(total);
}

int32_t DataBaseScript::Get_Defense_With_Shield(int32_t sd_index_, int32_t sd_plus_) const {
  // Up to plus 4 each level adds one point; from 5 on each adds two. The -4 joins the two parts:
  // plus 4 gives 4, plus 5 gives 6 and plus 10 gives 16. The level is widened before doubling, so
  // a huge stored level cannot overflow.
  const int64_t plus = sd_plus_ < 5 ? sd_plus_ : 2 * int64_t{sd_plus_} - 4;
  return amounts::Saturate(TableOf<RefShield>(Tables()).at(sd_index_).ITEM_DEFENSE + plus);
}
int32_t DataBaseScript::Get_Miss_With_Shield(int32_t sd_index_, int32_t sd_plus_) const {
  // One point per plus level, without the two-point steps that shield defence has. The limit from
  // Get_Max_Miss is not applied to this result.
  return amounts::Saturate(int64_t{TableOf<RefShield>(Tables()).at(sd_index_).ITEM_MISS} + sd_plus_);
}
// The plus level is accepted but unused: blocking depends on the shield's row alone.
float DataBaseScript::Get_Block_With_Shield(int32_t sd_index_, int32_t) const {
  return TableOf<RefShield>(Tables()).at(sd_index_).ITEM_BLOCKING;
}
int32_t DataBaseScript::Get_Max_Block() const { return 90; }
int32_t DataBaseScript::Get_Max_Miss() const { return 90; }

int32_t DataBaseScript::Get_Damage_With_Weapon(int32_t weapon_index_, int32_t weapon_plus_) const {
  // The upper and the lower damage receive the same Plus_Damage_Weapon amount, so upgrading moves
  // the range without widening it. A weapon of 30 to 40 with 12 plus damage becomes 42 to 52.
  return amounts::Saturate(int64_t{TableOf<RefWeapon>(Tables()).at(weapon_index_).ITME_DAMAGE} +
                           Plus_Damage_Weapon(weapon_index_, weapon_plus_));
}
int32_t DataBaseScript::Get_Damage_With_Weapon_Min(int32_t weapon_index_, int32_t weapon_plus_) const {
  return amounts::Saturate(int64_t{TableOf<RefWeapon>(Tables()).at(weapon_index_).ITEM_MIN_DAM} +
                           Plus_Damage_Weapon(weapon_index_, weapon_plus_));
}
int32_t DataBaseScript::Plus_Hit_Success_Weapon(int32_t item_plus_) const { return item_plus_; }

int32_t DataBaseScript::Get_Equipment_Default_Ability_Plus(int32_t, int32_t item_plus_, int32_t default_ability) const {
  // This returns the increase alone, without the base ability: a default of 45 at plus 3 gives 4 *
  // 3 = 12. The first parameter has no effect.
  return TenthPlus(default_ability, item_plus_);
}

// ---- Skin collection and passive skill slots ----

#define SW_DEFINE_SLOT_GETTERS(name, slot)                      \
  int32_t DataBaseScript::GetData_SkinCL_Added_##name() const { \
    return At(Get_Data_Skin_Collection_Data_All(), slot);       \
  }                                                             \
  int32_t DataBaseScript::GetData_P_SKILL_Added_##name() const { return At(Get_Data_Passive_Data_Data_All(), slot); }
// The list macro calls the definition above once per name and slot, and each entry yields two
// getters. Both read the same slot number, one from the skin collection vector and one from the
// passive skill vector, so changing a slot in the list moves both.
SW_SLOT_GETTERS(SW_DEFINE_SLOT_GETTERS)
#undef SW_DEFINE_SLOT_GETTERS

// ---- Stones, gold and material abilities ----

int32_t DataBaseScript::GetData_Passive_Firestone_Added_Dam() const { return At(RulesRecord::Get().Ability_Lv, 11); }
int32_t DataBaseScript::GetData_Passive_Firestone_Added_Def() const { return At(RulesRecord::Get().Ability_Lv, 12); }
int32_t DataBaseScript::GetData_Passive_Firestone_Added_Hp() const {
  // Thirty HP per level, so level 12 gives 360. PerLevel saturates the product where a plain int
  // multiplication could overflow.
  return PerLevel(30, At(RulesRecord::Get().Ability_Lv, 13));
}
int32_t DataBaseScript::GetData_Passive_Firestone_Added_PotionAbility() const {
  return At(RulesRecord::Get().Ability_Lv, 14);
}
int32_t DataBaseScript::GetData_Passive_Icestone_Added_Dam() const { return At(RulesRecord::Get().Ability_Lv, 15); }
float DataBaseScript::GetData_Passive_Icestone_Added_Hit_Success() const {
  // Each level is worth half a point, which is why this and the next two getters return float:
  // level 7 gives 3.5, and an integer result would lose the half on every odd level.
  return 0.5f * Single(At(RulesRecord::Get().Ability_Lv, 16));
}
float DataBaseScript::GetData_Passive_Icestone_Added_Magic_Hit_Success() const {
  return 0.5f * Single(At(RulesRecord::Get().Ability_Lv, 17));
}
float DataBaseScript::GetData_Passive_Icestone_Added_Regist() const {
  return 0.5f * Single(At(RulesRecord::Get().Ability_Lv, 18));
}
int32_t DataBaseScript::GetData_Passive_Icestone_Added_Hp() const {
  return PerLevel(30, At(RulesRecord::Get().Ability_Lv, 19));
}

int32_t DataBaseScript::GetData_Ability_Added_Dam_Gold_Now() const { return At(RulesRecord::Get().Ability_Lv, 3); }
int32_t DataBaseScript::GetData_Ability_Added_Hp_Gold_Now() const {
  return PerLevel(25, At(RulesRecord::Get().Ability_Lv, 4));
}
int32_t DataBaseScript::GetData_Ability_Added_POTIONUP_Gold_Now() const { return At(RulesRecord::Get().Ability_Lv, 5); }
int32_t DataBaseScript::GetData_Ability_Added_Hp_Material_Now_All() const {
  const auto& lv = RulesRecord::Get().Ability_Lv;
  // The five levels are added first and share one factor: levels 4, 4, 3, 0 and 1 give 12 * 10 =
  // 120. Widening the first term makes the whole chain of additions run in 64 bits.
  return PerLevel(10, int64_t{At(lv, 6)} + At(lv, 7) + At(lv, 8) + At(lv, 9) + At(lv, 10));
}

// ---- Adventurer grade, item upgrades, gold gain ----

int32_t DataBaseScript::Get_Total_Advanturer_Hp_Plus_up() const {
  const int grade = RulesRecord::Get().Now_Advanturer;
  // A grade below 1 means no bonus and skips the lookup. The row of the current grade is the only
  // one read; bonuses of lower grades are not added to it.
  return grade < 1 ? 0 : TableOf<Ref19Adv>(Tables()).at(grade).EQ_HP_UP;
}
int32_t DataBaseScript::Get_Total_Advanturer_Potion_Plus_up() const {
  const int grade = RulesRecord::Get().Now_Advanturer;
  return grade < 1 ? 0 : TableOf<Ref19Adv>(Tables()).at(grade).EQ_POTION_UP;
}

// Helmet to guard, magic book and pet; charms, avatars and later kinds add nothing.
int32_t DataBaseScript::Get_Total_Hp_Plus_by_eq_upgrade() const {
  int64_t total = 0;
  for (int t = 3; t <= 12; ++t) total += Get_Eq_Upgrade_Hp_up_by_type(t);
  // The 64-bit total stands first, so the last two kinds are also added in 64 bits before the
  // result is saturated. Kind 13 falls between the loop and these calls on purpose of the rule
  // above.
  return amounts::Saturate(total + Get_Eq_Upgrade_Hp_up_by_type(14) + Get_Eq_Upgrade_Hp_up_by_type(15));
}

int32_t DataBaseScript::Get_Gold_By_All_Passive(int32_t Default_gold_) const {
  // The percentage is turned into a whole amount of extra gold, fractions dropped: 250 gold at 25
  // percent gains 62 and becomes 312. The floor of 0 keeps a negative percentage from lowering the
  // default amount.
  return Default_gold_ + std::max(0, Trunc(Get_Total_Get_Gold() * 0.01f * Single(Default_gold_)));
}

// ---- Potions ----

int32_t DataBaseScript::Get_Max_Rare_Potion() const { return 5; }

// {base value, value per level, base of the second value, second value per rarity}.
std::array<float, 4> DataBaseScript::Get_Potion_Default_Value_Data(int32_t index_) const {
  if (index_ == 0) return {25.0f, 1.0f, 5.0f, 1.0f};
  if (index_ == 1 || index_ == 2) return {20.0f, 1.0f, 5.0f, 1.0f};
  // An index without values yields four zeros, so the final values computed from it are zero as
  // well.
  return {0.0f, 0.0f, 0.0f, 0.0f};
}

std::array<float, 2> DataBaseScript::Get_Potion_Final_Value_Data(int32_t potion_index_) const {
  const auto d = Get_Potion_Default_Value_Data(potion_index_);
  const int level = At(RulesRecord::Get().Potion_Lv, potion_index_);
  const int rare = At(RulesRecord::Get().Potion_Rare, potion_index_);
  // Without rarity the second value is 0, not its base. Rarity 1 therefore jumps straight to 5 + 1
  // = 6, and potion 0 at level 7 and rarity 2 ends with 25 + 7 = 32 and 5 + 2 = 7.
  const float second = rare < 1 ? 0.0f : d[3] * Single(rare) + d[2];
  return {d[1] * Single(level) + d[0], second};
}

int32_t DataBaseScript::Default_Heal_Red_Potion() const { return Trunc(Get_Potion_Final_Value_Data(0)[0]); }
int32_t DataBaseScript::Get_Red_Potion_Heal_Plus() const {
  return At(RulesRecord::Get().Ability_Lv, 5) + Trunc(Get_Data_Hero_by_Stats(7));
}
int32_t DataBaseScript::Get_Red_Potion_Recovery() const {
  // This equals Default_Heal_Red_Potion plus Get_Red_Potion_Heal_Plus with the bonus terms written
  // out again. A new bonus has to go into both methods or the two will disagree.
  return Default_Heal_Red_Potion() + At(RulesRecord::Get().Ability_Lv, 5) + Trunc(Get_Data_Hero_by_Stats(7));
}

int32_t DataBaseScript::Get_Value_by_Plus_Persent(int32_t default_data_, float plus_persent_) const {
  // The change is truncated towards zero before it is added: 130 at 25 percent becomes 162. A
  // negative percentage lowers the value, with no floor as in Get_Gold_By_All_Passive.
  return default_data_ + Trunc(plus_persent_ * 0.01f * Single(default_data_));
}

double DataBaseScript::Get_Value_Data_by_MaxHp_Persent(double max_hp_, float persent_) const {
  // The percentage is scaled in single precision and widened before it meets the HP, so the HP
  // keeps its double precision.
  return static_cast<double>(persent_ * 0.01f) * max_hp_;
}

int32_t DataBaseScript::Get_Potion_Weight(int32_t index_) const {
  if (index_ == 0) return 3;
  // No branch returns 0, which matters because Get_Potion_Can_Move and Can_Buy_Full_Charge_Potion
  // divide by this weight.
  return (index_ >= 1 && index_ <= 5) ? 20 : 1;
}

int32_t DataBaseScript::Get_Now_Weight() const {
  int total = 0;
  // Ten kinds are carried; those from 6 to 9 weigh 1 each by the default of Get_Potion_Weight. Ten
  // of potion 0 and two of potion 1 weigh 30 + 40 = 70.
  for (int i = 0; i < 10; ++i) total += At(RulesRecord::Get().Potion_Have, i) * Get_Potion_Weight(i);
  return total;
}

int32_t DataBaseScript::Get_Now_Weight_Potion(int32_t index_) const {
  // The index decides the unit of the result. With ten of potion 0 and two of potion 1, index 0
  // returns the weight 30, while index 9 returns the count 12.
  if (index_ >= 0 && index_ <= 5) return At(RulesRecord::Get().Potion_Have, index_) * Get_Potion_Weight(index_);
  int count = 0;  // any other index: the plain number of potions carried
  for (int i = 0; i < 10; ++i) count += At(RulesRecord::Get().Potion_Have, i);
  return count;
}

int32_t DataBaseScript::Get_Potion_Can_Move(int32_t index_) const {
  // The free weight is divided into whole potions: with 100 capacity and 70 carried, ten more of
  // potion 0 fit but one of potion 1. An overloaded bag gives a negative figure, which becomes 0.
  return std::max(0, (Get_Total_Weight() - Get_Now_Weight()) / Get_Potion_Weight(index_));
}

bool DataBaseScript::Can_Buy_Full_Charge_Potion() const {
  const int capacity = Get_Total_Weight();
  for (int i = 0; i <= 2; ++i) {
    // Each kind is measured alone against the number that would fill the entire capacity; the
    // weight of the other kinds is not deducted. At capacity 100 the limits are 33, 5 and 5, and
    // one kind below its limit is enough.
    if (At(RulesRecord::Get().Potion_Have, i) < capacity / Get_Potion_Weight(i)) return true;
  }
  return false;
}

int32_t DataBaseScript::Get_Potion_Coldtime(int32_t index_) const {
  if (index_ >= 1 && index_ <= 4) return 30;
  return index_ == 5 ? 10 : 1;
}

int32_t DataBaseScript::Get_Price_Potion(int32_t index_potion_) const {
  static constexpr std::array<int32_t, 5> kPrices = {50, 100, 120, 200, 500};
  // The range check protects the array access, so it must grow with kPrices. Any index outside it,
  // negative ones included, costs 10000.
  return (index_potion_ >= 0 && index_potion_ <= 4) ? kPrices[index_potion_] : 10000;
}

int32_t DataBaseScript::Get_One_use_Red_Potion_Numb(int32_t prebs_numb_) const {
  // Presets 1 to 4 stand for 2 to 5 potions per use. Everything else means one, so the result is
  // at least 1.
  return (prebs_numb_ >= 1 && prebs_numb_ <= 4) ? prebs_numb_ + 1 : 1;
}

// Name, description, then two value lines of label, prefix and unit; the last two stay empty.
std::array<std::string, 10> DataBaseScript::Get_String_Name_Potions_Data(int32_t potion_index_) const {
  struct Texts {
    int name, info, label1;
    const char *pre1, *unit1;
    int label2;
    const char *pre2, *unit2;
  };
  // Entries stand in potion order, and the numbers are text ids resolved at call time. Keeping ids
  // here instead of strings lets the table be a compile-time constant.
  static constexpr std::array<Texts, 3> kTexts = {{{955, 722, 525, "", "", 941, "+", ""},
                                                   {956, 723, 944, "+", "%", 883, "+", "%"},
                                                   {957, 724, 942, "+", "%", 530, "+", "%"}}};
  std::array<std::string, 10> out{};
  // An unknown potion returns ten empty strings, and the test must come before kTexts is indexed.
  if (potion_index_ < 0 || potion_index_ > 2) return out;
  const Texts& t = kTexts[potion_index_];
  out[0] = RulesText::UiOrEmpty(t.name);
  out[1] = RulesText::UiOrEmpty(t.info);
  out[2] = RulesText::UiOrEmpty(t.label1);
  out[3] = t.pre1;
  out[4] = t.unit1;
  out[5] = RulesText::UiOrEmpty(t.label2);
  out[6] = t.pre2;
  out[7] = t.unit2;
  return out;
}
