// The hero page, skill page and companion panels: stats, skill growth, pets, sword souls,
// skins, avatars, artifact slots, ticket caps, the hero ability table and holdings.

#include <gtest/gtest.h>

#include "core/tables/TableOf.h"
#include "data/CountCollectionRow.h"
#include "data/Ref15Pet.h"
#include "data/Ref16Honor.h"
#include "data/Ref19Adv.h"
#include "data/Ref3Helmet.h"
#include "data/RefShield.h"
#include "data/RefSkill.h"
#include "data/RefSkin.h"
#include "data/RefSwordsoul.h"
#include "tests/rules/HeroRulesFixture.h"

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

// Adds the equipment range and one shield to the hero fixture. Each test then fills in the table
// rows and record entries that its own figures need.
class HeroFormulasTest : public HeroRulesFixture {
 protected:
  void SetUp() override {
    HeroRulesFixture::SetUp();
    // The limit for each equipment kind; the owned items in these tests have indexes 1 to 3, so
    // they stay within it.
    for (int kind = 0; kind <= 21; ++kind) eq->MAX_EQ_INDEX[kind] = 3;
    TableOf<RefShield>(*t).Add(1, RefShield{.ITEM_RARE = 1});
    // Points at the shield row added just above, so the slot refers to a row that exists.
    r->Inven_Shield_Index[0] = 1;
  }
};

// Strength is 4 points plus 2 and 1 from the helmet, 7 in all; the third stat is 1 point plus 2
// from the collection. Sources must add up, and two slots naming the same ability must both count.
TEST_F(HeroFormulasTest, StatsAndTheValuesDerivedFromThem) {
  // Equipment, collections and points add up; the worn helmet names STR twice.
  TableOf<Ref3Helmet>(*t).Add(
      1,
      Ref3Helmet{.ITEM_RARE = 1, .ITME_SP_1_INDEX = 21, .ITME_SP_1_VAL = 2, .ITME_SP_2_INDEX = 21, .ITME_SP_2_VAL = 1});
  r->Equiped_3_Helmet = 1;
  // The collection row counts only when it lies within this limit and is marked as owned in the
  // record.
  db->MAX_MONCL_INDEX = 1;
  TableOf<RefMonCollect>(*t).Add(1, RefMonCollect{.S_SCO_SP_INDEX = 23, .S_SCO_SP_VALUE = 2});
  r->MONSTER_COLLECTION[1] = true;
  const int points[4] = {4, 7, 1, 5};
  for (int i = 0; i < 4; ++i) r->Staus_Abiliy[i] = points[i];
  EXPECT_EQ(db->Get_Total_Stat_Status(0), 7);
  EXPECT_EQ(db->Get_Total_Stat_Status(1), 7);
  EXPECT_EQ(db->Get_Total_Stat_Status(2), 3);
  EXPECT_EQ(db->Get_Total_Stat_Status(3), 5);
  // There are four stats, so index 4 gives 0.
  EXPECT_EQ(db->Get_Total_Stat_Status(4), 0);

  // Derived from the totals 7, 7, 3 and 5: the entries of 3.5 and 1.5 are half a point per stat
  // point, and 125 is 25 × 5. These values are exact in a float, so plain equality works. Indexes
  // 8 and -1 are outside the list and give 0.
  const float expected[9] = {8, 65, 3.5f, 3.5f, 1.5f, 1.5f, 125, 5, 0};
  for (int n = 0; n < 9; ++n) EXPECT_EQ(db->Get_Data_Hero_by_Stats(n), expected[n]) << n;
  EXPECT_EQ(db->Get_Data_Hero_by_Stats(-1), 0.0f);

  // The inputs stand on both sides of the places where the cap changes between 50 and 100.
  EXPECT_EQ(db->Max_Hero_Status(3), 50);
  EXPECT_EQ(db->Max_Hero_Status(4), 100);
  EXPECT_EQ(db->Max_Hero_Status(6), 100);
  EXPECT_EQ(db->Max_Hero_Status(7), 50);
}

