// The hero's four stats, skill growth, pets, sword souls, skins, avatars, the hero
// abilities bought level by level. A stored level is outside input: every figure formed from
// one (a price, a bonus, a sum over owned items) is formed in 64 bits and saturated.

#include "rules/DataBaseScript.h"

#include <algorithm>

#include "core/Amounts.h"
#include "core/save/GameData.h"
#include "core/tables/TableOf.h"
#include "data/Ref15Pet.h"
#include "data/Ref16Honor.h"
#include "data/Ref19Adv.h"
#include "data/RefSkill.h"
#include "data/RefSkin.h"
#include "data/RefSwordsoul.h"
#include "rules/HeroRulesAccess.h"

using hero_rules::At;
using hero_rules::MaxIndex;
using hero_rules::Single;
using hero_rules::Tables;
using hero_rules::Trunc;

// ---- The four stats ----

int32_t DataBaseScript::HeroStat(int32_t slot, int32_t points_index) const {
  // Equipment, the four collections and invested points; skin collection and passive
  // skills do not raise stats.
  return amounts::Saturate(int64_t{Get_Data_Total_Equipments_ab_by_index(slot)} + CollectionSum(slot) +
                           At(RulesRecord::Get().Staus_Abiliy, points_index));
}

// The equipment ability index (21 to 24) and the invested-points entry (0 to 3) must stay paired.
// Shifting one alone would add one stat's equipment to another stat's points.
int32_t DataBaseScript::Get_Hero_Str() const { return HeroStat(21, 0); }
int32_t DataBaseScript::Get_Hero_Dex() const { return HeroStat(22, 1); }
int32_t DataBaseScript::Get_Hero_Int() const { return HeroStat(23, 2); }
int32_t DataBaseScript::Get_Hero_Vit() const { return HeroStat(24, 3); }

// The order 0 to 3 is the same as that of the points entries handed to HeroStat, so one index
// serves for both. Other values give 0 and do not fail.
int32_t DataBaseScript::Get_Total_Stat_Status(int32_t index_) const {
  switch (index_) {
    case 0:
      return Get_Hero_Str();
    case 1:
      return Get_Hero_Dex();
    case 2:
      return Get_Hero_Int();
    case 3:
      return Get_Hero_Vit();
    default:
      return 0;
  }
}

// Unknown indexes also get the cap of 50, so a result from here does not prove that the index
// exists.
int32_t DataBaseScript::Max_Hero_Status(int32_t index_) const { return (index_ >= 4 && index_ <= 6) ? 100 : 50; }

// Each stat feeds two entries. With Str 10, entry 0 is 11 and entry 1 is 80; with Vit 10, entry 6
// is 250. The integer sums and products are widened first, because HeroStat can return a value
// saturated at the 32-bit limit, where even adding 1 would overflow.
float DataBaseScript::Get_Data_Hero_by_Stats(int32_t numb_) const {
  switch (numb_) {
    case 0:
      return static_cast<float>(int64_t{Get_Hero_Str()} + 1);
    case 1:
      return static_cast<float>(5 * int64_t{Get_Hero_Str()} + 30);
    case 2:
      // Halved as a float, so odd values keep their half: Dex 7 gives 3.5.
      return 0.5f * Single(Get_Hero_Dex());
    case 3:
      return 0.5f * Single(Get_Hero_Dex());
    case 4:
      return 0.5f * Single(Get_Hero_Int());
    case 5:
      return 0.5f * Single(Get_Hero_Int());
    case 6:
      return static_cast<float>(25 * int64_t{Get_Hero_Vit()});
    case 7:
      return Single(Get_Hero_Vit());
    default:
      return 0.0f;
  }
}

// ---- Skills ----

