// The hero, the soul king and the companions against a scripted monster that never strikes.

#include <gtest/gtest.h>

#include "battle/Companions.h"
#include "battle/ItemManager.h"
#include "battle/Player_Hero.h"
#include "battle/Player_SoulKing.h"
#include "content/scenes/LobbyParts.h"
#include "content/templates/BattleTemplates.h"
#include "content/templates/HeroTemplates.h"
#include "content/templates/HitAreaTemplates.h"
#include "core/State_Manager.h"
#include "core/tables/TableOf.h"
#include "data/Ref15Pet.h"
#include "data/RefShield.h"
#include "data/RefSkill.h"
#include "data/RefSkin.h"
#include "data/RefSwordsoul.h"
#include "data/RefWeapon.h"
#include "engine/EventLog.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "lobby/Lobby_Pages_Spine.h"
#include "tests/battle/CombatFixture.h"

namespace battletest {
namespace {

// Table rows with only the columns a test needs.
struct Blade {
  // Equal bounds leave no spread in the damage, so tests that need a fixed strike can rely on it.
  std::int32_t min = 20, max = 20;
  float speed = 1.0f;
  // Critical and doubles are in percent, and critical may be negative to cancel the base 5. A
  // passive of 0 means the blade carries none, and passiveDamage is a percentage: 150 becomes a
  // factor of 1.5 in the hero.
  std::int32_t critical = 0, doubles = 0, slash = 1, passive = 0, passiveChance = 0, passiveDamage = 0;
};
// Columns without a Blade field keep the defaults of RefWeapon, so a test that depends on another
// column has to set it on the result.
RefWeapon Weapon(const Blade& b) {
  RefWeapon w;
  w.ITEM_MIN_DAM = b.min;
  w.ITME_DAMAGE = b.max;
  w.ITME_ATTACK_SPEED = b.speed;
  w.ITME_CRI_PER = b.critical;
  w.ITME_DOUBLE_PER = b.doubles;
  w.ITEM_SLASH = b.slash;
  w.ITEM_SKILL_INDEX = b.passive;
  w.ITEM_SKILL_PERSENT = b.passiveChance;
  w.ITEM_SKILL_DAM = b.passiveDamage;
  return w;
}

// Gives each test a real hero on small hand-made tables. SetUp fills the tables and the record but
// makes no hero, so a test can still change a weapon row or slot first. It then calls MakePlayer,
// adds a monster if it needs one, steps time, and reads the recorded cues and the hero's fields.
class HeroFight : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    RegisterBattleTemplates();
    RegisterHeroTemplates();
    // Recording stops before the item manager is added and starts again afterwards, so the
    // recorder is in place when the test begins.
    StopRecordingCues();
    items = &AddItemManager(engine::SceneObject::Create("ItemManager"));
    // The item manager shows its own numbers; the test records them instead.
    RecordCues();
    DataTables& t = tables.Tables();
    // Weapon 1: a plain blade, 1 s between attacks; weapon 2 carries passive skill 1 (fire) at 40 percent.
    TableOf<RefWeapon>(t).Add(1, Weapon({}));
    TableOf<RefWeapon>(t).Add(2, Weapon({.min = 30,
                                         .max = 40,
                                         .speed = 0.8f,
                                         .slash = 2,
                                         .passive = 1,
                                         .passiveChance = 40,
                                         .passiveDamage = 150}));
    RefSkill skill;
    skill.DAMAGE_VALUE = 100;
    skill.DAMAGE_STATIC_VALUE = 10;
    for (int s : {1, 3, 4, 5}) TableOf<RefSkill>(t).Add(s, skill);
    // Totals from the weapon alone: no collections, one plain shield, intelligence 13 (skill 2 is the heal).
    UseHealSkillRules();
    RefSkin skin;
    skin.S_RARE = 1;
    TableOf<RefSkin>(t).Add(1, skin);
    // Slot 0 is the weapon the hero starts with. Tests that want another blade overwrite the slot
    // before MakePlayer.
    Record().Inven_Weapon_Index[0] = 1;
    Record().Inven_Weapon_Index[1] = 2;
  }

