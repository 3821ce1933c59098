// Hit areas in a headless scene: pushed along their facing, striking on contact by side, piercing or not,
// repeating, outliving their attacker, rolling their conditions; buff and heal areas on their own side.

#include <gtest/gtest.h>

#include <vector>

#include "battle/Bim_Trigger.h"
#include "battle/Bim_Trigger_Skill_Buff.h"
#include "battle/Bim_Trigger_Skill_Heal.h"
#include "content/templates/HitAreaTemplates.h"
#include "core/State_Manager.h"
#include "engine/EventLog.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "tests/battle/CombatFixture.h"
#include "tests/support/rules/ScriptedRandom.h"

namespace battletest {
namespace {

using HitAreaTemplates::kEnemyBuff;
using HitAreaTemplates::kEnemyHeal;
using HitAreaTemplates::kEnemyMelee;
using HitAreaTemplates::kFxBuff;
using HitAreaTemplates::kFxHeal;
using HitAreaTemplates::kFxHit;
using HitAreaTemplates::kHeroMelee;
using HitAreaTemplates::kHeroSkill;
using HitAreaTemplates::kPet;
using Lines = std::vector<std::string>;

// The tests lay actors out along x, make an area from a template at a given x, let simulated time
// run, and then read what came of it: HP, the lines of Shown, the EventLog, and whether a handle
// to the area still holds. A setup callback given to MakeArea takes effect before the damage
// packet is taken in. Where a test plays a second scene, it sits ten or more units away, so that
// survivors of the first stay out of it.
class HitAreas : public CombatFixture {};

const DamagePacket kSure{50, 100, 0};  // accuracy 100: never dodged

Bim_Trigger& Area(engine::SceneObject& o) { return *o.GetComponent<Bim_Trigger>(); }

TEST_F(HitAreas, APushedAreaStrikesOnceOnEntryAndIsGone) {
  TestMonster& monster = MakeMonster(2, 1000);
  // A handle, not a reference, since the area is destroyed during the test and must still be asked
  // about afterwards.
  engine::Handle<engine::SceneObject> area = &MakeArea(kHeroMelee, 0, kSure);
  Frames(2);
  EXPECT_GT(area->Position().x, 0.0f);  // on its way along its facing
  Seconds(0.5f);
  EXPECT_EQ(Shown("damage"), Lines{"damage 0 50"});
  EXPECT_EQ(Shown("effect"), Lines{"effect FX_SLASH_HIT"});
  EXPECT_TRUE(engine::EventLog::Contains("template", kFxHit));
  EXPECT_DOUBLE_EQ(monster.HP, 950.0);
  EXPECT_FALSE(area);
}

TEST_F(HitAreas, AnAreaFacingLeftTravelsLeft) {
  TestHero& hero = MakeHero(-2, 1000);
  MakeArea(kEnemyMelee, 0, kSure, {}, /*faceLeft=*/true);
  Seconds(0.5f);
  EXPECT_EQ(Shown("damage"), Lines{"damage 0 50"});
  EXPECT_LT(hero.HP, 1000.0);
}

TEST_F(HitAreas, RepeatingAreaStrikesOnEntryThenRepeatNumbMoreTimes) {
  TestMonster& monster = MakeMonster(2, 1000);
  // Three repeats split the 30 into tens, but the strike on entry comes on top: four tens land,
  // and 1000 falls to 960. The long Des_Time keeps the area's lifetime from ending it before its
  // repeats do.
  engine::Handle<engine::SceneObject> area = &MakeArea(kHeroSkill[0], 2, {30, 100, 2}, [](engine::SceneObject& o) {
    Area(o).Repeat_Numb = 3;
    Area(o).Repeat_Time = 0.3f;
    Area(o).Des_Time = 5.0f;
  });
  // Repeats fall at about 0.3, 0.6 and 0.9 seconds, so 1.1 lies after the last of them and before
  // the period at 1.2 that removes the area.
  Seconds(1.1f);
  EXPECT_EQ(Shown("damage"), (Lines{"damage 2 10", "damage 2 10", "damage 2 10", "damage 2 10"}));
  EXPECT_DOUBLE_EQ(monster.HP, 960.0);
  EXPECT_TRUE(area);
  Seconds(0.2f);  // one period after the last repeat
  EXPECT_FALSE(area);
  EXPECT_EQ(Shown("damage").size(), 4u);
}

TEST_F(HitAreas, RepeatingDamageIsDividedAndAtLeastOne) {
  // Integer division with a floor of one: 7 over 3 repeats sends 2, while 2 over 3 would be 0 and
  // sends 1. A count of zero or below also ends at 1, and without Repeat_Damage the 7 goes whole.
  struct Case {
    bool repeat;
    int numb, damage, sent;
  } cases[] = {{true, 3, 7, 2}, {true, 3, 2, 1}, {true, 0, 7, 1}, {true, -2, 7, 1}, {false, 3, 7, 7}};
  for (const Case& c : cases) {
    engine::SceneObject& o = MakeArea(kHeroMelee, 100, {c.damage, 5, 1}, [&](engine::SceneObject& a) {
      // Set in the callback because the split is worked out when the packet arrives; afterwards
      // SEND_DATA already holds the share.
      Area(a).Repeat_Damage = c.repeat;
      Area(a).Repeat_Numb = c.numb;
    });
    EXPECT_EQ(Area(o).SEND_DATA, (DamagePacket{c.sent, 5, 1})) << c.numb << " " << c.damage;
  }
  // Companions hand their packet by name.
  engine::SceneObject& named = MakeArea(kPet, 100, {});
  EXPECT_TRUE(named.SendMessage("SET_DAMAGE", engine::IntTriple{9, 10, 8}));
  EXPECT_EQ(Area(named).SEND_DATA, (DamagePacket{9, 10, 8}));
  // With no repeats left the area goes at its first period.
  engine::Handle<engine::SceneObject> spent = &MakeArea(kHeroMelee, 100, kSure, [](engine::SceneObject& a) {
    Area(a).Repeat_Damage = true;
    Area(a).Repeat_Numb = 0;
    Area(a).Repeat_Time = 0.2f;
    Area(a).Des_Time = 5.0f;
  });
  // 0.15 is short of the 0.2 period and 0.25 is past it, while a Des_Time of 5 cannot be what ends
  // the area.
  Seconds(0.15f);
  EXPECT_TRUE(spent);
  Seconds(0.1f);
  EXPECT_FALSE(spent);
}

TEST_F(HitAreas, APiercingAreaStrikesEveryTargetOnItsPath) {
  TestMonster& first = MakeMonster(2, 1000);
  TestMonster& second = MakeMonster(4, 1000);
  MakeArea(kHeroSkill[1], 0, {100, 100, 2});
  Seconds(1.3f);
  EXPECT_DOUBLE_EQ(first.HP, 900.0);
  EXPECT_DOUBLE_EQ(second.HP, 900.0);

  TestMonster& near = MakeMonster(12, 1000);
  TestMonster& far = MakeMonster(14, 1000);
  // A Des_Time longer than the one-second run shows that the far monster is spared because the
  // first hit spent the area, not because its time ran out.
  MakeArea(kHeroMelee, 10, kSure, [](engine::SceneObject& o) { Area(o).Des_Time = 2.0f; });
  Seconds(1.0f);
  EXPECT_DOUBLE_EQ(near.HP, 950.0);
  EXPECT_DOUBLE_EQ(far.HP, 1000.0);
}

TEST_F(HitAreas, AreasPassThroughTheirOwnSideWithoutBeingUsedUp) {
  // An enemy's area passes a monster and strikes the hero behind it; a hero's area passes the hero.
  TestMonster& monster = MakeMonster(1.5f, 1000);
  TestHero& hero = MakeHero(3.5f, 1000);
  // The monster at 1.5 stands in the way of the hero at 3.5, so an area used up by its own side
  // would not reach him.
  MakeArea(kEnemyMelee, 0, kSure, [](engine::SceneObject& o) { Area(o).Des_Time = 1.0f; });
  Seconds(1.0f);
  EXPECT_DOUBLE_EQ(monster.HP, 1000.0);
  EXPECT_EQ(Shown("damage").size(), 1u);
  EXPECT_LT(hero.HP, 1000.0);

  TestHero& hero2 = MakeHero(11.5f, 1000);
  TestMonster& monster2 = MakeMonster(13.5f, 1000);
  MakeArea(kHeroMelee, 10, kSure, [](engine::SceneObject& o) { Area(o).Des_Time = 1.0f; });
  Seconds(1.0f);
  EXPECT_DOUBLE_EQ(hero2.HP, 1000.0);
  EXPECT_DOUBLE_EQ(monster2.HP, 950.0);
}

TEST_F(HitAreas, AnObjectOfTheOtherSideWithoutIEnemyStillSpendsTheArea) {
  // Tag and collider make the barrel a target for the area, but no component on it can take the
  // blow.
  engine::SceneObject& prop = engine::SceneObject::Create("Barrel");
  prop.SetTag("ENEMY");
  prop.SetPosition({2, 0, 0});
  prop.AddComponent<engine::BoxCollider>();
  engine::Handle<engine::SceneObject> area = &MakeArea(kHeroMelee, 0, kSure);
  ScriptedRandom draws;
  draws.Int(1, 101, 1);  // the condition is still rolled
  Area(*area).SET_SP({3, 100, 2});
  Seconds(0.5f);
  EXPECT_FALSE(area);
  EXPECT_EQ(cues.shown, Lines{"effect FX_SLASH_HIT"});
}

TEST_F(HitAreas, SkillAreasShakeTheCameraInTheBattleSceneAndTheSlashSwitchHoldsForTheHeroSide) {
  auto& camera = engine::SceneObject::Create("Camera").AddComponent<engine::Animator>();
  director->ANI_CAM = &camera;
  auto& state = engine::SceneObject::Create("State").AddComponent<State_Manager>();
  cues.slashHit = false;  // "Ef_Slash" 1
  // Scene 1 goes first and raises the count to 1; scene 0 must then leave it at 1. In the reverse
  // order the first check would find 0.
  for (int scene : {1, 0}) {
    state.State_Scene = scene;
    MakeMonster(scene * 20 + 2, 1000);
    MakeArea(kHeroSkill[1], scene * 20, {10, 100, 2});
    Seconds(0.5f);
    EXPECT_EQ(camera.TriggerCount("CAM_0"), 1) << scene;
  }
  EXPECT_TRUE(Shown("effect FX_SLASH_HIT").empty());
  MakeHero(42, 1000);
  MakeArea(kEnemyMelee, 40, kSure);
  Seconds(0.5f);
  EXPECT_EQ(Shown("effect FX_SLASH_HIT").size(), 1u);  // the monsters' slashes always show
}

TEST_F(HitAreas, AnAreaOutlivesItsAttacker) {
  TestHero& hero = MakeHero(2, 1000);
  TestMonster& attacker = MakeMonster(0, 1000);
  MakeArea(kEnemyMelee, 0.8f, kSure);
  engine::Destroy(attacker.Object());
  Seconds(0.5f);
  EXPECT_EQ(Shown("damage").size(), 1u);
  EXPECT_LT(hero.HP, 1000.0);
}

TEST_F(HitAreas, AFreshMonsterIsUntouchableForItsFirstFifthOfASecond) {
  TestMonster& monster = MakeMonster(0.5f, 1000, /*startHidden=*/true);
  MakeArea(kHeroSkill[0], 0.5f, {30, 100, 2});  // stays in place over the monster
  // The area has to linger, since a single strike on entry would fall within the untouchable time.
  // The checks at 0.15 and 0.25 seconds stand on either side of its end.
  Seconds(0.15f);
  EXPECT_DOUBLE_EQ(monster.HP, 1000.0);
  Seconds(0.1f);
  EXPECT_LT(monster.HP, 1000.0);
}

TEST_F(HitAreas, BlowsOutsideFightAreDroppedYetTheAreaIsSpent) {
  TestMonster& monster = MakeMonster(2, 1000);
  SetState(BattleState::Walk);
  // This packet cannot be dodged, so the untouched HP comes from the state and not from a lucky
  // roll.
  engine::Handle<engine::SceneObject> area = &MakeArea(kHeroMelee, 0, kSure);
  Seconds(0.5f);
  EXPECT_DOUBLE_EQ(monster.HP, 1000.0);
  EXPECT_FALSE(area);
}

TEST_F(HitAreas, ConditionChancesAreRolledOnEveryContact) {
  // The condition lands when the draw is at most the chance: 40 against 40 applies, 41 misses.
  // Draws start at 1, so a chance of 0 cannot land even on the lowest.
  struct Case {
    int chance, draw;
    bool applied;
  } cases[] = {{100, 100, true}, {0, 1, false}, {40, 40, true}, {40, 41, false}};
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chance * 1000 + c.draw);
    TestMonster& monster = MakeMonster(x + 1.0f, 1000);
    // Draws are scripted in the order the blow asks for them: dodge, then chance, then resist. The
    // resist roll is there only where the condition lands, since a missed one does not ask for it.
    ScriptedRandom draws;
    draws.Float(0, 100, 50);                // the monster's dodge roll
    draws.Int(1, 101, c.draw);              // the area's roll
    if (c.applied) draws.Int(1, 101, 100);  // the monster's resist roll
    engine::SceneObject& o = MakeArea(kHeroMelee, x, kSure);
    Area(o).SET_SP({7, c.chance, 4});
    Seconds(0.3f);
    EXPECT_EQ(monster.Conditions.Active(7), c.applied);
    if (c.applied) {
      EXPECT_EQ(monster.Conditions.Max_Time_Sp_Condition[7], 4.0f);
    }
    x += 20;
  }
}

