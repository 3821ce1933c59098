// Level passes, fixed prices, break yields, the drop chance and the drop tables with their rolls.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/tables/TableOf.h"
#include "data/CountCollectionRow.h"
#include "data/RefShield.h"
#include "data/RefSkill_Passive.h"
#include "data/RefSkin.h"
#include "data/RefWeapon.h"
#include "tests/rules/HeroRulesFixture.h"
#include "tests/support/core/TestEventService.h"
#include "tests/support/rules/ScriptedRandom.h"

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

// The fixture for the price, break and drop tests. A test queues the random draws it expects on
// `draws`, in the order the rules will ask for them, and then calls the rules. A queued draw names
// its range and the value to hand back, so a wrong range in a rule can be told apart from a wrong
// result.
class PricesRules : public HeroRulesFixture {
 protected:
  void SetUp() override {
    // The base goes first, because the lines below already write through pointers that this class
    // inherits.
    HeroRulesFixture::SetUp();
    draws = std::make_unique<ScriptedRandom>();
    // The bare hero the item-gain total is summed over: weapon 1, shield 1, skin 1.
    for (int kind = 0; kind <= 21; ++kind) eq->MAX_EQ_INDEX[kind] = 1;
    // Each table gets a row at index 1 to match the maximum of 1 set above. Every row here has
    // rarity 1 or default fields, so a gain seen in a test comes from what that test adds.
    TableOf<RefWeapon>(*t).Add(1, RefWeapon{.ITEM_RARE = 1});
    TableOf<RefShield>(*t).Add(1, RefShield{.ITEM_RARE = 1});
    TableOf<RefSkin>(*t).Add(1, RefSkin{.S_RARE = 1});
    SkinProTable<RefWpPro>(*t).Add(1, RefWpPro{});
    r->Inven_Weapon_Index[0] = 1;
    r->Inven_Shield_Index[0] = 1;
  }
  void TearDown() override {
    // The event service and the scripted random go before the base is torn down. Left to the
    // destructor they would outlive it, since the test object is destroyed only after TearDown has
    // run.
    dropEvent.reset();
    draws.reset();
    HeroRulesFixture::TearDown();
  }
  // An owned passive skill that raises the item gain by `percent`.
  void ItemGain(int32_t percent) {
    // The skill maximum, the table row and the owned flag all use index 1, so they describe the
    // same skill. The row carries the percent in SP_VALUE.
    db->MAX_P_SKILL_INDEX = 1;
    TableOf<RefSkill_Passive>(*t).Add(1, RefSkill_Passive{.S_RARE = 1, .SP_INDEX = 11, .SP_VALUE = percent});
    r->Skill_Passive[1] = true;
  }
  void DropEvent() {
    // The service stays in place until TearDown, so every check after this call in the same test
    // sees the doubled drops.
    dropEvent = std::make_unique<TestEventService>();
    dropEvent->ON_Event_Drop2x = true;
  }

  std::unique_ptr<ScriptedRandom> draws;
  // Null unless a test calls DropEvent(), which is how the other tests get the plain chances.
  std::unique_ptr<TestEventService> dropEvent;
};

// A `free` of 0 selects one track, and both 1 and 2 select the other. On track 0 the cells at
// steps 0, 4 and 9 depend on the pack, while the steps between them give item type 101. Packs
// outside 3 to 5 and steps outside 0 to 9 fall back to {0, 1, 1}.
TEST_F(PricesRules, LevelPassesOnBothTracks) {
  struct Case {
    int32_t pack, step, free;
    RewardCell cell;
  };
  const std::vector<Case> cases = {
      {4, 9, 0, {0, 94, 1}},
      {3, 0, 0, {0, 27, 1}},
      {3, 4, 0, {0, 56, 1}},
      {3, 9, 0, {0, 96, 1}},
      {4, 0, 0, {0, 32, 1}},
      {4, 4, 0, {0, 50, 1}},
      {5, 0, 0, {0, 45, 1}},
      {5, 4, 0, {0, 89, 1}},
      {5, 9, 0, {0, 113, 1}},
      {3, 1, 0, {101, 4, 55}},
      {4, 2, 0, {101, 5, 55}},
      {5, 3, 0, {101, 6, 55}},
      {3, 5, 0, {101, 7, 55}},
      {3, 6, 0, {101, 8, 55}},
      {3, 7, 0, {101, 4, 55}},
      {3, 8, 0, {101, 5, 55}},
      {3, 0, 1, {99, 2, 100}},
      {4, 0, 2, {99, 2, 100}},
      {5, 0, 1, {99, 2, 100}},
      {3, 1, 1, {101, 2, 11}},
      {4, 4, 1, {101, 2, 22}},
      {5, 9, 1, {101, 2, 33}},
      {3, 8, 1, {99, 2, 100}},
      // Anything else on either track.
      {2, 0, 0, {0, 1, 1}},
      {6, 0, 1, {0, 1, 1}},
      {3, 10, 0, {0, 1, 1}},
      {3, -1, 1, {0, 1, 1}},
  };
  // The arguments are printed on a mismatch, because the loop would otherwise not show which row
  // failed.
  for (const Case& c : cases)
    EXPECT_EQ(db->Get_LVPACK_GET_ITEM_One(c.pack, c.step, c.free), c.cell)
        << "pack " << c.pack << " step " << c.step << " free " << c.free;
}