int32_t DataBaseScript::Get_Plus_Staic_Skill_Dam(int32_t default_dam_) const {
  // Multiplying before dividing keeps the remainder: base 30 with Int 15 gives 450 / 20 = 22,
  // where dividing first would give 15. Saturation comes last, so a large product that the
  // division brings back into range is not clamped early.
  return amounts::Saturate(amounts::Mul(default_dam_, Get_Hero_Int()) / 20);
}
int32_t DataBaseScript::Get_Plus_Skill_Dam_by_Lv(int32_t default_dam, int32_t lv_) const {
  // Same order as the Int bonus, with a divisor of 33: base 100 at level 5 gives 500 / 33 = 15.
  return amounts::Saturate(amounts::Mul(default_dam, lv_) / 33);
}
int32_t DataBaseScript::Get_Plus_Skill_Heal_by_Lv(int32_t, int32_t lv_) const {
  // The unnamed first argument has no effect; the bonus is 2 per level whatever the skill's base
  // is.
  return amounts::Saturate(amounts::Mul(2, lv_));
}
int32_t DataBaseScript::Get_Plus_Skill_Buff_by_Lv(int32_t, int32_t lv_) const { return lv_; }
int32_t DataBaseScript::Get_Skill_Dam_Lv(int32_t default_dam_, int32_t lv_) const {
  // A tenth of the base per level, rounded down once at the end: base 105 at level 3 gives 315 /
  // 10 = 31.
  return amounts::Saturate(amounts::Mul(default_dam_, lv_) / 10);
}

int32_t DataBaseScript::Get_Plus_Passive_Skill_Sp_By_Lv(int32_t sp_index_, int32_t sp_value_, int32_t lv_) const {
  // Only index 5 uses sp_value_, as a tenth of value times level: value 5 at level 3 gives 1.5,
  // cut to 1. For other indexes the level itself is the bonus and sp_value_ is ignored.
  if (sp_index_ == 5) return Trunc(Single(amounts::Saturate(amounts::Mul(sp_value_, lv_))) * 0.1f);
  return lv_;
}

float DataBaseScript::Get_Skill_Dam_by_index(int32_t index_) const {
  // Index 0 is answered before the lookup, so the skill table is not asked for a row 0.
  if (index_ == 0) return 0.0f;
  const int v = TableOf<RefSkill>(Tables()).at(index_).DAMAGE_VALUE;
  // The integer division adds a tenth rounded down before the percentage becomes a factor: 155
  // gives 155 + 15 = 170, returned as 1.7.
  return Single(v + v / 10) * 0.01f;
}

int32_t DataBaseScript::Get_Skill_Coldtime_By_Index(int32_t index_sk_) const {
  // Index 0 gets a fixed 30 here, again without reading the table.
  if (index_sk_ == 0) return 30;
  return TableOf<RefSkill>(Tables()).at(index_sk_).S_COOLTIME;
}

int32_t DataBaseScript::MAX_UPGRADE_SKILL() const { return 15; }
int32_t DataBaseScript::Get_Unlock_Skill_Lv(int32_t numb_) const {
  // The number indexes the list directly with no range test here, so the caller must pass an entry
  // that exists.
  return RequiredService<Unlock_Lv_Manager>().UNLOCK_LV_SKILL[numb_];
}
int32_t DataBaseScript::Get_Unlock_Artifact_Lv(int32_t numb_) const {
  return RequiredService<Unlock_Lv_Manager>().UNLOCK_LV_ARTIFACT[numb_];
}

// Scans from the highest slot down and stops at the first one the player's level reaches. If slot
// 3 is out of reach and slot 2 is reached, the answer is 3, because slots 0 to 2 count. This
// relies on unlock levels not falling as slots rise. Slot 0 needs no level, so the result is at
// least 1.
int32_t DataBaseScript::Get_Numb_Unlocked_Artifact() const {
  const int level = RulesRecord::Get().playerLevel;
  for (int slot = 4; slot >= 1; --slot) {
    if (level >= Get_Unlock_Artifact_Lv(slot)) return slot + 1;
  }
  return 1;
}
int32_t DataBaseScript::Get_Need_Mat_Skill_Buy(int32_t star_) const {
  // Stars 1 to 5 give 21 to 25; anything else gives 0.
  return (star_ >= 1 && star_ <= 5) ? star_ + 20 : 0;
}

