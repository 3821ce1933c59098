// Golden heroes: three small records whose every total and combat power were worked out
// by hand, term by term, and the precision traps of the totals.

#include <gtest/gtest.h>

#include "core/tables/TableOf.h"
#include "data/CountCollectionRow.h"
#include "data/EquipmentCollectionRow.h"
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
#include "data/Ref9Neckless.h"
#include "data/RefArtipact.h"
#include "data/RefMatCollect.h"
#include "data/RefShield.h"
#include "data/RefSkill_Passive.h"
#include "data/RefSkin.h"
#include "data/RefSkinCollect.h"
#include "data/RefSwordsoul.h"
#include "data/RefTB.h"
#include "data/RefWeapon.h"
#include "tests/rules/HeroRulesFixture.h"

// Rows are written with designated initializers: the columns a case does not name stay zero.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

// Every total of one hero, as worked out by hand.
struct Totals {
  int dmg_min, dmg_max, end_min, end_max, passive_eq, dam_per;
  float dam_per_float, attack_speed, cri, cri_dam, double_per, hit, magic_hit;
  double hp;
  int defense, reduction;
  float block, miss, regist, potion;
  int red_heal;
  float cooldown;
  int weight;
  float item, gold;
  int exp, anti_magic;
  float pts4, pts5, pts6, pts7;
  int power;
};

class HeroTotalsTest : public HeroRulesFixture {
 protected:
  void SetUp() override {
    HeroRulesFixture::SetUp();
    for (int kind = 0; kind <= 21; ++kind) eq->MAX_EQ_INDEX[kind] = 2;
    eq->MAX_EQ_INDEX[1] = 1;
    eq->MAX_EQ_INDEX[2] = 1;
    TableOf<RefWeapon>(*t).Add(1, RefWeapon{.ITEM_RARE = 1,
                                            .ITEM_ADD_DAM = 0,
                                            .ITEM_MIN_DAM = 3,
                                            .ITME_DAMAGE = 6,
                                            .ITME_ATTACK_SPEED = 1.0f,
                                            .ITME_DEX = 5,
                                            .ITME_CRI_PER = 2,
                                            .ITME_CRI_DAM = 10});
    TableOf<RefWeapon>(*t).Add(2, RefWeapon{.ITEM_RARE = 3,
                                            .ITEM_ADD_DAM = 4,
                                            .ITEM_MIN_DAM = 10,
                                            .ITME_DAMAGE = 20,
                                            .ITME_ATTACK_SPEED = 0.8f,
                                            .ITME_DEX = 8,
                                            .ITME_CRI_PER = 6,
                                            .ITME_CRI_DAM = 30,
                                            .ITME_DOUBLE_PER = 3});
    TableOf<RefShield>(*t).Add(1, RefShield{.ITEM_RARE = 1, .ITEM_DEFENSE = 2, .ITEM_MISS = 1, .ITEM_BLOCKING = 5.0f});
    TableOf<RefShield>(*t).Add(2, RefShield{.ITEM_RARE = 2,
                                            .ITEM_DEFENSE = 10,
                                            .ITEM_MISS = 3,
                                            .ITME_SP_1_INDEX = 7,
                                            .ITME_SP_1_VAL = 2,
                                            .ITME_SP_2_INDEX = 9,
                                            .ITME_SP_2_VAL = 3,
                                            .ITEM_BLOCKING = 12.5f});
    TableOf<RefSkin>(*t).Add(1, RefSkin{.S_RARE = 1});
    TableOf<RefSkin>(*t).Add(2, RefSkin{.S_RARE = 3,
                                        .S_A_ATTACK_SPEED = 4,
                                        .S_A_HIT_SUCCESS = 2,
                                        .S_A_MISS = 1,
                                        .S_A_DAMAGE = 6,
                                        .S_A_REDUCTION = 2,
                                        .S_A_HP = 50,
                                        .S_A_POTION = 3,
                                        .S_A_SKILL_COLDTIME = 5});
    for (int i = 1; i <= 2; ++i) SkinProTable<RefWpPro>(*t).Add(i, RefWpPro{});
    TableOf<RefWpPro>(*t).Add(1, RefWpPro{.S_SCO_SP_INDEX = 1, .S_SCO_SP_VALUE = 5});
    TableOf<RefSdPro>(*t).Add(1, RefSdPro{.S_SCO_SP_INDEX = 5, .S_SCO_SP_VALUE = 6});
    // The bare hero: main weapon 1 at +0, shield 1, skin 1 worn and owned, level 1.
    r->playerLevel = 1;
    r->Inven_Weapon_Index[0] = 1;
    r->Inven_Shield_Index[0] = 1;
    r->Equiped_Skin = 1;
    r->Skin_Bool[1] = true;
  }