// Growth figures are cut to whole numbers: 37 × 3 / 10 is 11.1 and counts as 11.
TEST_F(HeroFormulasTest, SkillGrowth) {
  r->Staus_Abiliy[2] = 13;                          // INT 13
  EXPECT_EQ(db->Get_Plus_Staic_Skill_Dam(50), 32);  // 50 × 13 / 20
  EXPECT_EQ(db->Get_Plus_Skill_Dam_by_Lv(100, 5), 15);
  EXPECT_EQ(db->Get_Skill_Dam_Lv(37, 3), 11);
  // The large base of 999 shows that heal and buff growth is not a share of it: 4 levels give 8
  // and 4.
  EXPECT_EQ(db->Get_Plus_Skill_Heal_by_Lv(999, 4), 8);
  EXPECT_EQ(db->Get_Plus_Skill_Buff_by_Lv(999, 4), 4);
  EXPECT_EQ(db->Get_Plus_Passive_Skill_Sp_By_Lv(5, 7, 3), 2);  // trunc(f(21) × 0.1)
  // The same 7 and 3 with another first argument give 3 instead of 2, so that argument selects the
  // rule.
  EXPECT_EQ(db->Get_Plus_Passive_Skill_Sp_By_Lv(2, 7, 3), 3);
  EXPECT_EQ(db->MAX_UPGRADE_SKILL(), 15);

  TableOf<RefSkill>(*t).Add(2, RefSkill{.DAMAGE_VALUE = 250, .S_COOLTIME = 12});
  // Index 0 means no skill: its damage is 0, but its cooldown is 30 and not 0.
  EXPECT_EQ(db->Get_Skill_Dam_by_index(0), 0.0f);
  // The percent figure becomes a factor by a single-precision product, and the expected value is
  // formed the same way so that it matches exactly.
  EXPECT_EQ(db->Get_Skill_Dam_by_index(2), 275.0f * 0.01f);
  EXPECT_EQ(db->Get_Skill_Coldtime_By_Index(0), 30);
  EXPECT_EQ(db->Get_Skill_Coldtime_By_Index(2), 12);

  EXPECT_EQ(db->Get_Need_Mat_Skill_Buy(1), 21);
  EXPECT_EQ(db->Get_Need_Mat_Skill_Buy(5), 25);
  // Purchases 1 to 5 have a material; past them the answer is 0.
  EXPECT_EQ(db->Get_Need_Mat_Skill_Buy(6), 0);
  EXPECT_EQ(db->Get_Skill_Unlock_Text(3), (std::array<int32_t, 6>{1, 1, 24, 19, 25, 26}));
  EXPECT_EQ(db->Get_Skill_Unlock_Text(5), (std::array<int32_t, 6>{1, 1, 9, 10, 14, 16}));
  // A skill without unlock data still gives six entries, each of them 1.
  EXPECT_EQ(db->Get_Skill_Unlock_Text(0), (std::array<int32_t, 6>{1, 1, 1, 1, 1, 1}));
}

// A slot opens on reaching its level, not after it: level 9 has one slot and level 10 has two.
// Level 99 stays at five, the number of entries.
TEST_F(HeroFormulasTest, UnlockedArtifactSlotsFollowThePlayerLevel) {
  const int levels[5] = {1, 10, 20, 30, 40};
  // The skill levels get different numbers from the artifact levels, so a lookup in the wrong
  // array would show.
  for (int i = 0; i < 5; ++i) unlock->UNLOCK_LV_ARTIFACT[i] = levels[i], unlock->UNLOCK_LV_SKILL[i] = i + 2;
  struct Case {
    int level, slots;
  };
  for (const Case c : {Case{9, 1}, Case{10, 2}, Case{29, 3}, Case{30, 4}, Case{40, 5}, Case{99, 5}}) {
    r->playerLevel = c.level;
    EXPECT_EQ(db->Get_Numb_Unlocked_Artifact(), c.slots) << c.level;
  }
  // The index counts from 0, so 3 is the fourth entry.
  EXPECT_EQ(db->Get_Unlock_Artifact_Lv(3), 30);
  EXPECT_EQ(db->Get_Unlock_Skill_Lv(4), 6);
}

