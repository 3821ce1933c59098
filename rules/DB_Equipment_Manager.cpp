/*
 * Answers questions about an item named by a kind code and an index, and reads or changes that
 * item's place in the save record. Fixed facts come from the data tables as an eight-slot summary
 * that feeds the rarity, name and colour methods. Player state goes through lookups that turn the
 * kind into pointers into the live record, so one body serves all kinds, and a null pointer means
 * the kind lacks that state. Several accessors read and optionally write in one call, returning
 * the value from before the write. Proficiency joins a table row with a saved level and exp in the
 * same way.
 */
#include "rules/DB_Equipment_Manager.h"

#include "core/Amounts.h"
#include "core/SceneService.h"
#include "core/save/GameData.h"
#include "core/tables/TableOf.h"
#include "data/CountCollectionRow.h"
#include "data/Ref10Earring.h"
#include "data/Ref11Ring.h"
#include "data/Ref12Guarder.h"
#include "data/Ref13Jewel.h"
#include "data/Ref14Book.h"
#include "data/Ref15Pet.h"
#include "data/Ref16Honor.h"
#include "data/Ref19Adv.h"
#include "data/Ref3Helmet.h"
#include "data/Ref4Glove.h"
#include "data/Ref5Armor.h"
#include "data/Ref6Belt.h"
#include "data/Ref7Wing.h"
#include "data/Ref8Shoes.h"
#include "data/Ref9Neckless.h"
#include "data/RefArtipact.h"
#include "data/RefShield.h"
#include "data/RefSkin.h"
#include "data/RefSwordsoul.h"
#include "data/RefTB.h"
#include "data/RefWeapon.h"
#include "engine/Numbers.h"
#include "engine/SceneObject.h"
#include "rules/DataBaseScript.h"
#include "rules/HeroRulesAccess.h"
#include "rules/RulesRecord.h"
#include "rules/RulesText.h"
#include "rules/Vocabulary.h"

DB_Equipment_Manager* DB_Equipment_Manager::instance = nullptr;

