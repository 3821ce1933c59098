// Upgrades, plus levels and orbs: what raising an item costs, whether it succeeds,
// what a plus level adds, what an orb needs, TB draws, sword-soul passives, the parry
// and the strikes of pets and sword souls.

#include "rules/DataBaseScript.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "core/Amounts.h"
#include "core/ServiceLookup.h"
#include "core/save/GameData.h"
#include "core/tables/TableOf.h"
#include "data/Ref15Pet.h"
#include "data/RefMagicshop2.h"
#include "data/RefSwordsoul.h"
#include "data/RefTB.h"
#include "engine/Numbers.h"
#include "engine/Random.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/Random_Manager.h"
#include "rules/RulesArithmetic.h"
#include "rules/RulesRecord.h"
#include "rules/RulesTables.h"
#include "rules/RulesText.h"

namespace {

// Upgrades from a plus level below these values succeed without a roll; the first risky attempt is
// made at the value itself, +6 for a sword and +4 for a shield.
constexpr int32_t kSafePlusSword = 6;
constexpr int32_t kSafePlusShield = 4;
constexpr int32_t kTbType = 18;
constexpr int32_t kSwordSoulType = 17;

using rules_arithmetic::Wrap;

using rules_arithmetic::F;

// This is the highest item index of the type, not a zero-based size, so callers loop from 1 up to
// and including it.
int32_t ItemCount(int32_t eq_type) { return RequiredService<DB_Equipment_Manager>().MAX_EQ_INDEX[eq_type]; }

// Both strike kinds grow by the plus level per tenth and the level per fiftieth of the base.
int32_t StrikeBonus(int32_t item_plus_, int32_t default_dam, int32_t item_lv_) {
  // Each step is worth at least 1, so a weak strike still improves. With a base of 100, plus 3 and
  // level 10 the bonus is 3 × 10 + 10 × 2 = 50. Integer division drops remainders, so a base of
  // 109 grows like 100.
  int32_t per_plus = default_dam < 10 ? 1 : default_dam / 10;
  int32_t per_level = default_dam < 50 ? 1 : default_dam / 50;
  return Wrap(int64_t{item_plus_} * per_plus + int64_t{item_lv_} * per_level);
}

// The strike is a share of the hero's damage: 150 percent of 1000 gives 1500, with any fraction
// cut off.
int32_t StrikeDamage(int32_t percent, int32_t hero_dam) { return engine::TruncToInt(F(percent) * 0.01f * F(hero_dam)); }

}  // namespace

// ---- Plus levels

int32_t DataBaseScript::Plus_Damage_Weapon(int32_t index_, int32_t item_plus_) const {
  // The gain per plus level depends on rarity: 2 for rarities 3 and 4, 3 for 5 and 6, 4 for 7, and
  // 1 for all others. A rarity 5 weapon at +4 gains 12.
  int32_t rare = RequiredService<DB_Equipment_Manager>().Get_Rare_Equipments(1, index_);
  int32_t per_plus = 1;
  if (rare == 3 || rare == 4)
    per_plus = 2;
  else if (rare == 5 || rare == 6)
    per_plus = 3;
  else if (rare == 7)
    per_plus = 4;
  return Wrap(int64_t{item_plus_} * per_plus);
}

int32_t DataBaseScript::Plus_Sp_Persent_Weapon(int32_t item_plus_) const { return item_plus_; }

int32_t DataBaseScript::Plus_Miss_Shield(int32_t item_plus_) const { return item_plus_; }

int32_t DataBaseScript::Plus_Defense_Shield(int32_t item_plus_) const {
  // One point per level up to +4, two per level from there on: +4 gives 4, +5 gives 6 and +8 gives
  // 12. Subtracting 4 makes the two ranges meet.
  return item_plus_ < 5 ? item_plus_ : Wrap(2 * int64_t{item_plus_} - 4);
}

int32_t DataBaseScript::Plus_Hp_Equipment(int32_t item_plus_, int32_t default_hp) const {
  // Each plus level adds a tenth of the base HP, but at least 1. A base of 250 at +3 gains 75.
  int32_t per_plus = default_hp < 10 ? 1 : default_hp / 10;
  return Wrap(int64_t{item_plus_} * per_plus);
}

// ---- Upgrade odds

