// Collection vectors, completed counts, costs, red dots, texts and the passive-skill check.

#include <gtest/gtest.h>

#include <functional>

#include "core/tables/TableOf.h"
#include "data/CountCollectionRow.h"
#include "data/EquipmentCollectionRow.h"
#include "data/RefMatCollect.h"
#include "data/RefShield.h"
#include "data/RefSkill_Passive.h"
#include "data/RefSkin.h"
#include "data/RefSkinCollect.h"
#include "data/RefWeapon.h"
#include "tests/rules/RulesTestBed13.h"

namespace {

// Builds a row for the collections that ask for one thing in a given number. It is a template
// because monster, weapon, shield and skin piece rows are separate types with the same column
// names; `sp` is the ability slot and `value` what the entry adds to it.
template <typename Record>
Record CountEntry(int32_t rare, int32_t thing, int32_t need, int32_t sp, int32_t value) {
  Record r;
  r.S_SCO_RARE = rare, r.S_SCO_MON_INDEX = thing, r.S_SCO_MON_NUM = need;
  r.S_SCO_SP_INDEX = sp, r.S_SCO_SP_VALUE = value;
  return r;
}

// Builds a row asking for four items, one from each equipment kind of the collection. All four
// share the same needed count, and the place in `items` decides which kind is meant.
template <typename Record>
Record EqEntry(int32_t rare, std::array<int32_t, 4> items, int32_t need, int32_t sp, int32_t value) {
  Record r;
  r.S_SCO_RARE = rare;
  r.S_SCO_EQ1_INDEX = items[0], r.S_SCO_EQ2_INDEX = items[1], r.S_SCO_EQ3_INDEX = items[2],
  r.S_SCO_EQ4_INDEX = items[3];
  r.S_SCO_EQ1_NUM = r.S_SCO_EQ2_NUM = r.S_SCO_EQ3_NUM = r.S_SCO_EQ4_NUM = need;
  r.S_SCO_SP_INDEX = sp, r.S_SCO_SP_VALUE = value;
  return r;
}

// Takes five materials in a row from `first_material`, each in the same amount: a first material
// of 11 asks for 11 to 15.
RefMatCollect MatEntry(int32_t rare, int32_t first_material, int32_t need, int32_t sp, int32_t value) {
  RefMatCollect r;
  r.S_SCO_RARE = rare;
  r.S_SCO_M1_INDEX = first_material, r.S_SCO_M2_INDEX = first_material + 1, r.S_SCO_M3_INDEX = first_material + 2;
  r.S_SCO_M4_INDEX = first_material + 3, r.S_SCO_M5_INDEX = first_material + 4;
  r.S_SCO_M1_NUM = r.S_SCO_M2_NUM = r.S_SCO_M3_NUM = r.S_SCO_M4_NUM = r.S_SCO_M5_NUM = need;
  r.S_SCO_SP_INDEX = sp, r.S_SCO_SP_VALUE = value;
  return r;
}

// A 0 in `skins` marks an unused place that asks for nothing, so a set may name fewer than six
// skins.
RefSkinCollect SkinSet(std::array<int32_t, 6> skins, int32_t sp, int32_t value) {
  RefSkinCollect r;
  r.S_SCO_S1 = skins[0], r.S_SCO_S2 = skins[1], r.S_SCO_S3 = skins[2];
  r.S_SCO_S4 = skins[3], r.S_SCO_S5 = skins[4], r.S_SCO_S6 = skins[5];
  r.S_SCO_SP_INDEX = sp, r.S_SCO_SP_VALUE = value;
  return r;
}

// In these tests `type_buy` 0 is paid with Sp and 1 with gold.
RefSkill_Passive Passive(int32_t type_buy, double price, int32_t sp, int32_t value) {
  RefSkill_Passive r;
  r.TYPE_BUY = type_buy, r.PRICE_BUY = price, r.SP_INDEX = sp, r.SP_VALUE = value;
  return r;
}

// A small collection screen: two or three entries per kind, the counts cut to match.
class CollectionRules : public RulesTestBed {
 protected:
  // Each limit set here must equal the number of rows added for that kind below. A limit above the
  // rows would send a walk to a missing row, and one below would leave entries uncounted.
  void SetUp() override {
    RulesTestBed::SetUp();
    db->MAX_MONCL_INDEX = 4;
    db->MAX_WP_CL_INDEX = db->MAX_SD_CL_INDEX = db->MAX_SKIN_PIECE_CL_INDEX = 2;
    db->MAX_MATCL_INDEX = 2;
    db->MAX_EQCL_INDEX = db->MAX_EQCL2_INDEX = 2;
    db->MAX_SKINCL_INDEX = 3;
    db->MAX_P_SKILL_INDEX = 3;

    DataTables& t = tables.Tables();
    // Entries 1 and 2 share slot 1, and 3 and 4 share slot 5, so the tests can check that entries
    // of one slot add up. Rarities 1 and 2 split the same rows for the red dots.
    TableOf<RefMonCollect>(t).Add(1, CountEntry<RefMonCollect>(1, 11, 100, 1, 3));
    TableOf<RefMonCollect>(t).Add(2, CountEntry<RefMonCollect>(1, 12, 100, 1, 3));
    TableOf<RefMonCollect>(t).Add(3, CountEntry<RefMonCollect>(2, 13, 50, 5, 40));
    TableOf<RefMonCollect>(t).Add(4, CountEntry<RefMonCollect>(2, 14, 50, 5, 10));
    TableOf<RefWpCollect>(t).Add(1, CountEntry<RefWpCollect>(1, 3, 5, 1, 4));  // its weapon is of rarity 4
    TableOf<RefWpCollect>(t).Add(2, CountEntry<RefWpCollect>(4, 2, 5, 5, 6));  // its weapon is of rarity 1
    TableOf<RefSdCollect>(t).Add(1, CountEntry<RefSdCollect>(1, 1, 5, 1, 2));
    TableOf<RefSdCollect>(t).Add(2, CountEntry<RefSdCollect>(1, 2, 5, 5, 8));
    TableOf<RefSkinPCollect>(t).Add(1, CountEntry<RefSkinPCollect>(1, 4, 2, 1, 7));
    TableOf<RefSkinPCollect>(t).Add(2, CountEntry<RefSkinPCollect>(1, 5, 2, 5, 9));
    // The two entries ask for materials 11 to 15 and 21 to 25. They do not overlap, so filling one
    // leaves the other incomplete.
    TableOf<RefMatCollect>(t).Add(1, MatEntry(3, 11, 5, 9, 2));
    TableOf<RefMatCollect>(t).Add(2, MatEntry(3, 21, 5, 24, 1));
    TableOf<RefEqCollect>(t).Add(1, EqEntry<RefEqCollect>(2, {1, 2, 3, 4}, 2, 3, 12));
    TableOf<RefEqCollect>(t).Add(2, EqEntry<RefEqCollect>(2, {5, 5, 5, 5}, 1, 3, 30));
    TableOf<RefEq2Collect>(t).Add(1, EqEntry<RefEq2Collect>(2, {1, 2, 3, 4}, 2, 17, 5));
    TableOf<RefEq2Collect>(t).Add(2, EqEntry<RefEq2Collect>(3, {6, 6, 6, 6}, 1, 18, 2));
    // Set 1 needs skins 1 and 2, set 2 names none, and set 3 needs skin 3, which no test grants.
    // Its value of 100 would stand out if it were counted by mistake.
    TableOf<RefSkinCollect>(t).Add(1, SkinSet({1, 2, 0, 0, 0, 0}, 2, 5));
    TableOf<RefSkinCollect>(t).Add(2, SkinSet({0, 0, 0, 0, 0, 0}, 4, 3));
    TableOf<RefSkinCollect>(t).Add(3, SkinSet({3, 0, 0, 0, 0, 0}, 6, 100));
    TableOf<RefSkill_Passive>(t).Add(1, Passive(0, 20, 5, 7));
    TableOf<RefSkill_Passive>(t).Add(2, Passive(0, 20, 2, 7));
    TableOf<RefSkill_Passive>(t).Add(3, Passive(1, 5000, 6, 1));

    // Covers each item index that the entries above name. Weapon 3 has rarity 4 and skin 5 rarity
    // 3, unlike the rarity column of the entries that ask for them, which lets the red dot test
    // tell the two sources apart.
    for (int32_t i = 1; i <= 6; ++i) {
      RefWeapon w;
      w.ITEM_RARE = i == 3 ? 4 : 1;
      TableOf<RefWeapon>(t).Add(i, w);
      RefSkin s;
      s.S_RARE = i == 5 ? 3 : 1;
      TableOf<RefSkin>(t).Add(i, s);
      RefShield sd;
      sd.ITEM_RARE = 1;
      TableOf<RefShield>(t).Add(i, sd);
    }
    tables.Ui(161, "Damage");
  }
};

// A completed entry gives value + value x level: entry 2 gives 3 + 3 x 4 = 15 and entry 4 gives 10
// + 10 x 1 = 20. Slot 1 therefore holds 3 + 15 = 18.
TEST_F(CollectionRules, MonsterEntriesAddValuePlusValuePerLevel) {
  rec().MONSTER_COLLECTION[1] = true;  // level 0: 3
  rec().MONSTER_COLLECTION[2] = true;
  rec().MONSTER_COLLECTION_LV[2] = 4;  // level 4: 15
  rec().MONSTER_COLLECTION[4] = true;
  rec().MONSTER_COLLECTION_LV[4] = 1;  // 20; entry 3 is not completed
  AbilityVector expected{};
  expected[1] = 18;
  expected[5] = 20;
  // Comparing the whole vector also catches a value added to a slot that should stay 0.
  EXPECT_EQ(db->Get_Data_Mon_Collection_Data_All(), expected);
  EXPECT_EQ(db->GetData_MonCL_Added_Dam(), 18);
  EXPECT_EQ(db->GetData_MonCL_Added_Hp(), 20);
  EXPECT_EQ(db->GetData_MonCL_Added_Def(), 0);
  EXPECT_EQ(db->Check_Mon_Collection_Now_On(), 3);
  EXPECT_TRUE(db->Check_Mon_Collection_Have(2));
  EXPECT_FALSE(db->Check_Mon_Collection_Have(3));

  // Recomputed on every call: a change in the record shows at once.
  rec().MONSTER_COLLECTION[1] = false;
  EXPECT_EQ(db->GetData_MonCL_Added_Dam(), 15);
}

TEST_F(CollectionRules, EveryLevelledKindReadsItsOwnFlagsAndLevels) {
  struct Kind {
    const char* name;
    std::function<void(GameData&)> complete;  // entry 2 completed at level 2
    std::function<int32_t()> hp;              // the slot-5 getter of that kind
    std::function<bool()> have;
    int32_t expected;
  };
  // With value + value x level at level 2, the expected sums are 6 + 12 = 18, 8 + 16 = 24, 9 + 18
  // = 27 and 1 + 2 = 3. The material row is the exception to slot 5: its entry 2 uses slot 24,
  // read through the Vit getter.
  const Kind kinds[] = {
      {"weapon soul", [](GameData& r) { r.WP_Break_COLLECTION[2] = true, r.WP_Break_COLLECTION_LV[2] = 2; },
       [this] { return db->GetData_WpCL_Added_Hp(); }, [this] { return db->Check_Wp_Collection_Have(2); }, 18},
      {"shield soul", [](GameData& r) { r.SD_Break_COLLECTION[2] = true, r.SD_Break_COLLECTION_LV[2] = 2; },
       [this] { return db->GetData_SdCL_Added_Hp(); }, [this] { return db->Check_Sd_Collection_Have(2); }, 24},
      {"skin piece", [](GameData& r) { r.Skin_Piece_COLLECTION[2] = true, r.Skin_Piece_COLLECTION_LV[2] = 2; },
       [this] { return db->GetData_Skin_Piece_CL_Added_Hp(); },
       [this] { return db->Check_Skin_Piece_Collection_Have(2); }, 27},
      {"material", [](GameData& r) { r.MATERIAL_COLLECTION[2] = true, r.MATERIAL_COLLECTION_LV[2] = 2; },
       [this] { return db->GetData_MatCL_Added_Vit(); }, [this] { return db->Check_Mat_Collection_Have(2); }, 3},
  };
  for (const Kind& k : kinds) {
    // A blank record for each kind keeps the flags of the one before from counting, so the zero
    // checks below start from nothing completed.
    rec() = GameData{};
    EXPECT_EQ(k.hp(), 0) << k.name;
    EXPECT_FALSE(k.have()) << k.name;
    k.complete(rec());
    EXPECT_EQ(k.hp(), k.expected) << k.name;
    EXPECT_TRUE(k.have()) << k.name;
  }
  // The record still holds what the last kind in the loop set, which is one completed material
  // entry.
  EXPECT_EQ(db->Check_Mat_Collection_Now_On(), 1);
}

TEST_F(CollectionRules, EquipmentEntriesAddTheirPlainValue) {
  // These entries have no level, so both simply add their value to slot 3: 12 + 30 = 42.
  rec().EQ_COLLECTION[1] = rec().EQ_COLLECTION[2] = true;
  EXPECT_EQ(db->GetData_EqCL_Added_Def(), 42);
  EXPECT_EQ(db->Check_Eq_Collection_Now_On(), 2);
  // The second equipment collection keeps its flags in WP_COLLECTION, not EQ_COLLECTION.
  EXPECT_EQ(db->GetData_Eq2CL_Added_Attack_Speed(), 0);
  // Entry 2 gives 2 in slot 18, while entry 1, the one for attack speed, stays open.
  rec().WP_COLLECTION[2] = true;
  EXPECT_EQ(db->GetData_Eq2CL_Added_Cri_Per(), 2);
  EXPECT_TRUE(db->Check_Eq2_Collection_Have(2));
  EXPECT_FALSE(db->Check_Eq2_Collection_Have(1));
  EXPECT_EQ(db->Check_Eq2_Collection_Now_On(), 1);
}

TEST_F(CollectionRules, SkinSetsAreCompleteWhenEveryNamedSkinIsOwned) {
  // Set 2 names no skin at all and so is complete from the start.
  EXPECT_FALSE(db->Check_Skin_Collection_Have(1));
  EXPECT_TRUE(db->Check_Skin_Collection_Have(2));
  // Set 2 already pays its 3 although the record owns none of the skins.
  EXPECT_EQ(db->GetData_SkinCL_Added_Def_Per(), 3);
  // One of two skins is not enough; the set completes only with the second.
  rec().Skin_Bool[1] = true;
  EXPECT_FALSE(db->Check_Skin_Collection_Have(1));
  rec().Skin_Bool[2] = true;
  EXPECT_TRUE(db->Check_Skin_Collection_Have(1));
  EXPECT_EQ(db->GetData_SkinCL_Added_Dam_Per(), 5);
  EXPECT_EQ(db->GetData_SkinCL_Added_Hp_Per(), 0);
  // Sets 1 and 2 count; set 3 still lacks skin 3.
  EXPECT_EQ(db->Check_Skin_Collection_Now_On(), 2);
}

// Only slot 5 grows by a tenth of its base value per level, cut to a whole number: 7 x 3 x 0.1 =
// 2.1 adds 2. Slot 2 grows by one per level whatever its base value.
TEST_F(CollectionRules, PassiveSkillsGrowHpByATenthPerLevelAndOthersByOne) {
  rec().Skill_Passive[1] = rec().Skill_Passive[2] = true;
  rec().Skill_Lv_Passive[1] = rec().Skill_Lv_Passive[2] = 3;
  AbilityVector v = db->Get_Data_Passive_Data_Data_All();
  EXPECT_EQ(v[5], 9);   // 7 + trunc(2.1)
  EXPECT_EQ(v[2], 10);  // 7 + 3
  EXPECT_EQ(db->GetData_P_SKILL_Added_Dam_Per(), 10);
  // The skill for slot 6 is passive 3, which is not owned here.
  EXPECT_EQ(db->GetData_P_SKILL_Added_Hp_Per(), 0);
  rec().Skill_Lv_Passive[1] = 10;  // 70 x 0.1f is 7 in single precision
  EXPECT_EQ(db->Get_Data_Passive_Data_Data_All()[5], 14);
}

TEST_F(CollectionRules, AnAbilityWithoutASlotIsAnErrorNotAStrayWrite) {
  // SetUp has already filled rows 1 and 2, so the table is replaced by an empty one before rows
  // with the same numbers go in.
  TableOf<RefEqCollect>(t()) = TableDictionary<RefEqCollect>("refEqCollect");
  // Slot 25 lies just past slot 24, which the material entries use. The next row tries the other
  // end, slot 0.
  TableOf<RefEqCollect>(t()).Add(1, EqEntry<RefEqCollect>(1, {1, 1, 1, 1}, 1, 25, 9));
  TableOf<RefEqCollect>(t()).Add(2, EqEntry<RefEqCollect>(1, {1, 1, 1, 1}, 1, 0, 9));
  rec().EQ_COLLECTION[1] = true;
  EXPECT_THROW(db->Get_Data_Eq_Collection_Data_All(), std::out_of_range);
  // Only one bad entry is completed at a time, so each throw can be traced to its own slot.
  rec().EQ_COLLECTION[1] = false;
  rec().EQ_COLLECTION[2] = true;
  // The damage getter throws as well, although it asks for a different slot than the bad entry
  // names: one wrong row breaks the reads of the whole collection.
  EXPECT_THROW(db->GetData_EqCL_Added_Dam(), std::out_of_range);
}

TEST_F(CollectionRules, LevelCapsAndUpgradeCosts) {
  // The cap does not depend on a row being present: 7, 0 and 99 are not entries of this fixture.
  EXPECT_EQ(db->Get_Max_Lv_MonCL(7), 10);
  EXPECT_EQ(db->Get_Max_Lv_WpSdSoulCL(0), 10);
  EXPECT_EQ(db->Get_Max_Lv_SkinPCL(99), 10);
  EXPECT_EQ(db->Get_Max_Lv_MatCL(1), 20);
  // These give only the part added by levels, value x level, without the base value: 3 x 4 = 12,
  // and 0 at level 0.
  EXPECT_EQ(db->Get_Data_Mon_Collection_Plus_By_Lv(3, 4), 12);
  EXPECT_EQ(db->Get_Data_WpSd_Collection_Plus_By_Lv(3, 4), 12);
  EXPECT_EQ(db->Get_Data_Skin_Piece_Collection_Plus_By_Lv(3, 0), 0);
  EXPECT_EQ(db->Get_Data_Mat_Collection_Plus_By_Lv(2, 5), 10);
  // A monster entry of level 2 with base 10 costs 30 materials and 30 kills.
  EXPECT_EQ(db->Get_Data_Need_Material_MonCL_upgrade(10, 2), 30);
  EXPECT_EQ(db->Get_Data_Need_Monster_MonCL_upgrade(10, 2), 30);
  // The cost is base x (level + 1), so level 0 already costs the base 10 and level 9 costs 100.
  EXPECT_EQ(db->Get_Data_Need_Material_WpSdCL_upgrade(10, 0), 10);
  EXPECT_EQ(db->Get_Data_Need_Soul_WpSdCL_upgrade(10, 9), 100);
  EXPECT_EQ(db->Get_Data_Need_Material_SkinPCL_upgrade(4, 1), 8);
  EXPECT_EQ(db->Get_Data_Need_Soul_SkinPCL_upgrade(4, 2), 12);
  // A material entry climbs with the square: level 2 with base 10 costs 50.
  EXPECT_EQ(db->Get_Data_Need_Material_MatCL_upgrade(10, 2), 50);
  // The square form is base x (level x level + 1), so the first step costs just the base, as in
  // the other kinds.
  EXPECT_EQ(db->Get_Data_Need_Material_MatCL_upgrade(10, 0), 10);
}

TEST_F(CollectionRules, RedDotsCountEntriesReadyToComplete) {
  // Kills are stored by monster number, not by entry number. Monster 11 just reaches the 100 that
  // entry 1 needs, while monster 12 is one short.
  rec().KILL_MON[11] = 100;
  rec().KILL_MON[12] = 99;
  rec().KILL_MON[13] = 500;
  EXPECT_EQ(db->Check_Red_On_MonCL_Numb(1), 1);
  EXPECT_EQ(db->Check_Red_On_MonCL_Numb(2), 1);
  rec().MONSTER_COLLECTION[3] = true;  // a completed entry is no longer counted
  EXPECT_EQ(db->Check_Red_On_MonCL_Numb(2), 0);

  // Soul entries go by their weapon's rarity, not by their own rarity column.
  rec().Wp_Break_Soul[3] = 5;
  // Weapon 2 has rarity 1 although its entry's column says 4, so each of the two calls below finds
  // exactly one entry.
  rec().Wp_Break_Soul[2] = 5;
  EXPECT_EQ(db->Check_Red_On_WpCL_Numb(4), 1);
  EXPECT_EQ(db->Check_Red_On_WpCL_Numb(1), 1);
  // A holding of 4.5 stays below the 5 needed and is not rounded up.
  rec().Sd_Break_Soul[1] = 4.5;
  EXPECT_EQ(db->Check_Red_On_SdCL_Numb(1), 0);
  rec().Sd_Break_Soul[2] = 5;
  EXPECT_EQ(db->Check_Red_On_SdCL_Numb(1), 1);
  rec().Skin_Have[5] = 2;  // skin 5 is of rarity 3
  EXPECT_EQ(db->Check_Red_On_SkinPCL_Numb(3), 1);
  // Entry 1, the only one whose skin has rarity 1, asks for skin 4, and none is held.
  EXPECT_EQ(db->Check_Red_On_SkinPCL_Numb(1), 0);
}

// An entry counts only when each of its holdings is sufficient; a single short one keeps the dot
// away.
TEST_F(CollectionRules, MaterialAndEquipmentRedDotsNeedEveryHolding) {
  for (int32_t m = 11; m <= 15; ++m) rec().Material_Have[m] = 5;
  rec().Material_Have[15] = 4.9;  // only whole units count
  EXPECT_EQ(db->Check_Red_On_MatCL_Numb(3), 0);
  rec().Material_Have[15] = 5;
  EXPECT_EQ(db->Check_Red_On_MatCL_Numb(3), 1);
  // Both material entries have rarity 3, so rarity 2 has nothing to count.
  EXPECT_EQ(db->Check_Red_On_MatCL_Numb(2), 0);

  // The four items of an entry come from four separate arrays: item 1 from Eq_3, 2 from Eq_4, 3
  // from Eq_5 and 4 from Eq_6. The last is one short of the 2 needed until the next step.
  rec().Eq_3_Have[1] = rec().Eq_4_Have[2] = rec().Eq_5_Have[3] = 2;
  rec().Eq_6_Have[4] = 1;
  EXPECT_EQ(db->Check_Red_On_EqCL_Numb(2), 0);
  rec().Eq_6_Have[4] = 2;
  EXPECT_EQ(db->Check_Red_On_EqCL_Numb(2), 1);
  // The second equipment collection looks at wings, shoes, rings and pets.
  EXPECT_EQ(db->Check_Red_On_Eq2CL_Numb(2), 0);
  rec().Eq_7_Have[1] = rec().Eq_8_Have[2] = rec().Eq_11_Have[3] = rec().Eq_15_Have[4] = 2;
  EXPECT_EQ(db->Check_Red_On_Eq2CL_Numb(2), 1);
  // Entry 2 has rarity 3 and asks for one of item 6 in all four kinds.
  rec().Eq_7_Have[6] = rec().Eq_8_Have[6] = rec().Eq_11_Have[6] = rec().Eq_15_Have[6] = 1;
  EXPECT_EQ(db->Check_Red_On_Eq2CL_Numb(3), 1);
}

TEST_F(CollectionRules, AbilityTextsAndLines) {
  // Slot 0 has no text, so the name, the sign and the unit are all empty.
  EXPECT_EQ(db->Get_String_Collection_Text(0), TextTriple{});
  const TextTriple damage_percent{"Damage", "+", "%"};
  EXPECT_EQ(db->Get_String_Collection_Text(2), damage_percent);
  EXPECT_EQ(db->Get_String_Mat_Collection_Text(2), damage_percent);
  EXPECT_EQ(db->Get_String_Eq_Collection_Text(2), damage_percent);
  EXPECT_EQ(db->Get_String_Eq2_Collection_Text(2), damage_percent);
  EXPECT_EQ(db->Get_String_Skin_Collection_Text(2), damage_percent);
  EXPECT_EQ(db->Get_String_Eq_Collection_Text(1), (TextTriple{"Damage", "+", ""}));

  EXPECT_EQ(db->Get_String_Eq_Collection_Data(2, 5), "Damage +5%");
  EXPECT_EQ(db->Get_String_Eq2_Collection_Data(1, 5), "Damage +5");
  // The plus is fixed text and does not follow the sign of the value, hence "+-5%".
  EXPECT_EQ(db->Get_String_Skin_Collection_Data(2, -5), "Damage +-5%");
  // The bracket with the extra amount appears only when that amount is above 0; when shown, it
  // stands before the unit.
  EXPECT_EQ(db->Get_String_Collection_Data(2, 5, 0), "Damage +5%");
  EXPECT_EQ(db->Get_String_Mat_Collection_Data(2, 5, -3), "Damage +5%");
  EXPECT_EQ(db->Get_String_Collection_Data(2, 5, 20), "Damage +5([99ff00]+20[-])%");
  EXPECT_EQ(db->Get_String_Mat_Collection_Data(1, 5, 20), "Damage +5([99ff00]+20[-])");
  EXPECT_EQ(db->Get_String_Collection_Data_One(2, 5, true), "Damage +[99ff00]5[-]%");
  EXPECT_EQ(db->Get_String_Collection_Data_One(2, 5, false), "Damage +5%");
  // The space between name and sign is written even when both are empty.
  EXPECT_EQ(db->Get_String_Eq_Collection_Data(0, 5), " 5");
}

TEST_F(CollectionRules, PassiveSkillCanBeBoughtWithEnoughOfItsPrice) {
  rec().Sp = 19;
  EXPECT_FALSE(db->Bool_Can_Buy_Skill_Passive(1));
  rec().Sp = 20;  // a price equal to the amount held is enough
  EXPECT_TRUE(db->Bool_Can_Buy_Skill_Passive(1));
  // An owned skill cannot be bought again, even though the 20 Sp are still held.
  rec().Skill_Passive[1] = true;
  EXPECT_FALSE(db->Bool_Can_Buy_Skill_Passive(1));
  EXPECT_FALSE(db->Bool_Can_Buy_Skill_Passive(0));
  // Passive 3 is priced in gold, so the Sp held does not help; exactly 5000 gold is enough below.
  EXPECT_FALSE(db->Bool_Can_Buy_Skill_Passive(3));
  rec().gold = 5000;
  EXPECT_TRUE(db->Bool_Can_Buy_Skill_Passive(3));
}

}  // namespace