// A pet's cap is five levels per rarity, and the damage bonus at the cap equals the rarity: a pet
// of rarity 4 gets nothing at level 19 and 4 at level 20. Souls go on to rarity 7 with a cap of
// 35.
TEST_F(HeroFormulasTest, PetAndSoulCapsAndDamageAtTheCap) {
  TableOf<Ref15Pet>(*t).Add(1, Ref15Pet{.ITEM_RARE = 4});
  TableOf<Ref15Pet>(*t).Add(2, Ref15Pet{.ITEM_RARE = 1});
  TableOf<RefSwordsoul>(*t).Add(1, RefSwordsoul{.ITEM_RARE = 7});
  struct Case {
    int pet, level, damup;
    bool at_cap;
  };
  for (const Case c : {Case{1, 19, 0, false}, Case{1, 20, 4, true}, Case{2, 4, 0, false}, Case{2, 5, 1, true}}) {
    r->Eq_15_Pet_Level[c.pet] = c.level;
    EXPECT_EQ(db->Get_Check_Pet_MaxLv_Damup(c.pet), c.damup) << c.pet << "@" << c.level;
    EXPECT_EQ(db->Check_Bool_Max_Lv_Pet(c.pet), c.at_cap) << c.pet << "@" << c.level;
  }
  r->Eq_17_Soul_Level[1] = 35;
  EXPECT_EQ(db->Get_Check_Soul_MaxLv_Damup(1), 7);
  EXPECT_TRUE(db->Check_Bool_Max_Lv_Soul(1));
  // Index 0 stands for no companion: no bonus, and not at the cap.
  EXPECT_EQ(db->Get_Check_Pet_MaxLv_Damup(0), 0);
  EXPECT_FALSE(db->Check_Bool_Max_Lv_Soul(0));

  EXPECT_EQ(db->Get_Max_Lv_Pet(1), 5);
  EXPECT_EQ(db->Get_Max_Lv_Pet(4), 20);
  EXPECT_EQ(db->Get_Max_Lv_Soul(7), 35);
  // A rarity outside the known ones gets the lowest cap.
  EXPECT_EQ(db->Get_Max_Lv_Soul(8), 5);
  EXPECT_EQ(db->Get_Pet_MaxLv_Damup_by_Rare(0), 1);
  EXPECT_EQ(db->Get_Soul_MaxLv_Damup_by_Rare(6), 6);
  // The needs fit 10 × level² + 10 for pets, 170 at level 4, and twice that for souls, 20 × 9 + 20
  // = 200 at level 3.
  EXPECT_EQ(db->Need_Exp_Pet(0), 10);
  EXPECT_EQ(db->Need_Exp_Pet(4), 170);
  EXPECT_EQ(db->Need_Exp_Soul(3), 200);
}

// The level-up tests compare with the fixed 10 and 20, whatever the level's need.
TEST_F(HeroFormulasTest, LevelUpChecksUseTheirFixedAmounts) {
  r->Eq_15_Pet_Level[1] = 5;  // needs 260 to level, yet 10 is enough for the check
  r->Eq_15_Pet_Exp[1] = 10;
  // One below the fixed amount, to pin the comparison at "10 or more"; 19 does the same for the
  // soul.
  r->Eq_15_Pet_Exp[2] = 9;
  r->Eq_17_Soul_Exp[1] = 20;
  r->Eq_17_Soul_Exp[2] = 19;
  // Plenty of experience at index 0, so the false results below come from the index and not from
  // the amount.
  r->Eq_15_Pet_Exp[0] = r->Eq_17_Soul_Exp[0] = 500;
  EXPECT_TRUE(db->Check_Lvup_Pet_by_Index(1));
  EXPECT_FALSE(db->Check_Lvup_Pet_by_Index(2));
  EXPECT_FALSE(db->Check_Lvup_Pet_by_Index(0));
  EXPECT_TRUE(db->Check_Lvup_Soul_by_Index(1));
  EXPECT_FALSE(db->Check_Lvup_Soul_by_Index(2));
  EXPECT_FALSE(db->Check_Lvup_Soul_by_Index(0));
}