TEST_F(PricesRules, FixedPricesAndRewards) {
  EXPECT_EQ(db->Get_Price_Reset_MagicShop(), 500);
  EXPECT_EQ(db->Get_Price_Reset_Stat(), 1000);
  EXPECT_EQ(db->Get_Price_Reset_Firestone(), 1000);
  EXPECT_EQ(db->Get_Price_Reset_IceStone(), 1000);
  EXPECT_EQ(db->Get_Price_Potion_Full_Gem(), 20);
  EXPECT_EQ(db->Get_Price_Draw_Skin(1), 60);
  EXPECT_EQ(db->Get_Price_Draw_Skin(2), 300);
  // An argument of 0 costs the same as 2, so in these checks only kind 1 has the lower price.
  EXPECT_EQ(db->Get_Price_Draw_Skin(0), 300);

  EXPECT_EQ(db->Get_Reward_Star_Clear(3, 0), (MaterialAmount{1, 1}));
  EXPECT_EQ(db->Get_Reward_Star_Clear(0, 1), (MaterialAmount{4, 1}));
  EXPECT_EQ(db->Get_Reward_Star_Clear(5, 2), (MaterialAmount{5, 1}));
  EXPECT_EQ(db->Get_Reward_Star_Clear(1, 3), (MaterialAmount{1, 1}));
  EXPECT_EQ(db->Get_Reward_Level_Up_mat(1), (MaterialAmount{11, 1}));
  // The amount fits twice the level minus one: level 1 gives 1 and level 30 gives 59.
  EXPECT_EQ(db->Get_Reward_Level_Up_mat(30), (MaterialAmount{11, 59}));
  // These two return the argument itself as the amount and fix only the material.
  EXPECT_EQ(db->GET_DROP_ITEM_4_NAZARIC(17), (MaterialAmount{47, 17}));
  EXPECT_EQ(db->GET_DROP_ITEM_5_BONING(9), (MaterialAmount{48, 9}));
}

TEST_F(PricesRules, GoldPotDrawsOneIntegerAboveTheLevelBase) {
  r->playerLevel = 10;
  // The upper bound is exclusive, so 299 is the largest value the range can yield. Level 10
  // contributes 1000, which makes the two ends 1100 and 1299.
  draws->Int(100, 300, 100).Int(100, 300, 299);
  EXPECT_EQ(db->Get_Gold_Lobby_Pot(), 1100);
  EXPECT_EQ(db->Get_Gold_Lobby_Pot(), 1299);
}

