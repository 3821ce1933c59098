// Recipes, draw odds and the magic shop: workshop recipes, the rarity rolls of every draw and the
// odds the screens show for them, the random choice of an item of a rarity, inventory room,
// gold packs, skin merges, upgrade needs and a few picture names.

#include "rules/DataBaseScript.h"

#include <array>
#include <cstdint>
#include <string>

#include "core/save/GameData.h"
#include "core/tables/TableOf.h"
#include "data/RefMagicshop.h"
#include "data/RefShield.h"
#include "data/RefSkill_Passive.h"
#include "data/RefSkin.h"
#include "data/RefWeapon.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "rules/HeroRulesAccess.h"
#include "rules/Random_Manager.h"
#include "rules/RulesArithmetic.h"

using hero_rules::At;
using hero_rules::MaxIndex;
using hero_rules::Tables;

namespace {

using rules_arithmetic::Wrap;

// A roll is read in percent points, so the width of a band between two bounds is its chance.
float Roll() { return engine::Random::RangeFloat(0.0f, 100.0f); }

// Bounds the draw loop, so a rarity that no entry of the range has ends in a miss and not in an
// endless loop.
constexpr int32_t kMaxTries = 10000;

// ---- Equipment recipes: counts and gold by rarity, material B by family and rarity.

struct RecipeFamily {
  // The same material for every rarity from 1 to 7; only its count changes with the rarity.
  int32_t material_a;
  std::array<int32_t, 7> material_b;  // rarities 1 to 7
  int32_t fallback_a;                 // material A of a rarity outside 1 to 7
};

// The counts and the gold are shared by all eight families, so changing one number here moves the
// recipes of every kind of equipment.
constexpr std::array<int32_t, 7> kCountA{10, 25, 50, 500, 2000, 5000, 50000};
constexpr std::array<int32_t, 7> kCountB{1, 4, 10, 15, 20, 10, 10};
constexpr std::array<int32_t, 7> kRecipeGold{500, 10000, 100000, 1000000, 10000000, 50000000, 500000000};

constexpr RecipeFamily kWeapon{1, {6, 7, 8, 9, 10, 46, 51}, 11};
constexpr RecipeFamily kShield{2, {6, 7, 8, 9, 10, 46, 51}, 11};
constexpr RecipeFamily kEquipment{3, {31, 32, 33, 34, 35, 46, 51}, 3};
constexpr RecipeFamily kPet{4, {36, 37, 38, 39, 40, 46, 51}, 4};
constexpr RecipeFamily kRing{5, {41, 42, 43, 44, 45, 46, 51}, 5};
// This family and the two below take 81 and 82 at rarities 6 and 7, where the five above take 46
// and 51. Their material A repeats that of weapon, shield and equipment: 1, 2 and 3.
constexpr RecipeFamily kNecklace{1, {66, 67, 68, 69, 70, 81, 82}, 5};
constexpr RecipeFamily kEarring{2, {71, 72, 73, 74, 75, 81, 82}, 5};
constexpr RecipeFamily kGuard{3, {76, 77, 78, 79, 80, 81, 82}, 5};

// Puts a recipe together from the family's materials and the shared counts. A pet of rarity 3
// reads position 2 of each table: 50 of material 4, 10 of material 38 and 100000 gold.
EquipmentRecipe Recipe(const RecipeFamily& family, int32_t rare) {
  // Must come before the subtraction below: a rarity of 0 would become a huge size_t and read
  // outside the tables.
  if (rare < 1 || rare > 7) return {family.fallback_a, 10, 11, 10, 1000};
  const auto i = static_cast<size_t>(rare - 1);
  return {family.material_a, kCountA[i], family.material_b[i], kCountB[i], kRecipeGold[i]};
}

// Draws catalogue indexes in [first, last] until one has the wanted rarity; the last index drawn
// (0 when no draw was made) after kMaxTries misses, and whether it matched.
template <class RareOf>
std::pair<int32_t, bool> DrawOfRarity(int32_t first, int32_t last, int32_t wanted, RareOf rare_of) {
  int32_t index = 0;
  for (int32_t tries = 0; tries < kMaxTries; ++tries) {
    // RangeInt leaves out its upper bound, hence last + 1 to keep the last index in the draw.
    index = engine::Random::RangeInt(first, last + 1);
    // Misses are simply drawn again, so the matching entries share the chance evenly and the
    // number of random numbers used varies from call to call. rare_of is asked about whatever
    // index comes up, so it has to cope with the whole range.
    if (rare_of(index) == wanted) return {index, true};
  }
  return {index, false};
}

// The weapon, shield and equipment choosers give 1 and log a miss.
template <class RareOf>
int32_t CatalogueIndex(int32_t eq_type, int32_t wanted, RareOf rare_of) {
  // The limit comes from eq_type and the rarity from rare_of, so both must speak of the same
  // catalogue: type 1 goes with RefWeapon, type 2 with RefShield.
  auto [index, found] = DrawOfRarity(1, MaxIndex(eq_type), wanted, rare_of);
  if (found) return index;
  engine::Log::Dev("Unlimit Bug");
  return 1;
}

// Rarity lookup handed to DrawOfRarity by both skin choosers; their upper limit is MaxIndex(0), as
// skins are kind 0.
int32_t SkinRare(int32_t index) { return TableOf<RefSkin>(Tables()).at(index).S_RARE; }

// The first free entry of a packed inventory, 0 when none is.
template <class Array>
int32_t FirstFree(const Array& slots) {
  for (int32_t i = 0; i < 100; ++i)
    if (At(slots, i) == 0) return i;
  return 0;
}

// The table starts at rarity 2: rarity 4 reads position 2, which is 14 for a weapon and 19 for a
// shield. Rarity 1 and anything above 7 take the otherwise value.
int32_t UpgradeMaterial(int32_t rare, const std::array<int32_t, 6>& by_rare, int32_t otherwise) {
  return rare >= 2 && rare <= 7 ? by_rare[static_cast<size_t>(rare - 2)] : otherwise;
}

constexpr std::array<int32_t, 6> kWeaponUpgrade{12, 13, 14, 15, 46, 51};
constexpr std::array<int32_t, 6> kShieldUpgrade{17, 18, 19, 20, 46, 51};

}  // namespace

