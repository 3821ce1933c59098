// The components the totals are built from: equipment ability sums by source, worn armour
// and jewellery, the shield, artifacts, and the potion numbers.

#include <gtest/gtest.h>

#include "core/tables/TableOf.h"
#include "data/Ref12Guarder.h"
#include "data/Ref13Jewel.h"
#include "data/Ref19Adv.h"
#include "data/Ref4Glove.h"
#include "data/Ref5Armor.h"
#include "data/Ref7Wing.h"
#include "data/Ref9Neckless.h"
#include "data/RefArtipact.h"
#include "data/RefShield.h"
#include "data/RefSwordsoul.h"
#include "data/RefWeapon.h"
#include "data/TextRow.h"
#include "tests/rules/HeroRulesFixture.h"

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

// Gives each test a hero with shield 1 in the first slot and the item rows that the test adds
// itself. As most columns are left at zero, a sum shows exactly the values a test has named.
class StatComponentsTest : public HeroRulesFixture {
 protected:
  void SetUp() override {
    HeroRulesFixture::SetUp();
    // A cap of 3 per kind keeps the sums over owned items to the few rows the tests add. Index 3
    // is still inside, which several tests use for an item that must or must not count.
    for (int kind = 0; kind <= 21; ++kind) eq->MAX_EQ_INDEX[kind] = 3;
    TableOf<RefShield>(*t).Add(1, RefShield{.ITEM_RARE = 1, .ITEM_DEFENSE = 4, .ITEM_MISS = 2, .ITEM_BLOCKING = 7.5f});
    // Equipment totals read the shield in this slot whether or not anything else is worn, so it
    // names a row that exists.
    r->Inven_Shield_Index[0] = 1;
  }
};

// An item has two ability pairs of index and value. Glove 1 names ability 8 in both, so they add
// up: 2 + 3 = 5.
TEST_F(StatComponentsTest, WornItemSharesCountBothPairsAndOnlyTheWornItem) {
  TableOf<Ref4Glove>(*t).Add(
      1, Ref4Glove{.ITEM_RARE = 1, .ITME_SP_1_INDEX = 8, .ITME_SP_1_VAL = 2, .ITME_SP_2_INDEX = 8, .ITME_SP_2_VAL = 3});
  // Owned but not worn. Its 40 would stand out in the sum if ownership were enough.
  TableOf<Ref4Glove>(*t).Add(2, Ref4Glove{.ITEM_RARE = 1, .ITME_SP_1_INDEX = 8, .ITME_SP_1_VAL = 40});
  r->Eq_4_Glove_Bool[1] = r->Eq_4_Glove_Bool[2] = true;
  EXPECT_EQ(db->Get_Data_4_Glove_ab_by_index(8), 0);  // nothing worn
  r->Equiped_4_Glove = 1;
  EXPECT_EQ(db->Get_Data_4_Glove_ab_by_index(8), 5);
  EXPECT_EQ(db->Get_Data_4_Glove_ab_by_index(7), 0);
  // The total over all sources gives the same 5, so no other source adds to ability 8 and the
  // glove is counted once.
  EXPECT_EQ(db->Get_Data_Total_Equipments_ab_by_index(8), 5);
}