TEST_F(HeroFormulasTest, SkinsCapsPassiveAndWornAbilities) {
  const int rarities[9] = {1, 2, 3, 4, 5, 6, 7, 8, 0};
  // Matched with the rarities by position. 8 and 0 are not known rarities and fall back to 5, as
  // does skin index 0.
  const int caps[9] = {5, 7, 10, 13, 15, 20, 25, 5, 5};
  // Skins are numbered from 1, since 0 means none, hence i + 1.
  for (int i = 0; i < 9; ++i) TableOf<RefSkin>(*t).Add(i + 1, RefSkin{.S_RARE = rarities[i]});
  for (int i = 0; i < 9; ++i) EXPECT_EQ(db->Get_Max_Lv_Skin(i + 1), caps[i]) << rarities[i];
  EXPECT_EQ(db->Get_Max_Lv_Skin(0), 5);
  // Fits level² + 1: 4 × 4 + 1 = 17.
  EXPECT_EQ(db->Get_Price_Skin_Upgrade(4), 17);

  r->Skin_Bool[1] = r->Skin_Bool[3] = true;
  r->Skin_Lv[3] = 4, r->Skin_Lv[2] = 9;  // skin 2 is not owned
  // An owned skin gives 1 plus its level: skin 1 at level 0 gives 1, and skin 3 at level 4 gives
  // 5. Skin 2 has a level of 9 but adds nothing.
  EXPECT_EQ(db->Get_Total_Data_Skin_Passive_Data(), 1 + 5);
  EXPECT_EQ(db->Get_Data_Skin_Passive_Default(7), 1);
  EXPECT_EQ(db->Get_Data_Skin_Passive_Plus(7), 7);

  // The eight abilities get the values 1 to 8, so two swapped columns would fail the n + 1 check.
  TableOf<RefSkin>(*t).Add(20, RefSkin{.S_RARE = 3,
                                       .S_A_ATTACK_SPEED = 1,
                                       .S_A_HIT_SUCCESS = 2,
                                       .S_A_MISS = 3,
                                       .S_A_DAMAGE = 4,
                                       .S_A_REDUCTION = 5,
                                       .S_A_HP = 6,
                                       .S_A_POTION = 7,
                                       .S_A_SKILL_COLDTIME = 8});
  r->Equiped_Skin = 20;
  r->Skin_Lv[20] = 10;  // the level does not scale the worn skin's abilities
  for (int n = 0; n < 8; ++n) EXPECT_EQ(db->Get_Data_Skin_ab_by_index(n), n + 1);
  EXPECT_EQ(db->Get_Data_Skin_ab_by_index(8), 0);
}

TEST_F(HeroFormulasTest, AvatarsAdventurerAndUpgradeHp) {
  TableOf<Ref16Honor>(*t).Add(1, Ref16Honor{.ITEM_RARE = 1, .ITEM_DAM_UP = 2, .ITEM_HP_UP = 30});
  TableOf<Ref16Honor>(*t).Add(2, Ref16Honor{.ITEM_RARE = 1, .ITEM_DAM_UP = 12, .ITEM_HP_UP = 5});
  // Avatar 3 is not owned, so its 99s must stay out of both sums.
  TableOf<Ref16Honor>(*t).Add(3, Ref16Honor{.ITEM_RARE = 1, .ITEM_DAM_UP = 99, .ITEM_HP_UP = 99});
  r->Eq_16_Honor_Bool[1] = r->Eq_16_Honor_Bool[2] = true;
  r->Eq_16_Honor_Plus[1] = r->Eq_16_Honor_Plus[2] = 3;
  EXPECT_EQ(db->Plus_Damup_by_Avator_Up(3, 2), 3);  // max(0.5, 1) × 3
  EXPECT_EQ(db->Plus_Damup_by_Avator_Up(3, 12), 9);
  // Avatar 1 gives 2 + 3 and avatar 2 gives 12 + 9: the row's own bonus plus the growth for three
  // plus levels.
  EXPECT_EQ(db->Get_Total_Data_Avator_Dam_Plus_Passive_Data(), 5 + 21);
  // HP is 30 + 5 alone; the plus levels do not raise it.
  EXPECT_EQ(db->Get_Total_Data_Avator_Hp_Plus_Passive_Data(), 35);
  EXPECT_EQ(db->GetData_Avator_UpgradePrice(30, 3), 75);

  TableOf<Ref19Adv>(*t).Add(4, Ref19Adv{.EQ_RARE = 4, .EQ_DAM_UP = 15});
  // Asked before a grade is set, to show that an existing row gives nothing until the record
  // points at it.
  EXPECT_EQ(db->Get_Total_Advanturer_Dam_Per_up(), 0);
  r->Now_Advanturer = 4;
  EXPECT_EQ(db->Get_Total_Advanturer_Dam_Per_up(), 15);

  // Only armour 2 is owned, so its 6 plus levels give 60 HP and the 3 of armour 1 are ignored.
  r->Eq_5_Armor_Bool[2] = true, r->Eq_5_Armor_Plus[2] = 6, r->Eq_5_Armor_Plus[1] = 3;
  EXPECT_EQ(db->Get_Eq_Upgrade_Hp_up_by_type(5), 60);
  EXPECT_EQ(db->Get_Eq_Upgrade_Hp_by_lv(7), 70);
  EXPECT_EQ(db->Get_Hp_Player_by_Lv(12), 320.0);
}