// ---- Purchase level

float DataBaseScript::Get_Plus_Persent_Vip() const { return Plus_Persent_By_Vip(RulesRecord::Get().VIP_IAP); }

// Gives percent points to add to a roll's bounds, not a factor. The upper bounds are exclusive, so
// a vip_num of 10 already gives 0.7, which turns a 3 percent band into 3.7.
float DataBaseScript::Plus_Persent_By_Vip(int32_t vip_num) const {
  if (vip_num < 3) return 0.0f;
  if (vip_num < 10) return 0.3f;
  if (vip_num < 50) return 0.7f;
  if (vip_num < 100) return 1.0f;
  if (vip_num < 200) return 1.2f;
  return 2.0f;
}

// ---- Workshop recipes

CardRecipe DataBaseScript::GetData_Craft_Card_By_Type(int32_t type_) const {
  if (type_ == 0) return {3, 1, 2, 11};
  // The listed types come back in the third field, so type 7 gives {1, 10, 7, 1}. Other types,
  // such as 3 or 12, fall through to the last line and get 2 there.
  if (type_ == 2 || (type_ >= 4 && type_ <= 9)) return {1, 10, type_, 1};
  return {1, 10, 2, 1};
}

MaterialRecipe DataBaseScript::GetData_Craft_Material(int32_t index_) const {
  // Materials 1 to 5 and 86 to 97 are rings: 1 to 4 are made from two of the next one (5 from two
  // of 1), 87 to 97 from two of the one before (86 from two of 97).
  if (index_ >= 1 && index_ <= 5) return {index_ == 5 ? 1 : index_ + 1, 2, 100};
  if (index_ >= 86 && index_ <= 97) return {index_ == 86 ? 97 : index_ - 1, 2, 10000};
  constexpr std::array<int32_t, 4> kStoneGold{200, 1000, 50000, 500000};
  // Each step takes ten of the material one below: 14 needs ten of 13 and 50000 gold. The range 17
  // to 20 follows the same gold table from its own start, and 27 to 30 use kPowderGold.
  if (index_ >= 12 && index_ <= 15) return {index_ - 1, 10, kStoneGold[static_cast<size_t>(index_ - 12)]};
  if (index_ >= 17 && index_ <= 20) return {index_ - 1, 10, kStoneGold[static_cast<size_t>(index_ - 17)]};
  constexpr std::array<int32_t, 4> kPowderGold{1000, 10000, 100000, 500000};
  if (index_ >= 27 && index_ <= 30) return {index_ - 1, 10, kPowderGold[static_cast<size_t>(index_ - 27)]};
  // These three form a chain that starts at 46, so index_ - 1 would not do for 51. One of 53 takes
  // ten of 52, a hundred of 51 or a thousand of 46; made all the way from 46 it costs 1500000000
  // gold, 500000000 at each stage.
  if (index_ == 51) return {46, 10, 5000000};
  if (index_ == 52) return {51, 10, 50000000};
  if (index_ == 53) return {52, 10, 500000000};
  // Reached by every index without a rule above, 0 and negative ones included, so getting a recipe
  // back does not prove that the material can be made.
  return {11, 10, 1000};
}

