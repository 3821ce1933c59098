/*
 * Checks the stage rules of a game by numbers: what a table row turns into, what a stage drops or
 * pays, how many tickets are left and how stages are named. SetUp fills the tables and the hero; a
 * test then changes the record, caps or event flags it needs, calls dungeon or db and compares
 * exact results. Where a rule draws at random, a ScriptedRandom lists the range and the value of
 * the draws in the order in which the rules ask for them. The upper bound of an integer range is
 * exclusive, so Int(1, 6, 4) is a draw of 1 to 5 that gives 4.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/services/CoreUpHooks.h"
#include "core/tables/TableOf.h"
#include "data/Ref12Guarder.h"
#include "data/Ref9Neckless.h"
#include "data/RefShield.h"
#include "data/RefSkin.h"
#include "data/RefStage.h"
#include "data/RefWeapon.h"
#include "data/StageEquipmentDropRow.h"
#include "data/StageExtraDropsRow.h"
#include "data/StageFiveMonsterRow.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "tests/rules/HeroRulesFixture.h"
#include "tests/support/core/TestEventService.h"
#include "tests/support/rules/ScriptedRandom.h"

namespace {

// One sample row per stage table, with distinct numbers in every column the descriptor reads, on
// a hero without gear or collections (no gold or item gain). The columns the stage tables of modes
// 0, 1, 2, 4, 5, 10 and 11 share (StageRowHead) are set in braces of their own, then each table's
// own drops in column order.
class StageRulesTest : public HeroRulesFixture {
 protected:
  // gtest builds a new fixture object for each test and runs this before the test body. The base
  // SetUp has to come first, because the lines below already work with eq, t and r.
  void SetUp() override {
    HeroRulesFixture::SetUp();
    // Closes kinds 0 to 21 with a cap of 0, so that equipment of a kind plays a part where a cap
    // is opened on purpose, here for 13, 18 and 9 and later inside single tests.
    for (int kind = 0; kind <= 21; ++kind) eq->MAX_EQ_INDEX[kind] = 0;
    // Leaves room for the charm index 90 of stage 25 and for its raised values 190 and 290. The
    // difficulty test lowers this to 250 to see the cap at work.
    eq->MAX_EQ_INDEX[13] = 300;
    // Covers the slots 2 to 7 that the TB tracking test fills.
    eq->MAX_EQ_INDEX[18] = 20;
    // The hero wears weapon 1, shield 1 and skin 1, none of them with a gain ability.
    TableOf<RefWeapon>(*t).Add(1, RefWeapon{.ITEM_RARE = 1});
    TableOf<RefShield>(*t).Add(1, RefShield{.ITEM_RARE = 1});
    TableOf<RefSkin>(*t).Add(1, RefSkin{.S_RARE = 1});
    r->playerLevel = 1;
    r->Inven_Weapon_Index[0] = 1;
    r->Inven_Shield_Index[0] = 1;
    r->Equiped_Skin = 1;
    // From here on t is this reference and hides the fixture's pointer of the same name, which is
    // why the calls above pass *t and those below pass t.
    DataTables& t = tables.Tables();
    tables.Ui(1019, "Grade Trial ");  // as shipped: a space for the grade number written after it
    // The names expected further down, such as ui1283 and name61, need these texts. Text 1019
    // keeps the value set just before, as the mode 8 names show.
    tables.AllTexts(1300);
    // Key 25 is the stage number the mode 0 tests ask for. Its second equipment drop has an index
    // and a percent but no type column: the descriptor gives type 13 for it at position 23, with
    // 90 at 24 and 4.0 at 25.
    tables.Add(TableOf<RefStage>(t), 25,
               RefStage{{.BOSS_LV = 10,
                         .NORMAL_LV = 8,
                         .STAGE_M1 = 11,
                         .STAGE_M2 = 12,
                         .STAGE_M3 = 13,
                         .STAGE_M4 = 14,
                         .BOSS_INDEX = 15,
                         .BG_INDEX = 16,
                         .WEATHER_INDEX = 17,
                         .OBSTACLE_INDEX = 18,
                         .BGM_INDEX = 19,
                         .GET_RUBY = 20,
                         .MATERIAL_INDEX = 21,
                         .MATERIAL_PERSENT = 22.5f},
                        /*EQ_1_TYPE=*/5,
                        /*EQ_1_INDEX=*/7,
                        /*EQ_1_PERSENT=*/3.5f,
                        /*EQ_2_INDEX=*/90,
                        /*EQ_2_PERSENT=*/4.0f});
    // Unlike the mode 0 row, this one carries its own material count (44, position 14) and a
    // rarity range in place of an equipment index: 2 and 4 go to positions 21 and 22, and position
    // 19 stays 0.
    tables.Add(TableOf<RefStageBoss>(t), 3,
               RefStageBoss{{.BOSS_LV = 30,
                             .NORMAL_LV = 31,
                             .STAGE_M1 = 32,
                             .STAGE_M2 = 33,
                             .STAGE_M3 = 34,
                             .STAGE_M4 = 35,
                             .BOSS_INDEX = 36,
                             .BG_INDEX = 37,
                             .WEATHER_INDEX = 38,
                             .OBSTACLE_INDEX = 39,
                             .BGM_INDEX = 40,
                             .GET_RUBY = 41,
                             .MATERIAL_INDEX = 42,
                             .MATERIAL_PERSENT = 43.5f},
                            /*MATERIAL_NUMB=*/44,
                            /*EQ_1_TYPE=*/9,
                            /*EQ_1_MIN_RARE=*/2,
                            /*EQ_1_MAX_RARE=*/4,
                            /*EQ_1_PERSENT_RARE=*/6.5f});
    // The unnamed columns are zero, so the expected descriptor of mode 2 has values at positions
    // 0, 1, 14 and 18 alone.
    tables.Add(TableOf<RefStagePet>(t), 2,
               RefStagePet{{.BOSS_LV = 1, .NORMAL_LV = 2}, /*MATERIAL_NUMB=*/3, /*EQ_1_TYPE=*/15});
    // The argument is the base number of the row. Bases lie ten apart, so one column differs from
    // table to table and a row read from the wrong table shows up, even though the ranges overlap:
    // 50 runs up to 63 and the next row starts at 60.
    tables.Add(TableOf<RefStage4Nazaric>(t), 37, Ref4Row<RefStage4Nazaric>(50));
    tables.Add(TableOf<RefStage5>(t), 4, Ref4Row<RefStage5>(60));
    tables.Add(TableOf<RefStage6>(t), 2, StageRow<RefStage6>(70));
    tables.Add(TableOf<RefStage7>(t), 2, StageRow<RefStage7>(80));
    tables.Add(TableOf<RefStage8>(t), 2, EqStageRow<RefStage8>(90));
    tables.Add(TableOf<RefStage9>(t), 2, EqStageRow<RefStage9>(100));
    tables.Add(TableOf<RefStage10>(t), 6, Ref4Row<RefStage10>(110));
    tables.Add(TableOf<RefStage11>(t), 6, Ref4Row<RefStage11>(120));
    // Necklaces 1 to 3 of rarities 1, 3, 3 for the equipment index draws.
    eq->MAX_EQ_INDEX[9] = 3;
    tables.Add(TableOf<Ref9Neckless>(t), 1, Ref9Neckless{.ITEM_RARE = 1})
        .Add(TableOf<Ref9Neckless>(t), 2, Ref9Neckless{.ITEM_RARE = 3})
        .Add(TableOf<Ref9Neckless>(t), 3, Ref9Neckless{.ITEM_RARE = 3});
  }

  // Rows with the level columns BOSS_LV and NORMAL_LV and a second drop (modes 4, 5, 10, 11).
  template <class Row>
  static Row Ref4Row(int32_t b) {
    // With b = 110 the first material is 122 and the second 123. The percents 12.5 and 7.5 and the
    // second type 6 do not depend on b. Modes 10 and 11 pass the second drop on at positions 18 to
    // 20; the descriptors expected for modes 4 and 5 leave those at 0.
    return Row{{.BOSS_LV = b,
                .NORMAL_LV = b + 1,
                .STAGE_M1 = b + 2,
                .STAGE_M2 = b + 3,
                .STAGE_M3 = b + 4,
                .STAGE_M4 = b + 5,
                .BOSS_INDEX = b + 6,
                .BG_INDEX = b + 7,
                .WEATHER_INDEX = b + 8,
                .OBSTACLE_INDEX = b + 9,
                .BGM_INDEX = b + 10,
                .GET_RUBY = b + 11,
                .MATERIAL_INDEX = b + 12,
                .MATERIAL_PERSENT = 12.5f},
               /*MATERIAL_2_TYPE=*/6,
               /*MATERIAL_2_INDEX=*/b + 13,
               /*MATERIAL_2_PERSENT=*/7.5f};
  }
  // Rows for modes 6 and 7. The map columns come in another order than in the descriptor: with b =
  // 70, BGM is 78, obstacle 79 and weather 80, while the descriptor holds weather at position 8,
  // obstacle at 9 and BGM at 10, thus 80, 79, 78.
  template <class Row>
  static Row StageRow(int32_t b) {
    return Row{.STAGE_LV = b,
               .STAGE_BOSS_LV = b + 1,
               .STAGE_M1 = b + 2,
               .STAGE_M2 = b + 3,
               .STAGE_M3 = b + 4,
               .STAGE_M4 = b + 5,
               .STAGE_M5_BOSS = b + 6,
               .STAGE_MAP_BG = b + 7,
               .STAGE_MAP_BGM = b + 8,
               .STAGE_MAP_OBSTACLE = b + 9,
               .STAGE_MAP_WEATHER = b + 10,
               .STAGE_DROP_MAT1_INDEX = b + 11,
               .STAGE_DROP_MAT1_PER = 33.5f,
               .STAGE_DROP_MAT2_NUM = b + 12,
               .STAGE_DROP_EQ_RARE_MIN = 2,
               .STAGE_DROP_EQ_RARE = 3,
               .STAGE_DROP_EQ_PER = 9.5f};
  }
  // Rows for modes 8 and 9, the same as StageRow except that they have no STAGE_DROP_MAT2_NUM.
  // Positions 15 to 17, where modes 6 and 7 carry their second material, therefore stay 0 in these
  // two modes.
  template <class Row>
  static Row EqStageRow(int32_t b) {
    return Row{.STAGE_LV = b,
               .STAGE_BOSS_LV = b + 1,
               .STAGE_M1 = b + 2,
               .STAGE_M2 = b + 3,
               .STAGE_M3 = b + 4,
               .STAGE_M4 = b + 5,
               .STAGE_M5_BOSS = b + 6,
               .STAGE_MAP_BG = b + 7,
               .STAGE_MAP_BGM = b + 8,
               .STAGE_MAP_OBSTACLE = b + 9,
               .STAGE_MAP_WEATHER = b + 10,
               .STAGE_DROP_MAT1_INDEX = b + 11,
               .STAGE_DROP_MAT1_PER = 33.5f,
               .STAGE_DROP_EQ_RARE_MIN = 2,
               .STAGE_DROP_EQ_RARE = 3,
               .STAGE_DROP_EQ_PER = 9.5f};
  }
};