int32_t DataBaseScript::Get_Safe_Plus_Sword() const { return kSafePlusSword; }
int32_t DataBaseScript::MAX_SAFE_UPGRADE_SWORD() const { return kSafePlusSword; }
int32_t DataBaseScript::Get_Safe_Plus_Shield() const { return kSafePlusShield; }
int32_t DataBaseScript::MAX_SAFE_UPGRADE_SHIELD() const { return kSafePlusShield; }

// chance is in percent and matters only from safe_plus upward. A call consumes a random number
// there, even through the const callers below, so call it once per attempt and never just to
// preview the outcome.
bool DataBaseScript::RollUpgrade(int32_t now_plus, int32_t safe_plus, int32_t chance) {
  if (now_plus < safe_plus) return true;
  // The first risky step rolls afresh; every later one takes the next number of the
  // saved pool, so closing the game before acting does not change the outcome.
  float roll;
  if (now_plus == safe_plus) {
    roll = engine::Random::RangeFloat(0.0f, 100.0f);
  } else {
    roll = RequiredService<Random_Manager>().Get_Random_Number();
  }
  return roll <= F(chance);
}

bool DataBaseScript::Get_Success_Upgrade_Sword(int32_t now_plus) const {
  // The chance falls by 13 points per level: 50 at +6, 37 at +7, 11 at +9. From +10 the formula
  // would go negative, and the floor of 1 keeps a small chance alive.
  int64_t chance = std::max<int64_t>(128 - 13 * int64_t{now_plus}, 1);
  return RollUpgrade(now_plus, kSafePlusSword, amounts::Saturate(chance));
}

bool DataBaseScript::Get_Success_Upgrade_Shield(int32_t now_plus) const {
  // Shields start at 50 percent at +4 and lose 8 points per level, down to 2 at +10 and the floor
  // of 1 from +11.
  int64_t chance = std::max<int64_t>(82 - 8 * int64_t{now_plus}, 1);
  return RollUpgrade(now_plus, kSafePlusShield, amounts::Saturate(chance));
}

// ---- Caps and prices

int32_t DataBaseScript::MAX_UPGRADE_SWORD(int32_t) const { return 15; }
int32_t DataBaseScript::MAX_UPGRADE_SHIELD() const { return 12; }
int32_t DataBaseScript::MAX_BREAK_SWORD() const { return 1; }
int32_t DataBaseScript::MAX_BREAK_SHIELD() const { return 1; }
int32_t DataBaseScript::Get_Max_Plus_Equipment() const { return 10; }

// Type 21 is the exception with 50 levels; the other types share the limit of
// Get_Max_Plus_Equipment.
int32_t DataBaseScript::Get_Max_Plus_Equipment_by_Type(int32_t eq_type_) const { return eq_type_ == 21 ? 50 : 10; }

int32_t DataBaseScript::Get_Price_Upgrade_Eq(int32_t plus_) const {
  // A negative level must leave before the shift below, because shifting by a negative count is
  // undefined.
  if (plus_ < 0) return 1;
  // The price doubles per level up to 1024 at +10, then turns linear: +11 costs 20 × 11 + 1024 =
  // 1244.
  if (plus_ <= 10) return int32_t{1} << plus_;
  return Wrap(20 * int64_t{plus_} + 1024);
}

// Halves with a floor of 1. Get_Total_Damage repeats this rule for strength, so the two agree only
// while they are changed together.
int32_t DataBaseScript::MIN_DAMAGE_With_Status(int32_t dam_) const { return dam_ < 2 ? 1 : dam_ / 2; }

// ---- Orbs and advancement

int32_t DataBaseScript::Get_Price_Skill_Advance(int32_t rare_) const {
  static constexpr int32_t kPrice[] = {500, 5000, 100000, 1000000, 10000000, 100000000, 250000000};
  // Skill rarities count from 1, hence the shift by one; a rarity outside 1 to 7 costs 100.
  return rare_ >= 1 && rare_ <= 7 ? kPrice[rare_ - 1] : 100;
}

int32_t DataBaseScript::Get_Price_Potion_Advance(int32_t rare_) const {
  static constexpr int32_t kPrice[] = {500, 2000, 5000, 20000, 50000, 100000, 250000, 500000};
  // Potion rarities count from 0 and index the table directly; anything outside 0 to 7 costs 100.
  return rare_ >= 0 && rare_ <= 7 ? kPrice[rare_] : 100;
}