namespace {

using V = Vocabulary;
using hero_rules::Tables;

// The save-record arrays of one kind; null where the kind has none.
struct KindArrays {
  // Read by Get_Equipment_Bool, the book counts and the gem pass; null makes them treat the kind
  // as having nothing owned.
  SaveArray<bool>* owned = nullptr;
  // Indexed by item index for most kinds, but by inventory list slot for weapons and shields, so
  // callers must pass the matching number.
  SaveArray<int32_t>* plus = nullptr;
  // Spare copies gained after the first one; the first only sets the owned flag.
  SaveArray<int32_t>* copies = nullptr;
  SaveArray<bool>* book = nullptr;
  // Blocks the unlock write in Get_Equipment_Bool while still letting the flag be read. The
  // four-value lists below leave it false.
  bool ownedIsReadOnly = false;
};

// The result points into the record passed in, so a write through it changes the save data at
// once. The braces fill the fields by position: owned, plus, copies, book. Swapping two of the
// same element type would still compile and would mix up the player's data.
KindArrays ArraysOf(GameData& g, int32_t eq_type) {
  switch (eq_type) {
    case V::Skin:
      return {&g.Skin_Bool, &g.Skin_Lv, &g.Skin_Have, &g.Skin_Book};
    // Weapons and shields: the owned flags are set by crafting and draws, and the plus level
    // belongs to an inventory list slot, not to the table index.
    case V::Weapon:
      return {&g.Weapon_Bool, &g.Inven_Weapon_Plus, nullptr, &g.Weapon_Book, true};
    case V::Shield:
      return {&g.Shield_Bool, &g.Inven_Shield_Plus, nullptr, &g.Shield_Book, true};
    case V::Helmet:
      return {&g.Eq_3_Helmet_Bool, &g.Eq_3_Helmet_Plus, &g.Eq_3_Have, &g.Eq_3_Helmet_Book};
    case V::Glove:
      return {&g.Eq_4_Glove_Bool, &g.Eq_4_Glove_Plus, &g.Eq_4_Have, &g.Eq_4_Glove_Book};
    case V::Armor:
      return {&g.Eq_5_Armor_Bool, &g.Eq_5_Armor_Plus, &g.Eq_5_Have, &g.Eq_5_Armor_Book};
    case V::Belt:
      return {&g.Eq_6_Belt_Bool, &g.Eq_6_Belt_Plus, &g.Eq_6_Have, &g.Eq_6_Belt_Book};
    case V::Wing:
      return {&g.Eq_7_Wing_Bool, &g.Eq_7_Wing_Plus, &g.Eq_7_Have, &g.Eq_7_Wing_Book};
    case V::Shoes:
      return {&g.Eq_8_Shoes_Bool, &g.Eq_8_Shoes_Plus, &g.Eq_8_Have, &g.Eq_8_Shoes_Book};
    case V::Necklace:
      return {&g.Eq_9_Kneck_Bool, &g.Eq_9_Kneck_Plus, &g.Eq_9_Have, &g.Eq_9_Kneck_Book};
    case V::Earring:
      return {&g.Eq_10_Earing_Bool, &g.Eq_10_Earing_Plus, &g.Eq_10_Have, &g.Eq_10_Earing_Book};
    case V::Ring:
      return {&g.Eq_11_Ring_Bool, &g.Eq_11_Ring_Plus, &g.Eq_11_Have, &g.Eq_11_Ring_Book};
    case V::Guard:
      return {&g.Eq_12_Guarder_Bool, &g.Eq_12_Guarder_Plus, &g.Eq_12_Have, &g.Eq_12_Guarder_Book};
    // Charms use the newer charm set; the older jewel members are left alone.
    case V::Charm:
      return {&g.Eq_13_Charm_Bool, &g.Eq_13_Charm_Plus, &g.Eq_13_Charm_Have, &g.Eq_13_Charm_Book};
    case V::MagicBook:
      return {&g.Eq_14_MagicBook_Bool, &g.Eq_14_MagicBook_Plus, &g.Eq_14_Have, &g.Eq_14_MagicBook_Book};
    case V::Pet:
      return {&g.Eq_15_Pet_Bool, &g.Eq_15_Pet_Plus, &g.Eq_15_Have, &g.Eq_15_Pet_Book};
    case V::Avatar:
      return {&g.Eq_16_Honor_Bool, &g.Eq_16_Honor_Plus, &g.Eq_16_Have, &g.Eq_16_Honor_Book};
    case V::SwordSoul:
      return {&g.Eq_17_Swordsoul_Bool, &g.Eq_17_Swordsoul_Plus, &g.Eq_17_Swordsoul_Have, &g.Eq_17_Swordsoul_Book};
    case V::Tb:
      return {&g.Eq_18_Tb_Bool, &g.Eq_18_Tb_Plus, &g.Eq_18_Tb_Have, &g.Eq_18_Tb_Book};
    case V::Adventurer:
      // Adventurers have neither plus levels nor copies, so those two accessors return 0 for them
      // and write nothing.
      return {&g.Bool_Advanturer, nullptr, nullptr, &g.Book_Advanturer};
    case V::Rune:
      return {&g.Eq_20_Rune_Bool, &g.Eq_20_Rune_Plus, &g.Eq_20_Rune_Have, &g.Eq_20_Rune_Book};
    case V::Artifact:
      return {&g.Artipact_Bool, &g.Artipact_Plus, &g.Artipact_Have, &g.Artipact_Book};
    default:
      // An unknown code gives four null pointers; each caller tests the one it needs before using
      // it.
      return {};
  }
}

// The equipped-index field of a kind (runes and artifacts by slot); null for charms and codes
// without one.
int32_t* EquippedField(GameData& g, int32_t eq_type, int32_t slot) {
  // Only runes and artifacts look at the slot; for every other kind any slot number leads to the
  // same field.
  switch (eq_type) {
    case V::Skin:
      return &g.Equiped_Skin;
    case V::Weapon:
      // The equipped weapon is whatever sits in entry 0 of the inventory list, so equipping
      // through this pointer overwrites that entry. Shields work the same way.
      return &g.Inven_Weapon_Index[0];
    case V::Shield:
      return &g.Inven_Shield_Index[0];
    case V::Helmet:
      return &g.Equiped_3_Helmet;
    case V::Glove:
      return &g.Equiped_4_Glove;
    case V::Armor:
      return &g.Equiped_5_Armor;
    case V::Belt:
      return &g.Equiped_6_Belt;
    case V::Wing:
      return &g.Equiped_7_Wing;
    case V::Shoes:
      return &g.Equiped_8_Shoes;
    case V::Necklace:
      return &g.Equiped_9_Kneck;
    case V::Earring:
      return &g.Equiped_10_Earing;
    case V::Ring:
      return &g.Equiped_11_Ring;
    case V::Guard:
      return &g.Equiped_12_Guarder;
    case V::MagicBook:
      return &g.Equiped_14_MagicBook;
    case V::Pet:
      return &g.Equiped_15_Pet;
    case V::Avatar:
      return &g.Equiped_16_Honor;
    case V::SwordSoul:
      return &g.Equiped_17_Swordsoul;
    case V::Tb:
      return &g.Equiped_18_Tb;
    case V::Adventurer:
      return &g.Now_Advanturer;
    case V::Rune:
      return &g.Equiped_20_Rune[slot];
    case V::Artifact:
      return &g.Equiped_21_Artifact[slot];
    default:
      return nullptr;
  }
}

// Summary of an armour-like row: rarity, main stat, two abilities, passive damage, name id.
template <class Row>
EqSummary Summary(const Row& row, int32_t mainStat, int32_t passive) {
  // The order is a contract: Get_Rare_Equipments reads slot 0 and Get_Name_Int_Equipment reads
  // slot 7. A float holds whole numbers exactly only up to 16,777,216, so a larger id or stat in a
  // table would come back rounded.
  return {static_cast<float>(row.ITEM_RARE),
          static_cast<float>(mainStat),
          static_cast<float>(row.ITME_SP_1_INDEX),
          static_cast<float>(row.ITME_SP_1_VAL),
          static_cast<float>(row.ITME_SP_2_INDEX),
          static_cast<float>(row.ITME_SP_2_VAL),
          static_cast<float>(passive),
          static_cast<float>(row.ITEM_NAME_INT)};
}

// Works for any row type that has these column names, which is why the armour kinds need no common
// base class. A table lacking one of them fails to compile here instead of giving a wrong number.
template <class Row>
EqSummary Armour(const Row& row) {
  return Summary(row, row.ITEM_DEFENSE, row.EQ_DAM_PASSIVE);
}

// For kinds whose stats are not served through the summary: slots 1 to 6 are 0, which here means
// not supplied, not that the item has no stats.
EqSummary RareAndName(int32_t rare, int32_t name) {
  return {static_cast<float>(rare), 0, 0, 0, 0, 0, 0, static_cast<float>(name)};
}

// For codes without a name of their own: name id 1 fills slot 7, so only the rarity is worth
// reading.
EqSummary Plain(float rare) { return {rare, 0, 0, 0, 0, 0, 0, 1}; }

}  // namespace

