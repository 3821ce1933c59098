// Upgrade odds and prices, plus-level bonuses, orbs, TB, sword souls, the parry, pet strikes.

#include <gtest/gtest.h>

#include "core/tables/TableOf.h"
#include "data/Ref15Pet.h"
#include "data/RefMagicshop2.h"
#include "data/RefSwordsoul.h"
#include "data/RefTB.h"
#include "data/RefWeapon.h"
#include "tests/rules/RulesTestBed13.h"

namespace {

// Gives the tests short ways to add table rows and to script random numbers. Each helper sets just
// the columns its tests depend on; the remaining columns keep the row type's defaults.
class UpgradeRules : public RulesTestBed {
 protected:
  void AddWeapon(int32_t index, int32_t rare) {
    RefWeapon w;
    w.ITEM_RARE = rare;
    TableOf<RefWeapon>(t()).Add(index, w);
  }
  void AddTb(int32_t index, int32_t dam_up, int32_t atk, int32_t def, int32_t hp, int32_t hp_up) {
    RefTB tb;
    tb.ITME_DAM_UP = dam_up, tb.ITME_ATK = atk, tb.ITME_DEF = def, tb.ITME_HP = hp, tb.ITME_HP_UP = hp_up;
    TableOf<RefTB>(t()).Add(index, tb);
  }
  // The strike percentage defaults to 100, so tests of the passive pairs can leave it out.
  void AddSoul(int32_t index, int32_t sp1, int32_t val1, int32_t sp2, int32_t val2, int32_t strike = 100) {
    RefSwordsoul s;
    s.ITME_SP_1_INDEX = sp1, s.ITME_SP_1_VAL = val1, s.ITME_SP_2_INDEX = sp2, s.ITME_SP_2_VAL = val2;
    s.SOUL_DAMAGE_PERSENT = strike;
    TableOf<RefSwordsoul>(t()).Add(index, s);
  }
  // Puts the next numbers of the saved pool in place (the pool was filled before).
  void SetPool(std::initializer_list<float> next) {
    // Overwrites the pool from its start and rewinds the position, so the next pooled draw takes
    // the first number of the list. Entries beyond the list keep their old values.
    int32_t i = 0;
    for (float v : next) rec().Random_Numb[i++] = v;
    rec().Random_Numb_Num = 0;
  }
};

TEST_F(UpgradeRules, PlusLevelBonuses) {
  // Indexed by rarity minus 1. At plus 5, rarity 4 gives 5 * 2 = 10 and rarity 7 gives 5 * 4 = 20.
  const int32_t per_plus_by_rare[] = {1, 1, 2, 2, 3, 3, 4};
  for (int32_t rare = 1; rare <= 7; ++rare) AddWeapon(rare, rare);
  for (int32_t rare = 1; rare <= 7; ++rare)
    EXPECT_EQ(db->Plus_Damage_Weapon(rare, 5), 5 * per_plus_by_rare[rare - 1]) << "rarity " << rare;
  AddWeapon(8, 9);  // a rarity outside 1 to 7 counts as 1 per plus
  EXPECT_EQ(db->Plus_Damage_Weapon(8, 5), 5);

  EXPECT_EQ(db->Plus_Defense_Shield(4), 4);
  // The samples fit one point per plus up to 4 and two beyond: 4 + 2 * 1 = 6 here, and 4 + 2 * 8 =
  // 20 at plus 12.
  EXPECT_EQ(db->Plus_Defense_Shield(5), 6);
  EXPECT_EQ(db->Plus_Defense_Shield(12), 20);
  EXPECT_EQ(db->Plus_Miss_Shield(7), 7);
  EXPECT_EQ(db->Plus_Sp_Persent_Weapon(7), 7);
  // The samples fit plus times the whole tens of the second number, counting at least one ten: 3 *
  // 1 for 9, and 3 * 2 for 25.
  EXPECT_EQ(db->Plus_Hp_Equipment(3, 9), 3);
  EXPECT_EQ(db->Plus_Hp_Equipment(3, 25), 6);
}

TEST_F(UpgradeRules, SwordIsSafeBelowSixThenFreshThenPooled) {
  for (int32_t plus = 0; plus < 6; ++plus) EXPECT_TRUE(db->Get_Success_Upgrade_Sword(plus));  // no draw at all

  // Scripts the answer to the next fresh draw between 0 and 100. The limit is inclusive: 50.0
  // succeeds and 50.5 fails.
  draws->Float(0.0f, 100.0f, 50.0f);
  EXPECT_TRUE(db->Get_Success_Upgrade_Sword(6));
  draws->Float(0.0f, 100.0f, 50.5f);
  EXPECT_FALSE(db->Get_Success_Upgrade_Sword(6));

  // Above the safe level the saved pool decides, so no fresh draw is made.
  SetPool({37.0f, 37.5f, 24.0f, 11.0f, 1.0f, 1.5f});
  // The six numbers are used up in order, one per attempt, so reordering these checks changes
  // their results. At plus 7 the limit lies between 37.0, which succeeds, and 37.5, which fails.
  EXPECT_TRUE(db->Get_Success_Upgrade_Sword(7));
  EXPECT_FALSE(db->Get_Success_Upgrade_Sword(7));
  EXPECT_TRUE(db->Get_Success_Upgrade_Sword(8));
  EXPECT_TRUE(db->Get_Success_Upgrade_Sword(9));
  EXPECT_TRUE(db->Get_Success_Upgrade_Sword(10));
  EXPECT_FALSE(db->Get_Success_Upgrade_Sword(14));  // the chance stays at 1
  // Failed attempts use up a number too: six attempts move the position to 6.
  EXPECT_EQ(rec().Random_Numb_Num, 6);
}

TEST_F(UpgradeRules, ShieldIsSafeBelowFourThenFreshThenPooled) {
  EXPECT_TRUE(db->Get_Success_Upgrade_Shield(3));
  draws->Float(0.0f, 100.0f, 50.0f);
  EXPECT_TRUE(db->Get_Success_Upgrade_Shield(4));
  draws->Float(0.0f, 100.0f, 50.01f);
  EXPECT_FALSE(db->Get_Success_Upgrade_Shield(4));

  SetPool({42.0f, 2.0f, 2.5f, 1.0f});
  EXPECT_TRUE(db->Get_Success_Upgrade_Shield(5));
  // Plus 10 accepts 2.0 and refuses 2.5; the last number, 1.0, still succeeds at plus 11.
  EXPECT_TRUE(db->Get_Success_Upgrade_Shield(10));
  EXPECT_FALSE(db->Get_Success_Upgrade_Shield(10));
  EXPECT_TRUE(db->Get_Success_Upgrade_Shield(11));
  EXPECT_EQ(rec().Random_Numb_Num, 4);
}

TEST_F(UpgradeRules, CapsAndPrices) {
  EXPECT_EQ(db->Get_Safe_Plus_Sword(), 6);
  EXPECT_EQ(db->MAX_SAFE_UPGRADE_SWORD(), 6);
  EXPECT_EQ(db->Get_Safe_Plus_Shield(), 4);
  EXPECT_EQ(db->MAX_SAFE_UPGRADE_SHIELD(), 4);
  EXPECT_EQ(db->MAX_UPGRADE_SWORD(1), 15);
  EXPECT_EQ(db->MAX_UPGRADE_SWORD(7), 15);
  EXPECT_EQ(db->MAX_UPGRADE_SHIELD(), 12);
  EXPECT_EQ(db->MAX_BREAK_SWORD(), 1);
  EXPECT_EQ(db->MAX_BREAK_SHIELD(), 1);
  EXPECT_EQ(db->Get_Max_Plus_Equipment(), 10);
  // Kind 21 goes up to 50, while kind 20 keeps the general limit of 10.
  EXPECT_EQ(db->Get_Max_Plus_Equipment_by_Type(21), 50);
  EXPECT_EQ(db->Get_Max_Plus_Equipment_by_Type(20), 10);

  const int32_t plus[] = {-1, 0, 1, 5, 10, 11, 12};
  // The price doubles with each plus up to 2^10 = 1024. Beyond that the samples fit 1024 + 20 *
  // plus, so 11 costs 1024 + 220 = 1244. A negative plus costs the same as 0.
  const int32_t price[] = {1, 1, 2, 32, 1024, 1244, 1264};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(db->Get_Price_Upgrade_Eq(plus[i]), price[i]) << plus[i];

  EXPECT_EQ(db->MIN_DAMAGE_With_Status(0), 1);
  EXPECT_EQ(db->MIN_DAMAGE_With_Status(3), 1);
  // Half of the value, rounded down and never below 1 in these samples: 9 gives 4, 3 gives 1 and 0
  // gives 1.
  EXPECT_EQ(db->MIN_DAMAGE_With_Status(9), 4);

  EXPECT_EQ(db->Get_Price_Skill_Advance(1), 500);
  EXPECT_EQ(db->Get_Price_Skill_Advance(7), 250000000);
  // A step without a price of its own costs 100. Step 0 is such a step for skills, whereas potions
  // have a price at 0 and reach the fallback at 8.
  EXPECT_EQ(db->Get_Price_Skill_Advance(0), 100);
  EXPECT_EQ(db->Get_Price_Potion_Advance(0), 500);
  EXPECT_EQ(db->Get_Price_Potion_Advance(7), 500000);
  EXPECT_EQ(db->Get_Price_Potion_Advance(8), 100);
}

TEST_F(UpgradeRules, OrbMaterialsByOrbAndRarity) {
  // The first two numbers are the orb and the orb plus 20. The fourth fits 10 * rarity * rarity,
  // here 90, and the fifth is half of it, except at rarity 1, where 10 goes with 2.
  EXPECT_EQ(db->GetData_Skill_Orbs_Material(4, 2, 3), (OrbMaterial{2, 22, 28, 90, 45, 4, 4500}));
  EXPECT_EQ(db->GetData_Skill_Orbs_Material(0, 1, 7), (OrbMaterial{1, 21, 30, 490, 245, 250, 2500000}));
  EXPECT_EQ(db->GetData_Skill_Orbs_Material(0, 5, 6), (OrbMaterial{5, 25, 30, 360, 180, 25, 500000}));
  EXPECT_EQ(db->GetData_Skill_Orbs_Material(0, 3, 1), (OrbMaterial{3, 23, 26, 10, 2, 1, 500}));
  // An orb number outside 1 to 5 keeps the base record, with the rarity adjustments.
  EXPECT_EQ(db->GetData_Skill_Orbs_Material(0, 0, 3), (OrbMaterial{1, 21, 26, 10, 10, 1, 1000}));
  // The last two numbers match those of orb 1 at rarity 7, while the counts stay at the base 10
  // and 10.
  EXPECT_EQ(db->GetData_Skill_Orbs_Material(0, 9, 7), (OrbMaterial{1, 21, 30, 10, 10, 250, 2500000}));
  // Potions count two rarities up: rarity 0 is 2, 5 is the top case, below -1 is the first.
  EXPECT_EQ(db->GetData_Potion_Orbs_Material(0, 4, 0), (OrbMaterial{4, 24, 27, 40, 20, 3, 2000}));
  EXPECT_EQ(db->GetData_Potion_Orbs_Material(0, 1, 5), (OrbMaterial{1, 21, 30, 490, 245, 250, 2500000}));
  // -3 + 2 is -1, which falls to the same case as rarity 1.
  EXPECT_EQ(db->GetData_Potion_Orbs_Material(0, 2, -3), (OrbMaterial{2, 22, 26, 10, 2, 1, 500}));
}

TEST_F(UpgradeRules, AdvanceNeedsAllFiveOrbs) {
  // Fills four of the five flags, so the first two checks fail for want of the fifth alone.
  for (int32_t k = 1; k <= 4; ++k) rec().Skill_Jewel_2[k] = true, rec().Potion_Jewel_2_Pupple[k] = true;
  EXPECT_FALSE(db->Can_Skill_Advance(2));
  EXPECT_FALSE(db->Can_Potion_Advance(2));
  rec().Skill_Jewel_2[5] = true;
  rec().Potion_Jewel_2_Pupple[5] = true;
  EXPECT_TRUE(db->Can_Skill_Advance(2));
  EXPECT_TRUE(db->Can_Potion_Advance(2));
  // Step 1 does not look at the flags of step 2, which are all set by now.
  EXPECT_FALSE(db->Can_Skill_Advance(1));
  // Skill step 9 and potion step 3 answer true although the test sets no flags for them.
  EXPECT_TRUE(db->Can_Skill_Advance(9));
  EXPECT_TRUE(db->Can_Potion_Advance(3));
}

TEST_F(UpgradeRules, OrbBadgeWantsWholeMaterialsNotGold) {
  // Green potion at rarity 0: orb 2 needs materials 2, 22, 27 in counts 40, 20, 3.
  rec().Material_Have[2] = 40;
  rec().Material_Have[22] = 20;
  // Amounts can be fractional, and 2.99 must not be rounded up to the 3 needed.
  rec().Material_Have[27] = 2.99;
  EXPECT_FALSE(db->Check_Redon_Potion_Orbs_Upgrade(1, 2));
  rec().Material_Have[27] = 3;
  EXPECT_TRUE(db->Check_Redon_Potion_Orbs_Upgrade(1, 2));
  // Once the orb is owned the badge goes out, even though the materials still suffice.
  rec().Potion_Jewel_1_Green[2] = true;
  EXPECT_FALSE(db->Check_Redon_Potion_Orbs_Upgrade(1, 2));
}

TEST_F(UpgradeRules, TbPassivesFromWornAndOwned) {
  eq->MAX_EQ_INDEX[18] = 3;
  AddTb(1, 5, 10, 20, 100, 7);
  AddTb(2, 8, 1, 2, 50, 3);
  // Lies within the scanned range but is neither worn nor owned; its large numbers would stand out
  // in any sum that wrongly included it.
  AddTb(3, 9, 1000, 1000, 1000, 1000);
  EXPECT_EQ(db->Get_Plus_Passive_TB_DAMUP_PER(), 0);
  rec().Equiped_18_Tb = 2;
  // The damage bonus comes from the worn piece alone, before any owned flag is set. The sums below
  // depend on the owned flags instead.
  EXPECT_EQ(db->Get_Plus_Passive_TB_DAMUP_PER(), 8);
  rec().Eq_18_Tb_Bool[1] = rec().Eq_18_Tb_Bool[2] = true;  // worn or not, owned counts
  rec().Eq_18_Tb_Plus[1] = 2;
  EXPECT_EQ(db->Get_Plus_Passive_TB_ATK(), 11);
  EXPECT_EQ(db->Get_Plus_Passive_TB_DEF(), 22);
  // Piece 1 gives 100 plus 7 for each of its 2 levels, and piece 2 gives 50 at level 0: 164 in
  // all.
  EXPECT_EQ(db->Get_Plus_Passive_TB_HP(), 100 + 7 * 2 + 50);
}

TEST_F(UpgradeRules, TbLevelsPricesAndShownChances) {
  EXPECT_EQ(db->Get_Max_Lv_TB(1), 25);
  EXPECT_EQ(db->Get_Max_Lv_TB(6), 100);
  EXPECT_EQ(db->Get_Max_Lv_TB(7), 50);
  EXPECT_EQ(db->Get_Price_Upgrade_TB(0), 1000);
  EXPECT_EQ(db->Get_Price_Upgrade_TB(2), 7000);
  EXPECT_EQ(db->Get_Data_TB_Merge_numb(), 5);
  EXPECT_EQ(db->Max_Draw_Lv_Tb(), 19);
  // Steps 1 to 6 add up to 100 and equal the widths of the roll bands in TbDrawStepsByRoll. Steps
  // 0 and 7 fall back to 40.
  const float shown[] = {40, 40, 27, 15, 9, 6, 3, 40};
  for (int32_t step = 0; step <= 7; ++step) EXPECT_EQ(db->Get_Draw_Tb_Persent(step), shown[step]) << step;
  EXPECT_EQ(db->Get_TB_INDEX_By_Rare(3, 4), 7);
}

TEST_F(UpgradeRules, TbDrawStepsByRoll) {
  rec().TB_DRAW_LV = 4;
  struct Case {
    float roll;
    // The index is the draw level plus the step, so level 4 yields 5 to 10. The bands are 3, 6, 9,
    // 15, 27 and 40 wide from the bottom, and a limit belongs to the band above it: 2.99 gives 10
    // but 3.0 gives 9.
    int32_t index;
  } cases[] = {{0.0f, 10}, {2.99f, 10}, {3.0f, 9},  {8.9f, 9},  {9.0f, 8},  {17.9f, 8},
               {18.0f, 7}, {32.9f, 7},  {33.0f, 6}, {59.9f, 6}, {60.0f, 5}, {100.0f, 5}};
  for (const Case& c : cases) {
    draws->Float(0.0f, 100.0f, c.roll);
    EXPECT_EQ(db->Get_Draw_TB_Index(), c.index) << c.roll;
  }
}

TEST_F(UpgradeRules, MagicShopRowOrDefault) {
  RefMagicshop2 row;
  row.Get_Item_Type = 5, row.Get_Item_Etc_Index = 3, row.Get_Item_Numb = 2;
  row.Buy_Item_Type = 9, row.Buy_Item_Etc_Index = 0, row.Buy_Item_Price = 150;
  TableOf<RefMagicshop2>(t()).Add(4, row);
  EXPECT_EQ(db->Get_Data_Magicshop_2(4), (MagicShop2Row{5, 3, 2, 9, 0, 150}));
  // No row 0 was added, and the answer is a default record rather than an error.
  EXPECT_EQ(db->Get_Data_Magicshop_2(0), (MagicShop2Row{0, 1, 1, 1, 1, 1}));
}

TEST_F(UpgradeRules, SwordSoulPassivesCountEveryOwnedSoul) {
  eq->MAX_EQ_INDEX[17] = 3;
  AddSoul(1, 25, 6, 26, 15);
  AddSoul(2, 26, 25, 25, 4);
  AddSoul(3, 25, 500, 26, 500);  // not owned
  EXPECT_EQ(db->Plus_Exp_Passive(1), 0);
  // With no soul owned nothing is subtracted, and 150 is capped at 99. The float form is the share
  // that remains, (100 - 99) / 100 = 0.01.
  EXPECT_EQ(db->Get_Antimagic_Ability_Down_Persent(150), 99);
  EXPECT_FLOAT_EQ(db->Get_Antimagic_Ab_Down_float(150), 0.01f);

  rec().Eq_17_Swordsoul_Bool[1] = rec().Eq_17_Swordsoul_Bool[2] = true;
  // An ability may stand in either pair of a soul: 25 gives 6 from soul 1 and 4 from soul 2, and
  // 26 gives 15 + 25 = 40.
  EXPECT_EQ(db->Get_Data_17_EQ_ab_by_index_passive(25), 10);
  EXPECT_EQ(db->Get_Data_17_EQ_ab_by_index_passive(26), 40);
  EXPECT_EQ(db->Plus_Exp_Passive(1), 1);  // 10 percent of 1 still gives a point
  EXPECT_EQ(db->Plus_Exp_Passive(250), 25);
  EXPECT_EQ(db->Get_Antimagic_Ability_Down_Persent(30), 0);
  EXPECT_EQ(db->Get_Antimagic_Ab_Down_float(30), 1.0f);
  // The passive 40 is subtracted from the strength: 50 - 40 = 10, while 30 above stops at 0
  // instead of going negative.
  EXPECT_EQ(db->Get_Antimagic_Ability_Down_Persent(50), 10);
}

TEST_F(UpgradeRules, ParryRecordAndPurchase) {
  PassiveSkill2Data parry = db->Get_Passive_Skill2_Default_Data(1);
  EXPECT_EQ(parry[0], 1266);
  EXPECT_EQ(parry[5], 4);
  EXPECT_EQ(parry[7], 10);
  EXPECT_EQ(parry[11], 3);
  EXPECT_EQ(parry[19], 0);
  EXPECT_EQ(db->Get_Passive_Skill2_Default_Data(2)[4], 3);
  EXPECT_EQ(db->Get_Passive_Skill2_Default_Data(2)[11], 1);
  EXPECT_EQ(db->GetData_Parry(), (ParryData{100, 20, 2, 1, 0, 0, 0, 0, 0, 0}));
  // Element 0 of the record, 1266, is the id of the name; the description uses the id after it.
  tables.Ui(1266, "Parry").Ui(1267, "Turns a blow back");
  EXPECT_EQ(db->Get_String_PSkill2_Name_Infor(1), (TextPair{"Parry", "Turns a blow back"}));

  // The parry costs 10 boss coins.
  rec().Material_Have[99] = 9.5;
  EXPECT_FALSE(db->Bool_Can_Buy_Skill_Passive2(1));
  rec().Material_Have[99] = 10;
  EXPECT_TRUE(db->Bool_Can_Buy_Skill_Passive2(1));
  rec().Skill_Passive_2[1] = true;
  // There are still enough coins, so the refusal comes from already owning the skill.
  EXPECT_FALSE(db->Bool_Can_Buy_Skill_Passive2(1));
  EXPECT_FALSE(db->Bool_Can_Buy_Skill_Passive2(0));
}

TEST_F(UpgradeRules, PetAndSoulStrikesInSinglePrecision) {
  EXPECT_EQ(db->Plus_Pet_Dam(3, 9, 2), 5);
  // The samples fit plus * (damage / 10) + level * (damage / 50), in whole numbers with each
  // quotient at least 1: 3 * 12 + 2 * 2 = 40. For damage 9 both quotients become 1, giving 3 + 2 =
  // 5.
  EXPECT_EQ(db->Plus_Pet_Dam(3, 120, 2), 40);
  EXPECT_EQ(db->Plus_Soul_Dam(3, 49, 7), 3 * 4 + 7);

  Ref15Pet pet;
  pet.ITEM_DAM = 120;
  TableOf<Ref15Pet>(t()).Add(2, pet);
  // Plus 3 and level 2 on a base of 120 add the 40 checked above, which makes 160 percent.
  rec().Eq_15_Pet_Plus[2] = 3;
  rec().Eq_15_Pet_Level[2] = 2;
  // 160 percent of 1000: 160 x 0.01f x 1000 is 1599.9999 in single precision.
  EXPECT_EQ(db->Get_Total_Pet_Dam(2, 1000), 1599);

  AddSoul(5, 0, 0, 0, 0, 130);
  EXPECT_EQ(db->Get_Total_Soul_Dam(5, 1000), 1300);
  rec().Eq_17_Swordsoul_Plus[5] = 1;  // +13: 143 percent
  rec().Eq_17_Soul_Level[5] = 3;      // +6:  149 percent
  // 149 percent of 200 is 298.
  EXPECT_EQ(db->Get_Total_Soul_Dam(5, 200), 298);
}

}  // namespace