// Charms and sword souls work by ownership, unlike gloves. For ability 17 the charms give 5 + 2 =
// 7, from the second pair of charm 1 and the first pair of charm 2. The large values of charm 3
// would show if it were counted.
TEST_F(StatComponentsTest, OwnedCharmsAndSwordSoulsCountWornOrNot) {
  TableOf<Ref13Jewel>(*t).Add(1, Ref13Jewel{.ITEM_RARE = 1,
                                            .ITEM_DEFENSE = 6,
                                            .ITME_SP_1_INDEX = 3,
                                            .ITME_SP_1_VAL = 1,
                                            .ITME_SP_2_INDEX = 17,
                                            .ITME_SP_2_VAL = 5});
  TableOf<Ref13Jewel>(*t).Add(2,
                              Ref13Jewel{.ITEM_RARE = 1, .ITEM_DEFENSE = 9, .ITME_SP_1_INDEX = 17, .ITME_SP_1_VAL = 2});
  TableOf<Ref13Jewel>(*t).Add(
      3, Ref13Jewel{.ITEM_RARE = 1, .ITEM_DEFENSE = 100, .ITME_SP_1_INDEX = 17, .ITME_SP_1_VAL = 100});
  r->Eq_13_Charm_Bool[1] = r->Eq_13_Charm_Bool[2] = true;  // charm 3 is not owned
  EXPECT_EQ(db->Get_Data_13_EQ_ab_by_index(17), 7);
  EXPECT_EQ(db->Get_Data_13_EQ_ab_by_index(3), 1 + 6 + 9);  // every owned charm's defence joins slot 3
  EXPECT_EQ(db->Get_Data_13_EQ_ab_by_index(5), 0);

  TableOf<RefSwordsoul>(*t).Add(
      1, RefSwordsoul{.ITEM_RARE = 2, .ITME_DAM_UP = 7, .ITME_SP_1_INDEX = 17, .ITME_SP_1_VAL = 10});
  TableOf<RefSwordsoul>(*t).Add(2, RefSwordsoul{.ITEM_RARE = 2, .ITME_DAM_UP = 3});
  r->Eq_17_Swordsoul_Bool[1] = r->Eq_17_Swordsoul_Bool[2] = true;  // none worn
  // 7 from the charms and 10 from sword soul 1. The ITME_DAM_UP values stay out of this sum.
  EXPECT_EQ(db->Get_Data_Total_Equipments_ab_by_index(17), 7 + 10);
  // This 10 is the damage of both owned souls, 7 + 3, and not the ability value of soul 1.
  EXPECT_EQ(db->Get_Data_17_EQ_Swordsoul_Damup(), 10);
}

TEST_F(StatComponentsTest, ShieldShareIsAlwaysRead) {
  TableOf<RefShield>(*t).Add(2, RefShield{.ITEM_RARE = 1, .ITME_SP_1_INDEX = 9, .ITME_SP_1_VAL = 3});
  r->Inven_Shield_Index[0] = 2;
  EXPECT_EQ(db->Get_Data_Shield_ab_by_index(9), 3);
  EXPECT_EQ(db->Get_Data_Total_Equipments_ab_by_index(9), 3);
}

// Abilities come from the artifacts in the slots, HP from the owned ones. Two slots with artifact
// 1 give 7 + 7 = 14 for ability 1.
TEST_F(StatComponentsTest, ArtifactSlotsShareAndOwnedArtifactsGiveHp) {
  TableOf<RefArtipact>(*t).Add(
      1, RefArtipact{.ITEM_RARE = 1, .ITEM_DAM_UP = 25, .ITME_SP_1_INDEX = 1, .ITME_SP_1_VAL = 7});
  TableOf<RefArtipact>(*t).Add(2,
                               RefArtipact{.ITEM_RARE = 1, .ITEM_DAM_UP = 8, .ITME_SP_1_INDEX = 1, .ITME_SP_1_VAL = 9});
  TableOf<RefArtipact>(*t).Add(
      3, RefArtipact{.ITEM_RARE = 1, .ITEM_DAM_UP = 200, .ITME_SP_1_INDEX = 5, .ITME_SP_1_VAL = 1});
  r->Artipact_Bool[1] = r->Artipact_Bool[2] = true;
  r->Artipact_Plus[1] = 2, r->Artipact_Plus[2] = 3;
  r->Equiped_21_Artifact[0] = 1;
  r->Equiped_21_Artifact[3] = 1;  // the same artifact in two slots counts twice
  // Artifact 3 is not marked as owned. Its ability still counts because it sits in a slot, but its
  // 200 does not join the HP sum.
  r->Equiped_21_Artifact[4] = 3;
  // Would add 9 to ability 1 if the sum ran past slot 4.
  r->Equiped_21_Artifact[5] = 2;  // beyond the five slots
  EXPECT_EQ(db->Get_Data_21_EQ_ab_by_index(1), 14);
  EXPECT_EQ(db->Get_Data_21_EQ_ab_by_index(5), 1);
  // Owned only: 25 + 2 × trunc(2.5) and 8 + 3 × 1 (a tenth below 1 counts as 1).
  EXPECT_EQ(db->Get_Data_21_EQ_Artifact_Hp_up(), 29 + 11);
}