// ---- Summary and look ----

EqSummary DB_Equipment_Manager::Get_Eq_Csv_Data(int32_t eq_type, int32_t eq_index) const {
  // Item kinds take their row from their own table; the cell codes further down reuse a table only
  // for its rarity or use a fixed one. The index goes to the table as given, so the clamping of
  // low indexes is left to the two getters below.
  const DataTables& t = Tables();
  switch (eq_type) {
    case V::Skin: {
      const auto& row = TableOf<RefSkin>(t).at(eq_index);
      return RareAndName(row.S_RARE, row.S_NAME);
    }
    case V::Weapon: {
      const auto& row = TableOf<RefWeapon>(t).at(eq_index);
      return RareAndName(row.ITEM_RARE, row.ITEM_NAME_INT);
    }
    case V::Shield: {
      const auto& row = TableOf<RefShield>(t).at(eq_index);
      return RareAndName(row.ITEM_RARE, row.ITEM_NAME_INT);
    }
    case V::Helmet:
      return Armour(TableOf<Ref3Helmet>(t).at(eq_index));
    case V::Glove:
      return Armour(TableOf<Ref4Glove>(t).at(eq_index));
    case V::Armor:
      return Armour(TableOf<Ref5Armor>(t).at(eq_index));
    case V::Belt:
      return Armour(TableOf<Ref6Belt>(t).at(eq_index));
    case V::Wing:
      return Armour(TableOf<Ref7Wing>(t).at(eq_index));
    case V::Shoes:
      return Armour(TableOf<Ref8Shoes>(t).at(eq_index));
    case V::Necklace:
      return Armour(TableOf<Ref9Neckless>(t).at(eq_index));
    case V::Earring:
      return Armour(TableOf<Ref10Earring>(t).at(eq_index));
    case V::Ring:
      return Armour(TableOf<Ref11Ring>(t).at(eq_index));
    case V::Guard:
      return Armour(TableOf<Ref12Guarder>(t).at(eq_index));
    case V::MagicBook:
      return Armour(TableOf<Ref14Book>(t).at(eq_index));
    case V::Charm: {
      const auto& row = TableOf<Ref13Jewel>(t).at(eq_index);
      // Charm rows go through Summary directly because their passive damage is given as 0 rather
      // than read from the row.
      return Summary(row, row.ITEM_DEFENSE, 0);
    }
    case V::Pet: {
      const auto& row = TableOf<Ref15Pet>(t).at(eq_index);
      // Slot 1 is the main stat whatever its meaning: defence for armour and charms, but damage
      // for pets, sword souls and artifacts. Code that reads it must know the kind.
      return Summary(row, row.ITEM_DAM, row.EQ_DAM_PASSIVE);
    }
    case V::Avatar: {
      const auto& row = TableOf<Ref16Honor>(t).at(eq_index);
      return RareAndName(row.ITEM_RARE, row.ITEM_NAME_INT);
    }
    case V::SwordSoul: {
      const auto& row = TableOf<RefSwordsoul>(t).at(eq_index);
      return Summary(row, row.ITME_DAM_UP, 0);
    }
    case V::Tb: {
      const auto& row = TableOf<RefTB>(t).at(eq_index);
      return RareAndName(row.ITEM_RARE, row.ITEM_NAME_INT);
    }
    case V::Adventurer: {
      const auto& row = TableOf<Ref19Adv>(t).at(eq_index);
      return RareAndName(row.EQ_RARE, row.EQ_NAME_INT);
    }
    case V::Artifact: {
      const auto& row = TableOf<RefArtipact>(t).at(eq_index);
      // Artifacts carry one ability, so the second ability pair and the passive stay 0.
      return {static_cast<float>(row.ITEM_RARE),
              static_cast<float>(row.ITEM_DAM_UP),
              static_cast<float>(row.ITME_SP_1_INDEX),
              static_cast<float>(row.ITME_SP_1_VAL),
              0,
              0,
              0,
              static_cast<float>(row.ITEM_NAME_INT)};
    }
    case V::CellMaterial:
      return Plain(static_cast<float>(V::MaterialRarity(eq_index)));
    case V::CellBox:
      return Plain(3);
    case V::CellWeaponPiece:
      // A piece has the rarity of the whole item it belongs to. Its name slot is just 1, so
      // Get_String_Name_Equipment builds piece names without the summary.
      return Plain(static_cast<float>(TableOf<RefWeapon>(t).at(eq_index).ITEM_RARE));
    case V::CellShieldPiece:
      return Plain(static_cast<float>(TableOf<RefShield>(t).at(eq_index).ITEM_RARE));
    case V::CellAvatarPiece:
      return Plain(static_cast<float>(TableOf<Ref16Honor>(t).at(eq_index).ITEM_RARE));
    case V::CellMagicStone:
      return Plain(5);
    default:
      return Plain(1);  // runes, item-type cells and unknown codes
  }
}