  void ExpectTotals(const Totals& x) {
    EXPECT_EQ(db->Get_Total_Damage(0, 0), x.dmg_min);
    EXPECT_EQ(db->Get_Total_Damage(1, 0), x.dmg_max);
    EXPECT_EQ(db->Get_Total_Damage_End(0, 0), x.end_min);
    EXPECT_EQ(db->Get_Total_Damage_End(1, 0), x.end_max);
    EXPECT_EQ(db->Get_Total_Passive_Eq_Dam_Persent(), x.passive_eq);
    EXPECT_EQ(db->Get_Total_Damage_Persent(), x.dam_per);
    EXPECT_FLOAT_EQ(db->Get_Total_Damage_Persent_float(), x.dam_per_float);
    EXPECT_FLOAT_EQ(db->Get_Total_Attack_Speed_Up(), x.attack_speed);
    EXPECT_EQ(db->Get_Total_Cri_Per(0), x.cri);
    EXPECT_EQ(db->Get_Total_Cri_Dam(0), x.cri_dam);
    EXPECT_EQ(db->Get_Total_Double_Per(0), x.double_per);
    EXPECT_EQ(db->Get_Total_Hit_Success(0), x.hit);
    EXPECT_EQ(db->Get_Total_Magic_Hit_Success(), x.magic_hit);
    EXPECT_EQ(db->Get_Total_Hp(), x.hp);
    EXPECT_EQ(db->Get_Total_Defense(), x.defense);
    EXPECT_EQ(db->Get_Total_Reduction(), x.reduction);
    EXPECT_EQ(db->Get_Total_Block(), x.block);
    EXPECT_EQ(db->Get_Total_Miss(), x.miss);
    EXPECT_EQ(db->Get_Total_Regist(), x.regist);
    EXPECT_EQ(db->Get_Total_Potion_Ability(), x.potion);
    EXPECT_EQ(db->Get_Total_Red_Potion_Heal(), x.red_heal);
    EXPECT_FLOAT_EQ(db->Get_Total_Reduce_Coldtime(), x.cooldown);
    EXPECT_EQ(db->Get_Total_Weight(), x.weight);
    EXPECT_EQ(db->Get_Total_Get_Item(), x.item);
    EXPECT_EQ(db->Get_Total_Get_Gold(), x.gold);
    EXPECT_EQ(db->Get_Total_Exp_Up(), x.exp);
    EXPECT_EQ(db->Get_Total_AntiMagic(), x.anti_magic);
    EXPECT_EQ(db->Get_Data_Hero_by_Stats_Sp(4), x.pts4);
    EXPECT_EQ(db->Get_Data_Hero_by_Stats_Sp(5), x.pts5);
    EXPECT_EQ(db->Get_Data_Hero_by_Stats_Sp(6), x.pts6);
    EXPECT_EQ(db->Get_Data_Hero_by_Stats_Sp(7), x.pts7);
    EXPECT_EQ(db->Get_Total_Power(), x.power);
  }