// The eight getters pass the rarity on unchecked; Recipe deals with values outside 1 to 7.
EquipmentRecipe DataBaseScript::GetData_Craft_Weapon(int32_t rare_) const { return Recipe(kWeapon, rare_); }
EquipmentRecipe DataBaseScript::GetData_Craft_Shield(int32_t rare_) const { return Recipe(kShield, rare_); }
EquipmentRecipe DataBaseScript::GetData_Craft_Equipment(int32_t rare_) const { return Recipe(kEquipment, rare_); }
EquipmentRecipe DataBaseScript::GetData_Craft_Pet(int32_t rare_) const { return Recipe(kPet, rare_); }
EquipmentRecipe DataBaseScript::GetData_Craft_Ring(int32_t rare_) const { return Recipe(kRing, rare_); }
EquipmentRecipe DataBaseScript::GetData_Craft_Necklass(int32_t rare_) const { return Recipe(kNecklace, rare_); }
EquipmentRecipe DataBaseScript::GetData_Craft_Earing(int32_t rare_) const { return Recipe(kEarring, rare_); }
EquipmentRecipe DataBaseScript::GetData_Craft_Guarder(int32_t rare_) const { return Recipe(kGuard, rare_); }

// Types 3 to 8 share one family. Types without a family, such as 13 and 14, get the same numbers
// that the equipment family gives for a rarity outside its range.
EquipmentRecipe DataBaseScript::GetData_Craft_Eq_by_Type(int32_t eq_type_, int32_t rare_) const {
  if (eq_type_ == 1) return GetData_Craft_Weapon(rare_);
  if (eq_type_ == 2) return GetData_Craft_Shield(rare_);
  if (eq_type_ >= 3 && eq_type_ <= 8) return GetData_Craft_Equipment(rare_);
  if (eq_type_ == 9) return GetData_Craft_Necklass(rare_);
  if (eq_type_ == 10) return GetData_Craft_Earing(rare_);
  if (eq_type_ == 11) return GetData_Craft_Ring(rare_);
  if (eq_type_ == 12) return GetData_Craft_Guarder(rare_);
  if (eq_type_ == 15) return GetData_Craft_Pet(rare_);
  return {3, 10, 11, 10, 1000};
}

// ---- Rarity rolls

int32_t DataBaseScript::Get_Draw_Eq_Normal() const {
  // One roll is held against rising bounds, so the order of the tests matters: 1 percent for
  // rarity 4, 5 for 3, 25 for 2 and the remaining 69 for 1.
  const float r = Roll();
  if (r < 1.0f) return 4;
  if (r < 6.0f) return 3;
  if (r < 31.0f) return 2;
  return 1;
}