// Any index below 2 reads row 1, so 0 or a negative index still yields a rarity instead of
// reaching the table.
int32_t DB_Equipment_Manager::Get_Rare_Equipments(int32_t eq_type, int32_t eq_index) const {
  return engine::TruncToInt(Get_Eq_Csv_Data(eq_type, eq_index < 2 ? 1 : eq_index)[0]);
}

// Uses the same clamp as the rarity: index 0 gives the name id of item 1.
int32_t DB_Equipment_Manager::Get_Name_Int_Equipment(int32_t eq_type, int32_t eq_index) const {
  return engine::TruncToInt(Get_Eq_Csv_Data(eq_type, eq_index < 2 ? 1 : eq_index)[7]);
}

std::string DB_Equipment_Manager::Get_Sprite_Name_Equipment(int32_t type, int32_t index) const {
  const std::string n = engine::IntToText(index);
  const DataBaseScript& db = RequiredService<DataBaseScript>();
  switch (type) {
    case V::Skin:
      return "h" + n;
    case V::Weapon:
    case V::CellWeaponPiece:
      return "wp_" + n;
    case V::Shield:
    case V::CellShieldPiece:
      return "sd_" + n;
    case V::Charm: {
      // Hard and hell charms (101-200, 201-300) have their own frames.
      std::string rare = engine::IntToText(Get_Rare_Equipments(V::Charm, index));
      // The index picks the family and the rarity picks the frame: charm 150 with rarity 4 gives
      // "eq_charm_hard_4". Index 200 is still hard and 201 is the first hell charm.
      if (index > 100 && index <= 200) return "eq_charm_hard_" + rare;
      if (index > 200 && index <= 300) return "eq_charm_hell_" + rare;
      return "eq_charm_" + rare;
    }
    case V::Avatar:
    case V::CellAvatarPiece:
      return "avt_" + n;
    case V::Rune:
      return "eq_16_" + n;  // runes share the avatar kind's sprite sheet name
    case V::Artifact:
      return "AR" + n;
    case V::CellItemType:
      return db.Get_Item_Sprite_Name(index, 0);
    case V::CellMaterial:
      return db.Get_Item_Sprite_Name(V::ItemMaterial, index);
    case V::CellBox:
      return db.Get_Item_Sprite_Name(V::ItemBox, index);
    case V::CellMagicStone:
      return "Icon_Magicstone";
    default:
      // The numeric kind code becomes part of the name: index 12 gives "eq_", the code, then
      // "_12". Renumbering a kind in the vocabulary would therefore point it at other frames.
      return "eq_" + engine::IntToText(type) + "_" + n;
  }
}