  // A worn and owned piece of kinds 3 to 15 at a plus level.
  void Gear2() {
    r->playerLevel = 10;
    r->Inven_Weapon_Index[0] = 2;
    r->Inven_Weapon_Plus[0] = 5;
    r->Inven_Weapon_Index[1] = 1;
    r->Inven_Weapon_Plus[1] = 2;
    r->Inven_Shield_Index[0] = 2;
    r->Inven_Shield_Plus[0] = 7;
    r->Equiped_Skin = 2;
    r->Skin_Bool[2] = true;
    r->Skin_Lv[2] = 3;
    r->Staus_Abiliy[0] = 3;
    r->Staus_Abiliy[1] = 2;
    r->Staus_Abiliy[2] = 4;
    r->Staus_Abiliy[3] = 1;

    TableOf<Ref3Helmet>(*t).Add(1, Ref3Helmet{.ITEM_RARE = 1,
                                              .ITEM_DEFENSE = 20,
                                              .ITME_SP_1_INDEX = 21,
                                              .ITME_SP_1_VAL = 4,
                                              .ITME_SP_2_INDEX = 1,
                                              .ITME_SP_2_VAL = 3,
                                              .EQ_DAM_PASSIVE = 2});
    r->Equiped_3_Helmet = 1, r->Eq_3_Helmet_Bool[1] = true, r->Eq_3_Helmet_Plus[1] = 3;
    TableOf<Ref4Glove>(*t).Add(1, Ref4Glove{.ITEM_RARE = 1,
                                            .ITEM_DEFENSE = 35,
                                            .ITME_SP_1_INDEX = 8,
                                            .ITME_SP_1_VAL = 2,
                                            .ITME_SP_2_INDEX = 8,
                                            .ITME_SP_2_VAL = 3});
    r->Equiped_4_Glove = 1, r->Eq_4_Glove_Bool[1] = true, r->Eq_4_Glove_Plus[1] = 4;
    TableOf<Ref5Armor>(*t).Add(
        1,
        Ref5Armor{.ITEM_RARE = 1, .ITEM_DEFENSE = 8, .ITME_SP_1_INDEX = 5, .ITME_SP_1_VAL = 10, .EQ_DAM_PASSIVE = 1});
    r->Equiped_5_Armor = 1, r->Eq_5_Armor_Bool[1] = true, r->Eq_5_Armor_Plus[1] = 4;
    // Owned but not worn: its passive percent and plus HP count, its abilities do not.
    TableOf<Ref6Belt>(*t).Add(
        1,
        Ref6Belt{.ITEM_RARE = 1, .ITEM_DEFENSE = 50, .ITME_SP_1_INDEX = 1, .ITME_SP_1_VAL = 100, .EQ_DAM_PASSIVE = 3});
    r->Eq_6_Belt_Bool[1] = true, r->Eq_6_Belt_Plus[1] = 2;
    TableOf<Ref9Neckless>(*t).Add(
        1, Ref9Neckless{.ITEM_RARE = 1, .ITEM_DEFENSE = 15, .ITME_SP_1_INDEX = 22, .ITME_SP_1_VAL = 4});
    r->Equiped_9_Kneck = 1, r->Eq_9_Kneck_Bool[1] = true, r->Eq_9_Kneck_Plus[1] = 2;
    TableOf<Ref10Earring>(*t).Add(
        1, Ref10Earring{.ITEM_RARE = 1, .ITEM_DEFENSE = 30, .ITME_SP_1_INDEX = 18, .ITME_SP_1_VAL = 5});
    r->Equiped_10_Earing = 1, r->Eq_10_Earing_Bool[1] = true, r->Eq_10_Earing_Plus[1] = 3;
    TableOf<Ref11Ring>(*t).Add(
        1,
        Ref11Ring{.ITEM_RARE = 1, .ITEM_DEFENSE = 12, .ITME_SP_1_INDEX = 19, .ITME_SP_1_VAL = 20, .EQ_DAM_PASSIVE = 4});
    r->Equiped_11_Ring = 1, r->Eq_11_Ring_Bool[1] = true, r->Eq_11_Ring_Plus[1] = 1;
    TableOf<Ref12Guarder>(*t).Add(
        1, Ref12Guarder{.ITEM_RARE = 1, .ITEM_DEFENSE = 9, .ITME_SP_1_INDEX = 3, .ITME_SP_1_VAL = 2});
    r->Equiped_12_Guarder = 1, r->Eq_12_Guarder_Bool[1] = true, r->Eq_12_Guarder_Plus[1] = 5;
    TableOf<Ref13Jewel>(*t).Add(1, Ref13Jewel{.ITEM_RARE = 1,
                                              .ITEM_DEFENSE = 6,
                                              .ITME_SP_1_INDEX = 3,
                                              .ITME_SP_1_VAL = 1,
                                              .ITME_SP_2_INDEX = 17,
                                              .ITME_SP_2_VAL = 5});
    r->Eq_13_Charm_Bool[1] = true;  // owned, not marked worn
    TableOf<Ref14Book>(*t).Add(1, Ref14Book{.ITEM_RARE = 1,
                                            .ITEM_DEFENSE = 40,
                                            .ITME_SP_1_INDEX = 16,
                                            .ITME_SP_1_VAL = 10,
                                            .ITME_SP_2_INDEX = 23,
                                            .ITME_SP_2_VAL = 6});
    r->Equiped_14_MagicBook = 1, r->Eq_14_MagicBook_Bool[1] = true;
    TableOf<Ref15Pet>(*t).Add(1, Ref15Pet{.ITEM_RARE = 4,
                                          .ITEM_DAM = 30,
                                          .ITME_SP_1_INDEX = 24,
                                          .ITME_SP_1_VAL = 2,
                                          .ITME_SP_2_INDEX = 20,
                                          .ITME_SP_2_VAL = 4,
                                          .EQ_DAM_PASSIVE = 5});
    r->Equiped_15_Pet = 1, r->Eq_15_Pet_Bool[1] = true, r->Eq_15_Pet_Plus[1] = 1, r->Eq_15_Pet_Level[1] = 20;
    TableOf<RefSwordsoul>(*t).Add(1, RefSwordsoul{.ITEM_RARE = 2,
                                                  .ITME_DAM_UP = 7,
                                                  .ITME_SP_1_INDEX = 25,
                                                  .ITME_SP_1_VAL = 10,
                                                  .ITME_SP_2_INDEX = 26,
                                                  .ITME_SP_2_VAL = 3});
    TableOf<RefSwordsoul>(*t).Add(
        2, RefSwordsoul{.ITEM_RARE = 3, .ITME_DAM_UP = 1, .ITME_SP_1_INDEX = 2, .ITME_SP_1_VAL = 5});
    r->Eq_17_Swordsoul_Bool[1] = r->Eq_17_Swordsoul_Bool[2] = true;
    r->Eq_17_Soul_Level[1] = 10;
    TableOf<RefArtipact>(*t).Add(
        1, RefArtipact{.ITEM_RARE = 1, .ITEM_DAM_UP = 25, .ITME_SP_1_INDEX = 1, .ITME_SP_1_VAL = 7});
    TableOf<RefArtipact>(*t).Add(
        2, RefArtipact{.ITEM_RARE = 1, .ITEM_DAM_UP = 8, .ITME_SP_1_INDEX = 5, .ITME_SP_1_VAL = 9});
    r->Artipact_Bool[1] = r->Artipact_Bool[2] = true;
    r->Artipact_Plus[1] = 2;
    r->Equiped_21_Artifact[0] = 1;  // artifact 2 is owned but in no slot
  }