// The base caps are 2, 1 and 2. One ability level adds 1 and the purchase entry adds 2, so each
// cap rises by 3.
TEST_F(HeroFormulasTest, DungeonTicketCaps) {
  EXPECT_EQ(db->GetData_Total_Max_Key_Mode_1(), 2);
  EXPECT_EQ(db->GetData_Total_Max_Key_Mode_2(), 1);
  EXPECT_EQ(db->GetData_Total_Max_Key_Mode_3(), 2);
  r->Ability_Lv[21] = r->Ability_Lv[22] = r->Ability_Lv[23] = 1;
  r->INAPP[14] = 1;
  EXPECT_EQ(db->GetData_Total_Max_Key_Mode_1(), 5);
  EXPECT_EQ(db->GetData_Total_Max_Key_Mode_2(), 4);
  EXPECT_EQ(db->GetData_Total_Max_Key_Mode_3(), 5);
  // A stored level at the end of the range clamps instead of overflowing.
  r->Ability_Lv[21] = r->Ability_Lv[22] = r->Ability_Lv[23] = INT32_MAX;
  EXPECT_EQ(db->GetData_Total_Max_Key_Mode_1(), INT32_MAX);
  EXPECT_EQ(db->GetData_Total_Max_Key_Mode_2(), INT32_MAX);
  EXPECT_EQ(db->GetData_Total_Max_Key_Mode_3(), INT32_MAX);
}

// One row per ability: the currency, the price at the stored level, the highest level, the effect
// and its unit. Ability 1 fits 1000 × level³ + 5000, which is 13000 at level 2; ability 16 gives
// half a percent per level, 1.5 at level 3.
TEST_F(HeroFormulasTest, HeroAbilityTable) {
  struct Case {
    int n, currency, level, price, max;
    float effect;
    const char* unit;
  };
  const Case cases[] = {
      {0, 3, 2, 2500, 30, 2, ""},    {1, 1, 2, 13000, 30, 2, ""},   {2, 2, 3, 550, 30, 3, ""},
      {3, 1, 1, 2750, 50, 1, ""},    {4, 1, 2, 4100, 100, 50, ""},  {5, 1, 0, 2500, 50, 0, ""},
      {6, 1, 2, 300, 100, 20, ""},   {10, 5, 1, 150, 100, 10, ""},  {11, 47, 9, 10, 300, 9, ""},
      {13, 47, 2, 3, 300, 60, ""},   {14, 47, 0, 1, 100, 0, ""},    {15, 48, 4, 5, 300, 4, ""},
      {16, 48, 3, 4, 50, 1.5f, "%"}, {18, 48, 1, 2, 50, 0.5f, "%"}, {19, 48, 1, 2, 300, 30, ""},
      {21, 2, 0, 1000, 1, 0, ""},    {23, 2, 1, 1000, 1, 1, ""},
  };
  for (const Case& c : cases) {
    // The price reads the level from the record, while GetData_Ability takes it as an argument, so
    // both must be given the same level.
    r->Ability_Lv[c.n] = c.level;
    EXPECT_EQ(db->Get_Type_Ability_Need_Index(c.n), c.currency) << c.n;
    EXPECT_EQ(db->GetData_Ability_UpgradePrice(c.n), c.price) << c.n;
    EXPECT_EQ(db->MAXLV_HERO_ABILITY(c.n), c.max) << c.n;
    EXPECT_EQ(db->GetData_Ability(c.n, c.level), c.effect) << c.n;
    EXPECT_EQ(db->GetData_Ability_String_FB(c.n), (std::array<std::string, 2>{"+", c.unit})) << c.n;
  }
  // Ability 20 and anything above 23 are empty.
  for (int n : {20, 24, 99}) {
    // These indexes are still inside the record, so each lookup gives its empty answer and does
    // not throw.
    EXPECT_EQ(db->Get_Type_Ability_Need_Index(n), 0) << n;
    EXPECT_EQ(db->GetData_Ability_UpgradePrice(n), 0) << n;
    EXPECT_EQ(db->MAXLV_HERO_ABILITY(n), 0) << n;
    EXPECT_EQ(db->GetData_Ability(n, 5), 0.0f) << n;
    EXPECT_EQ(db->GetData_Ability_String_FB(n), (std::array<std::string, 2>{"", ""})) << n;
  }
  r->Ability_Lv[1] = 6, r->Ability_Lv[2] = 8;
  EXPECT_EQ(db->GetData_Ability_Added_Sp_Gold_Now(), 6);
  EXPECT_EQ(db->GetData_Ability_Added_Sp_Gem_Now(), 8);
  // Takes the level as an argument: 25 HP per level for gold and 10 per level for materials,
  // whatever the record holds.
  EXPECT_EQ(db->GetData_Ability_Added_Hp_Gold(3), 75);
  EXPECT_EQ(db->GetData_Ability_Added_Hp_Material(3), 30);
  EXPECT_EQ(db->GetData_Ability_Added_Sp_Ruby(3), 3);
  EXPECT_EQ(db->GetData_Ability_UpgradePrice_Icestone(3), 4);
}