// The result holds three material indices in entries 0 to 2, the amounts needed of each in entries
// 3 to 5, and the price in entry 6. Code that reads it pairs entry j with entry 3 + j.
OrbMaterial DataBaseScript::OrbsMaterial(int32_t index_orbs, int32_t r) {
  // These values stand when index_orbs is outside 1 to 5; the rarity adjustments further down
  // still apply to them.
  OrbMaterial m{1, 21, 26, 10, 10, 1, 1000};
  // The amounts and the price grow with the square of the rarity. Orb 2 at rarity 3 needs 90 of
  // material 2, 45 of material 22 and 4 of material 28, at a price of 4500.
  int32_t r2 = Wrap(int64_t{r} * r);
  if (index_orbs >= 1 && index_orbs <= 5)
    m = {index_orbs,
         20 + index_orbs,
         Wrap(int64_t{r} + 25),
         Wrap(10 * int64_t{r2}),
         Wrap(5 * int64_t{r2}),
         Wrap(int64_t{r} + 1),
         Wrap(500 * int64_t{r2})};
  // The top rarities ask for the rare third material; the first one is cheap.
  if (r == 7) {
    // The formula would move on to material 32 here; fixing the index at 30 keeps rarities 5, 6
    // and 7 on the same third material, with only the amount climbing from 6 to 25 to 250.
    m[2] = 30, m[5] = 250, m[6] = 2500000;
  } else if (r == 6) {
    m[2] = 30, m[5] = 25, m[6] = 500000;
  } else if (r == 1) {
    // Lowers the second amount from 5 to 2 and the third from 2 to 1 for a regular orb.
    m[4] = 2, m[5] = 1;
  }
  return m;
}

OrbMaterial DataBaseScript::GetData_Skill_Orbs_Material(int32_t, int32_t index_orbs, int32_t rare_) const {
  return OrbsMaterial(index_orbs, rare_);
}

// Potion rarity 0 therefore asks for what skill rarity 2 does, and potion rarity 5 for what the
// top skill rarity 7 does. The lower bound of 1 catches rarities below -1.
OrbMaterial DataBaseScript::GetData_Potion_Orbs_Material(int32_t, int32_t index_orbs, int32_t rare_in_) const {
  // Potion rarities start two below skill rarities.
  return OrbsMaterial(index_orbs, std::max(Wrap(int64_t{rare_in_} + 2), 1));
}

namespace {

template <typename Flags>
bool AllOrbs(const Flags& orbs) {
  // Orbs are numbered from 1 to 5, so element 0 is not looked at. One unset orb is enough to
  // refuse.
  for (int32_t k = 1; k <= 5; ++k)
    if (!orbs[k]) return false;
  return true;
}

}  // namespace

bool DataBaseScript::Can_Skill_Advance(int32_t index_) const {
  auto& rec = RulesRecord::Get();
  // Each skill keeps its orbs in a separate member, hence the switch. An index without an orb set
  // has nothing to fill and counts as ready.
  switch (index_) {
    case 1:
      return AllOrbs(rec.Skill_Jewel_1);
    case 2:
      return AllOrbs(rec.Skill_Jewel_2);
    case 3:
      return AllOrbs(rec.Skill_Jewel_3);
    case 4:
      return AllOrbs(rec.Skill_Jewel_4);
    case 5:
      return AllOrbs(rec.Skill_Jewel_5);
    default:
      return true;
  }
}

bool DataBaseScript::Can_Potion_Advance(int32_t index_) const {
  auto& rec = RulesRecord::Get();
  // Potions are numbered from 0, unlike skills; other indices have no orbs to wait for.
  switch (index_) {
    case 0:
      return AllOrbs(rec.Potion_Jewel_0_Red);
    case 1:
      return AllOrbs(rec.Potion_Jewel_1_Green);
    case 2:
      return AllOrbs(rec.Potion_Jewel_2_Pupple);
    default:
      return true;
  }
}