std::string DB_Equipment_Manager::Get_Sprite_Name_Skin(int32_t index) const {
  return Get_Sprite_Name_Equipment(V::Skin, index);
}

std::string DB_Equipment_Manager::Get_String_Name_Equipment(int32_t eq_type, int32_t eq_index,
                                                            bool bool_with_no) const {
  // These two codes return empty text even when the number prefix is asked for, so a caller can
  // test for empty.
  if (eq_type == V::CellItemType || eq_type == V::CellMagicStone) return "";
  std::string prefix = bool_with_no ? "(no." + engine::IntToText(eq_index) + ") " : "";
  const std::string piece = "(" + RulesText::Ui(487) + ")";
  switch (eq_type) {
    // These kinds show one name for every item of the kind.
    case V::Charm:
      return prefix + RulesText::Ui(876);
    case V::MagicBook:
      return prefix + RulesText::Ui(1216);
    case V::Avatar:
      return prefix + RulesText::Ui(1181);
    case V::Tb:
      return prefix + RulesText::Ui(857);
    case V::Artifact:
      return prefix + RulesText::Ui(1284);
    case V::Adventurer:
      return prefix + RequiredService<DataBaseScript>().Get_String_Advanturer_Grade(eq_index);
    case V::CellMaterial:
      return prefix + RulesText::Ui(22);
    case V::CellBox:
      return prefix + RulesText::Ui(861);
    case V::CellWeaponPiece:
      return prefix + RulesText::Name(TableOf<RefWeapon>(Tables()).at(eq_index).ITEM_NAME_INT) + piece;
    case V::CellShieldPiece:
      return prefix + RulesText::Name(TableOf<RefShield>(Tables()).at(eq_index).ITEM_NAME_INT) + piece;
    case V::CellAvatarPiece:
      return prefix + RulesText::Ui(1181) + piece;
    default:
      // The prefix shows the index as passed, while the name lookup clamps it: index 0 with the
      // number on gives "(no.0) " followed by the name of item 1.
      return prefix + RulesText::Name(Get_Name_Int_Equipment(eq_type, eq_index));
  }
}

std::string DB_Equipment_Manager::Get_String_Name_Skin(int32_t index, bool bool_with_no) const {
  // Unlike the general name method, an index of 0 or less gives name text 1 with no number prefix
  // and never reads the skin table.
  if (index <= 0) return RulesText::Name(1);
  std::string prefix = bool_with_no ? "(no." + engine::IntToText(index) + ") " : "";
  return prefix + RulesText::Name(TableOf<RefSkin>(Tables()).at(index).S_NAME);
}

Color DB_Equipment_Manager::Get_Color_Equipment(int32_t eq_type, int32_t eq_index) const {
  const DataBaseScript& db = RequiredService<DataBaseScript>();
  switch (eq_type) {
    case V::Adventurer:
      return db.Get_Color_Advanturer_Grade(eq_index);
    case V::CellItemType:
      return db.Get_Color_Items(eq_index, 0);
    case V::CellMaterial:
      return db.Get_Color_Material(eq_index);
    case V::CellMagicStone:
      return db.Get_Color_Items(V::ItemMagicStone, 0);
    default:
      // All remaining kinds are coloured by rarity alone, so a weapon piece gets the same colour
      // as its weapon.
      return db.Get_Color_By_Star(Get_Rare_Equipments(eq_type, eq_index));
  }
}