// Each plus level adds a tenth of the base value, cut to a whole number and at least 1. The glove
// gives 35 + 4 × 3 = 47 and the armour 8 + 4 × 1 = 12.
TEST_F(StatComponentsTest, WornArmourHpAndJewelleryDefenceWithPlusLevels) {
  TableOf<Ref4Glove>(*t).Add(1, Ref4Glove{.ITEM_RARE = 1, .ITEM_DEFENSE = 35});
  TableOf<Ref5Armor>(*t).Add(1, Ref5Armor{.ITEM_RARE = 1, .ITEM_DEFENSE = 8});
  TableOf<Ref7Wing>(*t).Add(1, Ref7Wing{.ITEM_RARE = 1, .ITEM_DEFENSE = 100});
  r->Equiped_4_Glove = 1, r->Eq_4_Glove_Plus[1] = 4;
  r->Equiped_5_Armor = 1, r->Eq_5_Armor_Plus[1] = 4;
  r->Eq_7_Wing_Plus[1] = 9;  // not worn: nothing
  EXPECT_EQ(db->Get_HP_Equipments(), 47 + 12);

  TableOf<Ref9Neckless>(*t).Add(1, Ref9Neckless{.ITEM_RARE = 1, .ITEM_DEFENSE = 15});
  TableOf<Ref12Guarder>(*t).Add(2, Ref12Guarder{.ITEM_RARE = 1, .ITEM_DEFENSE = 30});
  r->Equiped_9_Kneck = 1, r->Eq_9_Kneck_Plus[1] = 2;
  // The necklace level at index 2 is a trap: the guard has to give 30 + 3 × 3 = 39, and reading 50
  // from the necklace array would give far more.
  r->Equiped_12_Guarder = 2, r->Eq_12_Guarder_Plus[2] = 3, r->Eq_9_Kneck_Plus[2] = 50;
  EXPECT_EQ(db->Get_Def_Equipments(), 17 + 39);  // the guard uses its own plus level
}

// Shield defence grows by 1 per plus level up to 4 and by 2 from then on: 4 + 4 + 2 × 3 = 14 at
// level 7. The miss value grows by 1 throughout, and the block value does not change.
TEST_F(StatComponentsTest, ShieldAndWeaponNumbers) {
  struct Case {
    int plus, defence, miss;
  };
  for (const Case c : {Case{0, 4, 2}, Case{4, 8, 6}, Case{5, 10, 7}, Case{7, 14, 9}, Case{12, 24, 14}}) {
    EXPECT_EQ(db->Get_Defense_With_Shield(1, c.plus), c.defence) << c.plus;
    EXPECT_EQ(db->Get_Miss_With_Shield(1, c.plus), c.miss) << c.plus;
    EXPECT_EQ(db->Get_Block_With_Shield(1, c.plus), 7.5f);
  }
  EXPECT_EQ(db->Get_Max_Block(), 90);
  EXPECT_EQ(db->Get_Max_Miss(), 90);

  TableOf<RefWeapon>(*t).Add(1, RefWeapon{.ITEM_RARE = 5, .ITEM_MIN_DAM = 10, .ITME_DAMAGE = 30});
  EXPECT_EQ(db->Get_Damage_With_Weapon(1, 4), 30 + 12);  // rarity 5: three per plus level
  EXPECT_EQ(db->Get_Damage_With_Weapon_Min(1, 4), 10 + 12);
  EXPECT_EQ(db->Plus_Hit_Success_Weapon(6), 6);
  // Three plus levels on a base of 35 add 3 × 3 = 9; on a base of 9 a tenth is below 1 and counts
  // as 1, so they add 3.
  EXPECT_EQ(db->Get_Equipment_Default_Ability_Plus(9, 3, 35), 9);
  EXPECT_EQ(db->Get_Equipment_Default_Ability_Plus(3, 3, 9), 3);
}