bool DataBaseScript::Check_Redon_Potion_Orbs_Upgrade(int32_t potion_index_, int32_t orbs_index_) const {
  auto& rec = RulesRecord::Get();
  // potion_index_ indexes Potion_Rare before any check, so it must be a valid potion. The rarity
  // read here decides which materials the loop below compares.
  OrbMaterial m = GetData_Potion_Orbs_Material(0, orbs_index_, rec.Potion_Rare[potion_index_]);
  bool owned = false;
  if (potion_index_ == 0)
    owned = rec.Potion_Jewel_0_Red[orbs_index_];
  else if (potion_index_ == 1)
    owned = rec.Potion_Jewel_1_Green[orbs_index_];
  else if (potion_index_ == 2)
    owned = rec.Potion_Jewel_2_Pupple[orbs_index_];
  // An orb already set needs no badge, whatever materials are held.
  if (owned) return false;
  // The badge only asks for the materials; the gold is checked when buying.
  for (int j = 0; j < 3; ++j)
    if (engine::TruncToInt(rec.Material_Have[m[j]]) < m[3 + j]) return false;
  return true;
}

// ---- TB

int32_t DataBaseScript::Get_Data_TB_Merge_numb() const { return 5; }

int32_t DataBaseScript::Get_Plus_Passive_TB_DAMUP_PER() const {
  int32_t worn = RulesRecord::Get().Equiped_18_Tb;
  // Zero or less means no TB is worn, and the table must not be asked for such a row. Only the
  // worn TB gives this percentage, while the flat attack, defence and HP below come from all owned
  // ones.
  if (worn < 1) return 0;
  return TableOf<RefTB>(RulesTables::Get()).at(worn).ITME_DAM_UP;
}

namespace {

// Sum of one column over every owned TB, worn or not.
template <typename Column>
int32_t SumOwnedTb(Column column) {
  // column receives the table row and its index, so a caller can also look up saved data for that
  // item. It returns 64-bit values, and the sum is brought back to int32 only once, at the end.
  auto& rec = RulesRecord::Get();
  int64_t sum = 0;
  for (int32_t i = 1, n = ItemCount(kTbType); i <= n; ++i)
    if (rec.Eq_18_Tb_Bool[i]) sum += column(TableOf<RefTB>(RulesTables::Get()).at(i), i);
  return Wrap(sum);
}

}  // namespace

int32_t DataBaseScript::Get_Plus_Passive_TB_ATK() const {
  return SumOwnedTb([](const auto& row, int32_t) { return int64_t{row.ITME_ATK}; });
}

int32_t DataBaseScript::Get_Plus_Passive_TB_DEF() const {
  return SumOwnedTb([](const auto& row, int32_t) { return int64_t{row.ITME_DEF}; });
}

int32_t DataBaseScript::Get_Plus_Passive_TB_HP() const {
  auto& rec = RulesRecord::Get();
  // HP is the one column here that grows with the plus level: a base of 100 with 10 per level
  // gives 130 at +3.
  return SumOwnedTb([&rec](const auto& row, int32_t i) {
    return int64_t{row.ITME_HP} + int64_t{row.ITME_HP_UP} * rec.Eq_18_Tb_Plus[i];
  });
}

int32_t DataBaseScript::Get_Max_Lv_TB(int32_t RARE_) const {
  static constexpr int32_t kMax[] = {25, 35, 50, 65, 80, 100};
  // Rarities 1 to 6 map to the table; any other rarity gets 50.
  return RARE_ >= 1 && RARE_ <= 6 ? kMax[RARE_ - 1] : 50;
}

// The cost grows with the square of the level: level 10 costs 1500 × 100 + 1000 = 151000.
int32_t DataBaseScript::Get_Price_Upgrade_TB(int32_t lv_) const { return Wrap(1500 * int64_t{lv_} * lv_ + 1000); }

int32_t DataBaseScript::Max_Draw_Lv_Tb() const { return 19; }

// The chance of each draw step in percent; step 1 falls under the default. The six values add up
// to 100 and have to match the thresholds in Get_Draw_TB_Index, which performs the draw.
float DataBaseScript::Get_Draw_Tb_Persent(int32_t index_) const {
  switch (index_) {
    case 2:
      return 27.0f;
    case 3:
      return 15.0f;
    case 4:
      return 9.0f;
    case 5:
      return 6.0f;
    case 6:
      return 3.0f;
    default:
      return 40.0f;
  }
}