// The purchase-level bonus moves every band up, so only a roll of 100 without it gives 1.
int32_t DataBaseScript::Get_Draw_Wp_Rare() const {
  const float r = Roll();
  const float p = Get_Plus_Persent_Vip();
  // Without a bonus the bands are 3, 17 and 80 percent. A bonus of 2 makes them 5, 17 and 78:
  // rarity 4 gains what rarity 2 loses, while rarity 3 only shifts.
  if (r < 3.0f + p) return 4;
  if (r < 20.0f + p) return 3;
  if (r < 100.0f + p) return 2;
  return 1;
}

int32_t DataBaseScript::Get_Draw_estone_Rare() const {
  const float r = Roll();
  if (r >= 1.0f && r < 5.0f) return 4;
  if (r >= 5.0f && r < 30.0f) return 3;
  if (r >= 30.0f && r < 100.0f) return 2;
  return 1;
}

int32_t DataBaseScript::Get_Draw_estone_normal() const {
  const float r = Roll();
  // The bands are 5, 25 and 70 percent, and the purchase level plays no part in them.
  if (r < 5.0f) return 3;
  if (r < 30.0f) return 2;
  return 1;
}

float DataBaseScript::Get_Persent_Draw_Rare(int32_t star_) const {
  if (star_ == 2) return 80.0f;
  if (star_ == 3) return 19.0f;
  if (star_ == 4) return 1.0f + Get_Plus_Persent_Vip();
  return 0.0f;
}

// Type 1 maps rarities 2 to 5 to materials 12 to 15, and type 2 maps 1 to 5 to 16 to 20. Type 1
// with rarity 1 takes the final 11, which continues its series downwards.
int32_t DataBaseScript::Get_estone_Index_By_Rare(int32_t RARE_INT_, int32_t TYPE_INT_) const {
  if (TYPE_INT_ == 1 && RARE_INT_ >= 2 && RARE_INT_ <= 5) return RARE_INT_ + 10;
  if (TYPE_INT_ == 2 && RARE_INT_ >= 1 && RARE_INT_ <= 5) return RARE_INT_ + 15;
  return 11;
}

// ---- Random catalogue index of a rarity

int32_t DataBaseScript::Get_WP_Index_By_Rare(int32_t RARE_INT_) const {
  return CatalogueIndex(1, RARE_INT_, [](int32_t i) { return TableOf<RefWeapon>(Tables()).at(i).ITEM_RARE; });
}

int32_t DataBaseScript::Get_SD_Index_By_Rare(int32_t RARE_INT_) const {
  return CatalogueIndex(2, RARE_INT_, [](int32_t i) { return TableOf<RefShield>(Tables()).at(i).ITEM_RARE; });
}

// Serves any equipment type, because the manager is asked for the rarity by type and index instead
// of one fixed table being read.
int32_t DataBaseScript::Get_Eq_Index_By_Rare(int32_t eq_type_, int32_t RARE_INT_) const {
  return CatalogueIndex(eq_type_, RARE_INT_, [eq_type_](int32_t i) {
    return RequiredService<DB_Equipment_Manager>().Get_Rare_Equipments(eq_type_, i);
  });
}

// ---- Inventory room

int32_t DataBaseScript::Get_Empty_Wp_Inven_num_() const { return FirstFree(RulesRecord::Get().Inven_Weapon_Index); }
int32_t DataBaseScript::Get_Empty_Sd_Inven_num_() const { return FirstFree(RulesRecord::Get().Inven_Shield_Index); }

// The lists are packed from the front, so a free entry 99, 89 or 45 means 1, 11 or 55 free entries.
bool DataBaseScript::Check_Can_Weapon() const { return RulesRecord::Get().Inven_Weapon_Index[99] == 0; }
bool DataBaseScript::Check_Can_Weapon_11x() const { return RulesRecord::Get().Inven_Weapon_Index[89] == 0; }
bool DataBaseScript::Check_Can_Weapon_55x() const { return RulesRecord::Get().Inven_Weapon_Index[45] == 0; }
bool DataBaseScript::Check_Can_Shield() const { return RulesRecord::Get().Inven_Shield_Index[99] == 0; }
bool DataBaseScript::Check_Can_Shield_11x() const { return RulesRecord::Get().Inven_Shield_Index[89] == 0; }
bool DataBaseScript::Check_Can_Shield_55x() const { return RulesRecord::Get().Inven_Shield_Index[45] == 0; }