TEST_F(HitAreas, ListedConditionsDrawOneByOne) {
  TestMonster& monster = MakeMonster(1, 1000);
  ScriptedRandom draws;
  draws.Float(0, 100, 50).Int(1, 101, 100);  // dodge, no single condition hit
  draws.Int(1, 101, 30).Int(1, 101, 100);    // first listed: applied (and not resisted)
  draws.Int(1, 101, 31);                     // second listed: missed
  engine::SceneObject& o = MakeArea(kHeroMelee, 0, kSure);
  Bim_Trigger& area = Area(o);
  area.SP_INDEX = 3;
  area.SP_PERSENT = 10;
  area.BOOL_SP_MANY = true;
  // The three lists run in parallel: slot 15 for 2 seconds at 30 percent, slot 16 for 3 seconds at
  // 30. Their draws of 30 and 31 fall on the two sides of that chance, and the miss of the single
  // slot 3 does not stop them.
  area.SP_INDEX_MANY = {15, 16};
  area.SP_TIME_MANY = {2, 3};
  area.SP_PERSENT_MANY = {30, 30};
  Seconds(0.3f);
  EXPECT_FALSE(monster.Conditions.Active(3));
  EXPECT_TRUE(monster.Conditions.Active(15));
  EXPECT_FALSE(monster.Conditions.Active(16));
}