std::array<int32_t, 6> DataBaseScript::Get_Skill_Unlock_Text(int32_t index_skill_) const {
  // The four further bonuses (sp_index) the skill page names for each skill.
  static constexpr std::array<std::array<int32_t, 4>, 6> kBonuses = {
      {{1, 1, 1, 1}, {5, 15, 12, 1}, {4, 7, 3, 15}, {24, 19, 25, 26}, {20, 22, 19, 21}, {9, 10, 14, 16}}};
  // Row 0 doubles as the fallback, so an index outside 1 to 5 yields ones and never reads past the
  // table.
  const auto& b = (index_skill_ >= 1 && index_skill_ <= 5) ? kBonuses[index_skill_] : kBonuses[0];
  // The first two entries are fixed at 1 and the skill's own four follow: skill 2 gives 1, 1, 4,
  // 7, 3, 15.
  return {1, 1, b[0], b[1], b[2], b[3]};
}

// ---- Pets and sword souls ----

int32_t DataBaseScript::Get_Max_Lv_Pet(int32_t rare_) const { return (rare_ >= 2 && rare_ <= 7) ? 5 * rare_ : 5; }
// Sword souls share the pet caps, so a change to Get_Max_Lv_Pet moves both.
int32_t DataBaseScript::Get_Max_Lv_Soul(int32_t rare_) const { return Get_Max_Lv_Pet(rare_); }
int32_t DataBaseScript::Need_Exp_Pet(int32_t lv_now) const {
  // Ten times the level squared, plus 10: level 3 gives 100. Each step goes through the amounts
  // helpers, since the square of a large stored level does not fit in 32 bits.
  return amounts::Saturate(amounts::Add(amounts::Mul(amounts::Mul(10, lv_now), lv_now), 10));
}
int32_t DataBaseScript::Need_Exp_Soul(int32_t lv_now) const {
  // Twice the pet figure at the same level: level 3 gives 200.
  return amounts::Saturate(amounts::Add(amounts::Mul(amounts::Mul(20, lv_now), lv_now), 20));
}

// The level-up tests compare with fixed amounts (10 and 20), not with the need at the
// current level: the companion screens rely on exactly these, and their experience bars
// measure against the same amounts.
int32_t DataBaseScript::NeedExpLvupPet() const { return 10; }
int32_t DataBaseScript::NeedExpLvupSoul() const { return 20; }
bool DataBaseScript::Check_Lvup_Pet_by_Index(int32_t index_pet_) const {
  // Numbering starts at 1, and the index test comes first so that 0 or a negative index is refused
  // before the record is read.
  return index_pet_ >= 1 && At(RulesRecord::Get().Eq_15_Pet_Exp, index_pet_) >= NeedExpLvupPet();
}
bool DataBaseScript::Check_Lvup_Soul_by_Index(int32_t index_) const {
  return index_ >= 1 && At(RulesRecord::Get().Eq_17_Soul_Exp, index_) >= NeedExpLvupSoul();
}

bool DataBaseScript::Check_Bool_Max_Lv_Pet(int32_t index_pet_) const {
  if (index_pet_ < 1) return false;
  // The comparison is "at least", so a stored level above the cap also counts as maxed. The rarity
  // comes from the equipment manager under type 15.
  return At(RulesRecord::Get().Eq_15_Pet_Level, index_pet_) >=
         Get_Max_Lv_Pet(RequiredService<DB_Equipment_Manager>().Get_Rare_Equipments(15, index_pet_));
}
bool DataBaseScript::Check_Bool_Max_Lv_Soul(int32_t index_) const {
  if (index_ < 1) return false;
  // Same test as for pets, with rarity and cap looked up under type 17.
  return At(RulesRecord::Get().Eq_17_Soul_Level, index_) >=
         Get_Max_Lv_Soul(RequiredService<DB_Equipment_Manager>().Get_Rare_Equipments(17, index_));
}

