// The 31 condition slots: how each is taken by the hero and by a monster (applied, resisted, immune, renewed or
// not, cleansing), what the active slots do to the multipliers, and their time: countdown and damage over time
// only in Fight.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/SceneObject.h"
#include "tests/battle/CombatFixture.h"
#include "tests/support/rules/ScriptedRandom.h"

namespace battletest {
namespace {

// Pins down how status conditions are taken, combined and timed, with random draws scripted so
// that the outcomes are fixed. Slots are reached by two paths: Condition_Hit on an actor goes
// through immunity, resistance, renewal and cleansing and shows cues, while WaitCondition_Hit on a
// ConditionSet stores a slot directly, which sets up a starting state without a draw. The tests of
// taking a condition run no frames and read the set and the recorded cues right after the call.
// The timing tests advance frames and switch the battle state. Recorded cues pile up within a
// test, so they are cleared before a step whose lines are compared alone.
class Conditions : public CombatFixture {};

// Slots 23 and 24 remove other slots instead of staying, and 29 and 30 leave nothing active
// either, so these four are expected inactive after a hit.
bool Stored(int slot) { return (slot >= 0 && slot <= 22) || (slot >= 25 && slot <= 28); }
// The stored slots above 17 take the time of a second hit; the harmful ones, 0 to 17, keep the
// first.
bool HeroRenews(int slot) { return (slot >= 18 && slot <= 22) || (slot >= 25 && slot <= 28); }

TEST_F(Conditions, EverySlotOnTheHero) {
  for (int slot = 0; slot < ConditionSet::kSlots; ++slot) {
    SCOPED_TRACE(slot);
    TestHero& hero = MakeHero(0, 1000);
    ScriptedRandom draws;
    draws.Floats(0, 100, {50, 50});
    hero.Condition_Hit({static_cast<float>(slot), 5});
    EXPECT_EQ(hero.Conditions.Active(slot), Stored(slot));
    hero.Condition_Hit({slot + 0.9f, 9});  // the slot is truncated
    if (Stored(slot)) {
      // The two hits last 5 and 9 so that the remaining time tells which one counted: 4.9 reaches
      // slot 4, which stays at 5, while 20.9 reaches slot 20, which moves to 9.
      EXPECT_EQ(hero.Conditions.Stream_Time_Sp_Condition[slot], HeroRenews(slot) ? 9.0f : 5.0f);
      EXPECT_EQ(hero.Conditions.Max_Time_Sp_Condition[slot], HeroRenews(slot) ? 9.0f : 5.0f);
    }
    // Resisted by REGIST at the draw: harmful slots only.
    TestHero& resisting = MakeHero(0, 1000);
    // Resistance equal to the scripted draw tests the boundary: a draw of 50 against 50 still
    // resists.
    resisting.REGIST = 50;
    cues.shown.clear();
    draws.Float(0, 100, 50);
    resisting.Condition_Hit({static_cast<float>(slot), 5});
    bool resisted = slot <= 17;
    EXPECT_EQ(resisting.Conditions.Active(slot), Stored(slot) && !resisted);
    EXPECT_EQ(cues.shown == std::vector<std::string>{"marker regist"}, resisted);
    engine::Destroy(hero.Object());
    engine::Destroy(resisting.Object());
  }
}

TEST_F(Conditions, EverySlotOnAMonster) {
  for (int slot = 0; slot < ConditionSet::kSlots; ++slot) {
    SCOPED_TRACE(slot);
    TestMonster& monster = MakeMonster(0, 1000);
    ScriptedRandom draws;
    // A monster draws an integer where the hero draws a float, so the script must queue the
    // matching kind.
    draws.Int(1, 101, 50).Int(1, 101, 50);
    monster.Condition_Hit({static_cast<float>(slot), 5});
    EXPECT_EQ(monster.Conditions.Active(slot), Stored(slot));
    monster.Condition_Hit({static_cast<float>(slot), 9});
    if (Stored(slot)) {  // nothing renews
      EXPECT_EQ(monster.Conditions.Stream_Time_Sp_Condition[slot], 5.0f);
    }

    TestMonster& resisting = MakeMonster(0, 1000);
    // A monster's resistance is held per slot, unlike the hero's single REGIST; filling it makes
    // the same boundary check hold whichever slot the loop is on.
    resisting.CONDITION_REGIST_PERSENT.Fill(50);
    cues.shown.clear();
    draws.Int(1, 101, 50);
    resisting.Condition_Hit({static_cast<float>(slot), 5});
    bool resisted = slot <= 17;
    EXPECT_EQ(resisting.Conditions.Active(slot), Stored(slot) && !resisted);
    EXPECT_EQ(cues.shown == std::vector<std::string>{"marker regist"}, resisted);

    // Immune: the popup for every slot, the cleansing ones included, and nothing else.
    TestMonster& immune = MakeMonster(0, 1000);
    immune.CONDITION_REGIST[slot] = true;
    // One harmful and one beneficial slot are active beforehand, so a cleansing that got past the
    // immunity would show: 24 would remove 5, and 23 would remove 20.
    immune.Conditions.WaitCondition_Hit({5, 10});
    immune.Conditions.WaitCondition_Hit({20, 10});
    cues.shown.clear();
    draws.Int(1, 101, 100);
    immune.Condition_Hit({static_cast<float>(slot), 5});
    EXPECT_EQ(cues.shown, std::vector<std::string>{"marker immune"});
    EXPECT_TRUE(immune.Conditions.Active(5) && immune.Conditions.Active(20));
    std::set<int> active;
    for (int i = 0; i < ConditionSet::kSlots; ++i)
      if (immune.Conditions.Active(i)) active.insert(i);
    EXPECT_EQ(active, (std::set<int>{5, 20}));
    for (auto* o : {&monster.Object(), &resisting.Object(), &immune.Object()}) engine::Destroy(o);
  }
}

TEST_F(Conditions, CleansingSlotsRemoveTheirRangesAndAreNeverStored) {
  TestHero& hero = MakeHero(0, 1000);
  TestMonster& monster = MakeMonster(3, 1000);
  ScriptedRandom draws;
  for (BattleActor* actor : {static_cast<BattleActor*>(&hero), static_cast<BattleActor*>(&monster)}) {
    for (int s = 0; s <= 22; ++s) actor->Conditions.WaitCondition_Hit({static_cast<float>(s), 10});
    // Slot 25 lies outside both cleansing ranges and must outlast them.
    actor->Conditions.WaitCondition_Hit({25, 10});
    bool isHero = actor == &hero;
    if (isHero)
      draws.Float(0, 100, 99);
    else
      draws.Int(1, 101, 100);
    actor->Condition_Hit({24, 1});
    for (int s = 0; s <= 16; ++s) EXPECT_FALSE(actor->Conditions.Active(s)) << s;
    // Slot 17 is harmful but only slot 23 lifts it.
    for (int s = 17; s <= 22; ++s) EXPECT_TRUE(actor->Conditions.Active(s)) << s;
    if (isHero)
      draws.Float(0, 100, 99);
    else
      draws.Int(1, 101, 100);
    actor->Condition_Hit({23, 1});
    for (int s = 17; s <= 22; ++s) EXPECT_FALSE(actor->Conditions.Active(s)) << s;
    EXPECT_TRUE(actor->Conditions.Active(25));
    EXPECT_FALSE(actor->Conditions.Active(23) || actor->Conditions.Active(24));
  }
}

TEST_F(Conditions, NamesFloatAsHarmfulOrBeneficialWhenSkillTextsAreOn) {
  // A condition's name is read from text 405 plus its slot, so slot 4 uses text 409.
  tables.Name(405 + 4, "Shock").Name(405 + 20, "Fury").Name(405 + 23, "Purify").Name(405 + 24, "Cleanse");
  cues.skillText = true;
  TestHero& hero = MakeHero(0, 1000);
  TestMonster& monster = MakeMonster(3, 1000);
  ScriptedRandom draws;
  draws.Floats(0, 100, {99, 99, 99, 99});
  for (float slot : {4.0f, 20.0f, 23.0f, 24.0f}) hero.Condition_Hit({slot, 5});
  draws.Int(1, 101, 100).Int(1, 101, 100);
  for (float slot : {4.0f, 20.0f}) monster.Condition_Hit({slot, 5});
  // The cleansing slots are coloured by what they take away: 23 strips beneficial slots and shows
  // as kind 4 like a harmful one, while 24 strips harmful slots and shows as kind 3.
  EXPECT_EQ(cues.shown, (std::vector<std::string>{"text 4 Shock", "text 3 Fury", "text 4 Purify", "text 3 Cleanse",
                                                  "text 4 Shock", "text 3 Fury"}));
}

TEST_F(Conditions, MultipliersFollowTheActiveSlots) {
  // Speed and damage values are factors, neutral at 1; defence, critical and double values are
  // amounts, neutral at 0. Slowdowns do not multiply, the strongest wins: 5 gives 0.75 and 10
  // gives 0.5, and together they give 0.5, not 0.375. Adding slot 2 brings that to 0.
  struct Case {
    std::vector<int> slots;
    float speedDown, speedUp, damDown, damUp;
    int defDown, defUp;
    float cri, dbl;
  } cases[] = {
      {{}, 1, 1, 1, 1, 0, 0, 0, 0},         {{1}, 0, 1, 1, 1, 0, 0, 0, 0},
      {{13}, 0, 1, 1, 1, 0, 0, 0, 0},       {{5}, 0.75f, 1, 1, 1, 0, 0, 0, 0},
      {{10}, 0.5f, 1, 1, 1, 0, 0, 0, 0},    {{5, 10}, 0.5f, 1, 1, 1, 0, 0, 0, 0},
      {{2, 5, 10}, 0, 1, 1, 1, 0, 0, 0, 0}, {{6, 10}, 0, 1, 1, 1, 0, 0, 0, 0},
      {{15}, 1, 1, 1, 1, -30, 0, 0, 0},     {{16}, 1, 1, 0.7f, 1, 0, 0, 0, 0},
      {{18}, 1, 1.5f, 1, 1, 0, 0, 0, 0},    {{19}, 1, 1, 1, 1, 0, 30, 0, 0},
      {{20}, 1, 1, 1, 1.3f, 0, 0, 0, 0},    {{22}, 1, 1, 1, 1, 0, 0, 30, 0},
      {{27}, 1, 1, 1, 1, 0, 0, 0, 30},      {{0, 3, 4, 7, 8, 9, 12, 14, 17, 21, 25, 26, 28}, 1, 1, 1, 1, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ConditionSet set;
    for (int s : c.slots) set.WaitCondition_Hit({static_cast<float>(s), 1});
    // No actor or frame drives this bare set, so the multipliers must be computed by hand after
    // the slots are stored.
    set.ComputeMultipliers();
    SCOPED_TRACE(c.slots.empty() ? -1 : c.slots.front());
    EXPECT_EQ(set.Speed_Condition_AttackSpeed_down, c.speedDown);
    EXPECT_EQ(set.Speed_Condition_AttackSpeed_up, c.speedUp);
    EXPECT_EQ(set.Speed_Condition_Damage_down, c.damDown);
    EXPECT_EQ(set.Speed_Condition_Damage_up, c.damUp);
    EXPECT_EQ(set.Speed_Condition_Defense_down, c.defDown);
    EXPECT_EQ(set.Speed_Condition_Defense_up, c.defUp);
    EXPECT_EQ(set.Speed_Condition_Cri_Per_up, c.cri);
    EXPECT_EQ(set.Speed_Condition_Double_Per_up, c.dbl);
  }
}

TEST_F(Conditions, CountDownOnlyInFightAndEndTheFrameAfterTheirTime) {
  TestMonster& monster = MakeMonster(0, 1000);
  engine::SceneObject* visual = monster.Conditions.EF_CONDITION[1].Get();
  // One and a half frames of time keeps the end clear of rounding: after one fight frame half a
  // frame is left, after two it is half a frame below 0, and the third finds it spent and ends the
  // slot.
  monster.Conditions.WaitCondition_Hit({1, 1.5f / 60.0f});
  SetState(BattleState::Pause);
  Frames(30);
  EXPECT_TRUE(monster.Conditions.Active(1));
  EXPECT_FALSE(visual->ActiveSelf());  // visuals wait for the fight too
  EXPECT_EQ(monster.Conditions.Stream_Time_Sp_Condition[1], 1.5f / 60.0f);
  SetState(BattleState::Fight);
  Frames(1);
  EXPECT_TRUE(visual->ActiveSelf());
  EXPECT_EQ(monster.Conditions.Speed_Condition_AttackSpeed_down, 0.0f);
  Frames(1);
  EXPECT_TRUE(monster.Conditions.Active(1));  // its time is now below 0
  Frames(1);
  EXPECT_FALSE(monster.Conditions.Active(1));
  // The visual and the multiplier are checked one frame after the slot itself has ended.
  Frames(1);
  EXPECT_FALSE(visual->ActiveSelf());
  EXPECT_EQ(monster.Conditions.Speed_Condition_AttackSpeed_down, 1.0f);
}

TEST_F(Conditions, DamageOverTimeTicksEverySecondOfFight) {
  TestMonster& monster = MakeMonster(0, 50);
  monster.Conditions.WaitCondition_Hit({3, 100});
  // The extra tenth carries the run safely past the one-second tick without reaching a second one.
  Seconds(1.1f);
  EXPECT_EQ(cues.shown, std::vector<std::string>{"condition 3 1"});  // 0.75 raised to 1
  EXPECT_DOUBLE_EQ(monster.HP, 49.0);
  SetState(BattleState::Walk);
  Seconds(3);
  EXPECT_EQ(cues.shown.size(), 1u);
  SetState(BattleState::Fight);
  Seconds(1.0f);
  EXPECT_EQ(cues.shown.size(), 2u);

  // Each slot ticks its own amount of the maximum HP, in the order 3, 7, 8, 9.
  TestHero& hero = MakeHero(5, 10000);
  cues.shown.clear();
  // Applied in reverse, so the expected order 3, 7, 8, 9 cannot come from the order of
  // application.
  for (int s : {9, 8, 7, 3}) hero.Conditions.WaitCondition_Hit({static_cast<float>(s), 100});
  // Without this the monster's own burning would add lines to the hero's.
  monster.Conditions.Clear(0, 30);
  Seconds(1.1f);
  // The single-precision constants widened: 0.015 and 0.01 of 10000 fall just short of 150 and 100.
  EXPECT_EQ(cues.shown,
            (std::vector<std::string>{"condition 3 149", "condition 7 99", "condition 8 99", "condition 9 99"}));
  // Slots 7, 8 and 9 cost the same share, hence three times one amount.
  EXPECT_DOUBLE_EQ(hero.HP, 10000.0 - db->Get_Sp_3_Fire_Dot(10000) - 3 * db->Get_Sp_7_Bloody_Dot(10000));
}

TEST_F(Conditions, DamageOverTimeNeverKillsButTheNextBlowThatLandsDoes) {
  TestMonster& monster = MakeMonster(0, 1000);
  // Only the current HP is lowered; the tick is still taken from the maximum of 1000, about 10,
  // which drives HP below 0.
  monster.HP = 5;
  monster.DODGE_PERSENT = 100;
  monster.Conditions.WaitCondition_Hit({8, 100});
  Seconds(1.1f);
  EXPECT_DOUBLE_EQ(monster.HP, 5.0 - db->Get_Sp_8_Poison_Green_Dot(1000));
  EXPECT_EQ(monster.deaths, 0);
  EXPECT_EQ(monster.X_SIZE, 0.0f);
  ScriptedRandom draws;
  draws.Float(0, 100, 50);
  // HP is already below 0, yet a dodged blow does not bring the death about.
  monster.GetDamage({10, 0, 0});  // dodged
  EXPECT_EQ(monster.deaths, 0);
  // The same draw of 50 now lands, because the dodge chance has dropped from 100 to 0.
  monster.DODGE_PERSENT = 0;
  draws.Float(0, 100, 50);
  monster.GetDamage({10, 0, 0});
  EXPECT_EQ(monster.deaths, 1);
}

}  // namespace
}  // namespace battletest