TEST_F(HitAreas, BuffAreasActOnTheirOwnSide) {
  TestHero& hero = MakeHero(0, 1000);
  TestMonster& monster = MakeMonster(0.5f, 1000);
  // Both areas start on the same spot beside both actors, so the times tell them apart: 8 on the
  // hero comes from the packet below, 5 on the monster from the other area, which is given none.
  engine::SceneObject& heroBuff = MakeArea(kHeroSkill[3], 0, {});
  heroBuff.GetComponent<Bim_Trigger_Skill_Buff>()->SET_SP({2, 25, 8});  // keeps its own slot, a sure chance
  engine::SceneObject& enemyBuff = MakeArea(kEnemyBuff, 0, {});
  enemyBuff.GetComponent<Bim_Trigger_Skill_Buff>()->toEnemyBim();
  Seconds(0.2f);
  EXPECT_TRUE(hero.Conditions.Active(20));
  EXPECT_EQ(hero.Conditions.Max_Time_Sp_Condition[20], 8.0f);
  EXPECT_FALSE(hero.Conditions.Active(2));
  EXPECT_TRUE(monster.Conditions.Active(20));
  EXPECT_EQ(monster.Conditions.Max_Time_Sp_Condition[20], 5.0f);
  EXPECT_TRUE(engine::EventLog::Contains("template", kFxBuff));
}