  // The hero stands at the origin, and the monsters are placed 1.5 away. The scene object holds
  // the component, so the reference is good only until that object is destroyed. Run at least one
  // frame before reading the totals, as the tests here do.
  Player_Hero& MakePlayer() {
    engine::SceneObject& player = engine::SceneObject::Create("Player");
    player.SetPosition({0.0f, 0.0f, 0.0f});
    return AddPlayerHero(player, nullptr);
  }

  ItemManager* items = nullptr;
};

// What the monster took, by hit kind.
int Count(const std::vector<std::string>& lines, const std::string& prefix) {
  int n = 0;
  // rfind with position 0 can match only at the start of the line. Keep the space that ends a
  // prefix: "damage 1 " counts kind 1, while "damage 1" would count kind 10 as well.
  for (const auto& l : lines) n += l.rfind(prefix, 0) == 0;
  return n;
}

TEST_F(HeroFight, KillsAMonsterInTheStrikesItsTotalsGive) {
  // No critical hit (the base 5 percent taken off) and no double attack: every strike is the same.
  TableOf<RefWeapon>(tables.Tables()).Add(3, Weapon({.min = 40, .max = 40, .critical = -5}));
  Record().Inven_Weapon_Index[0] = 3;
  Player_Hero& hero = MakePlayer();
  Frames(1);
  // If the bounds differed, the damage would be rolled and perStrike would not be exact.
  ASSERT_EQ(hero.MINIUM_DAMAGE, hero.MAXIUM_DAMAGE);
  const std::int32_t perStrike = db->Get_Damage_With_Defense_Enemy(hero.MAXIUM_DAMAGE, 0, 0);
  // Exactly five strikes of health: the fourth leaves one strike's worth and the fifth kills.
  TestMonster& monster = MakeMonster(1.5f, 5.0 * perStrike);
  // Strikes land 1 s of charge plus 0.15 s of wind-up apart.
  Seconds(4 * 1.15f + 0.1f);
  // Strikes land at 1.15, 2.30, 3.45 and 4.60 s, and the clock stands at 4.7 s. The fifth comes at
  // 5.75 s, inside the next step, which ends at 5.85 s.
  EXPECT_EQ(Count(cues.shown, "damage 0 "), 4);
  EXPECT_EQ(monster.deaths, 0);
  Seconds(1.15f);
  EXPECT_EQ(monster.deaths, 1);
  // The killing blow is recorded as "last" instead of "damage", with the same hit kind and amount.
  EXPECT_EQ(Shown("last"), (std::vector<std::string>{"last 0 " + std::to_string(perStrike)}));
  // One point of weapon experience per strike; the next test uses this as its strike counter.
  EXPECT_EQ(director->WP_PRO_EXP[director->Equiped_Wp_Index[0]], 5);
}

TEST_F(HeroFight, DoubleAttacksAndCriticalsComeAtTheRatesOfTheTotals) {
  // 30 percent double attacks, 5 + 25 percent criticals, a quick blade.
  TableOf<RefWeapon>(tables.Tables())
      .Add(3, Weapon({.min = 40, .max = 40, .speed = 0.1f, .critical = 25, .doubles = 30}));
  Record().Inven_Weapon_Index[0] = 3;
  // Fixed seeds make the measured rates repeat from run to run, and three of them keep one lucky
  // sequence from deciding the result.
  for (std::uint64_t seed : {3u, 17u, 101u}) {
    engine::Random::Seed(seed);
    cues.shown.clear();
    Player_Hero& hero = MakePlayer();
    // Enough health to outlast 100 s of strikes, since a kill would end the count early.
    TestMonster& monster = MakeMonster(1.5f, 1e12);
    Frames(1);
    EXPECT_FLOAT_EQ(hero.CRI_PERSENT, 30.0f);
    EXPECT_FLOAT_EQ(hero.DOUBLESHOT_PERSENT, 30.0f);
    // The director lives through all three seeds and its counter keeps growing, so only the
    // difference belongs to this hero.
    const std::int32_t before = director->WP_PRO_EXP[director->Equiped_Wp_Index[0]];
    Seconds(100.0f);
    const int strikes = director->WP_PRO_EXP[director->Equiped_Wp_Index[0]] - before;
    const int hits = Count(cues.shown, "damage ");
    // A double attack adds a hit but no weapon experience, so the hits beyond the strikes are the
    // doubles: 400 strikes with 520 hits give 120 / 400 = 0.30.
    const double doubles = double(hits - strikes) / strikes;
    // Measured against all hits, because the second hit of a double can be critical too.
    const double criticals = double(Count(cues.shown, "damage 1 ")) / hits;
    // 0.1 s of charge and 0.15 s of wind-up allow about 400 strikes in 100 s; 300 leaves room for
    // frame steps.
    EXPECT_GT(strikes, 300) << seed;
    EXPECT_NEAR(doubles, 0.30, 0.06) << seed;
    EXPECT_NEAR(criticals, 0.30, 0.06) << seed;
    // The pair has to be gone before the next seed makes its own, or the old hero would add
    // strikes to the shared counter.
    engine::Destroy(&hero.Object());
    engine::Destroy(&monster.Object());
    Frames(1);
  }
}

