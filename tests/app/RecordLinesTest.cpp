// The record and setting lines of the journeys, on records made here: a line that checks nothing
// or the wrong member would let a journey pass.

#include "tests/app/RecordLines.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using journey::Left;
using journey::StoredLine;

// Run 2 starts as a copy of run 1, so the two records share User_ID and differ in gold, 90 against
// 590. That lets `User_ID = run 1` hold while `gold = run 1` fails. Fields left alone keep their
// defaults, which the null and false cases rely on.
std::vector<Left> TwoRuns() {
  std::vector<Left> runs(2);
  runs[0].record.gold = 90;
  runs[0].record.User_ID = "ABC";
  runs[1].record = runs[0].record;
  runs[1].record.gold = 590;
  runs[1].record.Skin_Bool[19] = true;
  runs[1].record.Skin_Have[1] = 2;
  // Stops at 12 on purpose: `[2..12] > 0` holds, and widening the range by one must fail and name
  // element 13, still 0.
  for (int i = 2; i <= 12; i++) runs[1].record.Inven_Weapon_Index[i] = i;
  // 0.1f widened to double is not the double 0.1, so the case `Pet_Pro_Exp[1] = 0.1` holds only if
  // the comparison allows for float precision.
  runs[1].record.Pet_Pro_Exp[1] = 0.1f;
  runs[1].settings["LOBBY_ATTACK"] = 1;
  return runs;
}

TEST(RecordLinesTest, ChecksHoldOrNameWhatWasFound) {
  const std::vector<Left> runs = TwoRuns();
  const struct {
    StoredLine::Kind kind;
    const char* text;
    const char* failure;  // empty: holds
  } cases[] = {
      {StoredLine::RecordCheck, "gold = 590 -- the reward", ""},
      {StoredLine::RecordCheck, "gold = 591", "found 590"},
      {StoredLine::RecordCheck, "gold > 500 + 89", ""},
      {StoredLine::RecordCheck, "gold = run 1", "found 590 (after run 1: 90)"},
      {StoredLine::RecordCheck, "User_ID = run 1", ""},
      {StoredLine::RecordCheck, "User_ID != null", ""},
      {StoredLine::RecordCheck, "UserName = null", ""},
      {StoredLine::RecordCheck, "Skin_Bool[19] = true", ""},
      {StoredLine::RecordCheck, "Skin_Bool[20] = true", "found false"},
      {StoredLine::RecordCheck, "sum(Skin_Bool[2..]) + sum(Skin_Have[1..]) = 3", ""},
      {StoredLine::RecordCheck, "Inven_Weapon_Index[2..12] > 0", ""},
      {StoredLine::RecordCheck, "Inven_Weapon_Index[2..13] > 0", "Inven_Weapon_Index[13] is 0"},
      {StoredLine::RecordCheck, "Pet_Pro_Exp[1] = 0.1", ""},
      {StoredLine::RecordCheck, "Skin_Bool[200] = false", "out of range"},
      {StoredLine::RecordCheck, "Skin_Bool[19] = 1", "cannot compare true with 1"},
      {StoredLine::RecordCheck, "gold = run 3", "run 3 is yet to come"},
      {StoredLine::SettingCheck, "LOBBY_ATTACK = 1", ""},
      {StoredLine::SettingCheck, "LOBBY_ATTACK = 1.0", "LOBBY_ATTACK is an int, 1"},
      {StoredLine::SettingCheck, "LOBBY_ATTACK >= 2", "LOBBY_ATTACK is 1"},
      {StoredLine::SettingCheck, "LOBBY_INVEN = 0", "LOBBY_INVEN is not set"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // An exception from either call would fail the test, so an index out of range or a run yet to
    // come has to parse and come back as text from Check.
    const std::string failure = journey::Check(journey::ParseStoredLine(c.kind, c.text, 1), runs);
    // An empty string is found in any text, so a line that should hold needs the exact comparison
    // instead of find.
    if (*c.failure)
      EXPECT_NE(failure.find(c.failure), std::string::npos) << failure;
    else
      EXPECT_EQ(failure, "");
  }
}

TEST(RecordLinesTest, SeedsEditTheRecordAndTheSettings) {
  Left left;
  left.record.playerLevel = 1;
  left.record.gold = 10;
  // The seeds edit one record in turn and their right sides read it: gold becomes 10 + 5000 =
  // 5010, and playerExp 200 * 1 * 1 + 200 = 400.
  for (const char* text :
       {"gold = gold + 5000", "playerExp = 200 * playerLevel * playerLevel + 200", "Material_Have[1..30] = 200",
        "Material_Have[99] = 10", "Offline_Working = true", "UserName = \"Hero\""})
    journey::Apply(journey::ParseStoredLine(StoredLine::RecordSeed, text, 1), left);
  journey::Apply(journey::ParseStoredLine(StoredLine::SettingSeed, "LOBBY_INVEN = 1", 1), left);
  EXPECT_EQ(left.record.gold, 5010);
  EXPECT_EQ(left.record.playerExp, 400);
  // Elements 0 and 31 show that the range 1..30 includes both its ends and touches nothing beside
  // them.
  EXPECT_EQ(left.record.Material_Have[0], 0);
  EXPECT_EQ(left.record.Material_Have[1], 200);
  EXPECT_EQ(left.record.Material_Have[30], 200);
  EXPECT_EQ(left.record.Material_Have[31], 0);
  EXPECT_EQ(left.record.Material_Have[99], 10);
  EXPECT_TRUE(left.record.Offline_Working);
  EXPECT_EQ(left.record.UserName, "Hero");
  EXPECT_EQ(std::get<std::int32_t>(left.settings.at("LOBBY_INVEN")), 1);
  // Parsing and applying both sit inside the macro, so a throw from either one passes.
  EXPECT_THROW(journey::Apply(journey::ParseStoredLine(StoredLine::RecordSeed, "playerLevel = 1.5", 1), left),
               std::invalid_argument);
}

TEST(RecordLinesTest, LinesThatCannotBeReadFailBeforeAnyRun) {
  for (const char* text : {"glod = 1", "gold[1] = 1", "Skin_Bool = true", "gold 590", "gold = ", "gold = 1 2",
                           "Skin_Bool[1..] = true + Skin_Bool[2..3]", "gold = \"open"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(journey::ParseStoredLine(StoredLine::RecordCheck, text, 1), std::invalid_argument);
  }
  // As checks these two forms are legal; a seed needs a plain member or key on the left and `=` as
  // its operator.
  EXPECT_THROW(journey::ParseStoredLine(StoredLine::RecordSeed, "gold + 1 = 2", 1), std::invalid_argument);
  EXPECT_THROW(journey::ParseStoredLine(StoredLine::SettingSeed, "LOBBY_INVEN > 1", 1), std::invalid_argument);
}

}  // namespace