// The first number of a yield is 2 * rarity * rarity + 1 for weapons and shields, so rarity 3
// gives 19. The two pairs after it are materials with their amounts. The last amount grows by one
// for every two plus levels, rounded down: a rarity 6 shield at plus 7 gives 10 + 3 = 13.
TEST_F(PricesRules, WeaponAndShieldBreakYields) {
  struct Case {
    int32_t type, rare, plus;
    BreakYield yield;
  };
  // Up to rarity 5 the last material is 10 + rarity for a weapon and 15 + rarity for a shield.
  // Rarity 6 keeps the material of rarity 5, and rarity 7 gives 46 for both kinds.
  const std::vector<Case> cases = {
      {1, 3, 5, {19, 9, 1, 13, 3}},
      {1, 1, 0, {3, 7, 1, 11, 1}},
      {2, 1, 1, {3, 7, 1, 16, 1}},
      {1, 4, 2, {33, 10, 1, 14, 2}},
      {2, 4, 0, {33, 10, 1, 19, 1}},
      {1, 5, 0, {51, 46, 1, 15, 1}},
      {2, 5, 0, {51, 46, 1, 20, 1}},
      {1, 6, 0, {73, 46, 3, 15, 10}},
      {2, 6, 7, {73, 46, 3, 20, 13}},
      {1, 7, 7, {99, 51, 1, 46, 6}},
      {2, 7, 0, {99, 51, 1, 46, 3}},
      {2, 2, 3, {9, 8, 1, 17, 2}},
      // Outside rarities 1 to 7, and any other kind.
      {1, 8, 4, {129, 1, 1, 1, 3}},
      {2, 0, 4, {1, 2, 1, 15, 3}},
      {2, 9, 0, {163, 2, 1, 24, 1}},
      {5, 3, 5, {1, 1, 1, 11, 3}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(db->Get_Break_Items(c.type, c.rare, c.plus), c.yield)
        << "type " << c.type << " rarity " << c.rare << " plus " << c.plus;
}

TEST_F(PricesRules, OtherEquipmentBreakYields) {
  // Kind by column: necklace, earring, guard, ring, pet, helmet (the rest as the helmet).
  const std::array<int32_t, 6> kinds{9, 10, 12, 11, 15, 3};
  // The rows run from rarity 1 upwards, hence the rare - 1 below, and the columns follow `kinds`.
  // Up to rarity 4 each kind has its own run of materials, such as 76 + rarity for the guard. From
  // rarity 5 the first three kinds share one material, and so do the last three.
  const std::array<std::array<MaterialAmount, 6>, 8> by_rare{{
      {{{67, 1}, {72, 1}, {77, 1}, {42, 1}, {37, 1}, {32, 1}}},
      {{{68, 1}, {73, 1}, {78, 1}, {43, 1}, {38, 1}, {33, 1}}},
      {{{69, 1}, {74, 1}, {79, 1}, {44, 1}, {39, 1}, {34, 1}}},
      {{{70, 1}, {75, 1}, {80, 1}, {45, 1}, {40, 1}, {35, 1}}},
      {{{81, 1}, {81, 1}, {81, 1}, {46, 1}, {46, 1}, {46, 1}}},
      {{{82, 1}, {82, 1}, {82, 1}, {46, 3}, {46, 3}, {46, 3}}},
      {{{82, 10}, {82, 10}, {82, 10}, {31, 1}, {31, 1}, {31, 1}}},
      {{{31, 1}, {31, 1}, {31, 1}, {31, 1}, {31, 1}, {31, 1}}},  // rarity 8
  }};
  for (int32_t rare = 1; rare <= 8; ++rare)
    for (size_t k = 0; k < kinds.size(); ++k)
      EXPECT_EQ(db->Get_Mat_Break_Equipment(kinds[k], rare), by_rare[rare - 1][k])
          << "kind " << kinds[k] << " rarity " << rare;
  for (int32_t kind : {4, 5, 6, 7, 8, 13, 14})
    EXPECT_EQ(db->Get_Mat_Break_Equipment(kind, 2), (MaterialAmount{33, 1})) << "kind " << kind;
  // Rarity 0 takes the same fallback as rarity 8, even for a necklace, whose own run starts at 67.
  EXPECT_EQ(db->Get_Mat_Break_Equipment(9, 0), (MaterialAmount{31, 1}));
}

// The steps build on each other, so their order matters: first the bare hero, then the event, then
// the event together with the gain.
TEST_F(PricesRules, DropChanceGrowsWithTheEventAndTheItemGain) {
  EXPECT_FLOAT_EQ(db->Get_Total_Drop_Item_Persent_All_Passive(10.0f), 10.0f);
  EXPECT_FLOAT_EQ(db->Plus_Persent_Drop_Item(10.0f), 0.0f);
  DropEvent();
  EXPECT_FLOAT_EQ(db->Get_Total_Drop_Item_Persent_All_Passive(10.0f), 20.0f);
  ItemGain(50);
  // The gain is taken from the base chance and not from the doubled one: 10 + 10 + 5 = 25, where
  // 50 % on top of 20 would give 30.
  EXPECT_FLOAT_EQ(db->Get_Total_Drop_Item_Persent_All_Passive(10.0f), 25.0f);
  EXPECT_FLOAT_EQ(db->Plus_Persent_Drop_Item(10.0f), 5.0f);  // the event plays no part here
}

// An upper edge belongs to the rarer band. The edges are 0.5, 2, 15 and 40, and whatever lies
// above 40 is rarity 1.
TEST_F(PricesRules, DropRarityBandsAtTheirEdges) {
  // The draws from above 2 up to 5 belong to rarity 3, so rarity 4 keeps its 1.5 %.
  const std::vector<std::pair<float, int32_t>> cases = {
      {0.0f, 5},  {0.5f, 5},    {0.5001f, 4}, {2.0f, 4},    {2.0001f, 3}, {5.0f, 3},
      {15.0f, 3}, {15.001f, 2}, {40.0f, 2},   {40.001f, 1}, {100.0f, 1},
  };
  // The binding `r` hides the inherited member of the same name inside this loop.
  for (const auto& [r, rare] : cases) {
    draws->Float(0.0f, 100.0f, r);
    EXPECT_EQ(db->GET_DROP_ITEM_RARE(), rare) << "draw " << r;
  }
}

// Each edge is a running sum of chances, starting with the best rarity allowed. With 0.5, 5 and 30
// for rarities 4, 3 and 2, a stage of rarity 5 or 6 has edges at 0.5, 5.5 and 35.5. A stage of
// rarity 4 leaves out the first chance, so its edges move to 5 and 35, and rarity 3 has only the
// edge at 30.
TEST_F(PricesRules, ReplacementRarityStaysBelowTheStageRarity) {
  struct Case {
    int32_t max_rare;
    float r;
    int32_t rare;
  };
  const std::vector<Case> plain = {
      {6, 0.5f, 4},
      {6, 0.51f, 3},
      {6, 5.5f, 3},
      {6, 5.51f, 2},
      {6, 35.5f, 2},
      {6, 35.6f, 1},
      {5, 0.0f, 4},
      {5, 35.6f, 1},
      {4, 0.0f, 3},
      {4, 5.0f, 3},
      {4, 5.01f, 2},
      {4, 35.0f, 2},
      {4, 35.01f, 1},
      {3, 30.0f, 2},
      {3, 30.01f, 1},
      {3, 0.0f, 2},
      // The rarity is drawn even where no chance is needed.
      {7, 0.0f, 1},
      {2, 0.0f, 1},
      {0, 0.0f, 1},
  };
  for (const Case& c : plain) {
    // One draw is queued per call, for the rows that end in rarity 1 whatever the draw as well.
    draws->Float(0.0f, 100.0f, c.r);
    EXPECT_EQ(db->Get_Drop_Rare_Fail_Drop(c.max_rare), c.rare) << "max " << c.max_rare << " draw " << c.r;
  }
  // The event doubles each chance and the item gain raises it: P2 = 75, P3 = 12.5, P4 = 1.25.
  DropEvent();
  // Event and gain stay on until the end of the test, so the plain cases have to come first.
  ItemGain(50);
  // The edges are sums again: 1.25, then 1.25 + 12.5 = 13.75, then 13.75 + 75 = 88.75. A stage of
  // rarity 3 uses the 75 alone.
  const std::vector<Case> raised = {{6, 1.25f, 4}, {6, 13.75f, 3}, {6, 88.75f, 2}, {6, 88.8f, 1}, {3, 75.0f, 2}};
  for (const Case& c : raised) {
    draws->Float(0.0f, 100.0f, c.r);
    EXPECT_EQ(db->Get_Drop_Rare_Fail_Drop(c.max_rare), c.rare) << "max " << c.max_rare << " draw " << c.r;
  }
}

// The table length is part of what is tested: rarities 1 and 2 draw from 20 entries, 3 to 5 from
// 21. Adding or removing an entry changes the range a rule asks for, and the length here has to
// follow.
TEST_F(PricesRules, ChapterDropTablesAtBothEnds) {
  struct Case {
    int32_t rare, length;
    MaterialAmount first, last, sixth;
  };
  const std::vector<Case> cases = {
      {1, 20, {1, 1}, {76, 1}, {2, 3}}, {2, 20, {1, 2}, {76, 2}, {2, 3}}, {3, 21, {1, 1}, {41, 3}, {2, 3}},
      {4, 21, {1, 1}, {41, 4}, {2, 3}}, {5, 21, {1, 1}, {41, 5}, {2, 3}},
  };
  for (const Case& c : cases) {
    // The draws are queued in the order of the three calls below: first entry, last entry, then
    // index 5.
    draws->Int(0, c.length, 0).Int(0, c.length, c.length - 1).Int(0, c.length, 5);
    EXPECT_EQ(db->GET_DROP_ITEM(c.rare), c.first) << "rarity " << c.rare;
    EXPECT_EQ(db->GET_DROP_ITEM(c.rare), c.last) << "rarity " << c.rare;
    EXPECT_EQ(db->GET_DROP_ITEM(c.rare), c.sixth) << "rarity " << c.rare;
  }
  // Index 17 holds the same material for rarities 4 and 5 and differs only in the amount, so it
  // tells the two tables apart away from their ends.
  draws->Int(0, 21, 17).Int(0, 21, 17);
  EXPECT_EQ(db->GET_DROP_ITEM(4), (MaterialAmount{6, 2}));
  EXPECT_EQ(db->GET_DROP_ITEM(5), (MaterialAmount{6, 3}));
  // Any other rarity gives nothing, without a draw.
  EXPECT_EQ(db->GET_DROP_ITEM(0), (MaterialAmount{0, 1}));
  EXPECT_EQ(db->GET_DROP_ITEM(6), (MaterialAmount{0, 1}));
}

// In these rows the forest entries mirror the raid entries with materials numbered five higher, 11
// against 16, while material 99 is the same in both.
TEST_F(PricesRules, BossRaidAndBeastForestTables) {
  struct Case {
    int32_t rare, length;
    MaterialAmount raid_first, raid_last, forest_first, forest_last;
  };
  const std::vector<Case> cases = {
      {1, 3, {11, 1}, {11, 3}, {16, 1}, {16, 3}}, {2, 3, {12, 1}, {11, 3}, {17, 1}, {16, 3}},
      {3, 4, {13, 1}, {99, 1}, {18, 1}, {99, 1}}, {4, 4, {13, 1}, {99, 2}, {18, 1}, {99, 2}},
      {5, 4, {13, 1}, {99, 3}, {18, 1}, {99, 3}},
  };
  for (const Case& c : cases) {
    // Two draws for the raid come first and two for the forest after them, matching the calls
    // below.
    draws->Int(0, c.length, 0).Int(0, c.length, c.length - 1).Int(0, c.length, 0).Int(0, c.length, c.length - 1);
    EXPECT_EQ(db->GET_DROP_ITEM_BOSSRAID(c.rare), c.raid_first) << "rarity " << c.rare;
    EXPECT_EQ(db->GET_DROP_ITEM_BOSSRAID(c.rare), c.raid_last) << "rarity " << c.rare;
    EXPECT_EQ(db->GET_DROP_ITEM_PETSTAGE(c.rare), c.forest_first) << "rarity " << c.rare;
    EXPECT_EQ(db->GET_DROP_ITEM_PETSTAGE(c.rare), c.forest_last) << "rarity " << c.rare;
  }
  // Only the rarity 3 call has a draw queued. The two calls with a rarity outside 1 to 5 get none
  // and still return {0, 1}.
  draws->Int(0, 4, 1);
  EXPECT_EQ(db->GET_DROP_ITEM_BOSSRAID(3), (MaterialAmount{12, 2}));
  EXPECT_EQ(db->GET_DROP_ITEM_BOSSRAID(6), (MaterialAmount{0, 1}));
  EXPECT_EQ(db->GET_DROP_ITEM_PETSTAGE(0), (MaterialAmount{0, 1}));
}

TEST_F(PricesRules, UniformPicksAndTheirChecks) {
  const std::array<int32_t, 3> items{7, 8, 9};
  const std::array<int32_t, 3> counts{70, 80, 90};
  draws->Int(0, 3, 2).Int(0, 3, 0);
  // A single draw serves both lists: index 2 picks item 9 together with its count 90.
  EXPECT_EQ(db->Random_Get_Select(items, counts), (MaterialAmount{9, 90}));
  EXPECT_EQ(db->Random_Get_Select_One(items), 7);
  // An empty list, or counts shorter than the items, is refused rather than read past its end.
  draws->Int(0, 3, 2);
  EXPECT_THROW(db->Random_Get_Select_One(std::span<const int32_t>{}), std::out_of_range);
  // Index 2 is valid for the three items but lies past the two counts, so it is the shorter list
  // that makes this call throw.
  EXPECT_THROW(db->Random_Get_Select(items, std::span(counts).first(2)), std::out_of_range);
}

}  // namespace