// A stored level is outside input: a price is formed only by its own rule, in 64 bits, and stops
// at the int range. Ability 21 is a fixed 1000 whatever its level.
TEST_F(HeroFormulasTest, AbilityPricesOfStoredLevelsStopAtTheIntRange) {
  struct Case {
    int n, level, price;
  };
  // Ability 6 is tested on both sides of the limit. With 50 × level² + 100, level 6553 gives
  // 2147090550 and still fits, while 6554 would pass the int range. The negative level shows that
  // the lower end is held too.
  const Case cases[] = {
      {21, INT32_MAX, 1000}, {22, INT32_MAX, 1000},      {0, INT32_MAX, INT32_MAX}, {1, 2000, INT32_MAX},
      {1, 12, 1733000},      {4, INT32_MAX, INT32_MAX},  {2, INT32_MAX, INT32_MAX}, {6, 6553, 2147090550},
      {6, 6554, INT32_MAX},  {15, INT32_MAX, INT32_MAX}, {0, -2000, INT32_MIN},
  };
  for (const Case& c : cases) {
    r->Ability_Lv[c.n] = c.level;
    EXPECT_EQ(db->GetData_Ability_UpgradePrice(c.n), c.price) << c.n << " at " << c.level;
    // Puts the level back, so that the next case starts with no other ability raised.
    r->Ability_Lv[c.n] = 0;
  }
}