// The bonus is all or nothing: a rarity 4 pet has a cap of 20, so level 19 gives 0 and level 20
// gives 4. The rarity is read straight from the pet table here, not through the equipment manager
// as in Check_Bool_Max_Lv_Pet.
int32_t DataBaseScript::Get_Check_Pet_MaxLv_Damup(int32_t index_) const {
  if (index_ < 1) return 0;
  const int rare = TableOf<Ref15Pet>(Tables()).at(index_).ITEM_RARE;
  return At(RulesRecord::Get().Eq_15_Pet_Level, index_) >= Get_Max_Lv_Pet(rare) ? Get_Pet_MaxLv_Damup_by_Rare(rare) : 0;
}
int32_t DataBaseScript::Get_Check_Soul_MaxLv_Damup(int32_t index_) const {
  if (index_ < 1) return 0;
  const int rare = TableOf<RefSwordsoul>(Tables()).at(index_).ITEM_RARE;
  return At(RulesRecord::Get().Eq_17_Soul_Level, index_) >= Get_Max_Lv_Soul(rare) ? Get_Soul_MaxLv_Damup_by_Rare(rare)
                                                                                  : 0;
}

// The bonus equals the rarity, with a floor of 1 so that a rarity of 0 or less still pays
// something at the cap.
int32_t DataBaseScript::Get_Pet_MaxLv_Damup_by_Rare(int32_t rare_) const { return std::max(rare_, 1); }
int32_t DataBaseScript::Get_Soul_MaxLv_Damup_by_Rare(int32_t rare_) const { return std::max(rare_, 1); }

// ---- Skins ----

int32_t DataBaseScript::Get_Max_Lv_Skin(int32_t index_) const {
  if (index_ <= 0) return 5;
  static constexpr std::array<int32_t, 6> kCaps = {7, 10, 13, 15, 20, 25};  // rarity 2 to 7
  const int rare = TableOf<RefSkin>(Tables()).at(index_).S_RARE;
  // The caps start at rarity 2, hence the offset: rarity 4 reads entry 2, which is 13. The range
  // test must guard the subtraction, and other rarities fall back to 5.
  return (rare >= 2 && rare <= 7) ? kCaps[rare - 2] : 5;
}

int32_t DataBaseScript::Get_Price_Skin_Upgrade(int32_t nowlv_) const {
  // Level squared plus 1, so level 0 still costs 1 and level 4 costs 17.
  return amounts::Saturate(amounts::Add(amounts::Mul(nowlv_, nowlv_), 1));
}

int32_t DataBaseScript::Get_Total_Data_Skin_Passive_Data() const {
  int64_t total = 0;
  // Items are numbered from 1 and MaxIndex is inclusive; type 0 is skins. Owned skins at levels 3
  // and 5 add 4 and 6, giving 10. The sum is clamped once, after the loop.
  for (int i = 1; i <= MaxIndex(0); ++i) {
    // The ownership flag decides; a level stored for a skin that is not owned adds nothing.
    if (At(RulesRecord::Get().Skin_Bool, i))
      total +=
          int64_t{Get_Data_Skin_Passive_Default(i)} + Get_Data_Skin_Passive_Plus(At(RulesRecord::Get().Skin_Lv, i));
  }
  return amounts::Saturate(total);
}

int32_t DataBaseScript::Get_Data_Skin_Passive_Default(int32_t) const { return 1; }
int32_t DataBaseScript::Get_Data_Skin_Passive_Plus(int32_t skin_lv_) const { return skin_lv_; }

