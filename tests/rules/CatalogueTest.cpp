/*
 * Checks how a kind and an index are turned into rarity, stats, name, icon and colour, and then
 * how weapon proficiency grows and pays out. The fixture fills small data tables before each test,
 * and the tests compare what the rules object returns with tables of expected cases. Some kinds
 * read their own row, piece kinds borrow from the full item, and others work without a row, so a
 * case depends on both the rows in SetUp and the kind's own rule. The proficiency test adds its
 * own rows and then moves one record through gaining experience, reaching the threshold and
 * levelling up, so its steps must stay in order.
 */
#include <gtest/gtest.h>

#include "core/tables/TableOf.h"
#include "data/CountCollectionRow.h"
#include "data/Ref13Jewel.h"
#include "data/Ref15Pet.h"
#include "data/Ref16Honor.h"
#include "data/Ref19Adv.h"
#include "data/Ref5Armor.h"
#include "data/RefArtipact.h"
#include "data/RefShield.h"
#include "data/RefSkin.h"
#include "data/RefSwordsoul.h"
#include "data/RefTB.h"
#include "data/RefWeapon.h"
#include "rules/Vocabulary.h"
#include "tests/support/rules/RulesFixture.h"

namespace {

class CatalogueTest : public RulesFixture {
 protected:
  // The base SetUp runs first because the table builder and the rules objects used here come from
  // the fixture. Changing a number in a row below changes the expectations in several tests.
  void SetUp() override {
    RulesFixture::SetUp();
    DataTables& t = tables.Tables();
    // Three texts get real words; the other expected texts show the numbered form, such as
    // "ui1216" or "name732", so a wrong text number shows up in the failure.
    tables.Ui(487, "piece").Ui(876, "Charm").Ui(1181, "Avatar").AllTexts(1300);
    // Item 1 and the higher item of a table have different rarities, which lets a test tell a read
    // of the asked row from a fall back to item 1.
    tables.Add(TableOf<RefSkin>(t), 1, RefSkin{.S_NAME = 601, .S_RARE = 2})
        .Add(TableOf<RefSkin>(t), 4, RefSkin{.S_NAME = 604, .S_RARE = 5})
        .Add(TableOf<RefWeapon>(t), 1, RefWeapon{.ITEM_NAME_INT = 701, .ITEM_RARE = 1})
        .Add(TableOf<RefWeapon>(t), 9, RefWeapon{.ITEM_NAME_INT = 709, .ITEM_RARE = 6})
        .Add(TableOf<RefShield>(t), 9, RefShield{.ITEM_NAME_INT = 719, .ITEM_RARE = 4})
        .Add(TableOf<Ref5Armor>(t), 1, Ref5Armor{.ITEM_NAME_INT = 731, .ITEM_RARE = 3})
        .Add(TableOf<Ref5Armor>(t), 2,
             Ref5Armor{.ITEM_NAME_INT = 732,
                       .ITEM_RARE = 4,
                       .ITEM_DEFENSE = 30,
                       .ITME_SP_1_INDEX = 2,
                       .ITME_SP_1_VAL = 5,
                       .ITME_SP_2_INDEX = 18,
                       .ITME_SP_2_VAL = 7,
                       .EQ_DAM_PASSIVE = 12})
        .Add(TableOf<Ref13Jewel>(t), 150,
             Ref13Jewel{.ITEM_NAME_INT = 740,
                        .ITEM_RARE = 3,
                        .ITEM_DEFENSE = 8,
                        .ITME_SP_1_INDEX = 4,
                        .ITME_SP_1_VAL = 1,
                        .ITME_SP_2_INDEX = 6,
                        .ITME_SP_2_VAL = 2})
        .Add(TableOf<Ref13Jewel>(t), 250, Ref13Jewel{.ITEM_RARE = 5})
        .Add(TableOf<Ref13Jewel>(t), 301, Ref13Jewel{.ITEM_RARE = 2})
        .Add(TableOf<Ref15Pet>(t), 2,
             Ref15Pet{.ITEM_NAME_INT = 750,
                      .ITEM_RARE = 5,
                      .ITEM_DAM = 40,
                      .ITME_SP_1_INDEX = 1,
                      .ITME_SP_1_VAL = 3,
                      .ITME_SP_2_INDEX = 0,
                      .ITME_SP_2_VAL = 0,
                      .EQ_DAM_PASSIVE = 9})
        .Add(TableOf<Ref16Honor>(t), 3, Ref16Honor{.ITEM_NAME_INT = 760, .ITEM_RARE = 7, .ITEM_DAM_UP = 99})
        .Add(TableOf<RefSwordsoul>(t), 2,
             RefSwordsoul{.ITEM_NAME_INT = 770,
                          .ITEM_RARE = 6,
                          .ITME_DAM_UP = 15,
                          .ITME_SP_1_INDEX = 19,
                          .ITME_SP_1_VAL = 4,
                          .ITME_SP_2_INDEX = 20,
                          .ITME_SP_2_VAL = 6,
                          .SOUL_DAMAGE_PERSENT = 77})
        .Add(TableOf<Ref19Adv>(t), 5, Ref19Adv{.EQ_NAME_INT = 780, .EQ_RARE = 3})
        .Add(TableOf<RefArtipact>(t), 4,
             RefArtipact{
                 .ITEM_NAME_INT = 790, .ITEM_RARE = 2, .ITEM_DAM_UP = 11, .ITME_SP_1_INDEX = 10, .ITME_SP_1_VAL = 25})
        .Add(TableOf<RefTB>(t), 1, RefTB{.ITEM_NAME_INT = 795, .ITEM_RARE = 4, .ITME_DAM_UP = 50});
  }
};

// The summary holds, in order, rarity, main stat, first ability and its value, second ability and
// its value, passive damage and name number. Armor 2 fills all eight: 4, 30, 2, 5, 18, 7, 12, 732.
// The 99 of avatar 3, the 77 of sword soul 2 and the 50 of kind 18 are in the rows but must not
// appear.
TEST_F(CatalogueTest, SummaryTakesTheColumnsOfEachKind) {
  struct Case {
    int32_t type, index;
    // Kinds 102, 103 and 104 take the rarity of weapon 9, shield 9 and avatar 3 (6, 4 and 7) but
    // keep name number 1. An unknown kind such as 42 gives rarity 1 and name 1 with no stats.
    EqSummary summary;
  } cases[] = {
      {0, 4, {5, 0, 0, 0, 0, 0, 0, 604}},     {1, 9, {6, 0, 0, 0, 0, 0, 0, 709}},
      {2, 9, {4, 0, 0, 0, 0, 0, 0, 719}},     {5, 2, {4, 30, 2, 5, 18, 7, 12, 732}},
      {13, 150, {3, 8, 4, 1, 6, 2, 0, 740}},   // charms have no passive damage
      {15, 2, {5, 40, 1, 3, 0, 0, 9, 750}},    // pets: damage as the main stat
      {16, 3, {7, 0, 0, 0, 0, 0, 0, 760}},     // avatars: rarity and name only
      {17, 2, {6, 15, 19, 4, 20, 6, 0, 770}},  // sword souls: damage up
      {18, 1, {4, 0, 0, 0, 0, 0, 0, 795}},    {19, 5, {3, 0, 0, 0, 0, 0, 0, 780}},
      {21, 4, {2, 11, 10, 25, 0, 0, 0, 790}},  // artifacts: one ability
      {20, 7, {1, 0, 0, 0, 0, 0, 0, 1}},       // runes have no table
      {99, 2, {1, 0, 0, 0, 0, 0, 0, 1}},      {100, 46, {6, 0, 0, 0, 0, 0, 0, 1}},
      {101, 3, {3, 0, 0, 0, 0, 0, 0, 1}},     {102, 9, {6, 0, 0, 0, 0, 0, 0, 1}},
      {103, 9, {4, 0, 0, 0, 0, 0, 0, 1}},     {104, 3, {7, 0, 0, 0, 0, 0, 0, 1}},
      {105, 0, {5, 0, 0, 0, 0, 0, 0, 1}},     {42, 1, {1, 0, 0, 0, 0, 0, 0, 1}},
  };
  for (const auto& c : cases) EXPECT_EQ(eq->Get_Eq_Csv_Data(c.type, c.index), c.summary) << c.type << "/" << c.index;
  // A kind that has a table does not fall back for an index above its rows: armor 77 throws,
  // unlike the kinds without a table above.
  EXPECT_THROW(eq->Get_Eq_Csv_Data(5, 77), TableKeyError);
}

// Zero and negative indexes are read as item 1, so armor -3 has armor 1's rarity 3 and weapon 0
// has name number 701.
TEST_F(CatalogueTest, IndexesBelowTwoReadItemOne) {
  EXPECT_EQ(eq->Get_Rare_Equipments(5, 0), eq->Get_Rare_Equipments(5, 1));
  EXPECT_EQ(eq->Get_Rare_Equipments(5, -3), 3);
  EXPECT_EQ(eq->Get_Name_Int_Equipment(1, 0), 701);
  // Skins do not follow that rule: skin 0 gives rarity 1, although row 1 holds rarity 2.
  EXPECT_EQ(db->Get_Rare_Skin(0), 1);
  EXPECT_EQ(db->Get_Rare_Skin(4), 5);
}

// For charms the number in the icon is the rarity and the index only picks the prefix: 150 gives
// "hard" with rarity 3, 250 gives "hell" with rarity 5. Piece kinds share the icon of the full
// item, and an unlisted kind such as 77 falls back to "eq_kind_index".
TEST_F(CatalogueTest, IconNames) {
  struct Case {
    int32_t type, index;
    const char* icon;
  } cases[] = {
      {0, 4, "h4"},
      {1, 9, "wp_9"},
      {102, 9, "wp_9"},
      {2, 9, "sd_9"},
      {103, 9, "sd_9"},
      {13, 150, "eq_charm_hard_3"},
      {13, 250, "eq_charm_hell_5"},
      {13, 301, "eq_charm_2"},
      {16, 3, "avt_3"},
      {104, 3, "avt_3"},
      {20, 7, "eq_16_7"},
      {21, 4, "AR4"},
      {99, 2, "Icon_Gem"},
      {99, 5, "box_0"},
      {100, 0, "Icon_Sp"},
      {100, 33, "m33"},
      {101, 6, "box_6"},
      {105, 0, "Icon_Magicstone"},
      {5, 2, "eq_5_2"},
      {77, 3, "eq_77_3"},
  };
  for (const auto& c : cases) EXPECT_EQ(eq->Get_Sprite_Name_Equipment(c.type, c.index), c.icon);
  // SetUp adds no skin 12, so this name is built from the index alone.
  EXPECT_EQ(eq->Get_Sprite_Name_Skin(12), "h12");
}

// Weapon and shield pieces use the item's own name plus text 487 in brackets. Charms, avatars,
// artifacts and kinds 18 and 19 use one shared text instead of the name number in their row. Kinds
// 99 and 105 give an empty string even when the number prefix is asked for.
TEST_F(CatalogueTest, DisplayNames) {
  struct Case {
    int32_t type, index;
    bool withNo;
    const char* name;
  } cases[] = {
      {5, 2, true, "(no.2) name732"},
      {5, 2, false, "name732"},
      {13, 150, true, "(no.150) Charm"},  // one name for every charm
      {16, 3, false, "Avatar"},
      {14, 1, false, "ui1216"},
      {18, 1, false, "ui857"},
      {21, 4, false, "ui1284"},
      {100, 12, false, "ui22"},
      {101, 2, true, "(no.2) ui861"},
      {102, 9, false, "name709(piece)"},
      {103, 9, false, "name719(piece)"},
      {104, 3, false, "Avatar(piece)"},
      {99, 1, true, ""},
      {105, 0, true, ""},
      {19, 5, false, "ui1024"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(eq->Get_String_Name_Equipment(c.type, c.index, c.withNo), c.name) << c.type << "/" << c.index;
  EXPECT_EQ(eq->Get_String_Name_Skin(4, true), "(no.4) name604");
  // Skin 0 loses the "(no.)" prefix although it is asked for, and its name is text 1, not row 1's
  // 601.
  EXPECT_EQ(eq->Get_String_Name_Skin(0, true), "name1");
}

TEST_F(CatalogueTest, Colours) {
  EXPECT_EQ(eq->Get_Color_Equipment(1, 9), Vocabulary::Yellow);           // rarity 6
  EXPECT_EQ(eq->Get_Color_Equipment(5, 0), (Color{0, 160 / 255.0f, 1}));  // item 1's rarity 3
  // SetUp adds only row 5 for kind 19, so this grey has to come without reading row 2.
  EXPECT_EQ(eq->Get_Color_Equipment(19, 2), Color::Rgb255(115, 115, 115));
  EXPECT_EQ(eq->Get_Color_Equipment(99, 3), Vocabulary::Red);
  EXPECT_EQ(eq->Get_Color_Equipment(100, 9), Vocabulary::Red);
  EXPECT_EQ(eq->Get_Color_Equipment(105, 0), Vocabulary::Magenta);
  EXPECT_EQ(eq->Get_Color_Equipment(20, 3), Vocabulary::White);
}

TEST_F(CatalogueTest, Proficiency) {
  DataTables& t = tables.Tables();
  // The limit matches the three rows added below, so a walk over the weapons ends at a row that
  // exists.
  eq->MAX_EQ_INDEX[1] = 3;
  tables
      .Add(TableOf<RefWpPro>(t), 1,
           RefWpPro{.S_SCO_RARE = 2,
                    .S_SCO_MON_INDEX = 1,
                    .S_SCO_MON_NUM = 40,
                    .S_SCO_MAT_INDEX = 27,
                    .S_SCO_MAT_NUM = 3,
                    .S_SCO_SP_INDEX = 18,
                    .S_SCO_SP_VALUE = 2})
      .Add(TableOf<RefWpPro>(t), 2,
           RefWpPro{.S_SCO_RARE = 3, .S_SCO_MON_NUM = 10, .S_SCO_SP_INDEX = 18, .S_SCO_SP_VALUE = 5})
      .Add(TableOf<RefWpPro>(t), 3,
           RefWpPro{.S_SCO_RARE = 2, .S_SCO_MON_NUM = 40, .S_SCO_SP_INDEX = 24, .S_SCO_SP_VALUE = 1});
  EXPECT_EQ(eq->Get_Pro_Csv_Data(1, 1), (ProRow{2, 1, 40, 27, 3, 18, 2, 0, 0, 0}));
  EXPECT_EQ(eq->Get_Pro_Csv_Data(19, 1), (ProRow{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  // With the level raised by one, experience grows by its square, 40 x 3 x 3 = 360, and materials
  // grow linearly, 3 x 5 = 15. The bonus is value x level, 2 x 7 = 14, so level 0 gives nothing.
  EXPECT_EQ(eq->Get_Data_Need_Exp_WpSd_Pro_upgrade(40, 2), 360);
  EXPECT_EQ(eq->Get_Data_Need_Material_WpSd_Pro_upgrade(3, 4), 15);
  EXPECT_EQ(eq->Get_Data_WpSd_Pro_Plus_By_Lv(2, 7), 14);
  EXPECT_EQ(eq->Get_Max_Lv_WpSd_Pro(1, 1), 10);

  GameData& g = Record();
  g.Weapon_Pro_Level[1] = 2;
  // Half a point under the 360 that entry 1 needs at level 2; the next half point reaches it
  // exactly, and that is enough for the red dot.
  eq->toGet_Exp_Pro(1, 1, 359.5f);
  EXPECT_EQ(eq->Get_Now_Pro_Data(1, 1), (ProProgress{2, 359.5f}));
  EXPECT_FALSE(eq->Check_Red_On_Eq_Pro(1, 2));  // 360 needed at level 2
  eq->toGet_Exp_Pro(1, 1, 0.5f);
  EXPECT_TRUE(eq->Check_Red_On_Eq_Pro(1, 2));
  // The second argument is a rarity: only entry 2 has rarity 3, and it has no experience yet.
  EXPECT_FALSE(eq->Check_Red_On_Eq_Pro(1, 3));

  g.Weapon_Pro_Level[2] = 10;
  g.Weapon_Pro_Exp[2] = 1e9f;
  EXPECT_FALSE(eq->Check_Red_On_Eq_Pro(1, 3));  // level 10 is the top: never a red dot

  g.Weapon_Pro_Level[3] = 4;
  AbilityVector bonuses = eq->Get_Data_Eq_Pro_Data_All(1);
  // Entries sharing an ability are summed: entry 1 gives 2 x level 2 and entry 2 gives 5 x level
  // 10, 54 in all.
  EXPECT_EQ(bonuses[18], 2 * 2 + 10 * 5);
  EXPECT_EQ(bonuses[24], 4);
  EXPECT_EQ(bonuses[0], 0);

  // The level goes from 2 to 3 and the 360 points held are spent, leaving 0.
  eq->toLvup_Pro(1, 1);
  EXPECT_EQ(g.Weapon_Pro_Level[1], 3);
  EXPECT_EQ(g.Weapon_Pro_Exp[1], 0.0f);
  eq->toLvup_Pro(5, 1);  // other kinds have no proficiency
  EXPECT_EQ(eq->Get_Now_Pro_Data(5, 1), ProProgress{});
}

}  // namespace