// ---- Save-record switchboard ----

int32_t DB_Equipment_Manager::Get_Eq_Equiped_and_toEquip(int32_t eq_type, bool bool_to_equip, int32_t equip_index,
                                                         int32_t slot) {
  GameData& g = RulesRecord::Get();
  if (eq_type == V::Charm) {
    // Any number of charms can be worn: equipping marks one; there is no single equipped index.
    if (bool_to_equip) g.Eq_13_Charm_Equiped[equip_index] = true;
    return 0;
  }
  // A pointer into the record, so the assignment below is the whole act of equipping. Ownership is
  // not tested here.
  int32_t* field = EquippedField(g, eq_type, slot);
  if (!field) return 0;
  int32_t before = *field;
  if (bool_to_equip) *field = equip_index;
  // The earlier index is returned even when a new one was written, which tells the caller what was
  // replaced.
  return before;
}

int32_t DB_Equipment_Manager::Get_Eq_Plus_and_toPlus(int32_t eq_type, int32_t eq_index, bool bool_with_plus,
                                                     int32_t plus) {
  // With the flag off this is a plain read and the plus argument is ignored. With it on, a level
  // of 3 and a plus of 2 store 5 and return 3.
  SaveArray<int32_t>* levels = ArraysOf(RulesRecord::Get(), eq_type).plus;
  if (!levels) return 0;
  int32_t before = (*levels)[eq_index];
  if (bool_with_plus) (*levels)[eq_index] = before + plus;
  return before;
}

int32_t DB_Equipment_Manager::Get_Eq_Have_and_toPlus(int32_t eq_type, int32_t eq_index, bool bool_with_plus,
                                                     int32_t plus) {
  // Follows the same read-then-add pattern as the plus levels; kinds without a copies array return
  // 0 and store nothing.
  SaveArray<int32_t>* copies = ArraysOf(RulesRecord::Get(), eq_type).copies;
  if (!copies) return 0;
  int32_t before = (*copies)[eq_index];
  if (bool_with_plus) (*copies)[eq_index] = before + plus;
  return before;
}

bool DB_Equipment_Manager::Get_Equipment_Bool(int32_t type, int32_t index, bool bool_to_unlock) {
  KindArrays arrays = ArraysOf(RulesRecord::Get(), type);
  if (!arrays.owned) return false;
  // Read before the unlock, so the call that first unlocks an item returns false and later ones
  // return true.
  bool before = (*arrays.owned)[index];
  if (bool_to_unlock && !arrays.ownedIsReadOnly) (*arrays.owned)[index] = true;
  return before;
}

// The book flag is separate from ownership: it records that the book gem for the item was already
// counted, and toGet_Book_Gem_by_Eq_type relies on it.
bool DB_Equipment_Manager::Get_Equipment_Booked(int32_t type, int32_t index) const {
  SaveArray<bool>* book = ArraysOf(RulesRecord::Get(), type).book;
  return book ? (*book)[index] : false;
}

void DB_Equipment_Manager::Tofill_Equipment_Booked(int32_t type, int32_t index) {
  SaveArray<bool>* book = ArraysOf(RulesRecord::Get(), type).book;
  if (book) (*book)[index] = true;
}

bool DB_Equipment_Manager::Check_Equiped_Slot(int32_t eq_type, int32_t eq_index) {
  // Passing false keeps this a pure read. Slots 0 to 4 differ only for runes and artifacts; for a
  // kind with a single field all five passes compare the same value.
  for (int32_t slot = 0; slot < 5; ++slot)
    if (Get_Eq_Equiped_and_toEquip(eq_type, false, 0, slot) == eq_index) return true;
  return false;
}

// Returns 1 for a new item and 0 for a duplicate. A first helmet sets its owned flag and leaves
// the copies at 0; a second raises the copies to 1. The test must precede the unlock, or each new
// item would look like a duplicate.
int32_t DB_Equipment_Manager::Get_Equipment_Get(int32_t eq_type, int32_t eq_index) {
  if (Get_Equipment_Bool(eq_type, eq_index, false)) {
    Get_Eq_Have_and_toPlus(eq_type, eq_index, true, 1);
    return 0;
  }
  Get_Equipment_Bool(eq_type, eq_index, true);
  return 1;
}

// ---- Counts and the item book ----