// Every level equals its own index, so a getter that reads the wrong slot gives a wrong number.
// Firestone HP is 30 × 13 = 390 and icestone HP 30 × 19 = 570, while the hit and resist values are
// half a point per level, such as 16 × 0.5 = 8.
TEST_F(StatComponentsTest, AbilityAndStoneValues) {
  for (int n = 3; n <= 19; ++n) r->Ability_Lv[n] = n;
  EXPECT_EQ(db->GetData_Ability_Added_Dam_Gold_Now(), 3);
  EXPECT_EQ(db->GetData_Ability_Added_Hp_Gold_Now(), 100);
  EXPECT_EQ(db->GetData_Ability_Added_POTIONUP_Gold_Now(), 5);
  EXPECT_EQ(db->GetData_Ability_Added_Hp_Material_Now_All(), 10 * (6 + 7 + 8 + 9 + 10));
  EXPECT_EQ(db->GetData_Passive_Firestone_Added_Dam(), 11);
  EXPECT_EQ(db->GetData_Passive_Firestone_Added_Def(), 12);
  EXPECT_EQ(db->GetData_Passive_Firestone_Added_Hp(), 390);
  EXPECT_EQ(db->GetData_Passive_Firestone_Added_PotionAbility(), 14);
  EXPECT_EQ(db->GetData_Passive_Icestone_Added_Dam(), 15);
  EXPECT_EQ(db->GetData_Passive_Icestone_Added_Hit_Success(), 8.0f);
  EXPECT_EQ(db->GetData_Passive_Icestone_Added_Magic_Hit_Success(), 8.5f);
  EXPECT_EQ(db->GetData_Passive_Icestone_Added_Regist(), 9.0f);
  EXPECT_EQ(db->GetData_Passive_Icestone_Added_Hp(), 570);
}

TEST_F(StatComponentsTest, AdventurerGradeAndUpgradeHp) {
  TableOf<Ref19Adv>(*t).Add(2, Ref19Adv{.EQ_RARE = 2, .EQ_DAM_UP = 10, .EQ_HP_UP = 100, .EQ_POTION_UP = 4});
  // With no grade set yet the bonus is 0, even though the row for grade 2 exists.
  EXPECT_EQ(db->Get_Total_Advanturer_Hp_Plus_up(), 0);
  r->Now_Advanturer = 2;
  EXPECT_EQ(db->Get_Total_Advanturer_Hp_Plus_up(), 100);
  EXPECT_EQ(db->Get_Total_Advanturer_Potion_Plus_up(), 4);

  // 10 HP per plus level of every owned item of kinds 3 to 12, 14 and 15, worn or not.
  r->Eq_3_Helmet_Bool[1] = true, r->Eq_3_Helmet_Plus[1] = 2;
  // Guard 3 lies right at the cap from SetUp, so the sum has to include the last index.
  r->Eq_12_Guarder_Bool[3] = true, r->Eq_12_Guarder_Plus[3] = 1;
  r->Eq_15_Pet_Bool[2] = true, r->Eq_15_Pet_Plus[2] = 4;
  r->Eq_4_Glove_Plus[1] = 9;                                  // not owned
  r->Eq_13_Charm_Bool[1] = true, r->Eq_13_Charm_Plus[1] = 5;  // charms give none
  // 10 × (2 + 1 + 4) = 70. The glove would add 90 and the charm 50.
  EXPECT_EQ(db->Get_Total_Hp_Plus_by_eq_upgrade(), 70);
}