// Builds an expected descriptor from position and value pairs. The braces set every position to
// zero first, so comparing whole descriptors also proves that a position not named in the list was
// left at 0. If a position is named twice, the later pair wins.
StageDescriptor Positions(std::initializer_list<std::pair<int, float>> set) {
  StageDescriptor d{};
  for (auto [pos, value] : set) d[static_cast<size_t>(pos)] = value;
  return d;
}

// Compares the whole descriptor for each mode. Mode 3 gets no row from SetUp, so its numbers (166,
// 201, 51, 15) do not come from a table filled here. Modes 12 and -1 are outside the known range
// and must give an all-zero descriptor.
TEST_F(StageRulesTest, DescriptorOfEveryModeFromItsRow) {
  // kindDraws is the exclusive upper bound of the equipment kind draw and kindIndex the value it
  // returns; 0 in kindDraws means that the mode draws nothing. For mode 6, a draw of 2 out of 0 to
  // 2 gives kind 5 at position 18.
  struct Case {
    int32_t mode, stage, kindDraws, kindIndex;
    StageDescriptor expected;
  } cases[] = {
      {0, 25, 0, 0, Positions({{0, 10}, {1, 8},  {2, 11}, {3, 12},    {4, 13},  {5, 14},  {6, 15},
                               {7, 16}, {8, 17}, {9, 18}, {10, 19},   {11, 20}, {12, 21}, {13, 22.5f},
                               {14, 1}, {18, 5}, {19, 7}, {20, 3.5f}, {23, 13}, {24, 90}, {25, 4.0f}})},
      {1, 3, 0, 0,
       Positions({{0, 30},
                  {1, 31},
                  {2, 32},
                  {3, 33},
                  {4, 34},
                  {5, 35},
                  {6, 36},
                  {7, 37},
                  {8, 38},
                  {9, 39},
                  {10, 40},
                  {11, 41},
                  {12, 42},
                  {13, 43.5f},
                  {14, 44},
                  {18, 9},
                  {20, 6.5f},
                  {21, 2},
                  {22, 4}})},
      {2, 2, 0, 0, Positions({{0, 1}, {1, 2}, {14, 3}, {18, 15}})},
      {3, 9, 0, 0, Positions({{2, 166}, {3, 166}, {4, 166}, {5, 166}, {6, 201}, {7, 51}, {8, 15}, {14, 1}})},
      {4, 37, 0, 0,
       Positions({{0, 50},
                  {1, 51},
                  {2, 52},
                  {3, 53},
                  {4, 54},
                  {5, 55},
                  {6, 56},
                  {7, 57},
                  {8, 58},
                  {9, 59},
                  {10, 60},
                  {11, 61},
                  {12, 62},
                  {13, 12.5f},
                  {14, 1},
                  {15, 47},
                  {16, 100},
                  {17, 37}})},
      {5, 4, 0, 0,
       Positions({{0, 60},
                  {1, 61},
                  {2, 62},
                  {3, 63},
                  {4, 64},
                  {5, 65},
                  {6, 66},
                  {7, 67},
                  {8, 68},
                  {9, 69},
                  {10, 70},
                  {11, 71},
                  {12, 72},
                  {13, 12.5f},
                  {14, 1},
                  {15, 48},
                  {16, 100},
                  {17, 4}})},
      // Modes 6 to 9: position 0 is the STAGE_BOSS_LV column, and the equipment kind is drawn.
      {6, 2, 3, 2, Positions({{0, 71},  {1, 70},   {2, 72},  {3, 73},  {4, 74},    {5, 75},     {6, 76},
                              {7, 77},  {8, 80},   {9, 79},  {10, 78}, {12, 81},   {13, 33.5f}, {14, 1},
                              {15, 49}, {16, 100}, {17, 82}, {18, 5},  {20, 9.5f}, {21, 2},     {22, 3}})},
      {7, 2, 3, 0, Positions({{0, 81},  {1, 80},   {2, 82},  {3, 83},  {4, 84},    {5, 85},     {6, 86},
                              {7, 87},  {8, 90},   {9, 89},  {10, 88}, {12, 91},   {13, 33.5f}, {14, 1},
                              {15, 49}, {16, 100}, {17, 92}, {18, 6},  {20, 9.5f}, {21, 2},     {22, 3}})},
      {8, 2, 6, 4,
       Positions({{0, 91},
                  {1, 90},
                  {2, 92},
                  {3, 93},
                  {4, 94},
                  {5, 95},
                  {6, 96},
                  {7, 97},
                  {8, 100},
                  {9, 99},
                  {10, 98},
                  {12, 101},
                  {13, 33.5f},
                  {14, 1},
                  {18, 7},
                  {20, 9.5f},
                  {21, 2},
                  {22, 3}})},
      {9, 2, 3, 1,
       Positions({{0, 101},
                  {1, 100},
                  {2, 102},
                  {3, 103},
                  {4, 104},
                  {5, 105},
                  {6, 106},
                  {7, 107},
                  {8, 110},
                  {9, 109},
                  {10, 108},
                  {12, 111},
                  {13, 33.5f},
                  {14, 1},
                  {18, 10},
                  {20, 9.5f},
                  {21, 2},
                  {22, 3}})},
      // Golem and sunken city: as many first materials as the stage number, the second drop fixed.
      {10, 6, 0, 0,
       Positions({{0, 110},
                  {1, 111},
                  {2, 112},
                  {3, 113},
                  {4, 114},
                  {5, 115},
                  {6, 116},
                  {7, 117},
                  {8, 118},
                  {9, 119},
                  {10, 120},
                  {11, 121},
                  {12, 122},
                  {13, 12.5f},
                  {14, 6},
                  {18, 6},
                  {19, 123},
                  {20, 7.5f}})},
      {11, 6, 0, 0,
       Positions({{0, 120},
                  {1, 121},
                  {2, 122},
                  {3, 123},
                  {4, 124},
                  {5, 125},
                  {6, 126},
                  {7, 127},
                  {8, 128},
                  {9, 129},
                  {10, 130},
                  {11, 131},
                  {12, 132},
                  {13, 12.5f},
                  {14, 6},
                  {18, 6},
                  {19, 133},
                  {20, 7.5f}})},
      {12, 1, 0, 0, StageDescriptor{}},
      {-1, 1, 0, 0, StageDescriptor{}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode));
    // A script of its own for each mode, so that the draws of one case cannot serve another.
    ScriptedRandom random;
    if (c.kindDraws > 0) random.Int(0, c.kindDraws, c.kindIndex);
    // The last argument is the difficulty; 0 leaves the levels and the charm as the row has them.
    EXPECT_EQ(dungeon->Get_Dungeon_Csv_Data(c.mode, c.stage, 0), c.expected);
  }
}