int32_t DataBaseScript::Get_TB_INDEX_By_Rare(int32_t rare_, int32_t draw_lv) const {
  return Wrap(int64_t{rare_} + draw_lv);
}

int32_t DataBaseScript::Get_Draw_TB_Index() const {
  float x = engine::Random::RangeFloat(0.0f, 100.0f);
  // The thresholds are running sums of the chances, rarest first: 3, then 3 + 6 = 9, 18, 33 and
  // 60. What is left, 60 and up, is the 40 percent for step 1. The tests must stay in rising
  // order, since the first match wins.
  int32_t step = 1;
  if (x < 3.0f)
    step = 6;
  else if (x < 9.0f)
    step = 5;
  else if (x < 18.0f)
    step = 4;
  else if (x < 33.0f)
    step = 3;
  else if (x < 60.0f)
    step = 2;
  // The same sum as Get_TB_INDEX_By_Rare. At draw level 4, a roll of 20 is step 3 and yields TB 7.
  return Wrap(int64_t{RulesRecord::Get().TB_DRAW_LV} + step);
}

MagicShop2Row DataBaseScript::Get_Data_Magicshop_2(int32_t numb_) const {
  // Numbers of zero or below get a fixed row without touching the table.
  if (numb_ <= 0) return {0, 1, 1, 1, 1, 1};
  const auto& row = TableOf<RefMagicshop2>(RulesTables::Get()).at(numb_);
  return {row.Get_Item_Type, row.Get_Item_Etc_Index, row.Get_Item_Numb,
          row.Buy_Item_Type, row.Buy_Item_Etc_Index, row.Buy_Item_Price};
}

// ---- Sword souls

int32_t DataBaseScript::Get_Data_17_EQ_ab_by_index_passive(int32_t numb_) const {
  auto& rec = RulesRecord::Get();
  int64_t sum = 0;
  for (int32_t i = 1, n = ItemCount(kSwordSoulType); i <= n; ++i) {
    if (!rec.Eq_17_Swordsoul_Bool[i]) continue;
    const auto& row = TableOf<RefSwordsoul>(RulesTables::Get()).at(i);
    // The two special slots are tested separately, so a soul carrying the same special in both
    // counts twice. Being owned is enough; neither wearing nor levelling is asked for.
    if (row.ITME_SP_1_INDEX == numb_) sum += row.ITME_SP_1_VAL;
    if (row.ITME_SP_2_INDEX == numb_) sum += row.ITME_SP_2_VAL;
  }
  return Wrap(sum);
}

int32_t DataBaseScript::Plus_Exp_Passive(int32_t default_exp) const {
  int32_t percent =
      Wrap(int64_t{Get_Data_17_EQ_ab_by_index_passive(25)} + engine::TruncToInt(Get_Data_Hero_by_Stats_Sp(6)));
  // 200 experience at 25 percent gives 50 extra. The result is the extra alone, not the new total.
  int32_t extra = engine::TruncToInt(F(default_exp) * F(percent) * 0.01f);
  // Any experience bonus at all is worth at least one point.
  return percent >= 1 ? std::max(extra, 1) : extra;
}

int32_t DataBaseScript::Get_Antimagic_Ability_Down_Persent(int32_t map_antimagic) const {
  int64_t left = int64_t{map_antimagic} - Get_Data_17_EQ_ab_by_index_passive(26);
  // Held between 0 and 99: sword souls cannot push the reduction below zero, and at least 1
  // percent of the ability remains. A map value of 60 against 25 leaves 35.
  return static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(left, 0), 99));
}

float DataBaseScript::Get_Antimagic_Ab_Down_float(int32_t map_antimagic) const {
  // The factor that remains after the reduction: 35 percent down leaves about 0.65.
  return F(100 - Get_Antimagic_Ability_Down_Persent(map_antimagic)) * 0.01f;
}

// ---- Second passive skill list

PassiveSkill2Data DataBaseScript::Get_Passive_Skill2_Default_Data(int32_t index_) const {
  // Entries 0 and 1 are text numbers, 2 to 4 the bonus, cooldown and duration, and 5 to 7 the item
  // type, item index and amount that buying costs. The readers below rely on these positions.
  PassiveSkill2Data d{};
  if (index_ == 1) {
    // The parry: 10 boss coins, rarity 3, double damage for 2 s every 20 s.
    const int32_t parry[12] = {1266, 1267, 100, 20, 2, 4, 0, 10, 4, 0, 10, 3};
    std::copy(std::begin(parry), std::end(parry), d.begin());
  } else {
    const int32_t other[12] = {1, 1, 100, 20, 3, 0, 0, 0, 0, 0, 0, 1};
    std::copy(std::begin(other), std::end(other), d.begin());
  }
  return d;
}

