// How the hero and a monster resolve a blow: mitigation, parry, undead, block, dodge, the blow landing, the kill,
// the extra damage of active conditions, and heals.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "battle/ItemManager.h"
#include "content/templates/BattleTemplates.h"
#include "engine/EventLog.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/animation/Animator.h"
#include "tests/battle/CombatFixture.h"
#include "tests/support/rules/ScriptedRandom.h"

namespace battletest {
namespace {

// Drives GetDamage, the heals and the condition calls on a test hero and a test monster, with the
// random draws scripted and the shown cues recorded as text lines. A typical case sets the stats,
// activates condition slots, queues the draws, strikes once and then compares the HP lost with the
// cues in their order. The draws are part of the contract: the hero takes one for block and then
// one for dodge, the monster one for dodge, and an outcome settled earlier takes none. The last
// test stops the recording and follows the cues to the event log and then to an item manager.
class Intake : public CombatFixture {};

using Lines = std::vector<std::string>;

// The rows pin the order of the checks by what an earlier one leaves undone. With block and dodge
// both at 100, a parry or slot 21 still decides the blow, with no draw queued. A block needs one
// draw, and a blow that lands needs two.
TEST_F(Intake, HeroResolvesABlowInItsOrder) {
  struct Case {
    const char* what;
    // Damage, accuracy and hit kind, in that order. Accuracy is taken off the dodge chance: 30
    // less 10 leaves 20, so a draw of 20 dodges and 20.5 does not. Accuracy 100 puts the chance
    // below zero, and even a draw of 0 lands.
    DamagePacket packet;
    std::int32_t defense, reduction;
    float block, dodge;
    std::vector<int> slots;  // active conditions
    bool parrying, skilling;
    // Left empty where the blow must be settled before chance comes in: parry, undead and the
    // skill cut scene. A block at its edge lists one value, because the dodge is then not drawn.
    std::vector<float> draws;  // block, then dodge
    // HP before less HP after, so a negative figure is a gain. Slots 21 and 25 together give -100,
    // since the blow is stopped and also heals. Slot 25 alone gives 0, since the heal of 100 and
    // the damage of 100 cancel out.
    double lost;
    Lines shown;
  } cases[] = {
      {"rules oracle", {12345, 0, 0}, 250, 40, 0, 0, {}, false, false, {50, 50}, 1961, {"damage 0 1961"}},
      {"defence down 30 counts", {12345, 0, 0}, 280, 40, 0, 0, {15}, false, false, {50, 50}, 1961, {"damage 0 1961"}},
      {"defence up 30 counts", {12345, 0, 0}, 220, 40, 0, 0, {19}, false, false, {50, 50}, 1961, {"damage 0 1961"}},
      {"critical", {1000, 0, 1}, 100, 50, 0, 0, {}, false, false, {50, 50}, 250, {"damage 1 250"}},
      {"block at its edge", {100, 0, 0}, 0, 0, 20, 0, {}, false, false, {20}, 0, {"marker block", "effect FX_BLOCK"}},
      {"block just missed", {100, 0, 0}, 0, 0, 20, 0, {}, false, false, {20.5f, 50}, 100, {"damage 0 100"}},
      {"dodge 30 less accuracy 10",
       {100, 10, 0},
       0,
       0,
       0,
       30,
       {},
       false,
       false,
       {50, 20},
       0,
       {"marker dodge", "effect FX_MISS"}},
      {"dodge just missed", {100, 10, 0}, 0, 0, 0, 30, {}, false, false, {50, 20.5f}, 100, {"damage 0 100"}},
      {"accuracy 100 is never dodged", {100, 100, 0}, 0, 0, 0, 30, {}, false, false, {50, 0}, 100, {"damage 0 100"}},
      {"parry turns the blow",
       {100, 0, 0},
       0,
       0,
       100,
       100,
       {},
       true,
       false,
       {},
       0,
       {"marker parry", "effect FX_HIT_PARRY"}},
      {"undead before block and dodge", {100, 0, 0}, 0, 0, 100, 100, {21}, false, false, {}, 0, {"marker undead"}},
      {"undead with slot 25 heals the blow",
       {100, 0, 0},
       0,
       0,
       0,
       0,
       {21, 25},
       false,
       false,
       {},
       -100,
       {"marker undead", "heal 100"}},
      {"slot 25 heals a blow that lands",
       {100, 0, 0},
       0,
       0,
       0,
       0,
       {25},
       false,
       false,
       {50, 50},
       0,
       {"heal 100", "damage 0 100"}},
      {"skill cut scene", {100, 0, 0}, 0, 0, 0, 0, {}, false, true, {}, 0, {}},
      {"a blow of 0 still takes 1", {0, 0, 0}, 0, 0, 0, 0, {}, false, false, {50, 50}, 1, {"damage 0 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestHero& hero = MakeHero(0, 100000);
    // Half of the maximum leaves room above as well as below. At full HP the row that ends 100
    // higher would be capped and could not show its heal.
    hero.HP = 50000;
    hero.DEFENSE = c.defense;
    hero.REDUCTION = c.reduction;
    hero.BLOCK_PERSENT = c.block;
    hero.DODGE_PERSENT = c.dodge;
    hero.Bool_Parrying = c.parrying;
    hero.IsSkilling = c.skilling;
    for (int s : c.slots) hero.Conditions.WaitCondition_Hit({static_cast<float>(s), 10});
    // Runs after the slots are set, so that slots 15 and 19 shift the defence this blow meets. 280
    // less 30 and 220 plus 30 both act as 250, which is why three rows share the result 1961.
    hero.Conditions.ComputeMultipliers();
    // Drops whatever was recorded while the case was being set up, so the comparison below sees
    // the cues of this one blow.
    cues.shown.clear();
    {
      // Lives in its own block so that the script ends right after the blow and no draw carries
      // over into the next row.
      ScriptedRandom draws;
      for (float d : c.draws) draws.Float(0, 100, d);
      hero.GetDamage(c.packet);
    }
    EXPECT_DOUBLE_EQ(50000 - hero.HP, c.lost);
    EXPECT_EQ(cues.shown, c.shown);
    EXPECT_EQ(hero.parries, c.parrying ? 1 : 0);
    // The damage as it arrived is noted whatever becomes of the blow: a parried or blocked 100 is
    // still recorded as 100, and 12345 stays 12345 although 1961 is lost.
    EXPECT_EQ(hero.DamageGet, c.packet.Damage);
    engine::Destroy(hero.Object());
  }
}

// Same scheme as the hero's table, with a single draw and an animator that must be triggered when
// the blow lands. Kinds 2 and 3 pass the defence, so 10 less the reduction of 3 deals 7, where
// kinds 0 and 1 deal 3 against the same stats.
TEST_F(Intake, MonsterResolvesABlowInItsOrder) {
  struct Case {
    const char* what;
    DamagePacket packet;
    std::int32_t defense, reduction;
    float dodge;
    std::vector<int> slots;
    // No value means that no draw is queued: slot 21 settles the blow before the dodge chance of
    // 100 is tried.
    std::optional<float> draw;  // dodge
    double lost;
    Lines shown;
    // Null where the blow does not land, in which case neither animation may start.
    const char* trigger;
  } cases[] = {
      {"rules oracle", {100, 0, 0}, 30, 10, 0, {}, 50, 75, {"damage 0 75"}, "hit"},
      {"ordinary blow against defence", {10, 0, 0}, 20, 3, 0, {}, 50, 3, {"damage 0 3"}, "hit"},
      {"critical keeps the defence", {10, 0, 1}, 20, 3, 0, {}, 50, 3, {"damage 1 3"}, "hit"},
      {"skill ignores the defence",
       {10, 0, 2},
       20,
       3,
       0,
       {},
       50,
       7,
       {"damage 2 7", "effect FX_HIT_STRONG"},
       "hit_strong"},
      {"kind 3 like a skill", {10, 0, 3}, 20, 3, 0, {}, 50, 7, {"damage 3 7", "effect FX_HIT_STRONG"}, "hit_strong"},
      {"a hit of 1 deals 2", {1, 0, 0}, 0, 0, 0, {}, 50, 2, {"damage 0 2"}, "hit"},
      {"defence up 30 counts", {100, 0, 0}, 0, 10, 0, {19}, 50, 75, {"damage 0 75"}, "hit"},
      {"defence down 30 counts", {100, 0, 0}, 60, 10, 0, {15}, 50, 75, {"damage 0 75"}, "hit"},
      {"dodge 30 less accuracy 10", {100, 10, 0}, 0, 0, 30, {}, 20, 0, {"marker dodge", "effect FX_MISS"}, nullptr},
      {"dodge just missed", {100, 10, 0}, 0, 0, 30, {}, 20.5f, 100, {"damage 0 100"}, "hit"},
      {"undead", {100, 0, 0}, 0, 0, 100, {21}, std::nullopt, 0, {"marker undead"}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestMonster& monster = MakeMonster(0, 100000);
    auto& animator = monster.Object().AddComponent<engine::Animator>();
    // The monster plays its hit animations through this pointer, so it must be set before the blow
    // for the trigger counts below to mean anything.
    monster.AniThis = &animator;
    monster.DEFENSE = c.defense;
    monster.REDUCTION = c.reduction;
    monster.DODGE_PERSENT = c.dodge;
    for (int s : c.slots) monster.Conditions.WaitCondition_Hit({static_cast<float>(s), 10});
    monster.Conditions.ComputeMultipliers();
    cues.shown.clear();
    {
      ScriptedRandom draws;
      if (c.draw) draws.Float(0, 100, *c.draw);
      monster.GetDamage(c.packet);
    }
    EXPECT_DOUBLE_EQ(100000 - monster.HP, c.lost);
    EXPECT_EQ(cues.shown, c.shown);
    // Adding both counts catches a blow that fires the two triggers together, or one that fires a
    // trigger on a dodge. The check after it then tells which of them it was.
    EXPECT_EQ(animator.TriggerCount("hit") + animator.TriggerCount("hit_strong"), c.trigger ? 1 : 0);
    if (c.trigger) {
      EXPECT_EQ(animator.TriggerCount(c.trigger), 1);
    }
    engine::Destroy(monster.Object());
  }
}

// Both actors have 50 HP and take 100. The numbers shown are the full 100 and not the 50 that was
// left, with the "last" number ahead of the ordinary one.
TEST_F(Intake, AKillingBlowShowsBothNumbersAndDiesOnce) {
  TestHero& hero = MakeHero(0, 50);
  TestMonster& monster = MakeMonster(5, 50);
  monster.FX_DIE = "FX_Hit_Small";
  ScriptedRandom draws;
  draws.Floats(0, 100, {50, 50});
  hero.GetDamage({100, 0, 0});
  draws.Float(0, 100, 50);
  monster.GetDamage({100, 0, 1});
  EXPECT_EQ(cues.shown, (Lines{"last 0 100", "damage 0 100", "last 1 100", "damage 1 100"}));
  EXPECT_EQ(hero.deaths, 1);
  EXPECT_EQ(monster.deaths, 1);
  EXPECT_EQ(hero.X_SIZE, 0.0f);
  EXPECT_TRUE(engine::EventLog::Contains("template", "FX_Hit_Small"));
  // A dead actor takes nothing more.
  hero.GetDamage({100, 0, 0});
  // No draw is queued for these later blows. The cue count stays at 4 and the deaths at 2, so
  // neither the blows nor the heal has an effect on the dead.
  monster.GetDamage({100, 0, 0});
  hero.GetHeal_Plus(10);
  EXPECT_EQ(cues.shown.size(), 4u);
  EXPECT_EQ(hero.deaths + monster.deaths, 2);
}

TEST_F(Intake, BlowsOutsideFightAreDroppedButHealsAndConditionsWork) {
  TestHero& hero = MakeHero(0, 1000);
  hero.HP = 500;
  for (BattleState state : {BattleState::Pause, BattleState::Walk, BattleState::ClearWait, BattleState::Hold}) {
    SetState(state);
    hero.GetDamage({100, 0, 0});  // no draw is made either
  }
  EXPECT_EQ(hero.HP, 500);
  // Stays 0 because the blow is dropped before it is even noted, unlike a parried or blocked one,
  // which does reach DamageGet.
  EXPECT_EQ(hero.DamageGet, 0);
  ScriptedRandom draws;
  // Condition_Hit takes one draw of its own. The state is still Hold here, the last one of the
  // loop, so condition and heal are both tried outside the fight.
  draws.Float(0, 100, 50);
  hero.Condition_Hit({20, 5});
  hero.GetHeal_Plus(100);
  EXPECT_TRUE(hero.Conditions.Active(20));
  EXPECT_EQ(hero.HP, 600);
}

TEST_F(Intake, ExtraDamageOfActiveSlotsFollowsTheBlowInOrder) {
  TestMonster& monster = MakeMonster(0, 100000);
  // Activated from the highest slot to the lowest, so the ascending order of the cues below cannot
  // come from the order of activation.
  for (int s : {14, 13, 11, 7, 5, 4, 2}) monster.Conditions.WaitCondition_Hit({static_cast<float>(s), 10});
  ScriptedRandom draws;
  // One draw serves the blow and all seven extras, as the extras make no dodge roll of their own.
  draws.Float(0, 100, 50);
  monster.GetDamage({100, 0, 0});  // 50 + 50
  EXPECT_EQ(cues.shown, (Lines{"condition 2 10", "condition 4 20", "condition 5 15", "condition 7 10",
                               "condition 11 10", "condition 13 10", "condition 14 25", "damage 0 100"}));
  // Taken from the rules for a blow of 100 and not from the numbers shown, so the HP check does
  // not depend on how those numbers are rounded for display.
  double extras = db->Get_Sp_2_Ice_Hit(100) + db->Get_Sp_4_Elect_Yello_Hit(100) + db->Get_Sp_5_Elect_Blue_Hit(100) +
                  db->Get_Sp_7_Bloody_Hit(100) + db->Get_Sp_11_Dark_Hit(100) + db->Get_Sp_13_Sleep_Hit(100) +
                  db->Get_Sp_14_Target_Hit(100);
  EXPECT_DOUBLE_EQ(monster.HP, 100000.0 - 100 - extras);
}

// The hero goes from 100 by 99 and 215 to 414. The monster goes from 100 by 250 to 350, and the
// 5000 then stops at the maximum of 1000 while the cue still shows 5000.
TEST_F(Intake, HealsCapAtMaximumAndShowWhatWasAsked) {
  UseHealSkillRules();
  TestHero& hero = MakeHero(0, 1000);
  TestMonster& monster = MakeMonster(5, 1000);
  hero.HP = 100;
  monster.HP = 100;
  hero.GetHeal_Persent(10);
  hero.GetHeal_Persent_Skill(15);
  monster.GetHeal(25);
  monster.GetHeal_Plus(5000);
  // Percents are taken in single precision: 10 and 15 percent of 1000 fall just short (99, 149), 25 comes out whole.
  EXPECT_EQ(cues.shown, (Lines{"heal 99", "heal 215", "heal 250", "heal 5000"}));  // 40 + 149 + 26
  EXPECT_DOUBLE_EQ(hero.HP, 414.0);
  EXPECT_EQ(monster.HP, 1000);
  EXPECT_EQ(monster.X_SIZE, 1.0f);
  // The heal areas reach them by name.
  EXPECT_TRUE(hero.Object().SendMessage("GetHeal_Persent", 1));
  EXPECT_TRUE(monster.Object().SendMessage("GetHeal", 1));
  EXPECT_TRUE(monster.Object().SendMessage("GetHeal_Plus", 1));
  // A monster does not answer the skill heal, so the message comes back false. The optional
  // receiver tells the call that this is acceptable.
  EXPECT_FALSE(monster.Object().SendMessage("GetHeal_Persent_Skill", 1, engine::Receiver::Optional));
}

TEST_F(Intake, NumbersAndEffectsGoToTheScenesItemManagerOrElseToTheEventLog) {
  // Without this the cues would end in the fixture's recorder and reach neither of the two places
  // tested here.
  StopRecordingCues();
  TestMonster& monster = MakeMonster(0, 1000);
  ScriptedRandom draws;
  draws.Float(0, 100, 50);
  monster.GetDamage({10, 0, 0});
  EXPECT_TRUE(engine::EventLog::Contains("combat", "damage 0 10"));

  RegisterBattleTemplates();
  // From here on the same call creates templates, where the first blow left just a text line in
  // the event log.
  AddItemManager(engine::SceneObject::Create("ItemManager"));
  draws.Float(0, 100, 50);
  monster.GetDamage({10, 0, 2});
  EXPECT_TRUE(engine::EventLog::Contains("template", BattleTemplateNames::Damage(2)));
  EXPECT_TRUE(engine::EventLog::Contains("template", "FX_HIT_STRONG"));
  monster.DODGE_PERSENT = 100;
  // With a chance of 100 and accuracy 0, even a draw of 99 is a dodge.
  draws.Float(0, 100, 99);
  monster.GetDamage({10, 0, 0});
  EXPECT_TRUE(engine::EventLog::Contains("template", "POPUP_DODGE"));
  EXPECT_TRUE(engine::EventLog::Contains("template", "FX_MISS"));
}

}  // namespace
}  // namespace battletest