  // Collections, passive skills, hero abilities, stones, adventurer grade, avatars, TB.
  void Collections3() {
    r->playerLevel = 20;
    const int points[8] = {2, 4, 6, 8, 5, 10, 3, 7};
    for (int i = 0; i < 8; ++i) r->Staus_Abiliy[i] = points[i];
    const std::pair<int, int> levels[] = {{3, 4},  {4, 2},  {5, 3},  {6, 1},  {7, 2},  {11, 5}, {12, 6}, {13, 1},
                                          {14, 7}, {15, 2}, {16, 3}, {17, 5}, {18, 1}, {19, 2}, {21, 1}};
    for (auto [n, lv] : levels) r->Ability_Lv[n] = lv;
    r->Skill_Lv[1] = 2, r->Skill_Lv[3] = 1, r->Skill_Lv[5] = 3;
    r->Potion_Lv[0] = 2;

    TableOf<Ref19Adv>(*t).Add(1, Ref19Adv{.EQ_RARE = 1, .EQ_DAM_UP = 10, .EQ_HP_UP = 100, .EQ_POTION_UP = 4});
    r->Now_Advanturer = 1;
    TableOf<Ref16Honor>(*t).Add(1, Ref16Honor{.ITEM_RARE = 1, .ITEM_DAM_UP = 2, .ITEM_HP_UP = 30});
    TableOf<Ref16Honor>(*t).Add(2, Ref16Honor{.ITEM_RARE = 1, .ITEM_DAM_UP = 12, .ITEM_HP_UP = 0});
    r->Eq_16_Honor_Bool[1] = r->Eq_16_Honor_Bool[2] = true;
    r->Eq_16_Honor_Plus[1] = r->Eq_16_Honor_Plus[2] = 3;
    TableOf<RefTB>(*t).Add(
        1, RefTB{.ITEM_RARE = 1, .ITME_DAM_UP = 6, .ITME_ATK = 11, .ITME_DEF = 4, .ITME_HP = 40, .ITME_HP_UP = 5});
    TableOf<RefTB>(*t).Add(2, RefTB{.ITEM_RARE = 1});
    r->Equiped_18_Tb = 1, r->Eq_18_Tb_Bool[1] = true, r->Eq_18_Tb_Plus[1] = 2;
    r->Weapon_Pro_Level[1] = 1;
    r->Shield_Pro_Level[1] = 2;

    db->MAX_EQCL_INDEX = db->MAX_EQCL2_INDEX = db->MAX_MATCL_INDEX = 1;
    TableOf<RefEqCollect>(*t).Add(1, RefEqCollect{.S_SCO_SP_INDEX = 21, .S_SCO_SP_VALUE = 3});
    r->EQ_COLLECTION[1] = true;
    TableOf<RefEq2Collect>(*t).Add(1, RefEq2Collect{.S_SCO_SP_INDEX = 18, .S_SCO_SP_VALUE = 2});
    r->WP_COLLECTION[1] = true;
    TableOf<RefMatCollect>(*t).Add(1, RefMatCollect{.S_SCO_SP_INDEX = 5, .S_SCO_SP_VALUE = 10});
    r->MATERIAL_COLLECTION[1] = true, r->MATERIAL_COLLECTION_LV[1] = 2;
    db->MAX_MONCL_INDEX = 2;
    TableOf<RefMonCollect>(*t).Add(1, RefMonCollect{.S_SCO_SP_INDEX = 1, .S_SCO_SP_VALUE = 4});
    TableOf<RefMonCollect>(*t).Add(2, RefMonCollect{.S_SCO_SP_INDEX = 24, .S_SCO_SP_VALUE = 2});
    r->MONSTER_COLLECTION[1] = r->MONSTER_COLLECTION[2] = true, r->MONSTER_COLLECTION_LV[1] = 1;
    db->MAX_WP_CL_INDEX = db->MAX_SD_CL_INDEX = db->MAX_SKIN_PIECE_CL_INDEX = 1;
    TableOf<RefWpCollect>(*t).Add(1, RefWpCollect{.S_SCO_SP_INDEX = 1, .S_SCO_SP_VALUE = 5});
    r->WP_Break_COLLECTION[1] = true;
    TableOf<RefSdCollect>(*t).Add(1, RefSdCollect{.S_SCO_SP_INDEX = 5, .S_SCO_SP_VALUE = 20});
    r->SD_Break_COLLECTION[1] = true, r->SD_Break_COLLECTION_LV[1] = 1;
    TableOf<RefSkinPCollect>(*t).Add(1, RefSkinPCollect{.S_SCO_SP_INDEX = 1, .S_SCO_SP_VALUE = 1});
    r->Skin_Piece_COLLECTION[1] = true;
    db->MAX_SKINCL_INDEX = 2;  // set 1 names no skin (complete); set 2 needs skin 2 (not owned)
    TableOf<RefSkinCollect>(*t).Add(1, RefSkinCollect{.S_SCO_SP_INDEX = 12, .S_SCO_SP_VALUE = 6});
    TableOf<RefSkinCollect>(*t).Add(2, RefSkinCollect{.S_SCO_S1 = 2, .S_SCO_SP_INDEX = 17, .S_SCO_SP_VALUE = 8});
    db->MAX_P_SKILL_INDEX = 3;
    TableOf<RefSkill_Passive>(*t).Add(1, RefSkill_Passive{.SP_INDEX = 5, .SP_VALUE = 7});
    TableOf<RefSkill_Passive>(*t).Add(2, RefSkill_Passive{.SP_INDEX = 10, .SP_VALUE = 4});
    TableOf<RefSkill_Passive>(*t).Add(3, RefSkill_Passive{.SP_INDEX = 1, .SP_VALUE = 3});
    for (int i = 1; i <= 3; ++i) r->Skill_Passive[i] = true;
    r->Skill_Lv_Passive[1] = 3, r->Skill_Lv_Passive[2] = 2, r->Skill_Lv_Passive[3] = 1;
  }
};