TEST_F(StatComponentsTest, PotionValues) {
  r->Potion_Lv[0] = 3, r->Potion_Rare[0] = 0;
  r->Potion_Lv[1] = 2, r->Potion_Rare[1] = 2;
  EXPECT_EQ(db->Get_Potion_Final_Value_Data(0), (std::array<float, 2>{28.0f, 0.0f}));
  EXPECT_EQ(db->Get_Potion_Final_Value_Data(1), (std::array<float, 2>{22.0f, 7.0f}));
  EXPECT_EQ(db->Get_Potion_Final_Value_Data(4), (std::array<float, 2>{0.0f, 0.0f}));
  EXPECT_EQ(db->Default_Heal_Red_Potion(), 28);
  // The extra healing is ability level plus VIT, 2 + 7 = 9, and the full recovery adds it to the
  // potion's own 28.
  r->Ability_Lv[5] = 2, r->Staus_Abiliy[3] = 7;  // VIT 7
  EXPECT_EQ(db->Get_Red_Potion_Heal_Plus(), 9);
  EXPECT_EQ(db->Get_Red_Potion_Recovery(), 37);
  // The percent is turned into a fraction in float and widened afterwards. The expected value
  // repeats that order, since a calculation in double would differ in the last digits and the
  // comparison is exact.
  EXPECT_EQ(db->Get_Value_Data_by_MaxHp_Persent(1000.0, 15.0f), static_cast<double>(15.0f * 0.01f) * 1000.0);

  struct Case {
    int index, weight, cooldown, price, one_use;
  };
  // Indexes -1 and 6 lie outside the potions with values of their own and get the defaults: weight
  // 1, cooldown 1, price 10000 and one per use. Index 5 has its own weight and cooldown but the
  // default price.
  for (const Case c : {Case{-1, 1, 1, 10000, 1}, Case{0, 3, 1, 50, 1}, Case{1, 20, 30, 100, 2}, Case{4, 20, 30, 500, 5},
                       Case{5, 20, 10, 10000, 1}, Case{6, 1, 1, 10000, 1}}) {
    EXPECT_EQ(db->Get_Potion_Weight(c.index), c.weight) << c.index;
    EXPECT_EQ(db->Get_Potion_Coldtime(c.index), c.cooldown) << c.index;
    EXPECT_EQ(db->Get_Price_Potion(c.index), c.price) << c.index;
    EXPECT_EQ(db->Get_One_use_Red_Potion_Numb(c.index), c.one_use) << c.index;
  }
  EXPECT_EQ(db->Get_Max_Rare_Potion(), 5);
}

TEST_F(StatComponentsTest, PotionWeightAndRoom) {
  // Carrying capacity with no stats: 5 × 0 + 30 = 30.
  ASSERT_EQ(db->Get_Total_Weight(), 30);
  r->Potion_Have[0] = 4, r->Potion_Have[6] = 2;  // 4 × 3 + 2 × 1
  EXPECT_EQ(db->Get_Now_Weight(), 14);
  EXPECT_EQ(db->Get_Now_Weight_Potion(0), 12);
  // 6 is 4 + 2, the potions of both kinds counted once each without their weights.
  EXPECT_EQ(db->Get_Now_Weight_Potion(7), 6);  // any other index: the plain count
  EXPECT_EQ(db->Get_Potion_Can_Move(0), 5);    // (30 − 14) / 3
  // Potion 1 weighs 20 and only 16 is left, so not one fits.
  EXPECT_EQ(db->Get_Potion_Can_Move(1), 0);
  EXPECT_TRUE(db->Can_Buy_Full_Charge_Potion());
  r->Potion_Have[1] = 2;  // 54 of 30: no room, and never a negative count
  // Without a lower limit this would be (30 - 54) / 3 = -8.
  EXPECT_EQ(db->Get_Potion_Can_Move(0), 0);
  r->Potion_Have[0] = 10, r->Potion_Have[1] = 1, r->Potion_Have[2] = 1;
  EXPECT_FALSE(db->Can_Buy_Full_Charge_Potion());
}

// The ten pieces of a potion's text keep fixed places, so a missing piece is an empty string and
// the later ones do not move up. Index 3 has no pieces at all.
TEST_F(StatComponentsTest, PotionNameTexts) {
  // Just the four texts of potion 0 are added, which leaves those of potion 1 missing on purpose.
  for (int id : {955, 722, 525, 941}) TableOf<RefLanguage>(*t).Add(id, RefLanguage{.EN = "t" + std::to_string(id)});
  const auto red = db->Get_String_Name_Potions_Data(0);
  EXPECT_EQ(red, (std::array<std::string, 10>{"t955", "t722", "t525", "", "", "t941", "+", "", "", ""}));
  const auto green = db->Get_String_Name_Potions_Data(1);  // its texts are missing: read as empty
  EXPECT_EQ(green, (std::array<std::string, 10>{"", "", "", "+", "%", "", "+", "%", "", ""}));
  EXPECT_EQ(db->Get_String_Name_Potions_Data(3), (std::array<std::string, 10>{}));
}

}  // namespace