// Hard adds 40 to both levels and 100 to the charm index and halves the charm percent; hell adds
// 160 and 200 and takes a fifth of the percent. For stage 25 the levels 10 and 8 become 50 and 48,
// then 170 and 168. A difficulty of 3 is treated like 0.
TEST_F(StageRulesTest, HardAndHellScaleNormalChapterLevelsAndCharm) {
  // Has to lie between 190 and 290, so that the hard charm passes unchanged and the hell charm
  // meets the cap.
  eq->MAX_EQ_INDEX[13] = 250;
  // The floats are compared exactly. That is why the hell percent is written as the product 4.0f *
  // 0.2f, which rounds like the rule, and not as a rounded decimal.
  struct Case {
    int32_t difficult;
    float waveLevel, bossLevel, charm, charmPercent;
  } cases[] = {
      {0, 10, 8, 90, 4.0f},
      {1, 50, 48, 190, 2.0f},
      {2, 170, 168, 250, 4.0f * 0.2f},  // 290 is capped at the 250 charms
      {3, 10, 8, 90, 4.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("difficulty " + std::to_string(c.difficult));
    StageDescriptor d = dungeon->Get_Dungeon_Csv_Data(0, 25, c.difficult);
    EXPECT_EQ(d[0], c.waveLevel);
    EXPECT_EQ(d[1], c.bossLevel);
    EXPECT_EQ(d[24], c.charm);
    EXPECT_EQ(d[25], c.charmPercent);
    // The flag picks the position: true reads position 0 and false position 1, both after the
    // difficulty has been added.
    EXPECT_EQ(dungeon->Get_Dungeon_Level_by_Csv(0, 25, c.difficult, true), static_cast<int32_t>(c.waveLevel));
    EXPECT_EQ(dungeon->Get_Dungeon_Level_by_Csv(0, 25, c.difficult, false), static_cast<int32_t>(c.bossLevel));
  }
  // The difficulty text goes at the very end, after the stage number if there is one. Hell uses
  // text 116 and hard text 99.
  EXPECT_EQ(dungeon->Get_String_Mode_Name(0, 25, false, 2), "name53 (ui116)");
  EXPECT_EQ(dungeon->Get_String_Mode_Name(0, 25, true, 1), "name53 - 25 (ui99)");
}

// The bound of each draw is the size of the mode's set: three kinds for modes 6, 7 and 9, six for
// mode 8. The sets have gaps, so the draw is an index and not an offset: in mode 9 index 1 gives
// kind 10 and index 2 gives kind 12.
TEST_F(StageRulesTest, EquipmentKindOfEachDungeonIsOneOfItsSet) {
  ScriptedRandom random;
  // Queued in the order of the four calls below, modes 6, 7, 8 and 9.
  random.Int(0, 3, 2).Int(0, 3, 0).Int(0, 6, 5).Int(0, 3, 2);
  EXPECT_EQ(dungeon->Get_Dungeon_Drop_Eq_Type(6), 5);
  EXPECT_EQ(dungeon->Get_Dungeon_Drop_Eq_Type(7), 6);
  EXPECT_EQ(dungeon->Get_Dungeon_Drop_Eq_Type(8), 8);
  EXPECT_EQ(dungeon->Get_Dungeon_Drop_Eq_Type(9), 12);
  EXPECT_EQ(dungeon->Get_Dungeon_Drop_Eq_Type(1), 3);  // no draw
}

// The plan is what a sweep may pay before the chances are rolled. Its first number is 3 where the
// amount comes from the GET_RUBY column (41 and 121) and 1 where gold is paid, and its last number
// is an equipment index fixed by the table, or 0 if there is none.
TEST_F(StageRulesTest, SweepPlanOfEachSweptMode) {
  ScriptedRandom random;
  // Mode 1: the second material is any of 1 to 5, the normal rarity the normal draw's (r 3.0 gives 3).
  random.Int(1, 6, 4).Float(0, 100, 3.0f);
  // 41, 42 and 44 come from the row of stage 3, as do kind 9 and the upper rarity 4. The drawn
  // material 4 has a chance of 100, so it cannot be lost later.
  SweepDrop raid = dungeon->Get_Drop_Item_by_Dungeon_by_Csv(1, 3, 0);
  EXPECT_EQ(raid, (SweepDrop{3, 0, 41, 4, 100, 3, 42, 44, 9, 3, 4, 0, 0}));
  // Mode 10: no normal rarity, the fixed equipment index from the table.
  random.Int(1, 6, 1);
  // The row has b = 110, which makes 121, 122 and 123. The count of material 122 is 6, the stage
  // number, as in the descriptor.
  EXPECT_EQ(dungeon->Get_Drop_Item_by_Dungeon_by_Csv(10, 6, 0),
            (SweepDrop{3, 0, 121, 1, 100, 6, 122, 6, 6, 0, 4, 0, 123}));
  // Mode 6: gold, the table's materials, and the equipment kind drawn again for the plan.
  random.Int(0, 3, 0).Int(0, 3, 1);
  // Two kind draws are needed because reading the descriptor already takes one. The plan keeps the
  // second: index 1 of mode 6 is kind 4.
  EXPECT_EQ(dungeon->Get_Drop_Item_by_Dungeon_by_Csv(6, 2, 0),
            (SweepDrop{1, 0, 2000, 81, 33.5f, 1, 49, 82, 4, 2, 3, 9.5f, 0}));
  // Mode 9: the event type in the difficulty argument picks the avatar (type 4: avatar 24).
  random.Int(0, 3, 0).Int(0, 3, 2);
  // The avatar is looked up by event type and is not a plain offset: type 4 gives 24 here, while
  // type 2 gives 21 in the reward test.
  EXPECT_EQ(dungeon->Get_Drop_Item_by_Dungeon_by_Csv(9, 2, 4),
            (SweepDrop{1, 0, 2000, 111, 33.5f, 1, 24, 2, 12, 2, 3, 9.5f, 0}));
  // These modes have no sweep and return an empty plan. No draw is scripted for them.
  for (int32_t mode : {0, 3, 4, 5, 8, 12}) EXPECT_EQ(dungeon->Get_Drop_Item_by_Dungeon_by_Csv(mode, 1, 0), SweepDrop{});
}

// Get_Drop_Item_Dungeon_Final turns the plan into one reward, in a fixed order of draws: those of
// the plan, the material roll, the equipment roll, then the search for an index of the chosen
// rarity. A script with another order would not match.
TEST_F(StageRulesTest, SweepRewardRollsMaterialAndRarity) {
  // Mode 9, type 2: the plan's material holds at a roll equal to its percent, the lucky rarity 3
  // at a roll equal to the equipment percent; the index draw skips guards of rarity 1.
  eq->MAX_EQ_INDEX[12] = 3;
  DataTables& t = tables.Tables();
  // Rarity 3 exists once and rarity 2 not at all, so the first part below has a single valid
  // answer and the second has none.
  tables.Add(TableOf<Ref12Guarder>(t), 1, Ref12Guarder{.ITEM_RARE = 1})
      .Add(TableOf<Ref12Guarder>(t), 2, Ref12Guarder{.ITEM_RARE = 1})
      .Add(TableOf<Ref12Guarder>(t), 3, Ref12Guarder{.ITEM_RARE = 3});
  {
    // The parts of this test sit in blocks of their own, each with its own script, so that one
    // part's draws end with its block.
    ScriptedRandom random;
    // Two kind draws, the second giving kind 12; 33.5 against 33.5 keeps material 111; 9.5 against
    // 9.5 gives rarity 3. The index draws 1 and 2 meet guards of rarity 1 and are repeated, and 3
    // is taken.
    random.Int(0, 3, 0).Int(0, 3, 2).Float(0, 100, 33.5f).Float(0, 100, 9.5f).Int(1, 4, 1).Int(1, 4, 2).Int(1, 4, 3);
    SweepReward r = dungeon->Get_Drop_Item_Dungeon_Final(9, 2, 2);
    EXPECT_EQ(r, (SweepReward{1, 0, 2000, 111, 1, 21, 2, 12, 3}));
  }
  {
    // Rolls just above both percents: any material 1 to 5 and the normal rarity 2 (none of the
    // guards has it, so the index search gives up on index 1).
    ScriptedRandom random;
    // The spare material draw sits between the two rolls: 33.6 misses 33.5, so material 5 is drawn
    // at once, and only then is the equipment rolled. There 9.6 misses 9.5 and the rarity falls
    // back to 2.
    random.Int(0, 3, 0).Int(0, 3, 2).Float(0, 100, 33.6f).Int(1, 6, 5).Float(0, 100, 9.6f);
    // The index search stops after ten thousand tries, which keeps it from running forever when no
    // item has the rarity. The values go round 1, 2, 3, so the search meets every guard.
    for (int i = 0; i < 10000; ++i) random.Int(1, 4, 1 + i % 3);
    SweepReward r = dungeon->Get_Drop_Item_Dungeon_Final(9, 2, 2);
    EXPECT_EQ(r, (SweepReward{1, 0, 2000, 5, 1, 21, 2, 12, 1}));
  }
  {
    // Mode 10 pays its fixed equipment index without an index draw.
    ScriptedRandom random;
    // A roll of 100.0 still meets the plan's chance of 100, since equality counts, so material 2
    // stays and no second material draw is scripted.
    random.Int(1, 6, 2).Float(0, 100, 100.0f);
    SweepReward r = dungeon->Get_Drop_Item_Dungeon_Final(10, 6, 0);
    EXPECT_EQ(r, (SweepReward{3, 0, 121, 2, 6, 122, 6, 6, 123}));
  }
}

// A roll succeeds when it is at most the percent. The pairs lie right at the limit: 10.0 passes
// and 10.01 fails against 10, 20.0 passes and 20.01 fails against the doubled 20.
TEST_F(StageRulesTest, DropRollWithAndWithoutBonuses) {
  ScriptedRandom random;
  // One roll for each of the seven calls below, in order.
  random.Floats(0, 100, {10.0f, 10.01f, 10.0f, 10.01f, 20.0f, 20.01f, 10.0f});
  TestEventService events;
  // Switched on before the calls that pass false: if the event counted there, the limit would be
  // 20 and the roll of 10.01 would pass.
  events.ON_Event_Drop2x = true;
  // Without the flag the event and the bonus are ignored.
  EXPECT_TRUE(dungeon->Get_Drop_Item_On(10, false));
  EXPECT_FALSE(dungeon->Get_Drop_Item_On(10, false));
  events.ON_Event_Drop2x = false;
  // With it, and no item gain on this hero, the percent alone; during the event the percent twice.
  EXPECT_TRUE(dungeon->Get_Drop_Item_On(10, true));
  EXPECT_FALSE(dungeon->Get_Drop_Item_On(10, true));
  events.ON_Event_Drop2x = true;
  EXPECT_TRUE(dungeon->Get_Drop_Item_On(10, true));
  EXPECT_FALSE(dungeon->Get_Drop_Item_On(10, true));
  events.ON_Event_Drop2x = false;
  EXPECT_TRUE(dungeon->Get_Drop_Item_On(10, true));
}

// Modes 1 and 2 keep a stored number of tickets. Modes 5, 6, 7, 9, 10 and 11 count by day: tickets
// left are the maximum plus those bought minus those used. The remaining modes without tickets
// report 99 left and a maximum of 1.
TEST_F(StageRulesTest, TicketsNowAndMaximumByMode) {
  GameData& g = Record();
  g.Now_Ticket[1] = 4;
  g.Now_Ticket[2] = 0;
  // Mode 5 then has 10 + 2 - 3 = 9 tickets left. The maximum stays 10, as bought tickets do not
  // raise it.
  g.TICKET_DAILY_BUYED[5] = 2;
  g.TICKET_DAILY_USED[5] = 3;
  g.TICKET_DAILY_USED[6] = 2;
  g.TICKET_DAILY_USED[11] = 1;
  struct Case {
    int32_t mode, now, max;
  } plain[] = {{1, 4, db->GetData_Total_Max_Key_Mode_1()},
               {2, 0, db->GetData_Total_Max_Key_Mode_2()},
               {3, db->GetData_Total_Max_Key_Mode_3(), db->GetData_Total_Max_Key_Mode_3()},
               {4, 99, 1},
               {5, 9, 10},
               {6, 0, 2},
               {7, 2, 2},
               {8, 99, 1},
               {9, 3, 3},
               {10, 3, 3},
               {11, 2, 3},
               {0, 99, 1},
               {12, 99, 1}};
  for (const Case& c : plain) {
    SCOPED_TRACE("mode " + std::to_string(c.mode));
    EXPECT_EQ(dungeon->Now_Dungeon_Ticekt(c.mode), c.now);
    EXPECT_EQ(dungeon->Max_Dungeon_Ticekt(c.mode), c.max);
    // A mode is open while at least one ticket is left, so of the cases above modes 2 and 6 are
    // closed.
    EXPECT_EQ(dungeon->Check_Mode_On(c.mode), c.now > 0);
    EXPECT_EQ(dungeon->Max_Ticket_Time(c.mode), 600.0f);
  }
  // The bigger packs: product 14 for modes 5, 6, 7 and 9, 17 for mode 10, 18 for mode 11.
  g.INAPP[14] = 1;
  g.INAPP[17] = 1;
  // A count of 2 raises the maximum of mode 11 from 3 to 5, the same step of two that mode 10 gets
  // from a count of 1: owning the product matters, not how often.
  g.INAPP[18] = 2;
  EXPECT_EQ(dungeon->Max_Dungeon_Ticekt(5), 12);
  EXPECT_EQ(dungeon->Max_Dungeon_Ticekt(6), 4);
  EXPECT_EQ(dungeon->Max_Dungeon_Ticekt(7), 4);
  EXPECT_EQ(dungeon->Max_Dungeon_Ticekt(9), 5);
  EXPECT_EQ(dungeon->Max_Dungeon_Ticekt(10), 5);
  EXPECT_EQ(dungeon->Max_Dungeon_Ticekt(11), 5);
  // The larger maximum counts at once: 12 + 2 - 3 = 11.
  EXPECT_EQ(dungeon->Now_Dungeon_Ticekt(5), 11);
  // Daily counts a stored record holds at the ends of the int range never wrap the tickets left.
  g.TICKET_DAILY_BUYED[5] = std::numeric_limits<int32_t>::max();
  // 12 + 2147483647 - 3 does not fit into an int, so the result stops at the largest int.
  EXPECT_EQ(dungeon->Now_Dungeon_Ticekt(5), std::numeric_limits<int32_t>::max());
  g.TICKET_DAILY_BUYED[5] = 0;
  g.TICKET_DAILY_USED[5] = std::numeric_limits<int32_t>::max();
  // A negative result that fits is returned as it is and not raised to zero: 12 - 2147483647.
  EXPECT_EQ(dungeon->Now_Dungeon_Ticekt(5), 12 - std::numeric_limits<int32_t>::max());
  g.TICKET_DAILY_USED[5] = std::numeric_limits<int32_t>::min();
  // Subtracting the smallest int adds 2147483648, which passes the range at the top, so the result
  // stops at the largest int again.
  EXPECT_EQ(dungeon->Now_Dungeon_Ticekt(5), std::numeric_limits<int32_t>::max());
}

// Spending lowers the stored number in mode 2 but raises the used count of the day in modes 3, 5,
// 6, 7, 9, 10 and 11. Either way one ticket less is left.
TEST_F(StageRulesTest, SpendingATicketWritesItsCounterOnly) {
  GameData& g = Record();
  g.Now_Ticket[2] = 1;
  dungeon->touse_Dungeon_Ticekt(2);
  EXPECT_EQ(g.Now_Ticket[2], 0);
  EXPECT_FALSE(dungeon->Check_Mode_On(2));
  // Callers test Check_Mode_On first; unguarded spending stops at zero all the same.
  dungeon->touse_Dungeon_Ticekt(2);
  EXPECT_EQ(g.Now_Ticket[2], 0);
  for (int32_t mode : {3, 5, 6, 7, 9, 10, 11}) {
    // Read before spending, because the starting number differs from mode to mode.
    int32_t before = dungeon->Now_Dungeon_Ticekt(mode);
    dungeon->touse_Dungeon_Ticekt(mode);
    EXPECT_EQ(g.TICKET_DAILY_USED[mode], 1) << mode;
    EXPECT_EQ(dungeon->Now_Dungeon_Ticekt(mode), before - 1) << mode;
  }
  // A full copy, not a reference, so that it keeps the counters from before the calls below.
  GameData untouched = g;
  for (int32_t mode : {0, 4, 8, 12}) dungeon->touse_Dungeon_Ticekt(mode);
  EXPECT_EQ(g.TICKET_DAILY_USED[4], untouched.TICKET_DAILY_USED[4]);
  EXPECT_EQ(g.TICKET_DAILY_USED[8], untouched.TICKET_DAILY_USED[8]);
  EXPECT_EQ(dungeon->Now_Dungeon_Ticekt(4), 99);
  // Spending changes the record in memory and does not save it; a caller that needs the change
  // stored has to save.
  EXPECT_EQ(record.Saves(), 0);
}

// The hooks let code call the manager without knowing it. They are filled while the manager lives
// and have to be emptied when it goes, since a hook left behind would call into a destroyed
// object.
TEST_F(StageRulesTest, TimerKeeperHooksFollowTheManager) {
  Record().INAPP[14] = 1;
  // An assertion that ends the test, because the next line calls through the hook.
  ASSERT_TRUE(CoreUpHooks::Max_Dungeon_Ticekt.Filled());
  // 12 is the mode 5 maximum with product 14, which shows that the hook reaches the manager's rule
  // and the current record.
  EXPECT_EQ(CoreUpHooks::Max_Dungeon_Ticekt(5), 12);
  EXPECT_EQ(CoreUpHooks::Max_Ticket_Time(1), 600.0f);
  engine::Destroy(dungeon->Object());
  // The hooks are checked after a frame has run, which gives the destruction requested above time
  // to take effect.
  engine::Engine::Frame();
  EXPECT_FALSE(CoreUpHooks::Max_Dungeon_Ticekt.Filled());
  EXPECT_FALSE(CoreUpHooks::Max_Ticket_Time.Filled());
}

// With withStage set, " - N" follows the name, but modes 3 and 12 ignore the flag. Mode 12 has no
// name of its own and falls back to "Dungeon".
TEST_F(StageRulesTest, ModeNames) {
  Record();
  struct Case {
    int32_t mode, stage;
    bool withStage;
    int32_t difficult;
    std::string name;
  } cases[] = {
      {0, 1, true, 0, "name51 - 1"}, {0, 101, false, 0, "name1"},    {1, 4, true, 0, "ui863 - 4"},
      {2, 4, false, 0, "ui862"},     {3, 5, true, 0, "ui922"},       {4, 7, true, 0, "ui535 - 7"},
      {5, 7, true, 0, "ui998 - 7"},  {6, 7, true, 0, "ui534 - 7"},   {7, 7, true, 0, "ui1007 - 7"},
      {9, 7, true, 0, "ui1204 - 7"}, {10, 7, true, 0, "ui1282 - 7"}, {11, 7, true, 0, "ui1283 - 7"},
      {15, 7, true, 0, "ui537 - 7"}, {12, 5, true, 0, "Dungeon"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(dungeon->Get_String_Mode_Name(c.mode, c.stage, c.withStage, c.difficult), c.name);
  // Mode 8's text ends in a space: one space before the grade number, and one before " - N".
  EXPECT_EQ(dungeon->Get_String_Mode_Name(8, 3, false, 0), "Grade Trial 3." + db->Get_String_Advanturer_Grade(3));
  EXPECT_EQ(dungeon->Get_String_Mode_Name(8, 3, true, 0), "Grade Trial - 3");
  EXPECT_EQ(dungeon->Get_String_Chapter_Name(7), "name61");
  // Chapter 11 has the same name as stage 101 in the cases above; the numbering does not simply
  // run on from name51.
  EXPECT_EQ(dungeon->Get_String_Chapter_Name(11), "name1");
}

// Event types 1 to 9 have a set of numbers. 0 and 10 lie just outside and give an empty set, which
// a caller must expect for an unknown type.
TEST_F(StageRulesTest, EventDungeonMonsterSets) {
  EXPECT_EQ(dungeon->Get_Mode_9_Monster_Data(1), (EventMonsterSet{23, 315, 336, 336, 336, 336, 336}));
  EXPECT_EQ(dungeon->Get_Mode_9_Monster_Data(6), (EventMonsterSet{26, 321, 21, 22, 8, 114, 114}));
  EXPECT_EQ(dungeon->Get_Mode_9_Monster_Data(9), (EventMonsterSet{29, 324, 107, 108, 109, 110, 110}));
  EXPECT_EQ(dungeon->Get_Mode_9_Monster_Data(0), EventMonsterSet{});
  EXPECT_EQ(dungeon->Get_Mode_9_Monster_Data(10), EventMonsterSet{});
}

// Gold is a third of the damage, cut to a whole number, with at least 1000: 2000 / 3 would be 666
// and is raised, 3002.9 / 3 is cut to 1000.
TEST_F(StageRulesTest, ChestGoldFromDamage) {
  EXPECT_EQ(db->Get_Gold_Mimic_Damage(2000), 1000);
  EXPECT_EQ(db->Get_Gold_Mimic_Damage(3002.9), 1000);
  EXPECT_EQ(db->Get_Gold_Mimic_Damage(600000), 200000);
  EXPECT_EQ(db->Get_Gold_Mimic_Damage(899999), 299999);
  ScriptedRandom random;
  // From a damage of 900000, where a third reaches 300000, the gold is drawn from 290000 to 299999
  // instead. 899999 is the last whole damage that needs no draw.
  random.Int(290000, 300000, 299999);
  EXPECT_EQ(db->Get_Gold_Mimic_Damage(900000), 299999);
  // A sweep adds five draws of 200 to 399 (and no gold gain here).
  random.Int(200, 400, 200).Int(200, 400, 399).Int(200, 400, 300).Int(200, 400, 250).Int(200, 400, 201);
  // 200 + 399 + 300 + 250 + 201 = 1350 on top of the third, 200000.
  EXPECT_EQ(db->Get_Gold_Mimic_Damage_pass(600000), 200000 + 1350);
}

TEST_F(StageRulesTest, SweepGoldFollowsTheSecondLevelColumn) {
  // Mode 1 stage 3: position 1 is 31, an enemy of level 31 gives 4 x 31 + 1 gold, a sweep five times that.
  EXPECT_EQ(dungeon->Get_Gold_In_Dungeon_Pass(1, 3), 625);
  // Mode 6 stage 2: position 1 is the STAGE_LV column, 70.
  ScriptedRandom random;
  // The gold rule reads the mode 6 descriptor, and building that draws an equipment kind. The draw
  // has to be scripted although the kind has no effect on the gold: 4 x 70 + 1 = 281, times five.
  random.Int(0, 3, 0);
  EXPECT_EQ(dungeon->Get_Gold_In_Dungeon_Pass(6, 2), 5 * 281);
}

// Mode 3 has no stages to count and gives 0, while unknown modes such as 12 and -1 give 1.
TEST_F(StageRulesTest, StageCountsAndSmallConstants) {
  struct Case {
    int32_t mode, count;
  } cases[] = {{0, db->MAX_MODE_0_MISSION},
               {1, db->MAX_MODE_1_DARKCASTLE},
               {2, db->MAX_MODE_2_BEAST},
               {3, 0},
               {4, 100},
               {5, 100},
               {6, 10},
               {7, 10},
               {8, 8},
               {9, 10},
               {10, 10},
               {11, 15},
               {12, 1},
               {-1, 1}};
  for (const Case& c : cases) EXPECT_EQ(db->Get_Max_Stage_by_GameMode(c.mode), c.count) << c.mode;
  EXPECT_EQ(db->Get_AutoBattle_Numb(), 10);
  // Owning product 4 raises the number of automatic battles from 10 to 100.
  Record().INAPP[4] = 1;
  EXPECT_EQ(db->Get_AutoBattle_Numb(), 100);
  EXPECT_EQ(db->Get_Delay_Time_Cloud(), 60.0f);
}

// The two figures use separate arrays. The maximum is the highest slot whose flag is set, 7 here;
// the total adds up the counts.
TEST_F(StageRulesTest, TbTrackingFigures) {
  GameData& g = Record();
  EXPECT_EQ(db->Get_Tracking_TB_Max(), 0);
  EXPECT_EQ(db->Get_Tracking_TB_Total_Have(), 0);
  g.Eq_18_Tb_Bool[3] = true;
  g.Eq_18_Tb_Bool[7] = true;
  // Slot 2 has no flag set, yet its 4 counts: the total is 4 + 1 = 5.
  g.Eq_18_Tb_Have[2] = 4;
  g.Eq_18_Tb_Have[5] = -3;  // only positive counts add up
  g.Eq_18_Tb_Have[7] = 1;
  EXPECT_EQ(db->Get_Tracking_TB_Max(), 7);
  EXPECT_EQ(db->Get_Tracking_TB_Total_Have(), 5);
}

}  // namespace