// This is the last index of the 100 entries that FirstFree scans, not their number.
int32_t DataBaseScript::MAX_INVEN_WEAPON() const { return 99; }
int32_t DataBaseScript::MAX_INVEN_SHIELD() const { return 99; }

// In packs 0 to 3 the second figure is 100 times the first; an unknown index gets a pair with only
// ten times.
GoldPack DataBaseScript::Get_Data_GoldPack(int32_t index_) const {
  switch (index_) {
    case 0:
      return {100, 10000};
    case 1:
      return {500, 50000};
    case 2:
      return {1000, 100000};
    case 3:
      return {5000, 500000};
    default:
      return {100, 1000};
  }
}

// ---- Magic shop

int32_t DataBaseScript::Get_Index_Draw_Magicshop() const {
  // The star is rolled first and an offer of that star is picked afterwards, so adding offers of
  // one star thins out their own chances and leaves the other stars alone.
  return Get_Index_Magicshop_By_Star(Get_Star_Draw_Magicshop());
}

int32_t DataBaseScript::Get_Star_Draw_Magicshop() const {
  // Rolls 1 to 10000, so the bounds are cumulative counts in ten thousand: 5, 15, 80, 900 and 9000
  // for stars 5 down to 1.
  const int32_t a = engine::Random::RangeInt(1, 10001);
  if (a <= 5) return 5;
  if (a <= 20) return 4;
  if (a <= 100) return 3;
  if (a <= 1000) return 2;
  return 1;
}

// Offer 1 is never drawn; after every miss the last key drawn stands.
int32_t DataBaseScript::Get_Index_Magicshop_By_Star(int32_t getstar_) const {
  return DrawOfRarity(2, MAX_MAGICSHOP_INDEX, getstar_,
                      [](int32_t i) { return TableOf<RefMagicshop>(Tables()).at(i).MGS_RARE; })
      .first;
}

int32_t DataBaseScript::Get_Persent_Draw_Magicshop(int32_t star_) const {
  // Band widths of Get_Star_Draw_Magicshop in ten-thousandths, star 1 first: 80 for star 3 means
  // 0.8 percent. Nothing ties the two together, so change both at once.
  constexpr std::array<int32_t, 5> kWeights{9000, 900, 80, 15, 5};
  return star_ >= 1 && star_ <= 5 ? kWeights[static_cast<size_t>(star_ - 1)] : 1;
}

// ---- Skins

// The roll is made for every box type, so a draw of any box takes one number.
int32_t DataBaseScript::Get_Draw_Skin_Rare(int32_t type_) const {
  const float r = Roll();
  // Box type 1 ignores the purchase level: 10 percent for rarity 2, otherwise 1.
  if (type_ == 1) return r < 10.0f ? 2 : 1;
  if (type_ != 2) return 1;
  const float p = Get_Plus_Persent_Vip();
  if (r < 1.0f + p) return 4;
  if (r < 20.0f + p) return 3;
  if (r < 100.0f + p) return 2;
  return 1;
}

// numb is the box type that sets the odds. Unlike Get_Index_Skin_By_Star, the draw starts at skin
// 1 and a miss gives skin 1, so the last index drawn is not kept when its rarity is wrong.
int32_t DataBaseScript::Draw_Skin(int32_t numb) const {
  const int32_t rare = Get_Draw_Skin_Rare(numb);
  auto [index, found] = DrawOfRarity(1, MaxIndex(0), rare, SkinRare);
  return found ? index : 1;
}

float DataBaseScript::Get_Draw_Persent_Skin(int32_t rare_per, int32_t type_) const {
  if (type_ == 2) {
    if (rare_per == 2) return 80.0f;
    if (rare_per == 3) return 19.0f;
    if (rare_per == 4) return 1.0f + Get_Plus_Persent_Vip();
  } else if (type_ == 1) {
    if (rare_per == 1) return 90.0f;
    if (rare_per == 2) return 10.0f;
  }
  return 0.0f;
}