// Every other figure formed from a stored level, and every sum of them over owned items, stops at
// the int range too, rather than wrapping round (a wrapped price is negative, a grant).
TEST_F(HeroFormulasTest, FiguresOfStoredLevelsAndTheirSumsStopAtTheIntRange) {
  constexpr int32_t kTop = INT32_MAX;
  // A worn helmet with strength and defence, an owned pair of each kind, all at the top level.
  TableOf<Ref3Helmet>(*t).Add(
      1, Ref3Helmet{.ITEM_RARE = 1, .ITEM_DEFENSE = 20, .ITME_SP_1_INDEX = 21, .ITME_SP_1_VAL = 5});
  // The record is filled in completely before the case table below, because that table calls the
  // methods while it is being built.
  r->Equiped_3_Helmet = 1, r->Eq_3_Helmet_Plus[1] = kTop;
  r->Staus_Abiliy[0] = kTop;
  r->Skin_Bool[1] = r->Skin_Bool[2] = true, r->Skin_Lv[1] = r->Skin_Lv[2] = kTop;
  // Each row already gives the highest HP, so adding the second avatar would overflow a sum kept
  // in 32 bits.
  for (int i : {1, 2}) TableOf<Ref16Honor>(*t).Add(i, Ref16Honor{.ITEM_RARE = 1, .ITEM_DAM_UP = 8, .ITEM_HP_UP = kTop});
  r->Eq_16_Honor_Bool[1] = r->Eq_16_Honor_Bool[2] = true, r->Eq_16_Honor_Plus[1] = kTop;
  r->Eq_5_Armor_Bool[1] = r->Eq_5_Armor_Bool[2] = true, r->Eq_5_Armor_Plus[1] = r->Eq_5_Armor_Plus[2] = kTop;
  for (int a : {4, 13, 19}) r->Ability_Lv[a] = kTop;
  // Five levels of half the range each: their sum passes the limit even before the HP per level is
  // multiplied in.
  for (int a = 6; a <= 10; ++a) r->Ability_Lv[a] = kTop / 2;
  struct Case {
    const char* what;
    int32_t figure, expected;
  };
  // The skin price is taken on both sides of its limit: 46340² + 1 is 2147395601 and fits, while
  // 46341² is already above INT32_MAX. The remaining rows start from levels or amounts at the ends
  // of the range.
  const Case cases[] = {
      {"skin price at 46,340", db->Get_Price_Skin_Upgrade(46340), 2147395601},
      {"skin price at 46,341", db->Get_Price_Skin_Upgrade(46341), kTop},
      {"avatar price", db->GetData_Avator_UpgradePrice(1000, kTop), kTop},
      {"avatar price of a top amount", db->GetData_Avator_UpgradePrice(kTop, 1), kTop},
      {"HP by plus level", db->Get_Eq_Upgrade_Hp_by_lv(kTop), kTop},
      {"HP by plus level, negative", db->Get_Eq_Upgrade_Hp_by_lv(-kTop), INT32_MIN},
      {"HP of owned armour by plus levels", db->Get_Eq_Upgrade_Hp_up_by_type(5), kTop},
      {"HP of every kind by plus levels", db->Get_Total_Hp_Plus_by_eq_upgrade(), kTop},
      {"HP of worn armour", db->Get_HP_Equipments(), kTop},
      {"skin passive sum", db->Get_Total_Data_Skin_Passive_Data(), kTop},
      {"avatar damage sum", db->Get_Total_Data_Avator_Dam_Plus_Passive_Data(), kTop},
      {"avatar HP sum", db->Get_Total_Data_Avator_Hp_Plus_Passive_Data(), kTop},
      {"strength", db->Get_Hero_Str(), kTop},
      {"gold HP ability by level", db->GetData_Ability_Added_Hp_Gold(kTop), kTop},
      {"material HP ability by level", db->GetData_Ability_Added_Hp_Material(kTop), kTop},
      {"gold HP ability", db->GetData_Ability_Added_Hp_Gold_Now(), kTop},
      {"material HP abilities", db->GetData_Ability_Added_Hp_Material_Now_All(), kTop},
      {"fire stone HP", db->GetData_Passive_Firestone_Added_Hp(), kTop},
      {"ice stone HP", db->GetData_Passive_Icestone_Added_Hp(), kTop},
      {"plus-level bonus of a main stat", db->Get_Equipment_Default_Ability_Plus(0, kTop, 20), kTop},
  };
  for (const Case& c : cases) EXPECT_EQ(c.figure, c.expected) << c.what;
  // An ability row shows its value of a top level in full, not wrapped below zero.
  EXPECT_EQ(db->GetData_Ability(4, kTop), 25.0f * static_cast<float>(kTop));
  EXPECT_EQ(db->GetData_Ability(13, kTop), 30.0f * static_cast<float>(kTop));
}

// The ability price reads the level before its range test: an index past the record's array is
// an error naming the member, not a stray read.
TEST_F(HeroFormulasTest, IndexesPastTheRecordAreErrors) {
  // One past index 99, which HeroAbilityTable shows to be answered with 0.
  EXPECT_THROW(db->GetData_Ability_UpgradePrice(100), SaveIndexError);
  EXPECT_THROW(db->Check_Lvup_Pet_by_Index(200), SaveIndexError);
  EXPECT_THROW(db->Get_Potion_Final_Value_Data(10), SaveIndexError);
}

}  // namespace
