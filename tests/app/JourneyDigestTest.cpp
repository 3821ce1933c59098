// The digest beside each journey, on runs made here: what it pins, what it leaves out, and how a
// difference reads (the member, element, setting or event itself, not a hash).

#include "tests/app/JourneyDigest.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/save/DataManager.h"

namespace {

using journey::Left;

// The settings key the record is kept under in these runs (a control byte in it, as the real one
// may hold).
const std::string kEntry = std::string("rec\x01") + "ord";

// A new game as the game makes it, then two runs of a journey.
std::vector<Left> TwoRuns() {
  std::vector<Left> runs(2);
  DataManager::BuildStartingRecord(runs[0].record);
  runs[0].record.gold = 90;
  runs[0].record.User_ID = "ABC";
  runs[0].settings = {{"LOBBY_ATTACK", 0}, {"Potion_float", 0.3f}, {kEntry, std::string("sealed")}};
  runs[0].eventLog =
      "0 scene 0_Logo\n"
      "1 setting Potion_float = 0.3\n"
      "1 setting rec\\x01ord = \"sealed\"\n"
      "1 save gameData\n"
      "1 log Data Create\n"
      "2 template SMSG -> SMSG\n"
      "2 sound one-shot sfx_click MAIN_DONTDES\n"
      "3 tap Canvas/All/LobbyView/WorldMap\n"
      "3 scene 7_Select\n"
      "4 setting MODE = 0\n"
      "5 scene Gameplay_BKH\n";
  runs[1].record = runs[0].record;
  runs[1].record.gold = 590;
  runs[1].record.Skin_Bool[19] = true;
  runs[1].record.Potion_Have[0] = 0;  // the new game's 8 spent
  runs[1].startedWith = runs[0].settings;
  runs[1].settings = runs[0].settings;
  runs[1].settings["LOBBY_ATTACK"] = 1;
  // A start writes its hand-overs again: a write of the value a setting holds, or of the time
  // scale it runs at, changes nothing.
  runs[1].eventLog =
      "0 scene 4_Lobby\n"
      "0 setting Potion_float = 0.3\n"
      "0 setting LOBBY_ATTACK = 1\n"
      "1 save gameData\n"
      "1 save gameData\n"
      "1 timescale GameScript_Option_Game::SetUI_TimeScale 1\n"
      "2 timescale GameScript_UI_Battle::topause 0\n"
      "3 setting LOBBY_ATTACK = 1\n";
  return runs;
}

journey::Digest Pinned(const std::vector<Left>& runs) {
  return journey::ParseDigest(journey::DigestText(journey::DigestOf(runs, kEntry), "j"));
}

TEST(JourneyDigestTest, PinsWhatEachRunChangedOneLineEach) {
  const std::string text = journey::DigestText(journey::DigestOf(TwoRuns(), kEntry), "j");
  const std::string runs = text.substr(text.find("run 1"));
  EXPECT_EQ(runs,
            "run 1\n"
            "User_ID = \"ABC\"\n"
            "gold = 90\n"
            "event save gameData\n"
            "event scene 0_Logo\n"
            "event scene 7_Select\n"
            "event scene Gameplay_BKH\n"
            "event setting Potion_float = 0.3\n"
            "event setting MODE = 0\n"
            "run 2\n"
            "gold = 590\n"
            "Skin_Bool = 19:true\n"
            "Potion_Have = 0:0\n"
            "event save gameData (2 times)\n"
            "event scene 4_Lobby\n"
            "event setting LOBBY_ATTACK = 1\n"
            "event timescale GameScript_UI_Battle::topause 0\n");
  EXPECT_EQ(journey::FirstDifference(Pinned(TwoRuns()), journey::DigestOf(TwoRuns(), kEntry)), "");
}

// A run pins what it changed against the run before: a member set back to a new game's value is a
// change; the pool of draws is how many entries changed, so a difference names the count.
TEST(JourneyDigestTest, PinsAMemberSetBackAndThePoolOfDrawsAsACount) {
  std::vector<Left> runs = TwoRuns();
  for (const int i : {0, 7, 99}) runs[0].record.Random_Numb[i] = 50.5f;
  runs[1].record.Random_Numb = runs[0].record.Random_Numb;
  runs[1].record.Random_Numb[7] = 12.25f;
  runs[1].record.gold = 0;
  const journey::Digest digest = journey::DigestOf(runs, kEntry);
  const auto stored = [&](size_t run) {
    std::map<std::string, std::string> out(digest[run].stored.begin(), digest[run].stored.end());
    return out;
  };
  EXPECT_EQ(stored(0).at("Random_Numb"), "3 changed");
  EXPECT_EQ(stored(1).at("Random_Numb"), "1 changed");
  EXPECT_EQ(stored(1).at("gold"), "0");
  EXPECT_EQ(journey::FirstDifference(journey::ParseDigest(journey::DigestText(digest, "j")), digest), "");

  runs[1].record.Random_Numb[8] = 1.5f;
  EXPECT_EQ(
      journey::FirstDifference(journey::ParseDigest(journey::DigestText(digest, "j")), journey::DigestOf(runs, kEntry)),
      "after run 2, Random_Numb: pinned 1 changed, now 2 changed");
}

// A member no journey touches pins nothing, so a member added to the record moves no digest of a
// journey that does not use it; nor does what follows the frames a run played or the clock.
TEST(JourneyDigestTest, LeavesOutWhatANewGameHasAndWhatFollowsTheFramesOrTheClock) {
  std::vector<Left> runs(1);
  DataManager::BuildStartingRecord(runs[0].record);
  const journey::Digest newGame = journey::DigestOf(runs, kEntry);
  ASSERT_EQ(newGame.size(), 1u);
  EXPECT_TRUE(newGame[0].stored.empty()) << journey::DigestText(newGame, "j");

  GameData& r = runs[0].record;
  r.Infor_PlayTime = 204.00001123547554;
  r.Infor_Total_PlayTime = 1000.5;
  r.Delay_Stream_Mine = 3.25f;
  r.Delay_Stream_Cloud = 7.5f;
  r.Delay_Stream_7Day = 1.5f;
  r.Saved_Time_Offline = 638000000000000000;
  r.Ticket_Time[1] = 599.5f;
  runs[0].settings = {{"TIME_SAVE", std::string("12/19/2026 10:28:29")}, {"MONTH", 12}};
  runs[0].eventLog =
      "1 setting TIME_SAVE = \"12/19/2026 10:28:29\"\n"
      "1 log offline time : 2026-12-19 10:28:29\n"
      "1 platform gameServices: sign in (success)\n"
      "2 animation trigger Hero Attack\n"
      "2 effect blink EnemyOb_1 after 0 for 0.3\n"
      "3 input back\n";
  EXPECT_EQ(journey::FirstDifference(newGame, journey::DigestOf(runs, kEntry)), "");
}

TEST(JourneyDigestTest, NamesTheFirstDifferingMemberOrElement) {
  const journey::Digest pinned = Pinned(TwoRuns());
  std::vector<Left> runs = TwoRuns();
  runs[1].record.Material_Have[6] = 30;
  runs[1].record.gold += 1;
  EXPECT_EQ(journey::FirstDifference(pinned, journey::DigestOf(runs, kEntry)),
            "after run 2, gold: pinned 590, now 591 (and 1 more: Material_Have)");
  runs[1].record.gold -= 1;
  EXPECT_EQ(journey::FirstDifference(pinned, journey::DigestOf(runs, kEntry)),
            "after run 2, Material_Have[6]: pinned unchanged, now 30");

  runs = TwoRuns();
  runs[1].record.Potion_Have[0] = 8;
  EXPECT_EQ(journey::FirstDifference(pinned, journey::DigestOf(runs, kEntry)),
            "after run 2, Potion_Have[0]: pinned 0, now unchanged");
  runs[1].record.Skin_Bool[19] = false;
  runs[1].record.Skin_Bool[20] = true;
  runs[1].record.User_ID = std::nullopt;
  EXPECT_EQ(journey::FirstDifference(pinned, journey::DigestOf(runs, kEntry)),
            "after run 2, User_ID: pinned unchanged, now null (and 2 more: Skin_Bool, Potion_Have)");

  runs.pop_back();
  EXPECT_EQ(journey::FirstDifference(pinned, journey::DigestOf(runs, kEntry)),
            "the digest pins 2 runs, the journey played 1");
}

// A copy of a run whose one event reads otherwise, has one more or one fewer: the failure quotes
// the event.
TEST(JourneyDigestTest, NamesTheFirstDifferingEventItself) {
  const journey::Digest pinned = Pinned(TwoRuns());
  struct Case {
    std::string from, to, difference;
  };
  const Case cases[] = {
      {"3 scene 7_Select\n", "3 scene 4_Lobby\n", "after run 1, scene event 2: pinned \"7_Select\", now \"4_Lobby\""},
      {"3 scene 7_Select\n", "", "after run 1, scene event 2 \"7_Select\" is gone (2 scene events, pinned 3)"},
      {"3 scene 7_Select\n", "3 scene 7_Select\n3 scene 8_Loading_tomap\n",
       "after run 1, scene event 3 is new: \"8_Loading_tomap\" (4 scene events, pinned 3)"},
      {"4 setting MODE = 0\n", "4 setting MODE = 0\n4 url https://example.test/\n",
       "after run 1, url event 1 is new: \"https://example.test/\" (1 url events, pinned 0)"},
      {"1 save gameData\n", "1 save gameData\n1 save gameData\n",
       "after run 1, save event 2 is new: \"gameData\" (2 save events, pinned 1)"},
      // A write that changes a setting where the pinned one did not.
      {"0 scene 0_Logo\n", "0 scene 0_Logo\n0 setting Potion_float = 0.5\n",
       "after run 1, setting event 1 is new: \"Potion_float = 0.5\" (3 setting events, pinned 2)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    std::vector<Left> runs = TwoRuns();
    std::string& log = runs[0].eventLog;
    log.replace(log.find(c.from), c.from.size(), c.to);
    EXPECT_EQ(journey::FirstDifference(pinned, journey::DigestOf(runs, kEntry)), c.difference);
  }
}

TEST(JourneyDigestTest, ALineItCannotReadIsNamed) {
  EXPECT_THROW(journey::ParseDigest("gold = 1\n"), std::invalid_argument);  // before any run
  EXPECT_THROW(journey::ParseDigest("run 1\ngold 1\n"), std::invalid_argument);
  EXPECT_THROW(journey::ParseDigest("run 1\nevent scene\n"), std::invalid_argument);
}

}  // namespace