int32_t DataBaseScript::Get_Data_Skin_ab_by_index(int32_t numb_) const {
  // Tested before anything else because numb_ later indexes an array of eight values.
  if (numb_ < 0 || numb_ > 7) return 0;
  const auto& skin = TableOf<RefSkin>(Tables()).at(RulesRecord::Get().Equiped_Skin);
  // The order of this list is the meaning of numb_, so reordering it changes what callers receive.
  const int32_t values[8] = {skin.S_A_ATTACK_SPEED, skin.S_A_HIT_SUCCESS, skin.S_A_MISS,   skin.S_A_DAMAGE,
                             skin.S_A_REDUCTION,    skin.S_A_HP,          skin.S_A_POTION, skin.S_A_SKILL_COLDTIME};
  return values[numb_];
}

// ---- Avatars, adventurer grade, plus-level HP ----

int32_t DataBaseScript::Get_Total_Data_Avator_Dam_Plus_Passive_Data() const {
  int64_t total = 0;
  for (int i = 1; i <= MaxIndex(16); ++i) {
    if (!At(RulesRecord::Get().Eq_16_Honor_Bool, i)) continue;
    const int u = TableOf<Ref16Honor>(Tables()).at(i).ITEM_DAM_UP;
    // The avatar's own damage counts once, and its plus level adds a share computed from that same
    // base.
    total += int64_t{u} + Plus_Damup_by_Avator_Up(At(RulesRecord::Get().Eq_16_Honor_Plus, i), u);
  }
  return amounts::Saturate(total);
}

int32_t DataBaseScript::Plus_Damup_by_Avator_Up(int32_t item_plus_, int32_t default_dam) const {
  // Each plus level is worth a quarter of the base, but at least 1. The fraction is cut only after
  // multiplying: base 10 at plus 3 gives 2.5 * 3 = 7.5, so 7; base 2 at plus 3 gives 3.
  return Trunc(std::max(Single(default_dam) * 0.25f, 1.0f) * Single(item_plus_));
}

int32_t DataBaseScript::Get_Total_Data_Avator_Hp_Plus_Passive_Data() const {
  int64_t total = 0;
  for (int i = 1; i <= MaxIndex(16); ++i) {
    // Unlike the damage total, plus levels have no part in the HP total.
    if (At(RulesRecord::Get().Eq_16_Honor_Bool, i)) total += TableOf<Ref16Honor>(Tables()).at(i).ITEM_HP_UP;
  }
  return amounts::Saturate(total);
}

int32_t DataBaseScript::GetData_Avator_UpgradePrice(int32_t default_price_, int32_t lv_) const {
  // Each level adds half the base price: 100 at level 3 costs 100 + 150 = 250. Halving the product
  // instead of the price keeps odd prices exact at even levels.
  return amounts::Saturate(amounts::Add(default_price_, amounts::Mul(default_price_, lv_) / 2));
}

int32_t DataBaseScript::Get_Total_Advanturer_Dam_Per_up() const {
  // Grades start at 1; a lower value means no bonus and skips the table.
  const int grade = RulesRecord::Get().Now_Advanturer;
  return grade < 1 ? 0 : TableOf<Ref19Adv>(Tables()).at(grade).EQ_DAM_UP;
}

int32_t DataBaseScript::Get_Eq_Upgrade_Hp_up_by_type(int32_t eq_type_) const {
  auto& eq = RequiredService<DB_Equipment_Manager>();
  int64_t total = 0;
  for (int i = 1; i <= MaxIndex(eq_type_); ++i) {
    // Only owned items count. Each item's share is already saturated, and the 64-bit total lets
    // many such shares add up before the final clamp.
    if (eq.Get_Equipment_Bool(eq_type_, i, false))
      total += Get_Eq_Upgrade_Hp_by_lv(eq.Get_Eq_Plus_and_toPlus(eq_type_, i, false, 0));
  }
  return amounts::Saturate(total);
}