int32_t DB_Equipment_Manager::Get_Eq_Book_Number(int32_t eq_type) const {
  // Counts the owned flags, not the booked ones. Indexes start at 1, so entry 0 is never counted.
  KindArrays arrays = ArraysOf(RulesRecord::Get(), eq_type);
  int32_t count = 0;
  if (!arrays.owned) return 0;
  for (int32_t i = 1; i <= MAX_EQ_INDEX[eq_type]; ++i)
    if ((*arrays.owned)[i]) ++count;
  return count;
}

// The same count under a second name; a change to one changes both.
int32_t DB_Equipment_Manager::Get_Eq_Unlocked_Number(int32_t eq_type) const { return Get_Eq_Book_Number(eq_type); }

int32_t DB_Equipment_Manager::Get_Now_Equiped_Number(int32_t type) const {
  GameData& g = RulesRecord::Get();
  // Only runes and artifacts have several slots to count; an index of 0 marks an empty slot. Other
  // kinds report 0 even when something is equipped.
  const SaveArray<int32_t>* slots = type == V::Rune       ? &g.Equiped_20_Rune
                                    : type == V::Artifact ? &g.Equiped_21_Artifact
                                                          : nullptr;
  if (!slots) return 0;
  int32_t count = 0;
  for (int32_t index : *slots)
    if (index != 0) ++count;
  return count;
}

// With the flag off this is a preview that can be repeated with the same result; with it on, each
// item counted is also marked. The gems are only returned, so adding them to the player's balance
// is up to the caller.
int32_t DB_Equipment_Manager::toGet_Book_Gem_by_Eq_type(int32_t eq_type, bool bool_to_booked) {
  // One pass in index order; marking inside the pass means a second call finds nothing left.
  int32_t gems = 0;
  for (int32_t i = 1; i <= MAX_EQ_INDEX[eq_type]; ++i) {
    // An item counts only when it is owned and not yet booked.
    if (!Get_Equipment_Bool(eq_type, i, false) || Get_Equipment_Booked(eq_type, i)) continue;
    gems += RequiredService<DataBaseScript>().Get_Gem_Book_by_Rare(Get_Rare_Equipments(eq_type, i));
    if (bool_to_booked) Tofill_Equipment_Booked(eq_type, i);
  }
  return gems;
}

// ---- Proficiency ----

namespace {

// Both pointers are set or both are null, so the methods below test just one of them.
struct ProArrays {
  SaveArray<int32_t>* level = nullptr;
  SaveArray<float>* exp = nullptr;
};

ProArrays ProOf(GameData& g, int32_t eq_type) {
  switch (eq_type) {
    case V::Skin:
      return {&g.Skin_Pro_Level, &g.Skin_Pro_Exp};
    case V::Weapon:
      return {&g.Weapon_Pro_Level, &g.Weapon_Pro_Exp};
    case V::Shield:
      return {&g.Shield_Pro_Level, &g.Shield_Pro_Exp};
    default:
      return {};
  }
}

template <class Row>
ProRow ProRowOf(const Row& r) {
  // Later code reads this by position: 0 is the rarity, 2 the base of the exp need, 5 the ability
  // index and 6 the bonus per level. The last three slots are filler.
  return {r.S_SCO_RARE,
          r.S_SCO_MON_INDEX,
          r.S_SCO_MON_NUM,
          r.S_SCO_MAT_INDEX,
          r.S_SCO_MAT_NUM,
          r.S_SCO_SP_INDEX,
          r.S_SCO_SP_VALUE,
          0,
          0,
          0};
}

}  // namespace

// The cap is the same for every kind and item. Check_Red_On_Eq_Pro has it written in as level 9 or
// below, so the two must change together.
int32_t DB_Equipment_Manager::Get_Max_Lv_WpSd_Pro(int32_t, int32_t) const { return 10; }

// The bonus grows in a straight line: 3 per level gives 12 at level 4 and 0 at level 0.
int32_t DB_Equipment_Manager::Get_Data_WpSd_Pro_Plus_By_Lv(int32_t default_sp, int32_t plus_lv) const {
  return static_cast<int32_t>(int64_t{default_sp} * plus_lv);
}

// The level is the current one, before the upgrade: a base of 5 costs 5 at level 0 and 20 at level
// 3.
int32_t DB_Equipment_Manager::Get_Data_Need_Material_WpSd_Pro_upgrade(int32_t default_data, int32_t lv) const {
  return static_cast<int32_t>(int64_t{default_data} * (int64_t{lv} + 1));
}