// Nothing but the starting weapon, shield and skin.
//   damage max: weapon 6 + strength trunc(STR + 1) 1 + one owned skin 1 = 8; min: 3 + 1 (halved, at least 1) + 1 = 5
//   critical 2 + 5 = 7, critical damage 10 + 50 = 60, hit 0.5 × DEX + weapon 5 = 5, magic hit 20
//   HP 10 × 1 + 200 = 210, defence 2, block 5, miss 1, resistance 5, red potion 25, weight 5 × STR + 30 = 30
//   power: 25 × 2 + trunc(7 × 20 × 60 × 0.01) 84 + trunc(8 × 1) 8 + 0 + (210 − 200) 10
//          + trunc(5×25 + 1×25 + 5×20 + 5×10 + 20×5) 400 = 552
TEST_F(HeroTotalsTest, BareHero) {
  ExpectTotals({.dmg_min = 5,
                .dmg_max = 8,
                .end_min = 5,
                .end_max = 8,
                .passive_eq = 0,
                .dam_per = 0,
                .dam_per_float = 0.0f,
                .attack_speed = 0.0f,
                .cri = 7,
                .cri_dam = 60,
                .double_per = 0,
                .hit = 5,
                .magic_hit = 20,
                .hp = 210,
                .defense = 2,
                .reduction = 0,
                .block = 5,
                .miss = 1,
                .regist = 5,
                .potion = 0,
                .red_heal = 25,
                .cooldown = 0.0f,
                .weight = 30,
                .item = 0,
                .gold = 0,
                .exp = 0,
                .anti_magic = 0,
                .pts4 = 0,
                .pts5 = 0,
                .pts6 = 0,
                .pts7 = 0,
                .power = 552});
  EXPECT_EQ(db->Get_Hero_Str() + db->Get_Hero_Dex() + db->Get_Hero_Int() + db->Get_Hero_Vit(), 0);
}