int32_t DataBaseScript::Get_Eq_Upgrade_Hp_by_lv(int32_t lv_) const { return amounts::Saturate(amounts::Mul(10, lv_)); }
// Worked in double, so a large level cannot overflow: level 5 gives 250.
double DataBaseScript::Get_Hp_Player_by_Lv(int32_t lv_) const { return 10.0 * lv_ + 200.0; }

// ---- Hero abilities ----

int32_t DataBaseScript::Get_Type_Ability_Need_Index(int32_t ab_numb_) const {
  if (ab_numb_ == 0) return 3;
  if (ab_numb_ == 2 || (ab_numb_ >= 21 && ab_numb_ <= 23)) return 2;
  if (ab_numb_ == 1 || (ab_numb_ >= 3 && ab_numb_ <= 5)) return 1;
  if (ab_numb_ >= 6 && ab_numb_ <= 10) return ab_numb_ - 5;  // materials 1 to 5
  if (ab_numb_ >= 11 && ab_numb_ <= 14) return 47;
  if (ab_numb_ >= 15 && ab_numb_ <= 19) return 48;
  return 0;
}

int32_t DataBaseScript::GetData_Ability_UpgradePrice(int32_t ab_numb_) const {
  // The level is read before the range test, as the hero page expects. A stored level is outside
  // input: each price is formed in checked 64-bit steps, only by the rule that uses it, and
  // saturated.
  const int64_t L = At(RulesRecord::Get().Ability_Lv, ab_numb_);
  using amounts::Add, amounts::Mul, amounts::Saturate;
  // Factor times the level cubed, plus a base: ability 0 at level 10 costs 250 * 1000 + 500 =
  // 250500. As a lambda it runs only for the case that calls it.
  const auto cubic = [L](int64_t k, int64_t base) { return Saturate(Add(Mul(k, Mul(L, Mul(L, L))), base)); };
  // Fifty times the level squared, plus 100: level 10 costs 5100.
  const auto square = [L] { return Saturate(Add(Mul(50, Mul(L, L)), 100)); };
  switch (ab_numb_) {
    case 0:
      return cubic(250, 500);
    case 1:
      return cubic(1000, 5000);
    case 2:
      return square();
    case 3:
    case 5:
      return cubic(250, 2500);
    case 4:
      return cubic(200, 2500);
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
      return square();
    case 21:
    case 22:
    case 23:
      // A flat price that ignores the level; MAXLV_HERO_ABILITY gives these abilities a single
      // level.
      return 1000;
    default:
      // Abilities 11 to 19 follow the separate level-plus-one rule; ability 20 and unknown numbers
      // cost 0.
      return (ab_numb_ >= 11 && ab_numb_ <= 19) ? GetData_Ability_UpgradePrice_Icestone(static_cast<int32_t>(L)) : 0;
  }
}

int32_t DataBaseScript::MAXLV_HERO_ABILITY(int32_t numb_) const {
  // Indexed by ability number. Entry 20 is 0, so that ability has no level to gain, and 21 to 23
  // stop at 1, which limits what they add to the ticket caps below.
  static constexpr std::array<int32_t, 24> kMax = {30,  30,  30,  50,  100, 50, 100, 100, 100, 100, 100, 300,
                                                   100, 300, 100, 300, 50,  50, 50,  300, 0,   1,   1,   1};
  return (numb_ >= 0 && numb_ <= 23) ? kMax[numb_] : 0;
}

// Returns the whole effect at the given level, not the gain of the next one. The factors 25 and 10
// are repeated in GetData_Ability_Added_Hp_Gold and GetData_Ability_Added_Hp_Material, so they
// must be changed together.
float DataBaseScript::GetData_Ability(int32_t ab_numb_, int32_t ab_lv) const {
  switch (ab_numb_) {
    case 4:
      return static_cast<float>(25 * int64_t{ab_lv});
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
      return static_cast<float>(10 * int64_t{ab_lv});
    case 13:
    case 19:
      return static_cast<float>(30 * int64_t{ab_lv});
    case 16:
    case 17:
    case 18:
      // Half a point per level, so level 7 gives 3.5; GetData_Ability_String_FB marks the same
      // three abilities with a percent sign.
      return 0.5f * Single(ab_lv);
    case 20:
      return 0.0f;
    default:
      return (ab_numb_ >= 0 && ab_numb_ <= 23) ? Single(ab_lv) : 0.0f;
  }
}

