/*
 * Checks the stored pool of 100 random numbers that Get_Random_Number deals from, by comparing the
 * position, the entries and the save count in the record with scripted engine draws. A test puts
 * the pool and its position into the record, queues the draws it expects on a ScriptedRandom, and
 * then calls the pool. The script has to exist before the call and match it in order and bounds,
 * and a queued draw that is never made fails the test. The last test turns to the script helper
 * itself.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/Random.h"
#include "tests/support/rules/RulesFixture.h"
#include "tests/support/rules/ScriptedRandom.h"

namespace {

class RandomPoolTest : public RulesFixture {
 protected:
  // Scripts one refill: 100 draws from 0 to 100 (entry i gets base + i), then entry 0 anew.
  static void ExpectRefill(ScriptedRandom& random, float base, float first) {
    std::vector<float> fill;
    for (int i = 0; i < 100; ++i) fill.push_back(base + i * 0.5f);
    // With base 1 and first 42 the refilled pool is 42, 1.5, 2 and so on up to 50.5: the last draw
    // replaces the 1 in entry 0.
    random.Floats(0.0f, 100.0f, fill).Float(0.01f, 100.0f, first);
  }

  void FillPool(float base) {
    for (int i = 0; i < 100; ++i) Record().Random_Numb[i] = base + i;
  }
};

TEST_F(RandomPoolTest, NewRecordDealsZeroThenRefillsAndSaves) {
  ScriptedRandom random;
  ExpectRefill(random, 1.0f, 42.0f);
  EXPECT_EQ(pool->Get_Random_Number(), 0.0f);  // read before the refill test
  EXPECT_EQ(Record().Random_Numb_Num, 0);
  EXPECT_EQ(record.Saves(), 1);
  ASSERT_TRUE(record.LastSaved());
  EXPECT_EQ(record.LastSaved()->Random_Numb[0], 42.0f);
  EXPECT_EQ(record.LastSaved()->Random_Numb[99], 1.0f + 99 * 0.5f);

  EXPECT_EQ(pool->Get_Random_Number(), 42.0f);  // the new entry 0
  EXPECT_EQ(pool->Get_Random_Number(), 1.5f);
  EXPECT_EQ(Record().Random_Numb_Num, 2);
  EXPECT_EQ(record.Saves(), 1);  // dealing alone does not save
}

TEST_F(RandomPoolTest, HundredthNumberIsEntry99AndTheRefillFollowsAtOnce) {
  FillPool(10.0f);
  // Position 98 deals 10 + 98 = 108 and moves to 99 without a draw; the next call deals 109,
  // refills and returns to 0.
  Record().Random_Numb_Num = 98;
  {
    ScriptedRandom random;  // no draws yet
    EXPECT_EQ(pool->Get_Random_Number(), 108.0f);
    EXPECT_EQ(Record().Random_Numb_Num, 99);
  }
  ScriptedRandom random;
  ExpectRefill(random, 0.0f, 0.01f);
  EXPECT_EQ(pool->Get_Random_Number(), 109.0f);
  EXPECT_EQ(Record().Random_Numb_Num, 0);
  EXPECT_EQ(Record().Random_Numb[0], 0.01f);  // entry 0 is never 0 after a refill
  EXPECT_EQ(record.Saves(), 1);
}

TEST_F(RandomPoolTest, CheckResetLeavesAFilledPoolAlone) {
  FillPool(1.0f);
  Record().Random_Numb_Num = 37;
  ScriptedRandom random;
  pool->Check_Reset();
  EXPECT_EQ(Record().Random_Numb_Num, 37);
  EXPECT_EQ(record.Saves(), 0);
}

TEST_F(RandomPoolTest, LoadedPositionOutsideThePoolRefillsBeforeDealing) {
  // The first two positions lie past entry 99 and the last one before entry 0. The refill comes
  // first here, so the new entry 0 is dealt and the position ends at 1.
  for (int position : {100, 250, -1}) {
    FillPool(1.0f);
    Record().Random_Numb_Num = position;
    ScriptedRandom random;
    ExpectRefill(random, 3.0f, 7.0f);
    EXPECT_EQ(pool->Get_Random_Number(), 7.0f) << position;
    EXPECT_EQ(Record().Random_Numb_Num, 1) << position;
  }
}

TEST_F(RandomPoolTest, ShortStoredPoolIsRolledAnewAtFullLength) {
  Record().Random_Numb.Replace(10);
  for (int i = 0; i < 10; ++i) Record().Random_Numb[i] = 5.0f;
  ScriptedRandom random;
  ExpectRefill(random, 2.0f, 9.0f);
  EXPECT_EQ(pool->Get_Random_Number(), 9.0f);
  EXPECT_EQ(Record().Random_Numb.Length(), 100);
}

void DrawWithOtherBounds() {
  ScriptedRandom random;
  random.Float(0.0f, 100.0f, 1.0f);
  engine::Random::RangeFloat(0.0f, 99.0f);
}

void DrawPastTheScript() {
  ScriptedRandom random;
  engine::Random::RangeInt(1, 6);
}

TEST(ScriptedRandom, FailsOnADrawOfOtherBoundsOrPastTheScript) {
  EXPECT_NONFATAL_FAILURE(DrawWithOtherBounds(), "expected RangeFloat(0, 100), got RangeFloat(0, 99)");
  EXPECT_NONFATAL_FAILURE(DrawPastTheScript(), "unexpected RangeInt(1, 6), the script is done");
}

}  // namespace
