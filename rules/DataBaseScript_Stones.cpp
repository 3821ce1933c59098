// The gold mine, stat points and stones, and the badges and counts of the best items.

#include "rules/DataBaseScript.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/Amounts.h"
#include "core/ServiceLookup.h"
#include "core/save/GameData.h"
#include "core/services/CoreUpHooks.h"
#include "core/tables/TableOf.h"
#include "data/Ref16Honor.h"
#include "engine/Numbers.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/RulesRecord.h"
#include "rules/RulesTables.h"
#include "rules/Vocabulary.h"

namespace {

constexpr int32_t kMineMinTime = 600;
constexpr int32_t kMineMaxGold = 50000;
// The ice-stone abilities are Ability_Lv 15 to 19.
constexpr int32_t kFirstIceAbility = 15, kLastIceAbility = 19;

using amounts::Saturate;

// 1 + 2 + ... + n: stage s of a stone mode pays s stones, and level a of an ice ability cost a.
int64_t Triangle(int64_t n) { return n > 0 ? n * (n + 1) / 2 : 0; }

// The highest index from 1 whose owned flag is set (0 when none).
template <class Flags>
int32_t HighestOwned(const Flags& flags) {
  for (int32_t i = flags.Length() - 1; i >= 1; --i)
    if (flags[i]) return i;
  return 0;
}

// Inventory slots of a kind holding an item of a rarity, from a first slot on.
template <class Indexes, class Locks>
int32_t CountRarity(const Indexes& indexes, const Locks& locks, int32_t kind, int32_t first, int32_t rare,
                    bool without_locked) {
  const auto& eq = RequiredService<DB_Equipment_Manager>();
  int32_t count = 0;
  for (int32_t slot = first; slot < indexes.Length(); ++slot) {
    int32_t index = indexes[slot];
    if (index <= 0 || (without_locked && locks[slot])) continue;
    if (eq.Get_Rare_Equipments(kind, index) == rare) ++count;
  }
  return count;
}

}  // namespace

// ---- The gold mine ----

int32_t DataBaseScript::Get_Mine_Min_Time() const { return kMineMinTime; }
int32_t DataBaseScript::Get_Mine_Max_Gold() const { return kMineMaxGold; }
int32_t DataBaseScript::Default_Mine_Max() const { return kMineMaxGold; }
float DataBaseScript::Default_Mine_Ab() const { return 1.0f; }
float DataBaseScript::Get_Mine_Ability_up() const { return 0.0f; }
float DataBaseScript::Get_Mine_Max_up() const { return 0.0f; }

int32_t DataBaseScript::Get_Gold_With_Time_Mine(double time_diff_) const {
  // One gold a second, capped.
  int32_t seconds = engine::TruncToInt<int32_t>(time_diff_);
  if (seconds < 0) return 0;
  return std::min(seconds, kMineMaxGold);
}

// ---- Stat points and stones ----

int32_t DataBaseScript::Get_Total_Sp_This() const {
  const GameData& g = RulesRecord::Get();
  return Saturate(int64_t{g.playerLevel} + g.Ability_Lv[0] + g.Ability_Lv[1] + g.Ability_Lv[2]);
}

int32_t DataBaseScript::Get_Total_Firestone_This() const {
  return Saturate(Triangle(RulesRecord::Get().Max_stageclear[4]));
}

int32_t DataBaseScript::Get_Total_Icestone_This() const {
  return Saturate(Triangle(RulesRecord::Get().Max_stageclear[5]));
}

int32_t DataBaseScript::Now_Player_Total_Icestone() const {
  const GameData& g = RulesRecord::Get();
  int64_t total = engine::TruncToInt<int32_t>(g.Material_Have[Vocabulary::MaterialIceStone]);
  for (int32_t k = kFirstIceAbility; k <= kLastIceAbility; ++k) total += Triangle(g.Ability_Lv[k]);
  return Saturate(total);
}

void DataBaseScript::Reset_Icestone_Upgrade() {
  GameData& g = RulesRecord::Get();
  for (int32_t k = kFirstIceAbility; k <= kLastIceAbility; ++k) g.Ability_Lv[k] = 0;
  g.Material_Have[Vocabulary::MaterialIceStone] = Get_Total_Icestone_This();
}

// The save repairs compare the ice stones held and spent with those earned, and reset when more
// are found than the cleared stages can have given.
void DataBaseScript::FillStoneHooks() {
  hooks_ += CoreUpHooks::Now_Player_Total_Icestone.Hold(this, [this] { return Now_Player_Total_Icestone(); });
  hooks_ += CoreUpHooks::Get_Total_Icestone_This.Hold(this, [this] { return Get_Total_Icestone_This(); });
  hooks_ += CoreUpHooks::Reset_Icestone_Upgrade.Hold(this, [this] { Reset_Icestone_Upgrade(); });
}

// ---- Best items and inventory counts ----

bool DataBaseScript::Check_Bool_Not_Best_Tb() const {
  const GameData& g = RulesRecord::Get();
  return HighestOwned(g.Eq_18_Tb_Bool) > g.Equiped_18_Tb;
}

bool DataBaseScript::Check_Bool_Not_Best_Advanturer() const {
  const GameData& g = RulesRecord::Get();
  return HighestOwned(g.Bool_Advanturer) > g.Now_Advanturer;
}

bool DataBaseScript::Check_Bool_Can_Buy_Avator(int32_t index_) const {
  const GameData& g = RulesRecord::Get();
  if (index_ < 1 || g.Eq_16_Honor_Bool[index_]) return false;
  const Ref16Honor& row = TableOf<Ref16Honor>(RulesTables::Get()).at(index_);
  // Held in the kind the row's price names (avatar pieces for the shipped avatars), as Buy pays.
  return Now_Item_By_Type(row.ITEM_BUY_TYPE, row.ITEM_BUY_NEED_MATERIAL_INDEX) >= row.ITEM_BUY_NEED_MATERIAL_NUMBER;
}

int32_t DataBaseScript::Get_Numb_Weapon_Numb(int32_t rare_, bool with_equiped_, bool without_locked_) const {
  // Slots 0 and 1 hold the worn main and support weapons.
  const GameData& g = RulesRecord::Get();
  return CountRarity(g.Inven_Weapon_Index, g.Inven_Weapon_Lock, Vocabulary::Weapon, with_equiped_ ? 0 : 2, rare_,
                     without_locked_);
}

int32_t DataBaseScript::Get_Numb_Shield_Numb(int32_t rare_, bool with_equiped_, bool without_locked_) const {
  // Only slot 0 holds the worn shield.
  const GameData& g = RulesRecord::Get();
  return CountRarity(g.Inven_Shield_Index, g.Inven_Shield_Lock, Vocabulary::Shield, with_equiped_ ? 0 : 1, rare_,
                     without_locked_);
}

int32_t DataBaseScript::Get_Minium_Locked_Eq_Rare() const { return 5; }