TEST_F(HeroFight, ASkillSlowsTheFightWhileItChargesAndStrikesWithItsDamage) {
  Player_Hero& hero = MakePlayer();
  TestMonster& monster = MakeMonster(1.5f, 1e9);
  Frames(1);
  // Starts above zero so that the reset made by the cast can be seen.
  hero.Stream_Attack_Speed = 0.5f;
  hero.toskill_use(0);
  EXPECT_TRUE(hero.IsSkilling_Use);
  EXPECT_FLOAT_EQ(hero.Stream_Attack_Speed, 0.0f);  // the cast restarts the attack timer
  Seconds(0.25f);
  // Two flags follow a cast: IsSkilling_Use is set at once and stays until the strike is done,
  // while IsSkilling covers only the slowed part in between.
  ASSERT_TRUE(hero.IsSkilling);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.25f);
  // Blows change nothing while the fight is slowed.
  const double hp = hero.HP;
  hero.GetDamage({50, 100, 0});
  EXPECT_DOUBLE_EQ(hero.HP, hp);
  Seconds(0.9f);  // the 0.2 s of game time at a quarter speed take 0.8 s
  EXPECT_FALSE(hero.IsSkilling);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  // The scale is back at 1 by now, but the log still shows that the hero was the one who asked for
  // 0.25.
  EXPECT_TRUE(engine::EventLog::Contains("timescale", "Player_Hero 0.25"));
  Seconds(0.2f);
  EXPECT_FALSE(hero.IsSkilling_Use);
  // Only the product is cut to a whole number; the flat part is added afterwards. Casting the
  // whole sum or rounding could differ by one.
  const std::int32_t expected =
      hero.Dam_Skill_Static_Added[0] + static_cast<std::int32_t>(hero.Damup_Skill_Persent[0] * hero.MAXIUM_DAMAGE);
  EXPECT_EQ(hero.SEND_DAMAGE_INS, (DamagePacket{expected, hero.MAGIC_HIT_SUCCESS, 2}));
  EXPECT_EQ(monster.HitTypeGet, 2);
}

TEST_F(HeroFight, PotionsHealByTheRecoveryAndBuffForTheirTime) {
  Player_Hero& hero = MakePlayer();
  Frames(1);
  hero.HP = 10;
  hero.GetHeal_Potion(2);
  // The argument multiplies the recovery, and the result stops at HP_MAX, so the test holds
  // whichever limit is reached.
  EXPECT_DOUBLE_EQ(hero.HP, std::min(hero.HP_MAX, 10.0 + 2 * hero.RED_POTION_RECOVERY));
  // The strength is set before the potion is drunk, so that the buff has a value to apply.
  hero.Data_Green_Potion_0_As_Up = 1.5f;
  hero.Get_Potion_Buff(1, 2.0f);
  Frames(2);
  EXPECT_TRUE(hero.On_Potion[1]);
  EXPECT_FLOAT_EQ(hero.Speed_Condition_Potion_AttackSpeed_up, 1.5f);
  Seconds(2.1f);
  EXPECT_FALSE(hero.On_Potion[1]);
  // The buff is a factor, so 1 is its neutral value, not 0.
  EXPECT_FLOAT_EQ(hero.Speed_Condition_Potion_AttackSpeed_up, 1.0f);
  // No expectation follows; the call only has to return without touching anything out of range.
  hero.Get_Potion_Buff(7, 2.0f);  // no such potion: nothing
}