// Skin 1 is never drawn; after every miss the last index drawn stands, whatever its rarity.
int32_t DataBaseScript::Get_Index_Skin_By_Star(int32_t getstar_) const {
  return DrawOfRarity(2, MaxIndex(0), getstar_, SkinRare).first;
}

float DataBaseScript::Get_Persent_Merge_Skin(int32_t rare_) const {
  // These repeat the base bounds in Get_Skin_Mix_Success for rarities 1 to 6 and must be changed
  // together with them.
  constexpr std::array<float, 6> kShown{40.0f, 30.0f, 10.0f, 5.0f, 4.0f, 3.0f};
  return rare_ >= 1 && rare_ <= 6 ? kShown[static_cast<size_t>(rare_ - 1)] : 5.0f;
}

// Rarities 1 and 2 use the fresh roll; from 3 on the saved pool decides, so the outcome of a
// rare merge does not change by restarting the game before it.
int32_t DataBaseScript::Get_Skin_Mix_Success(int32_t skin_star_) const {
  // Drawn for every rarity, even where the result goes unused. The pool sits behind a lambda and
  // is asked only in cases 3 to 6, so a merge of rarity 1 or 2 takes nothing from it.
  const float r = Roll();
  const float p = Get_Plus_Persent_Vip();
  auto pooled = [] { return RequiredService<Random_Manager>().Get_Random_Number(); };
  bool success = false;
  switch (skin_star_) {
    case 1:
      success = r <= 40.0f + p;
      break;
    case 2:
      success = r <= 30.0f + p;
      break;
    case 3:
      // The last case with the purchase-level bonus; from rarity 4 on the bounds are fixed.
      success = pooled() <= 10.0f + p;
      break;
    case 4:
      success = pooled() <= 5.0f;
      break;
    case 5:
      success = pooled() <= 4.0f;
      break;
    case 6:
      success = pooled() <= 3.0f;
      break;
    // A rarity outside 1 to 6 cannot succeed and returns 0.
    default:
      break;
  }
  return success ? 1 : 0;
}

// ---- Upgrade needs

UpgradeNeed DataBaseScript::Get_Upgrade_Wp_Need_Material(int32_t wp_index_, int32_t lv_) const {
  // An index below 1 names no weapon, so it is answered before the manager is asked for a rarity.
  if (wp_index_ < 1) return {11, 1};
  const int32_t rare = RequiredService<DB_Equipment_Manager>().Get_Rare_Equipments(1, wp_index_);
  return {Get_Index_Weapon_Upgrade_by_Rare(rare), Get_Upgrade_Wp_Need_Material_Number(wp_index_, lv_)};
}

UpgradeNeed DataBaseScript::Get_Upgrade_Sd_Need_Material(int32_t sd_index_, int32_t lv_) const {
  if (sd_index_ < 1) return {11, 1};
  const int32_t rare = RequiredService<DB_Equipment_Manager>().Get_Rare_Equipments(2, sd_index_);
  return {Get_Index_Shield_Upgrade_by_Rare(rare), Get_Upgrade_Sd_Need_Material_Number(sd_index_, lv_)};
}

// Steeper in three stages: level 6 needs 7 and level 9 needs 10, level 10 needs 11 and level 12
// needs 17, level 13 needs 20 and each further level 5 more. Below level 6 it is 1.
int32_t DataBaseScript::Get_Upgrade_Wp_Need_Material_Number(int32_t wp_index_, int32_t lv_) const {
  if (wp_index_ < 1 || lv_ < 6) return 1;
  if (lv_ <= 9) return lv_ + 1;
  if (lv_ <= 12) return 3 * lv_ - 19;
  // Worked out in 64 bits, as the product could overflow a 32-bit int at extreme levels.
  return Wrap(5 * int64_t{lv_} - 45);
}