ParryData DataBaseScript::GetData_Parry() const {
  PassiveSkill2Data d = Get_Passive_Skill2_Default_Data(1);
  ParryData parry{};
  parry[0] = F(d[2]);  // damage bonus, percent
  parry[1] = F(d[3]);  // cooldown, seconds
  parry[2] = F(d[4]);  // duration, seconds
  parry[3] = 1.0f;     // speed
  return parry;
}

TextPair DataBaseScript::Get_String_PSkill2_Name_Infor(int32_t index_) const {
  PassiveSkill2Data d = Get_Passive_Skill2_Default_Data(index_);
  return {RulesText::Ui(d[0]), RulesText::Ui(d[1])};
}

bool DataBaseScript::Bool_Can_Buy_Skill_Passive2(int32_t index_) const {
  // The lower bound is tested first, so Skill_Passive_2 is never read at an index below 1. A skill
  // already owned cannot be bought again.
  if (index_ < 1 || RulesRecord::Get().Skill_Passive_2[index_]) return false;
  PassiveSkill2Data d = Get_Passive_Skill2_Default_Data(index_);
  // Only checks that enough is held; nothing is spent here.
  return Now_Item_By_Type(d[5], d[6]) >= d[7];
}

// ---- Pet and sword-soul strikes

int32_t DataBaseScript::Plus_Pet_Dam(int32_t item_plus_, int32_t default_dam, int32_t item_lv_) const {
  // Returns only the bonus from plus and level; Get_Total_Pet_Dam adds the base percentage itself.
  return StrikeBonus(item_plus_, default_dam, item_lv_);
}

int32_t DataBaseScript::Plus_Soul_Dam(int32_t item_plus_, int32_t default_dam, int32_t item_lv_) const {
  return StrikeBonus(item_plus_, default_dam, item_lv_);
}

int32_t DataBaseScript::Get_Total_Pet_Dam(int32_t index_pet_, int32_t hero_dam) const {
  auto& rec = RulesRecord::Get();
  int32_t d = TableOf<Ref15Pet>(RulesTables::Get()).at(index_pet_).ITEM_DAM;
  // Base and bonus are both percentages of the hero's damage. A pet with a base of 100 at plus 3
  // and level 10 reaches 100 + 50 = 150 percent, so a hero damage of 1000 gives a strike of 1500.
  int32_t percent = Wrap(int64_t{d} + Plus_Pet_Dam(rec.Eq_15_Pet_Plus[index_pet_], d, rec.Eq_15_Pet_Level[index_pet_]));
  return StrikeDamage(percent, hero_dam);
}

int32_t DataBaseScript::Get_Total_Soul_Dam(int32_t index_soul_, int32_t hero_dam) const {
  auto& rec = RulesRecord::Get();
  int32_t d = TableOf<RefSwordsoul>(RulesTables::Get()).at(index_soul_).SOUL_DAMAGE_PERSENT;
  // The same calculation as for pets, with SOUL_DAMAGE_PERSENT as the base.
  int32_t percent =
      Wrap(int64_t{d} + Plus_Soul_Dam(rec.Eq_17_Swordsoul_Plus[index_soul_], d, rec.Eq_17_Soul_Level[index_soul_]));
  return StrikeDamage(percent, hero_dam);
}

int32_t DataBaseScript::Get_Total_Pet_Damage_by_Index(int32_t pet_index_) const {
  // The strike is based on the hero's upper damage figure with the weapon in slot 0, summed afresh
  // on each call.
  return Get_Total_Pet_Dam(pet_index_, Get_Total_Damage_End(1, 0));
}

int32_t DataBaseScript::Get_Total_Soul_Damage_by_Index(int32_t pet_index_) const {
  // Despite its name, pet_index_ is a sword-soul index here.
  return Get_Total_Soul_Dam(pet_index_, Get_Total_Damage_End(1, 0));
}