TEST_F(HeroFight, AParryCountersEveryBlowForItsSecond) {
  Player_Hero& hero = MakePlayer();
  MakeMonster(1.5f, 1e9);
  Frames(1);
  hero.Stream_Attack_Speed = -100.0f;  // the hero's own slashes stay out of the way
  const double hp = hero.HP;
  hero.toParry();
  EXPECT_TRUE(engine::EventLog::Contains("template", "FX_PARRY"));
  hero.GetDamage({50, 100, 0});
  hero.GetDamage({50, 100, 0});
  Seconds(0.3f);
  EXPECT_DOUBLE_EQ(hero.HP, hp);
  // Two blows, two counters: the first one does not use up the parry.
  EXPECT_EQ(Count(Shown("marker"), "marker parry"), 2);
  EXPECT_EQ(hero.SEND_PARRY_DAMAGE_INS.Hit, 10);
  EXPECT_EQ(hero.SEND_PARRY_SP_DATA.Slot, 1);
  EXPECT_EQ(hero.SEND_PARRY_SP_DATA.Chance, 100);
  // 0.3 + 0.8 = 1.1 s after the parry began, so its second is over and the same blow now hurts.
  Seconds(0.8f);
  EXPECT_FALSE(hero.Bool_Parrying);
  hero.GetDamage({50, 100, 0});
  EXPECT_LT(hero.HP, hp);
}

TEST_F(HeroFight, AWeaponSwapTakesTheOtherSlotsNumbersAndKeepsTheRest) {
  Record().Inven_Weapon_Index[1] = 0;  // an empty slot holds the fallback weapon
  Player_Hero& hero = MakePlayer();
  Frames(1);
  hero.HP = 50;
  // The empty slot is filled in the record itself: weapon 1 is written there, not just used for
  // the moment.
  hero.Set_Weapon_Data(1, true);
  EXPECT_EQ(Record().Inven_Weapon_Index[1], 1);
  Record().Inven_Weapon_Index[1] = 2;
  // Changing the record alone does nothing to the hero; the slot has to be loaded again.
  hero.Set_Weapon_Data(1, true);
  EXPECT_EQ(hero.Index_Weapon, 2);
  EXPECT_FLOAT_EQ(hero.Attack_Speed, 0.8f);
  EXPECT_EQ(hero.INDEX_P_SKILL, 1);
  // The table's 150 percent is kept as a factor of 1.5 here and as 150 in the packet.
  EXPECT_FLOAT_EQ(hero.DAM_P_SKILL, 1.5f);
  EXPECT_EQ(hero.SEND_SP_DATA_P_SKILL.Damage, 150);
  EXPECT_EQ(hero.MAXIUM_DAMAGE, db->Get_Total_Damage_End(1, 1));
  EXPECT_EQ(hero.Bim_Ob, HitAreaTemplates::kHeroMelee);
  EXPECT_EQ(hero.EF_Slash, "SLASH_2");
  hero.Set_Weapon_Data(0, true);
  // Weapon 1 has no passive, so the packet has to be cleared; otherwise the 150 of weapon 2 would
  // stay in it.
  EXPECT_EQ(hero.SEND_SP_DATA_P_SKILL.Damage, 0);
  EXPECT_EQ(hero.INDEX_P_SKILL, 0);
  // Three swaps later the health is still 50: a swap neither refills nor rescales it.
  EXPECT_DOUBLE_EQ(hero.HP, 50.0);
}

TEST_F(HeroFight, TheSoulKingStrikesWithEachAttackOnlyWhileShownAndSlot28Lasts) {
  Player_Hero& hero = MakePlayer();
  TestMonster& monster = MakeMonster(1.5f, 1e9);
  Frames(1);
  ASSERT_TRUE(hero.Soul_King);
  // Slot 28 is running for both attacks, so whether the figure is shown is the only difference
  // between them.
  hero.Conditions.WaitCondition_Hit({28.0f, 100.0f});
  hero.toattack();  // the figure is hidden: the hero strikes alone
  Seconds(0.5f);
  EXPECT_EQ(Count(cues.shown, "damage 8 "), 0);
  hero.Soul_King->Object().SetActive(true);
  // Half a second of charge may already have built up, and the hero's own 1 s attack could fall
  // into the next half second and add a second soul strike.
  hero.Stream_Attack_Speed = -100.0f;
  hero.toattack();
  Seconds(0.5f);
  EXPECT_EQ(Count(cues.shown, "damage 8 "), 1);
  EXPECT_EQ(hero.Soul_King->SEND_DAMAGE_INS, (DamagePacket{hero.MAXIUM_DAMAGE, 100, 8}));
  (void)monster;
}