TEST_F(HitAreas, HealAreasHealTheirOwnSideByTheirKind) {
  UseHealSkillRules();
  engine::Settings::SetInt("effect2d_on", 1);
  // Points by row: 120 flat; 25 percent of 1000, which is 250; and for the heal skill the same 250
  // with 40 and 26 more, 316 in all.
  struct Case {
    bool skill;
    ConditionChancePacket sp;
    int healed;
  } cases[] = {
      {true, {29, 120, 0}, 120},  // slot 29 heals flat points even for the heal skill
      {false, {30, 25, 0}, 250},  // a percent of maximum HP
      {true, {30, 25, 0}, 40 + 250 + 26},
  };
  float x = 0;
  for (const Case& c : cases) {
    TestHero& hero = MakeHero(x, 1000);
    // Low enough that even 316 points end at 416, well under the maximum of 1000, so no cap can
    // hide a wrong amount.
    hero.HP = 100;
    engine::SceneObject& o = MakeArea(kHeroSkill[2], x, {});
    auto& heal = *o.GetComponent<Bim_Trigger_Skill_Heal>();
    heal.Player_A_Skill = c.skill;
    heal.SET_SP(c.sp);
    Seconds(0.1f);
    EXPECT_DOUBLE_EQ(hero.HP, 100.0 + c.healed) << c.sp.Slot;
    x += 20;
  }
  // The monsters' side heals flat points.
  TestMonster& monster = MakeMonster(x, 1000);
  monster.HP = 10;
  engine::SceneObject& o = MakeArea(kEnemyHeal, x, {});
  o.GetComponent<Bim_Trigger_Skill_Heal>()->toEnemyBim();
  Seconds(0.1f);
  EXPECT_DOUBLE_EQ(monster.HP, 60.0);
  EXPECT_FALSE(engine::EventLog::Contains("template", kFxHeal));  // "effect2d_on" hides it
}

}  // namespace
}  // namespace battletest