// The need is the base times one plus the cube of the current level. A base of 100 asks for 100 at
// level 0, 200 at level 1, 900 at level 2 and 73,000 at level 9.
int32_t DB_Equipment_Manager::Get_Data_Need_Exp_WpSd_Pro_upgrade(int32_t default_data, int32_t lv) const {
  int64_t cube = int64_t{lv} * lv * lv;
  return static_cast<int32_t>(default_data + int64_t{default_data} * cube);
}

ProRow DB_Equipment_Manager::Get_Pro_Csv_Data(int32_t eq_type, int32_t pro_index) const {
  const DataTables& t = Tables();
  switch (eq_type) {
    case V::Skin:
      // Skins share the weapon row type but have their own table. TableOf picks a table by row
      // type, so it would return the weapon rows here.
      return ProRowOf(SkinProTable<RefWpPro>(t).at(pro_index));
    case V::Weapon:
      return ProRowOf(TableOf<RefWpPro>(t).at(pro_index));
    case V::Shield:
      return ProRowOf(TableOf<RefSdPro>(t).at(pro_index));
    default:
      return {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  }
}

ProProgress DB_Equipment_Manager::Get_Now_Pro_Data(int32_t eq_type, int32_t pro_index) const {
  ProArrays pro = ProOf(RulesRecord::Get(), eq_type);
  // Slot 0 is the level and slot 1 the exp; both stay 0 for kinds without proficiency.
  ProProgress progress{};
  if (pro.level) {
    progress[0] = static_cast<float>((*pro.level)[pro_index]);
    progress[1] = (*pro.exp)[pro_index];
  }
  return progress;
}

// Exp need, material cost and the level cap must be settled before this call, as it only raises
// the level. The exp restarts at 0, so nothing carries over: with 130 exp against a need of 100,
// the extra 30 is lost.
void DB_Equipment_Manager::toLvup_Pro(int32_t eq_type, int32_t pro_index) {
  ProArrays pro = ProOf(RulesRecord::Get(), eq_type);
  if (!pro.level) return;
  (*pro.level)[pro_index] = amounts::Grow((*pro.level)[pro_index], 1);
  (*pro.exp)[pro_index] = 0;
}

// Only adds exp. Reaching the need does not raise the level; that takes a separate toLvup_Pro
// call.
void DB_Equipment_Manager::toGet_Exp_Pro(int32_t eq_type, int32_t pro_index, float get_exp) {
  ProArrays pro = ProOf(RulesRecord::Get(), eq_type);
  if (pro.exp) (*pro.exp)[pro_index] += get_exp;
}

AbilityVector DB_Equipment_Manager::Get_Data_Eq_Pro_Data_All(int32_t eq_type) const {
  AbilityVector bonuses{};
  for (int32_t i = 1; i <= MAX_EQ_INDEX[eq_type]; ++i) {
    int32_t level = engine::TruncToInt(Get_Now_Pro_Data(eq_type, i)[0]);
    // Level 0 adds nothing, so its row is never read and its ability index never checked.
    if (level <= 0) continue;
    // Items that name the same ability add up: two items giving 3 per level, at levels 2 and 5,
    // put 6 + 15 = 21 in that ability's entry.
    ProRow row = Get_Pro_Csv_Data(eq_type, i);
    // Checked: a row naming an ability outside the vector is a content fault, not a stray write.
    bonuses.at(static_cast<size_t>(row[5])) += Get_Data_WpSd_Pro_Plus_By_Lv(row[6], level);
  }
  return bonuses;
}

// True as soon as one item of the given rarity has enough exp for its next level. Material is not
// considered, so a true result does not promise the upgrade can be paid for.
bool DB_Equipment_Manager::Check_Red_On_Eq_Pro(int32_t eq_type, int32_t star) const {
  for (int32_t i = 1; i <= MAX_EQ_INDEX[eq_type]; ++i) {
    ProRow row = Get_Pro_Csv_Data(eq_type, i);
    if (row[0] != star) continue;
    ProProgress now = Get_Now_Pro_Data(eq_type, i);
    int32_t level = engine::TruncToInt(now[0]);
    // Items at level 10 are left out however much exp they hold. With a base of 50, an item at
    // level 1 needs 50 + 50 = 100 exp, and exactly 100 is enough.
    if (level <= 9 && now[1] >= static_cast<float>(Get_Data_Need_Exp_WpSd_Pro_upgrade(row[2], level))) return true;
  }
  return false;
}

SW_SCENE_SERVICE(DB_Equipment_Manager);