// Worn pieces of every kind, an owned belt, charm, sword souls and an unslotted artifact.
//   E: 1→10 (helmet 3, artifact 7), 2→5, 3→9 (guard 2, charm 1 + its defence 6), 5→10, 7→2, 8→5 (glove 2 + 3),
//      9→3, 16→10, 17→5, 18→5, 19→20, 20→4, 21→4, 22→4, 23→6, 24→2, 25→10, 26→3
//   stats STR 7, DEX 6, INT 10, VIT 3
//   damage max: 4 + (20 + 5 × 2) + 8 + skin 6 + skins owned (1 + 4) 5 + E 10 = 63; min: 4 + 20 + 4 + 6 + 5 + 10 = 49
//   damage percent: passives 2+1+3+4+5 + pet at cap 4 + soul damage 8 + soul at cap 2 + E(2) 5 = 34
//      end: 63 + trunc(0.34 × 63) 21 = 84; 49 + trunc(0.34 × 49) 16 = 65
//   HP: 300 + skin 50 + E 10 + worn (26 + 47 + 12 + 13 + 40) + trunc(25 × VIT) 75 + plus levels 25 × 10
//       + artifacts (25 + 2 × 2) + 8 = 860
//   defence: shield 10 + (2 × 7 − 4) + jewellery (17 + 39 + 14) + E 9 = 99
//   hit 3 + (8 + 5) + 2 + 5 = 23; miss 3 + (3 + 7) + 1 + 2 = 16; cooldown (5 + 5 + 10) × 0.01
//   power: 25 × 99 + trunc(16 × 20 × 100 × 0.01) 320 + trunc(84 × (0.09 + 1 + 0.2)) 108 + 50 × 5
//          + 660 + trunc(12.5×25 + 16×25 + 5×20 + 23×10 + 25×5 + 7×20 + 3×10) 1337 = 5150
TEST_F(HeroTotalsTest, GearedHero) {
  Gear2();
  EXPECT_EQ(db->Get_Hero_Str(), 7);
  EXPECT_EQ(db->Get_Hero_Dex(), 6);
  EXPECT_EQ(db->Get_Hero_Int(), 10);
  EXPECT_EQ(db->Get_Hero_Vit(), 3);
  ExpectTotals({.dmg_min = 49,
                .dmg_max = 63,
                .end_min = 65,
                .end_max = 84,
                .passive_eq = 34,
                .dam_per = 34,
                .dam_per_float = 0.34f,
                .attack_speed = 0.09f,
                .cri = 16,
                .cri_dam = 100,
                .double_per = 7,
                .hit = 23,
                .magic_hit = 25,
                .hp = 860,
                .defense = 99,
                .reduction = 5,
                .block = 12.5f,
                .miss = 16,
                .regist = 5,
                .potion = 3,
                .red_heal = 28,
                .cooldown = 0.2f,
                .weight = 65,
                .item = 0,
                .gold = 0,
                .exp = 10,
                .anti_magic = 3,
                .pts4 = 0,
                .pts5 = 0,
                .pts6 = 0,
                .pts7 = 0,
                .power = 5150});
  // The support weapon (entry 1) has its own row and plus level.
  EXPECT_EQ(db->Get_Total_Cri_Per(1), 2 + 5 + 5);
  EXPECT_EQ(db->Get_Total_Hit_Success(1), 3 + (5 + 2) + 2 + 5);
  EXPECT_EQ(db->Get_Total_Damage(1, 1), 0 + 6 + 2 + 8 + 6 + 5 + 10);
}

// Every collection kind, passive skills, bought abilities, stones, adventurer grade, avatars, TB and mastery.
//   C: 1→8 (monster 4 at level 1), 5→30 (material 10 at level 2), 18→2, 21→3, 24→2; weapon soul 1→5,
//      shield soul 5→40, skin piece 1→1; skin sets 12→6; passives 5→7+trunc(2.1)=9, 10→6, 1→4
//   stats STR 5, DEX 4, INT 6, VIT 10; points: damage % 10, speed % 20, experience % 6, resistance 3.5
//   damage max: 6 + gold 4 + 6 + skin 1 + passive 4 + avatars (2+3)+(12+9) 26 + 8 + 5 + 1 + fire 5 + ice 2
//               + TB 11 + weapon mastery 5 = 84; min: 3 + 4 + 3 + 1 + 4 + 26 + 8 + 5 + 1 + 5 + 2 + 11 + 5 = 78
//   damage percent: TB 6 + adventurer 10 = 16, + 10 points = 26: 84 + trunc(21.84) = 105, 78 + trunc(20.28) = 98
//   HP: 400 + 50 + 30 + 9 + 250 + (30 + 40) + 30 + 60 + TB (40 + 5×2) + avatar 30 + adventurer 100
//       + shield mastery 12 = 1091
//   power: 25 × (12 + 6) + trunc(9 × 20 × 60 × 0.01) 108 + trunc(105 × 1.2) 126 + 0 + 891
//          + trunc(5×25 + 3×25 + 9×20 + 8.5×10 + 25.5×5 + 0 + 17×10) 762 = 2337
TEST_F(HeroTotalsTest, HeroWithCollectionsAndAbilities) {
  Collections3();
  EXPECT_EQ(db->Get_Hero_Str(), 5);
  EXPECT_EQ(db->Get_Hero_Vit(), 10);
  ExpectTotals({.dmg_min = 78,
                .dmg_max = 84,
                .end_min = 98,
                .end_max = 105,
                .passive_eq = 16,
                .dam_per = 26,
                .dam_per_float = 0.26f,
                .attack_speed = 0.2f,
                .cri = 9,
                .cri_dam = 60,
                .double_per = 0,
                .hit = 8.5f,
                .magic_hit = 25.5f,
                .hp = 1091,
                .defense = 12,
                .reduction = 0,
                .block = 5,
                .miss = 3,
                .regist = 9,
                .potion = 17,
                .red_heal = 46,
                .cooldown = 0.03f,
                .weight = 55,
                .item = 0,
                .gold = 6,
                .exp = 6,
                .anti_magic = 0,
                .pts4 = 10,
                .pts5 = 20,
                .pts6 = 6,
                .pts7 = 3.5f,
                .power = 2337});
}

// ---- Precision traps: each case would land on another integer in double precision or in another order ----

