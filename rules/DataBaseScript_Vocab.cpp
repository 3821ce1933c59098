// Vocabularies and holdings by item type.

#include "rules/DataBaseScript.h"
#include "core/save/GameData.h"
#include "rules/RulesRecord.h"
#include "rules/Vocabulary.h"

int32_t DataBaseScript::Get_Rare_Material(int32_t mat_index) const { return Vocabulary::MaterialRarity(mat_index); }

// Returns double so that whole-number counts and larger currencies share one result type that can
// be compared with a price. i matters only for the types stored as arrays, where it must be a
// valid index; the others ignore it.
double DataBaseScript::Now_Item_By_Type(int32_t item_type, int32_t i) const {
  const GameData& g = RulesRecord::Get();
  switch (item_type) {
    case Vocabulary::ItemMaterial:
      return i == 0 ? g.Sp : g.Material_Have[i];  // index 0: stat points
    case Vocabulary::ItemGold:
      return g.gold;
    case Vocabulary::ItemGem:
      return g.gem;
    case Vocabulary::ItemRuby:
      return g.ruby;
    case Vocabulary::ItemBossCoin:
      // Boss coins, like fire and ice stones below, are kept among the materials at a fixed index.
      return g.Material_Have[Vocabulary::MaterialBossCoin];
    case Vocabulary::ItemBox:
      return g.Box_Have[i];
    case Vocabulary::ItemWeaponPiece:
      return g.Wp_Break_Soul[i];
    case Vocabulary::ItemShieldPiece:
      return g.Sd_Break_Soul[i];
    case Vocabulary::ItemAvatarPiece:
      return g.Avator_Piece[i];
    case Vocabulary::ItemMagicStone:
      return g.magic_stone;
    case Vocabulary::ItemFireStone:
      return g.Material_Have[Vocabulary::MaterialFireStone];
    case Vocabulary::ItemIceStone:
      return g.Material_Have[Vocabulary::MaterialIceStone];
    default:
      // An unknown type counts as nothing held.
      return 0;
  }
}
