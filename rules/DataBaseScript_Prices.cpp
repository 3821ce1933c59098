// Prices, packs, break yields and drop tables: the fixed economy numbers written into the rules
// rather than into a table, and the drop rolls the battle makes when it sets up a stage's loot.

#include "rules/DataBaseScript.h"

#include <array>
#include <cstdint>
#include <span>

#include "core/save/GameData.h"
#include "core/services/EventService.h"
#include "engine/Random.h"
#include "rules/HeroRulesAccess.h"
#include "rules/RulesArithmetic.h"

using hero_rules::At;

namespace {

using rules_arithmetic::Wrap;

// Skins on the paid track at steps 0, 4 and 9 of passes 3, 4 and 5.
constexpr std::array<std::array<int32_t, 3>, 3> kPassSkins{{{27, 56, 96}, {32, 50, 94}, {45, 89, 113}}};

// Paid track: the skins above at steps 0, 4, 9, boxes of these kinds otherwise (55 each).
constexpr std::array<int32_t, 10> kPaidBoxKind{0, 4, 5, 6, 0, 7, 8, 4, 5, 0};

RewardCell FreeStep(int32_t numb) {
  if (numb == 1) return {101, 2, 11};
  if (numb == 4) return {101, 2, 22};
  if (numb == 9) return {101, 2, 33};
  return {99, 2, 100};  // 100 gems
}

// Drop-chance raise of a base: doubled by the drop event, raised by the item gain percent.
float RaisedChance(float base, bool drop_event, float gain) {
  float chance = base + (drop_event ? base : 0.0f);
  return chance + (gain > 0.0f ? base * gain * 0.01f : 0.0f);
}

bool DropEventOn() { return EventService::Drop2x(); }

// Normal chapters: rarities 1 and 2 share one material list, rarities 3 to 5 another.
constexpr std::array<int32_t, 20> kChapterMatsLow{1,  2,  3,  4, 5,  2,  1,  6,  21, 22,
                                                  23, 24, 25, 6, 31, 36, 41, 66, 71, 76};
constexpr std::array<int32_t, 20> kChapterCount1{1, 1, 1, 1, 1, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr std::array<int32_t, 20> kChapterCount2{2, 2, 2, 2, 2, 3, 3, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
constexpr std::array<int32_t, 21> kChapterMatsHigh{1,  2, 1, 2,  1,  2,  1, 2,  21, 11, 16,
                                                   22, 3, 6, 12, 17, 23, 6, 31, 36, 41};
constexpr std::array<int32_t, 21> kChapterCount3{1, 1, 2, 2, 3, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 3, 3};
constexpr std::array<int32_t, 21> kChapterCount4{1, 1, 2, 2, 3, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 4, 4, 4};
constexpr std::array<int32_t, 21> kChapterCount5{1, 1, 2, 2, 3, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 5, 5, 5};

// Boss raid and beast forest: three grades of one material family, plus boss coins (99) from
// rarity 3; `first` is the family's lowest grade (11 boss raid, 16 beast forest).
MaterialAmount FamilyDrop(const DataBaseScript& db, int32_t rare, int32_t first) {
  const std::array<int32_t, 4> counts{1, 2, 3, rare - 2};
  if (rare == 1 || rare == 2) {
    const std::array<int32_t, 3> mats{first + rare - 1, first, first};
    return db.Random_Get_Select(mats, std::span(counts).first(3));
  }
  if (rare >= 3 && rare <= 5) {
    const std::array<int32_t, 4> mats{first + 2, first + 1, first, 99};
    return db.Random_Get_Select(mats, counts);
  }
  return {0, 1};
}

}  // namespace

// ---- Level passes

RewardCell DataBaseScript::Get_LVPACK_GET_ITEM_One(int32_t lvpack_type_, int32_t numb_, int32_t bool_free_) const {
  if (lvpack_type_ < 3 || lvpack_type_ > 5 || numb_ < 0 || numb_ > 9) return {0, 1, 1};
  if (bool_free_ != 0) return FreeStep(numb_);
  const auto& skins = kPassSkins[static_cast<size_t>(lvpack_type_ - 3)];
  if (numb_ == 0) return {0, skins[0], 1};
  if (numb_ == 4) return {0, skins[1], 1};
  if (numb_ == 9) return {0, skins[2], 1};
  return {101, kPaidBoxKind[static_cast<size_t>(numb_)], 55};
}

// ---- Fixed prices and rewards

int32_t DataBaseScript::Get_Gold_Lobby_Pot() const {
  return Wrap(int64_t{engine::Random::RangeInt(100, 300)} + 100 * int64_t{RulesRecord::Get().playerLevel});
}

int32_t DataBaseScript::Get_Price_Reset_MagicShop() const { return 500; }
int32_t DataBaseScript::Get_Price_Reset_Stat() const { return 1000; }
int32_t DataBaseScript::Get_Price_Reset_Firestone() const { return 1000; }
int32_t DataBaseScript::Get_Price_Reset_IceStone() const { return 1000; }
int32_t DataBaseScript::Get_Price_Potion_Full_Gem() const { return 20; }
int32_t DataBaseScript::Get_Price_Draw_Skin(int32_t type_) const { return type_ == 1 ? 60 : 300; }

// The chapter does not change the chest: 10, 20 and 30 stars give one box of kind 1, 4, 5.
MaterialAmount DataBaseScript::Get_Reward_Star_Clear(int32_t /*chapter*/, int32_t clear_) const {
  if (clear_ == 1) return {4, 1};
  if (clear_ == 2) return {5, 1};
  return {1, 1};
}

MaterialAmount DataBaseScript::Get_Reward_Level_Up_mat(int32_t lv_) const { return {11, Wrap(2 * int64_t{lv_} - 1)}; }

// ---- Break yields

BreakYield DataBaseScript::Get_Break_Items(int32_t type_eq, int32_t rare, int32_t plus) const {
  const int32_t stones = Wrap(2 * int64_t{rare} * rare + 1);
  const int32_t half_plus = plus / 2;
  if (type_eq != 1 && type_eq != 2) return {1, 1, 1, 11, 1 + half_plus};
  const bool weapon = type_eq == 1;
  if (rare < 1 || rare > 7) {
    if (weapon) return {stones, 1, 1, 1, 1 + half_plus};
    return {stones, 2, 1, Wrap(int64_t{rare} + 15), 1 + half_plus};
  }
  // Rarities 1 to 7: material A and its count, then material B of weapons and of shields.
  constexpr std::array<std::array<int32_t, 5>, 7> kByRare{{{7, 1, 11, 16, 1},
                                                           {8, 1, 12, 17, 1},
                                                           {9, 1, 13, 18, 1},
                                                           {10, 1, 14, 19, 1},
                                                           {46, 1, 15, 20, 1},
                                                           {46, 3, 15, 20, 10},
                                                           {51, 1, 46, 46, 3}}};
  const auto& row = kByRare[static_cast<size_t>(rare - 1)];
  return {stones, row[0], row[1], weapon ? row[2] : row[3], row[4] + half_plus};
}

MaterialAmount DataBaseScript::Get_Mat_Break_Equipment(int32_t type_eq, int32_t rare) const {
  if (rare < 1 || rare > 7) return {31, 1};
  // Necklace, earring and guard share rarities 5 to 7; ring, pet and the rest share them too.
  int32_t first = 32;  // helmet, glove, armour, belt, wing, shoes, charm, magic book
  if (type_eq == 9)
    first = 67;
  else if (type_eq == 10)
    first = 72;
  else if (type_eq == 12)
    first = 77;
  else if (type_eq == 11)
    first = 42;
  else if (type_eq == 15)
    first = 37;
  const bool jewel = type_eq == 9 || type_eq == 10 || type_eq == 12;
  if (rare <= 4) return {first + rare - 1, 1};
  if (jewel) {
    if (rare == 5) return {81, 1};
    if (rare == 6) return {82, 1};
    return {82, 10};
  }
  if (rare == 5) return {46, 1};
  if (rare == 6) return {46, 3};
  return {31, 1};
}

// ---- Drop chance

float DataBaseScript::Get_Total_Drop_Item_Persent_All_Passive(float Default_Drop_Persent_) const {
  return RaisedChance(Default_Drop_Persent_, DropEventOn(), Get_Total_Get_Item());
}

float DataBaseScript::Plus_Persent_Drop_Item(float default_item_per) const {
  const float gain = Get_Total_Get_Item();
  return gain > 0.0f ? gain * default_item_per * 0.01f : 0.0f;
}

// ---- Drop rolls

// Draws above 2 and up to 5 belong to rarity 3, so rarity 4 keeps its 1.5 %.
int32_t DataBaseScript::GET_DROP_ITEM_RARE() const {
  const float r = engine::Random::RangeFloat(0.0f, 100.0f);
  if (r <= 0.5f) return 5;
  if (r <= 2.0f) return 4;
  if (r <= 15.0f) return 3;
  if (r <= 40.0f) return 2;
  return 1;
}

// A rarity below the stage's own equipment rarity, for a drop that missed it.
int32_t DataBaseScript::Get_Drop_Rare_Fail_Drop(int32_t max_rare_) const {
  const float r = engine::Random::RangeFloat(0.0f, 100.0f);
  const bool drop_event = DropEventOn();
  const float gain = Get_Total_Get_Item();
  const float p2 = RaisedChance(30.0f, drop_event, gain);
  const float p3 = RaisedChance(5.0f, drop_event, gain);
  const float p4 = RaisedChance(0.5f, drop_event, gain);
  if (max_rare_ == 3) return r <= p2 ? 2 : 1;
  if (max_rare_ == 4) {
    if (r <= p3) return 3;
    return r <= p3 + p2 ? 2 : 1;
  }
  if (max_rare_ == 5 || max_rare_ == 6) {
    if (r <= p4) return 4;
    if (r <= p4 + p3) return 3;
    return r <= p4 + p3 + p2 ? 2 : 1;
  }
  return 1;
}

// ---- Drop tables

MaterialAmount DataBaseScript::GET_DROP_ITEM(int32_t rare_) const {
  switch (rare_) {
    case 1:
      return Random_Get_Select(kChapterMatsLow, kChapterCount1);
    case 2:
      return Random_Get_Select(kChapterMatsLow, kChapterCount2);
    case 3:
      return Random_Get_Select(kChapterMatsHigh, kChapterCount3);
    case 4:
      return Random_Get_Select(kChapterMatsHigh, kChapterCount4);
    case 5:
      return Random_Get_Select(kChapterMatsHigh, kChapterCount5);
    default:
      return {0, 1};
  }
}

MaterialAmount DataBaseScript::GET_DROP_ITEM_BOSSRAID(int32_t rare_) const { return FamilyDrop(*this, rare_, 11); }
MaterialAmount DataBaseScript::GET_DROP_ITEM_PETSTAGE(int32_t rare_) const { return FamilyDrop(*this, rare_, 16); }

MaterialAmount DataBaseScript::GET_DROP_ITEM_4_NAZARIC(int32_t stage_) const { return {47, stage_}; }
MaterialAmount DataBaseScript::GET_DROP_ITEM_5_BONING(int32_t stage_) const { return {48, stage_}; }

// ---- Uniform picks

MaterialAmount DataBaseScript::Random_Get_Select(std::span<const int32_t> select_index_,
                                                 std::span<const int32_t> select_numb_) const {
  const int32_t i = engine::Random::RangeInt(0, static_cast<int32_t>(select_index_.size()));
  return {At(select_index_, i), At(select_numb_, i)};
}

int32_t DataBaseScript::Random_Get_Select_One(std::span<const int32_t> select_index_) const {
  const int32_t i = engine::Random::RangeInt(0, static_cast<int32_t>(select_index_.size()));
  return At(select_index_, i);
}