// The shield curve starts two levels before the weapon one: level 4 needs 5, level 8 needs 9,
// level 10 needs 15 and level 11 needs 17, then 5 more a level.
int32_t DataBaseScript::Get_Upgrade_Sd_Need_Material_Number(int32_t sd_index_, int32_t lv_) const {
  if (sd_index_ < 1 || lv_ < 4) return 1;
  int32_t count = 0;
  if (lv_ <= 7)
    count = lv_ + 1;
  else if (lv_ <= 10)
    count = 3 * lv_ - 15;
  else
    count = Wrap(5 * int64_t{lv_} - 38);
  // From level 4 on the formulas themselves give at least 5, so this floor matters only for a
  // count that Wrap has brought below 1.
  return count < 1 ? 1 : count;
}

int32_t DataBaseScript::Get_Index_Weapon_Upgrade_by_Rare(int32_t rare_) const {
  return UpgradeMaterial(rare_, kWeaponUpgrade, 11);
}

// Falls back to 16, the start of the shield series, where weapons fall back to 11.
int32_t DataBaseScript::Get_Index_Shield_Upgrade_by_Rare(int32_t rare_) const {
  return UpgradeMaterial(rare_, kShieldUpgrade, 16);
}

UpgradeNeed DataBaseScript::Get_Upgrade_Passive_Skill_Need_Material(int32_t psk_index_, int32_t lv_) const {
  if (psk_index_ < 1) return {11, 1};
  const int32_t rare = TableOf<RefSkill_Passive>(Tables()).at(psk_index_).S_RARE;
  // Passive skills share the weapon materials, but the count grows by 100 a level: level 3 needs
  // 400.
  return {UpgradeMaterial(rare, kWeaponUpgrade, 11), Wrap(100 * int64_t{lv_} + 100)};
}

// ---- Picture names, book badge, speed figures

std::string DataBaseScript::Get_Sprite_Name_Player_Skin_Avator() const {
  const GameData& rec = RulesRecord::Get();
  // A worn honor, kind 16, takes the place of the skin picture; 0 means that none is worn.
  if (rec.Equiped_16_Honor != 0)
    return RequiredService<DB_Equipment_Manager>().Get_Sprite_Name_Equipment(16, rec.Equiped_16_Honor);
  return RequiredService<DB_Equipment_Manager>().Get_Sprite_Name_Equipment(0, rec.Equiped_Skin);
}

// The index also picks the entry of Potion_Rare, so it has to be a valid position in that list.
std::string DataBaseScript::Get_Sprite_Potion_Player(int32_t potion_index_) const {
  return Get_Sprite_Name_Potion(potion_index_, RulesRecord::Get().Potion_Rare[potion_index_]);
}

std::string DataBaseScript::Get_Sprite_Name_Potion(int32_t potion_index_, int32_t potion_rare_) const {
  // Seven rarities share three pictures, and anything outside 2 to 7 uses grade 1. The number in
  // the name counts from 1, so index 0 with rarity 5 gives "p1_3".
  int32_t grade = 1;
  if (potion_rare_ == 2 || potion_rare_ == 3)
    grade = 2;
  else if (potion_rare_ >= 4 && potion_rare_ <= 7)
    grade = 3;
  return "p" + engine::IntToText(Wrap(int64_t{potion_index_} + 1)) + "_" + engine::IntToText(grade);
}

int32_t DataBaseScript::Get_Book_Redon(int32_t type_, int32_t index_) const {
  DB_Equipment_Manager& eq = RequiredService<DB_Equipment_Manager>();
  // Gives 1 only for an item that is owned and not yet booked; the booked state is not even asked
  // for when it is not owned.
  return eq.Get_Equipment_Bool(type_, index_, false) && !eq.Get_Equipment_Booked(type_, index_) ? 1 : 0;
}

int32_t DataBaseScript::Get_Hero_Honor() const { return 0; }

int32_t DataBaseScript::View_Number_Attackspeed(float attackspeed_) const {
  // The figure falls as the input grows: 0.5 shows 120 and 1.5 shows 40. Fractions are cut off, so
  // 0.7 shows 85.
  return engine::TruncToInt<int32_t>(60.0f / attackspeed_);
}

int32_t DataBaseScript::View_Number_Movespeed(float movespeed_) const {
  return engine::TruncToInt<int32_t>(movespeed_ * 100.0f);
}