// 10 % of 100: (f(10) × 0.01) × f(100) is 9.9999990 in single precision (double: 10; (10 × 100) × 0.01: 10).
TEST_F(HeroTotalsTest, DamagePercentIsSinglePrecisionInItsOrder) {
  TableOf<RefWeapon>(*t).Add(3, RefWeapon{.ITEM_RARE = 1, .ITME_DAMAGE = 98, .ITME_ATTACK_SPEED = 1.0f});
  r->Inven_Weapon_Index[0] = 3;
  r->Staus_Abiliy[4] = 5;  // 2 × 5 = 10 damage percent
  ASSERT_EQ(db->Get_Total_Damage(1, 0), 100);
  EXPECT_EQ(db->Get_Total_Damage_End(1, 0), 109);
}

// A negative percent truncates toward zero: −10 % of 100 is −9.9999990 and takes 9 off (rounding down
// or double precision would take 10).
TEST_F(HeroTotalsTest, NegativeDamagePercentTruncatesTowardZero) {
  TableOf<RefWeapon>(*t).Add(3, RefWeapon{.ITEM_RARE = 1, .ITME_DAMAGE = 98, .ITME_ATTACK_SPEED = 1.0f});
  r->Inven_Weapon_Index[0] = 3;
  TableOf<Ref13Jewel>(*t).Add(1, Ref13Jewel{.ITEM_RARE = 1, .ITME_SP_1_INDEX = 2, .ITME_SP_1_VAL = -10});
  r->Eq_13_Charm_Bool[1] = true;
  ASSERT_EQ(db->Get_Total_Damage_Persent(), -10);
  EXPECT_EQ(db->Get_Total_Damage_End(1, 0), 91);
}

// A red potion of 50 with 10 % potion effect heals 54, and 10 % more gold on 100 gives 109.
TEST_F(HeroTotalsTest, PercentBonusesTruncateTheSinglePrecisionProduct) {
  r->Ability_Lv[5] = 25;   // red potion 25 + 25 = 50
  r->Ability_Lv[14] = 10;  // fire stone potion effect 10
  EXPECT_EQ(db->Get_Red_Potion_Recovery(), 50);
  EXPECT_EQ(db->Get_Total_Red_Potion_Heal(), 54);
  EXPECT_EQ(db->Get_Value_by_Plus_Persent(100, 10.0f), 109);

  TableOf<Ref13Jewel>(*t).Add(1, Ref13Jewel{.ITEM_RARE = 1, .ITME_SP_1_INDEX = 10, .ITME_SP_1_VAL = 10});
  r->Eq_13_Charm_Bool[1] = true;
  EXPECT_EQ(db->Get_Total_Get_Gold(), 10.0f);
  EXPECT_EQ(db->Get_Gold_By_All_Passive(100), 109);
}

// Critical chance 0 + 5 and critical damage 3 + 50: 5 × 20 × 53 × 0.01 is 53 in single precision taken in
// this order, but 52 as (5 × 53 × 0.01) × 20 or in double precision.
TEST_F(HeroTotalsTest, CriticalTermOfPowerKeepsItsOrder) {
  TableOf<RefWeapon>(*t).Add(3, RefWeapon{.ITEM_RARE = 1,
                                          .ITEM_MIN_DAM = 3,
                                          .ITME_DAMAGE = 6,
                                          .ITME_ATTACK_SPEED = 1.0f,
                                          .ITME_DEX = 5,
                                          .ITME_CRI_PER = 0,
                                          .ITME_CRI_DAM = 3});
  r->Inven_Weapon_Index[0] = 3;
  // As the bare hero but critical 5 and critical damage 53: 50 + 53 + 8 + 0 + 10 + 400.
  EXPECT_EQ(db->Get_Total_Power(), 521);
}

// A block of 0.02 from the table times 25 is 0.5 in single precision; in double it stays just below, and the
// power's last term would lose one point.
TEST_F(HeroTotalsTest, ProtectionTermOfPowerIsSinglePrecision) {
  TableOf<RefShield>(*t).Add(3, RefShield{.ITEM_RARE = 1, .ITEM_DEFENSE = 2, .ITEM_MISS = 1, .ITEM_BLOCKING = 0.02f});
  r->Inven_Shield_Index[0] = 3;
  r->Staus_Abiliy[1] = 1;  // DEX 1: miss 0.5 + 1, hit 0.5 + 5
  // 50 + 84 + 8 + 0 + 10 + trunc(0.5 + 37.5 + 100 + 55 + 100) 293 (double: 292).
  EXPECT_EQ(db->Get_Total_Power(), 445);
}