// Returns the text before and after the figure from GetData_Ability. Both are empty for ability 20
// and unknown numbers, whose figure is 0.
std::array<std::string, 2> DataBaseScript::GetData_Ability_String_FB(int32_t ab_numb_) const {
  if (ab_numb_ < 0 || ab_numb_ > 23 || ab_numb_ == 20) return {"", ""};
  if (ab_numb_ >= 16 && ab_numb_ <= 18) return {"+", "%"};
  return {"+", ""};
}

int32_t DataBaseScript::GetData_Ability_Added_Sp_Ruby(int32_t lv_) const { return lv_; }
int32_t DataBaseScript::GetData_Ability_Added_Sp_Gold(int32_t lv_) const { return lv_; }
int32_t DataBaseScript::GetData_Ability_Added_Sp_Gem(int32_t lv_) const { return lv_; }
int32_t DataBaseScript::GetData_Ability_Added_Dam_Gold(int32_t lv_) const { return lv_; }
int32_t DataBaseScript::GetData_Ability_Added_POTIONUP_Gold(int32_t lv_) const { return lv_; }
int32_t DataBaseScript::GetData_Ability_Added_Hp_Gold(int32_t lv_) const {
  return amounts::Saturate(amounts::Mul(25, lv_));
}
int32_t DataBaseScript::GetData_Ability_Added_Hp_Material(int32_t lv_) const {
  return amounts::Saturate(amounts::Mul(10, lv_));
}
// Reads the level of ability 1 directly, which equals GetData_Ability_Added_Sp_Gold only while
// that rule returns the level unchanged. The gem version does the same with ability 2.
int32_t DataBaseScript::GetData_Ability_Added_Sp_Gold_Now() const { return At(RulesRecord::Get().Ability_Lv, 1); }
int32_t DataBaseScript::GetData_Ability_Added_Sp_Gem_Now() const { return At(RulesRecord::Get().Ability_Lv, 2); }
int32_t DataBaseScript::GetData_Ability_UpgradePrice_Icestone(int32_t lv_) const {
  // Widened before the addition, so a level at the 32-bit limit saturates instead of wrapping;
  // level 0 costs 1.
  return amounts::Saturate(int64_t{lv_} + 1);
}

// Ticket caps of the boss raid, beast forest and treasure chest; the ticket pack adds 2.
// Summed wide and clamped: a stored ability level is outside input.
int32_t DataBaseScript::GetData_Total_Max_Key_Mode_1() const {
  // With ability 21 at level 1 and the ticket pack owned, the cap is 1 + 2 + 2 = 5.
  return amounts::Saturate(int64_t{At(RulesRecord::Get().Ability_Lv, 21)} + 2 + TicketPackBonus());
}
int32_t DataBaseScript::GetData_Total_Max_Key_Mode_2() const {
  // The base is 1 here, not 2, so the same case with ability 22 gives 4.
  return amounts::Saturate(int64_t{At(RulesRecord::Get().Ability_Lv, 22)} + 1 + TicketPackBonus());
}
int32_t DataBaseScript::GetData_Total_Max_Key_Mode_3() const {
  return amounts::Saturate(int64_t{At(RulesRecord::Get().Ability_Lv, 23)} + 2 + TicketPackBonus());
}
// A flat bonus: a count above 1 adds no more than a count of 1.
int32_t DataBaseScript::TicketPackBonus() const { return At(RulesRecord::Get().INAPP, 14) >= 1 ? 2 : 0; }
