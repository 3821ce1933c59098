/*
 * Answers lookups on the shared integer codes from constant tables and switches, with no state
 * that changes. The three ability lookups go through one bounds-checked finder, while rarities,
 * materials and item kinds each check their own range. A code outside the known range gets a
 * neutral answer such as 0, white or false, so callers can pass raw values from tables or the save
 * record.
 */
#include "rules/Vocabulary.h"

#include <array>
#include <cstddef>

namespace {

// Text ids and number format of one ability. The two labels differ only for 16, 18 and 19, where
// the equipment screens and the ability lists use different texts.
struct Ability {
  int32_t equipLabel;
  int32_t listLabel;
  bool percent;
};

// Indexed by sp_index; entry 0 is unused.
constexpr std::array<Ability, 27> kAbilities{{
    {0, 0, false},     {161, 161, false},  // 1 added damage
    {161, 161, true},                      // 2 added damage %
    {527, 527, false},                     // 3 added defence
    {527, 527, true},                      // 4 added defence %
    {528, 528, false},                     // 5 added HP
    {528, 528, true},                      // 6 added HP %
    {301, 301, true},                      // 7 miss
    {711, 711, true},                      // 8 hit success
    {718, 718, false},                     // 9 reduction
    {163, 163, true},                      // 10 gold gain
    {109, 109, true},                      // 11 item gain
    {719, 719, true},                      // 12 potion ability
    {715, 715, false},                     // 13 weight
    {508, 508, true},                      // 14 magic resistance
    {717, 717, true},                      // 15 magic hit success
    {883, 716, true},                      // 16 skill charge speed
    {16, 16, true},                        // 17 attack speed
    {266, 529, true},                      // 18 critical chance
    {274, 530, true},                      // 19 critical damage
    {299, 299, true},                      // 20 double attack chance
    {870, 870, false},                     // 21 STR
    {871, 871, false},                     // 22 DEX
    {872, 872, false},                     // 23 INT
    {873, 873, false},                     // 24 VIT
    {344, 344, true},                      // 25 experience gain
    {931, 931, false},                     // 26 anti-magic
}};

// The one place where an ability index becomes a table position. It returns null outside 1 to 26,
// so entry 0 is never handed out; a longer table needs IsAbility widened with it.
const Ability* FindAbility(int32_t sp_index) {
  return Vocabulary::IsAbility(sp_index) ? &kAbilities[static_cast<std::size_t>(sp_index)] : nullptr;
}

}  // namespace

Color Vocabulary::RareColor(int32_t rare) {
  switch (rare) {
    case 2:
      return Green;
    case 3:
      return Color{0, 160 / 255.0f, 1};
    case 4:
      return Red;
    case 5:
      return Magenta;
    case 6:
      return Yellow;
    // Rarity 7 and grade 11 share the orange; 1 and the gap from 8 to 10 fall through to white.
    case 7:
    case 11:
      return Color{1, 164 / 255.0f, 0};
    default:
      return White;
  }
}

int32_t Vocabulary::RareNameText(int32_t rare) {
  // Note the descending ids of rarities 6 and 7.
  static constexpr int32_t kIds[] = {420, 421, 422, 423, 424, 710, 709};
  // The range test comes before the subtraction, so 0 or 8 never reaches the array. Rarity 6 reads
  // kIds[5], which is 710.
  return rare >= 1 && rare <= 7 ? kIds[rare - 1] : 0;
}

int32_t Vocabulary::RareBookGems(int32_t rare) {
  static constexpr int32_t kGems[] = {5, 10, 15, 20, 25, 30, 50};
  // Same guard as for the names: rarity 7 reads the last entry, 50, and any rarity outside 1 to 7
  // is worth 0.
  return rare >= 1 && rare <= 7 ? kGems[rare - 1] : 0;
}

int32_t Vocabulary::AbilityEquipLabel(int32_t sp_index) {
  const Ability* a = FindAbility(sp_index);
  return a ? a->equipLabel : 0;
}

int32_t Vocabulary::AbilityListLabel(int32_t sp_index) {
  const Ability* a = FindAbility(sp_index);
  return a ? a->listLabel : 0;
}

bool Vocabulary::AbilityIsPercent(int32_t sp_index) {
  const Ability* a = FindAbility(sp_index);
  // The null test comes first, so an unknown index counts as a plain number.
  return a && a->percent;
}

int32_t Vocabulary::MaterialRarity(int32_t mat_index) {
  // Steps of five run 1 to 5; the first and fourth families start at rarity 2.
  if (mat_index >= 7 && mat_index <= 10) return mat_index - 5;
  // Two families of five share this line: 11 to 15 and 16 to 20 each give 1 to 5. Index 18 gives 7
  // % 5 + 1 = 3.
  if (mat_index >= 11 && mat_index <= 20) return (mat_index - 11) % 5 + 1;
  if (mat_index >= 21 && mat_index <= 26) return 1;
  // This family has four members, so 27 gives 2 and 30 gives 5.
  if (mat_index >= 27 && mat_index <= 30) return mat_index - 25;
  // Three families of five: 38 gives 7 % 5 + 1 = 3.
  if (mat_index >= 31 && mat_index <= 45) return (mat_index - 31) % 5 + 1;
  if (mat_index == 46) return 6;
  return 1;
}

const char* Vocabulary::ItemWords(int32_t item_type, int32_t item_etc_index) {
  switch (item_type) {
    case ItemMaterial:
      // The second index matters for this kind only; every other kind ignores it. The words are
      // string literals, so the caller must not free them.
      return item_etc_index == 0 ? "stat points" : "material";
    case ItemGold:
      return "gold";
    case ItemGem:
      return "gems";
    case ItemRuby:
      return "rubies";
    case ItemBossCoin:
      return "boss coins";
    case ItemBox:
      return "boxes";
    case ItemWeaponPiece:
      return "weapon pieces";
    case ItemShieldPiece:
      return "shield pieces";
    case ItemAvatarPiece:
      return "avatar pieces";
    case ItemMagicStone:
      return "magic stones";
    case ItemFireStone:
      return "fire stones";
    case ItemIceStone:
      return "ice stones";
    default:
      return "what it takes";
  }
}