TEST_F(HeroFight, DeathStopsTheHeroAndTellsTheDirector) {
  Player_Hero& hero = MakePlayer();
  Frames(1);
  hero.GetDamage({100000, 100, 0});
  EXPECT_TRUE(hero.Dead_This);
  EXPECT_FALSE(director->Player_Alive);
  EXPECT_FALSE(hero.Ob_HpBar->ActiveSelf());
  // The parry is called after death to check that a dead hero refuses it.
  hero.toParry();
  EXPECT_FALSE(hero.Bool_Parrying);
}

// ---- Companions

class CompanionFight : public HeroFight {
 protected:
  // The rows, the record and the State_Manager come before the two companions, which are built
  // from them. A test that changes the record afterwards has to call Set_Data_Pet to have the pet
  // read it again.
  void SetUp() override {
    HeroFight::SetUp();
    DataTables& t = tables.Tables();
    Ref15Pet petRow;
    petRow.ITEM_DAM = 50;
    TableOf<Ref15Pet>(t).Add(2, petRow);
    RefSwordsoul soulRow;
    soulRow.SOUL_DAMAGE_PERSENT = 200;
    TableOf<RefSwordsoul>(t).Add(3, soulRow);
    Record().Equiped_15_Pet = 2;
    Record().Equiped_17_Swordsoul = 3;
    Record().Eq_15_Pet_Level[2] = 1;
    Record().Eq_15_Pet_Exp[2] = 5;
    state = &engine::SceneObject::Create("State_Manager").AddComponent<State_Manager>();
    // Scene 1 lets the battle's state decide when the companions charge; the lobby test switches
    // this to 0.
    state->State_Scene = 1;
    engine::SceneObject& side = engine::SceneObject::Create("Side");
    pet = &BuildPet(side);
    soul = &BuildSwordSoul(side);
  }
  // These point at components held by scene objects; the fixture does not own or delete them.
  State_Manager* state = nullptr;
  Pet_Script* pet = nullptr;
  Soul_Script* soul = nullptr;
};

TEST_F(CompanionFight, PetAndSoulStrikeAtTheirChargeTimesOnlyWhileTheFightRuns) {
  Player_Hero& hero = MakePlayer();
  MakeMonster(1.5f, 1e12);
  Frames(1);
  // Keeps the hero from striking for the whole test, so the counts below come from the companions.
  hero.Stream_Attack_Speed = -1000.0f;
  ASSERT_TRUE(pet->ACTIVE_THIS);
  ASSERT_TRUE(soul->ACTIVE_THIS);
  EXPECT_EQ(pet->DAM, db->Get_Total_Pet_Dam(2, hero.MAXIUM_DAMAGE));
  EXPECT_EQ(soul->DAM, db->Get_Total_Soul_Dam(3, hero.MAXIUM_DAMAGE));
  EXPECT_EQ(pet->NEED_EXP, 10) << "the experience that levels the pet up, at any level";
  // Pet: every 4.0 + 0.15 s; sword soul: every 5.2 + 0.15 s.
  Seconds(4.0f);
  // Pet and soul share hit kind 8, so this counts both. The pet is due at 4.15 s and the soul at
  // 5.35 s.
  EXPECT_EQ(Count(cues.shown, "damage 8 "), 0);
  Seconds(0.3f);
  EXPECT_EQ(Count(cues.shown, "damage 8 "), 1);
  EXPECT_EQ(pet->SEND_DAMAGE_INS, (DamagePacket{pet->DAM, 10, 8}));
  Seconds(1.2f);  // 5.5 s
  // The second hit is the soul's, at 5.35 s; the pet's own next one is not due until 8.3 s.
  EXPECT_EQ(Count(cues.shown, "damage 8 "), 2);
  // A pause holds the charge where it stands.
  SetState(BattleState::Pause);
  const float held = pet->AT_SPEED_STREAM;
  // Longer than either charge time, so a charge that went on during the pause would be sure to
  // show.
  Seconds(10.0f);
  EXPECT_FLOAT_EQ(pet->AT_SPEED_STREAM, held);
  EXPECT_FALSE(pet->Is_Sp_Bar);
  SetState(BattleState::Fight);
  Seconds(3.0f);  // 8.5 s of fight: the pet's second strike at 8.3 s
  // The soul's second strike would come at 10.7 s, so only the pet adds one here.
  EXPECT_EQ(Count(cues.shown, "damage 8 "), 3);
  // A reload in the middle of a charge keeps it.
  const float charge = pet->AT_SPEED_STREAM;
  pet->Set_Data_Pet(100);
  EXPECT_FLOAT_EQ(pet->AT_SPEED_STREAM, charge);
}