// Left to right, 5 + 16777216 rounds to 16777220 and the collection's 1 is lost again; the exact sum is 16777222.
TEST_F(HeroTotalsTest, CriticalChanceAddsLeftToRight) {
  TableOf<RefWeapon>(*t).Add(3, RefWeapon{.ITEM_RARE = 1, .ITME_DAMAGE = 6, .ITME_ATTACK_SPEED = 1.0f});
  r->Inven_Weapon_Index[0] = 3;
  TableOf<Ref13Jewel>(*t).Add(1, Ref13Jewel{.ITEM_RARE = 1, .ITME_SP_1_INDEX = 18, .ITME_SP_1_VAL = 16777216});
  r->Eq_13_Charm_Bool[1] = true;
  db->MAX_EQCL_INDEX = 1;
  TableOf<RefEqCollect>(*t).Add(1, RefEqCollect{.S_SCO_SP_INDEX = 18, .S_SCO_SP_VALUE = 1});
  r->EQ_COLLECTION[1] = true;
  EXPECT_EQ(db->Get_Total_Cri_Per(0), 16777220.0f);
}

// HP is summed in double: an odd total above 2^24 keeps its last point (single precision would drop it).
TEST_F(HeroTotalsTest, HpIsSummedInDoublePrecision) {
  TableOf<RefTB>(*t).Add(1, RefTB{.ITEM_RARE = 1, .ITME_HP = 16777007});
  r->Eq_18_Tb_Bool[1] = true;
  EXPECT_EQ(db->Get_Total_Hp(), 16777217.0);
}

// Stored levels at the top of the int range add their full share: no term wraps below zero.
TEST_F(HeroTotalsTest, TopStoredLevelsAddTheirFullShare) {
  r->Ability_Lv[4] = INT32_MAX;  // 25 HP a level
  for (int a = 6; a <= 10; ++a) r->Ability_Lv[a] = INT32_MAX / 2;
  EXPECT_GT(db->Get_Total_Hp(), 2.0 * INT32_MAX);
  r->Staus_Abiliy[4] = INT32_MAX;
  EXPECT_EQ(db->Get_Data_Hero_by_Stats_Sp(4), 2.0f * static_cast<float>(INT32_MAX));
  r->Inven_Weapon_Plus[0] = INT32_MAX;  // a point of hit a level
  EXPECT_GT(db->Get_Total_Hit_Success(0), 1e9f);
}

// ---- Bases, caps and edge cases of the totals ----

TEST_F(HeroTotalsTest, BlockAndMissAreCappedAt90OthersAreNot) {
  TableOf<RefShield>(*t).Add(3, RefShield{.ITEM_RARE = 1, .ITEM_MISS = 150, .ITEM_BLOCKING = 95.5f});
  r->Inven_Shield_Index[0] = 3;
  TableOf<Ref13Jewel>(*t).Add(
      1, Ref13Jewel{
             .ITEM_RARE = 1, .ITME_SP_1_INDEX = 18, .ITME_SP_1_VAL = 200, .ITME_SP_2_INDEX = 14, .ITME_SP_2_VAL = 300});
  r->Eq_13_Charm_Bool[1] = true;
  EXPECT_EQ(db->Get_Total_Block(), 90.0f);
  EXPECT_EQ(db->Get_Total_Miss(), 90.0f);
  EXPECT_EQ(db->Get_Total_Cri_Per(0), 207.0f);
  EXPECT_EQ(db->Get_Total_Regist(), 305.0f);
}

TEST_F(HeroTotalsTest, PowerFloorsDamageAndHp) {
  // Damage 0 or less counts as 1; an HP below 200 adds nothing; a slow weapon (speed 0.5) adds 0.5 to the factor.
  TableOf<RefWeapon>(*t).Add(3, RefWeapon{.ITEM_RARE = 1,
                                          .ITEM_ADD_DAM = -10,
                                          .ITME_ATTACK_SPEED = 0.5f,
                                          .ITME_DEX = 5,
                                          .ITME_CRI_PER = 2,
                                          .ITME_CRI_DAM = 10});
  r->Inven_Weapon_Index[0] = 3;
  r->playerLevel = -2;  // HP 180
  ASSERT_LT(db->Get_Total_Damage_End(1, 0), 1);
  ASSERT_LT(db->Get_Total_Hp(), 200.0);
  // 50 + 84 + trunc(1 × 1.5) + 0 + 0 + 400
  EXPECT_EQ(db->Get_Total_Power(), 535);
}

TEST_F(HeroTotalsTest, StatPointBonuses) {
  r->Staus_Abiliy[4] = 3, r->Staus_Abiliy[5] = 4, r->Staus_Abiliy[6] = 5, r->Staus_Abiliy[7] = 3;
  EXPECT_EQ(db->Get_Total_Damage_Persent(), 6);
  EXPECT_FLOAT_EQ(db->Get_Total_Attack_Speed_Up(), 0.08f);
  EXPECT_EQ(db->Get_Total_Exp_Up(), 10);
  EXPECT_EQ(db->Get_Total_Regist(), 6.5f);
  EXPECT_EQ(db->Get_Data_Hero_by_Stats_Sp(3), 0.0f);
  EXPECT_FLOAT_EQ(db->Get_Persent_Int_To_Float(25), 0.25f);
}

}  // namespace
