#pragma once
// The small integer codes the whole game shares, and what each code leads to. Codes are plain
// int32 everywhere (tables, save record, settings), so every lookup answers any other code with a
// neutral default instead of failing.

#include <cstdint>

#include "rules/Color.h"

class Vocabulary {
 public:
  // Equipment kinds (eq_type) and the pseudo kinds of reward and display cells.
  static constexpr int32_t Skin = 0, Weapon = 1, Shield = 2, Helmet = 3, Glove = 4, Armor = 5, Belt = 6, Wing = 7,
                           Shoes = 8, Necklace = 9, Earring = 10, Ring = 11, Guard = 12, Charm = 13, MagicBook = 14,
                           Pet = 15, Avatar = 16, SwordSoul = 17, Tb = 18, Adventurer = 19, Rune = 20, Artifact = 21;
  static constexpr int32_t CellItemType = 99, CellMaterial = 100, CellBox = 101, CellWeaponPiece = 102,
                           CellShieldPiece = 103, CellAvatarPiece = 104, CellMagicStone = 105;

  // Reward and price kinds (item_type).
  static constexpr int32_t ItemMaterial = 0, ItemGold = 1, ItemGem = 2, ItemRuby = 3, ItemBossCoin = 4, ItemBox = 5,
                           ItemWeaponPiece = 6, ItemShieldPiece = 7, ItemAvatarPiece = 8, ItemMagicStone = 9,
                           ItemFireStone = 47, ItemIceStone = 48;
  static constexpr int32_t MaterialFireStone = 47, MaterialIceStone = 48, MaterialBossCoin = 99;

  // The named colours of the screens.
  static constexpr Color White{1, 1, 1}, Red{1, 0, 0}, Green{0, 1, 0}, Cyan{0, 1, 1}, Magenta{1, 0, 1},
      Grey{0.5f, 0.5f, 0.5f};
  static constexpr Color Yellow = Color::Rgb255(255, 235, 4);

  // Rarity 1 to 7: colour (11 is the top adventurer grade's orange), name UI text (0 = none),
  // book gems.
  static Color RareColor(int32_t rare);
  static int32_t RareNameText(int32_t rare);
  static int32_t RareBookGems(int32_t rare);

  // Ability index 1 to 26: label UI text on equipment screens and in ability lists (0 outside
  // the range), and whether its values are percentages.
  static int32_t AbilityEquipLabel(int32_t sp_index);
  static int32_t AbilityListLabel(int32_t sp_index);
  static bool AbilityIsPercent(int32_t sp_index);
  static bool IsAbility(int32_t sp_index) { return sp_index >= 1 && sp_index <= 26; }

  // Material rarity: indexes 7 to 46 by a fixed table, every other index 1.
  static int32_t MaterialRarity(int32_t mat_index);

  // What a price of item_type is paid in, as a refused tap names it ("avatar pieces", "gems");
  // material 0 is the stat points.
  static const char* ItemWords(int32_t item_type, int32_t item_etc_index);
};