TEST_F(CompanionFight, NoPetEquippedNeverStrikesAndHidesItsBars) {
  Record().Equiped_15_Pet = 0;
  // The pet was built with number 2 equipped, so it must reload before the empty slot counts.
  pet->Set_Data_Pet(100);
  Seconds(5.0f);
  EXPECT_FALSE(pet->ACTIVE_THIS);
  EXPECT_FALSE(pet->OB_LV->ActiveSelf());
  EXPECT_FALSE(pet->ACTIVE_BARS->ActiveSelf());
  // The pet switches off OB_LV and ACTIVE_BARS, while the flag of Ob_SpBar itself stays on.
  EXPECT_TRUE(pet->Ob_SpBar->ActiveSelf());
  EXPECT_FLOAT_EQ(pet->AT_SPEED_STREAM, 0.0f);
}

TEST_F(CompanionFight, TheExperienceBarFillsWithTheBattlesKills) {
  pet->Set_Data_Pet(100);
  // Set after the reload, which would otherwise overwrite them.
  pet->NOW_EXP = 5;
  pet->NEED_EXP = 20;
  pet->GetExp_Pet(5);
  // (5 already held + 5 gained) / 20 needed = 0.5.
  EXPECT_FLOAT_EQ(pet->Float_Exp, 0.5f);
  director->Get_Exp_Pet();
  EXPECT_EQ(pet->Plus_Exp, director->GETEXP_PET);
  pet->NEED_EXP = 0;
  pet->SetExpBar();
  // With nothing needed the bar shows full, so the zero is never used as a divisor.
  EXPECT_FLOAT_EQ(pet->Float_Exp, 1.0f);
}

TEST_F(CompanionFight, InTheLobbyTheyStrikeOnlyInThePracticeFight) {
  engine::SceneObject& lobbyObject = engine::SceneObject::Create("Lobby");
  lobbyObject.SetActive(false);
  // Has to come before the loop, which writes through Lobby_Pages::instance.
  ComposeLobby(lobbyObject);
  state->State_Scene = 0;
  state->UI_ACTIVE = true;
  director->UI_STATE = static_cast<std::int32_t>(BattleState::Pause);  // the battle's state is not read here
  pet->Set_Data_Pet(100);
  // The first row meets every condition; each of the others breaks just one: the setting, the page
  // or the open flag.
  struct Case {
    int lobbyAttack;
    int page;
    bool open;
    bool strikes;
  } cases[] = {{1, 0, true, true}, {0, 0, true, false}, {1, 2, true, false}, {1, 0, false, false}};
  for (const Case& c : cases) {
    engine::Settings::SetInt("LOBBY_ATTACK", c.lobbyAttack);
    Lobby_Pages::instance->UI_STATE_ALL = c.page;
    state->UI_ACTIVE = c.open;
    // Every row starts from an empty charge, so what the row before left behind cannot bring a
    // strike forward.
    pet->AT_SPEED_STREAM = 0.0f;
    // The trigger count only grows, so the strikes of a row are the difference. It is read instead
    // of damage because 4.1 s is past the 4.0 s charge but short of the hit 0.15 s later.
    const int before = pet->Player_Animator->TriggerCount("attack");
    Seconds(4.1f);
    EXPECT_EQ(pet->Player_Animator->TriggerCount("attack") - before, c.strikes ? 1 : 0)
        << c.lobbyAttack << " " << c.page << " " << c.open;
    EXPECT_EQ(pet->Is_Sp_Bar, c.strikes);
  }
  // Any other scene: never.
  state->State_Scene = 3;
  EXPECT_FALSE(Companion::MayCharge());
}

}  // namespace
}  // namespace battletest
