// The battle HUD in the battle scene: the trailing health bar, cooldowns by battle state, the
// automatic skill, potions, the weapon swap and parry, condition icons and the wave indicator;
// and one real fight, hero against monster, to the clear.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/CombatCues.h"
#include "battle/EnemyManager.h"
#include "battle/Enemy_InGame.h"
#include "battle/GameScript_BKH.h"
#include "battle/HeroActor.h"
#include "battle/IAttack.h"
#include "content/templates/BattleTemplates.h"
#include "content/templates/HitAreaTemplates.h"
#include "content/templates/MonsterTemplates.h"
#include "content/templates/Templates.h"
#include "core/tables/DataTableManager.h"
#include "core/tables/TableOf.h"
#include "data/TextRow.h"
#include "engine/Input.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/input/Pointer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Finder.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "rules/DataBaseScript.h"
#include "tests/battle/BattleFixture.h"
#include "tests/battle/CombatFixture.h"

namespace battletest {
namespace {

// The tests load a battle, set fields of the director or the hero by hand, let frames run and read
// the HUD's own widgets. What the director asks of the hero is read from the strings the test hero
// collects in `calls`. Load gives the common case, one wave and a hero of round numbers; the tests
// of the mimic and of the whole fight call LoadBattle themselves. Skills and swaps act only in
// Fight, so a test has to reach that state before using them.
class HudTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    // With this on, the director would use charged skills by itself and add lines to `calls`,
    // which the tests compare as a whole.
    engine::Settings::SetInt("autoskill", 0);
    engine::Settings::SetInt("texton2", 0);
  }
  // The battle of a one-wave stage with a test hero on the director's hero object.
  TestHero& Load(double hp = 100) {
    LoadBattle(0, kStage1WaveNoBoss);
    // A hero of known numbers stands in for the scene's own, which is switched off.
    for (HeroActor* real : Director().OB_PLAYER_INS->GetComponents<HeroActor>()) real->SetEnabled(false);
    return Director().OB_PLAYER_INS->AddComponent<TestHero>([hp](TestHero& h) { h.HP = h.HP_MAX = hp; });
  }
  // The text of the floating HUD text of a kind on the field; empty when there is none.
  static std::string Floating(int kind) {
    // The text object is looked up by its template's name; a missing object, a missing label and a
    // blank label all come back as the empty string.
    engine::SceneObject* text = engine::Finder::ByName(BattleTemplateNames::HudText(kind));
    engine::Label* label = text ? text->GetComponent<engine::Label>() : nullptr;
    return label ? label->Text() : std::string();
  }
};

TEST_F(HudTest, HealthBarTrailsAHitAndJumpsUpOnAHeal) {
  TestHero& hero = Load();
  GameScript_BKH& d = Director();
  Frames(1);
  EXPECT_EQ(d.Label_Player_Hp->Text(), "100 / 100");
  hero.HP = 50;
  Frames(1);
  const float dt = engine::Time::DeltaTime();
  EXPECT_FLOAT_EQ(d.Bar_Player_Hp->Value(), 0.5f);
  // From 100 to 50 the gap is 0.5; ten times that at 0.2 a second closes 1.0 a second, so a step
  // of 0.02 would leave the bar at 0.98. The speed follows the gap and falls as the bar nears the
  // health.
  EXPECT_NEAR(d.Bar_Player_Hp_Slow->Value(), 1.0f - 0.2f * 5.0f * dt, 1e-5f) << "(0.5 x 10) x 0.2 a second";
  EXPECT_EQ(d.Label_Player_Hp->Text(), "50 / 100");
  Frames(1);
  EXPECT_LT(d.Bar_Player_Hp_Slow->Value(), 1.0f - 0.2f * 5.0f * dt);
  // 99 lies above the trailing bar, which has sunk for two frames, yet below where it started, so
  // a value of 0.99 can only come from the jump.
  hero.HP = 99;
  Frames(1);
  EXPECT_FLOAT_EQ(d.Bar_Player_Hp_Slow->Value(), 0.99f) << "a heal above the trailing bar moves it at once";
  // Health below zero is shown as zero in bar and label, and the trailing bar drops there in a
  // single frame instead of gliding down from 0.99.
  hero.HP = -5;
  Frames(1);
  EXPECT_FLOAT_EQ(d.Bar_Player_Hp->Value(), 0.0f);
  EXPECT_FLOAT_EQ(d.Bar_Player_Hp_Slow->Value(), 0.0f);
  EXPECT_EQ(d.Label_Player_Hp->Text(), "0 / 100");
  EXPECT_EQ(d.Label_Player_Hp->GetColor().g, 0.0f) << "red";
}

TEST_F(HudTest, SkillsChargeOnlyInFightPotionsAlsoBetweenWaves) {
  Record().Potion_Have[1] = 2;
  TestHero& hero = Load();
  GameScript_BKH& d = Director();
  for (int k = 0; k < 5; ++k) {
    const int unlock = DataBaseScript::instance->Get_Unlock_Skill_Lv(k);
    // Strictly less: a player exactly at the unlock level has the skill. Flag, lock picture and
    // collider have to agree, or a locked button could still take a tap.
    const bool locked = Record().playerLevel < unlock;
    EXPECT_EQ(d.bool_skill_unlocked[k], !locked) << k;
    EXPECT_EQ(d.BTN_SKILL_LOCK[k]->ActiveSelf(), locked) << k;
    EXPECT_EQ(d.Collider_Skill[k]->Enabled(), !locked) << k;
    if (locked) {
      EXPECT_EQ(d.Label_Skill_Lock_Lv[k]->Text(), "LV." + std::to_string(unlock)) << k;
    }
  }
  ASSERT_TRUE(d.bool_skill_unlocked[0]);
  const float length = d.skill_coldtime_max[0];
  // The end of the test counts on this: it waits until 0.3 seconds before the charge is done,
  // starting from about half this length.
  ASSERT_GT(length, 1.0f);
  EXPECT_FLOAT_EQ(d.skill_coldtime_stream[0], length / 2) << "half charged at the start, nothing before Fight";
  // The walk-in shows it so: no skill reads "Ready" before it is, and the potions show their stock.
  ASSERT_NE(d.State(), BattleState::Fight);
  EXPECT_FALSE(d.BTN_SKILL_ON[0]->ActiveSelf());
  EXPECT_TRUE(d.BTN_SKILL_OFF[0]->ActiveSelf());
  EXPECT_EQ(d.Label_Skill_Coldtime[0]->Text(), std::to_string(static_cast<int>(length / 2)));
  EXPECT_FLOAT_EQ(d.Sprite_Skill_Bar[0]->FillAmount(), 0.5f);
  EXPECT_EQ(d.Label_Now_Potion[1]->Text(), "2");
  EXPECT_FALSE(d.OB_UI_POTION_ACTIVE[1]->ActiveSelf()) << "ready after the first fight frame";
  ASSERT_TRUE(RunUntil(BattleState::Fight));
  Frames(1);
  d.use_potion(1);
  EXPECT_EQ(d.POTION[1], 1);
  EXPECT_FALSE(d.bool_potion_on[1]);
  // Both streams count down to zero. These two values are the marks for the states below: an equal
  // stream stood still, a smaller one ran on.
  const float potion = d.potion_coldtime_stream[1];
  const float skill = d.skill_coldtime_stream[0];

  SetState(BattleState::WaveCleared);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(d.skill_coldtime_stream[0], skill) << "skills stand still between waves";
  EXPECT_LT(d.potion_coldtime_stream[1], potion - 0.4f);
  const float potionCleared = d.potion_coldtime_stream[1];
  for (BattleState s : {BattleState::Pause, BattleState::Walk, BattleState::Hold}) {
    SetState(s);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(d.skill_coldtime_stream[0], skill) << static_cast<int>(s);
    EXPECT_FLOAT_EQ(d.potion_coldtime_stream[1], potionCleared) << static_cast<int>(s);
  }
  // A potion cannot be drunk on the walk.
  SetState(BattleState::Walk);
  // The ready flag is forced on so that the state alone can be what refuses the potion.
  d.bool_potion_on[1] = true;
  d.use_potion(1);
  EXPECT_EQ(d.POTION[1], 1);

  SetState(BattleState::Fight);
  d.bool_potion_on[1] = false;
  // Stops 0.3 seconds short of ready: the label already reads 0, the whole part of 0.3, while the
  // button is still off. The 0.4 further down crosses the end.
  Seconds(skill - 0.3);
  EXPECT_FALSE(d.bool_skill_on[0]);
  EXPECT_EQ(d.Label_Skill_Coldtime[0]->Text(), "0");
  EXPECT_TRUE(d.BTN_SKILL_OFF[0]->ActiveSelf());
  Seconds(0.4);
  EXPECT_TRUE(d.bool_skill_on[0]);
  EXPECT_TRUE(d.BTN_SKILL_ON[0]->ActiveSelf());
  EXPECT_FALSE(d.BTN_SKILL_OFF[0]->ActiveSelf());
  EXPECT_EQ(d.Label_Skill_Coldtime[0]->Text(), "");
  // The whole list is compared, so a skill used by itself would show as an extra line. The one
  // entry is the potion drunk above; its last number is the potion's full cooldown times ten, cut
  // to a whole number, so 12.5 would give 125.
  EXPECT_EQ(hero.calls, std::vector<std::string>{"potion buff 1 " +
                                                 std::to_string(static_cast<int>(d.potion_coldtime_max[1] * 10))})
      << "automatic skills are off";
}

TEST_F(HudTest, AutomaticSkillHoldsUnderSealedSkillsAndFiresWhenFree) {
  engine::Settings::SetInt("autoskill", 1);
  // Zero is the value that lets a skill be used automatically, so skill 0 takes part and the other
  // four are set to 1.
  for (int k = 0; k < 5; ++k) engine::Settings::SetInt("Skill_on_" + std::to_string(k), k == 0 ? 0 : 1);
  // The texts, as the start scene leaves them.
  engine::SceneObject& texts = engine::SceneObject::Create("Texts");
  // Load changes the scene; without this the text table would go with the old one, and the sealed
  // message could not be looked up.
  engine::DontDestroyOnLoad(texts);
  texts.AddComponent<DataTableManager>([](DataTableManager& m) {
    TableOf<RefInforText>(m.Tables()) = TableOf<RefInforText>(Tables());
    m.SetEnabled(false);  // loaded already: no first-frame load
  });
  TestHero& hero = Load();
  GameScript_BKH& d = Director();
  ASSERT_TRUE(RunUntil(BattleState::Fight));
  hero.Conditions.WaitCondition_Hit({17.0f, 100.0f});
  // Leaves a sliver of charge that the next frames finish, so the skill turns ready while the seal
  // is on.
  d.skill_coldtime_stream[0] = 0.01f;
  Frames(3);
  EXPECT_TRUE(d.bool_skill_on[0]) << "stays ready";
  EXPECT_TRUE(hero.calls.empty());
  EXPECT_EQ(Floating(5), "Skills Sealed!");

  hero.Conditions.Clear(17, 17);
  // One obstacle replaces the other: with the seal cleared, only the skill in progress holds the
  // ready one back.
  hero.IsSkilling_Use = true;
  Frames(2);
  EXPECT_TRUE(hero.calls.empty()) << "not while the hero is in a skill";
  hero.IsSkilling_Use = false;
  Frames(1);
  EXPECT_EQ(hero.calls, std::vector<std::string>{"skill 0"});
  EXPECT_FALSE(d.bool_skill_on[0]);
  EXPECT_FLOAT_EQ(d.skill_coldtime_stream[0], d.skill_coldtime_max[0]);
  EXPECT_TRUE(d.OB_SKILL_CUT_SCENE->ActiveSelf());
  Seconds(0.6);
  EXPECT_FALSE(d.OB_SKILL_CUT_SCENE->ActiveSelf());
}

// A skill or weapon button that will not act keeps its number, and its tap says why; the skill
// stays as it was and the hero is not asked.
TEST_F(HudTest, SkillAndSwapTapsThatDoNothingSayWhy) {
  Record().playerLevel = 40;  // every skill and the swap unlocked
  TestHero& hero = Load();
  GameScript_BKH& d = Director();
  const std::string skill = "GameScript/HUD/OB_UI_SKILLS/Skill_0";
  const std::string inHand = "GameScript/HUD/OB_UI_WEAPON_CHANGE/BTN_WEAPON_CHANGE/Weapon_0";
  const std::string other = "GameScript/HUD/OB_UI_WEAPON_CHANGE/BTN_WEAPON_CHANGE/Weapon_1";
  // Empties what earlier taps left, taps, then takes only what this tap was told. The tap itself
  // must still succeed, for a refusal is an answer and not a missed press.
  auto refused = [&](const std::string& path) {
    engine::Input::TakeRefused();
    EXPECT_TRUE(Tap(path));
    return engine::Input::TakeRefused();
  };
  using Lines = std::vector<std::string>;
  EXPECT_EQ(refused(skill), Lines{skill + ": skills are used only while the fight is on"}) << "the walk-in";
  EXPECT_EQ(refused(other), Lines{other + ": weapons are swapped only while the fight is on"});
  ASSERT_TRUE(RunUntil(BattleState::Fight));
  EXPECT_EQ(refused(skill), Lines{skill + ": this skill is not ready yet"}) << "half charged";
  EXPECT_EQ(refused(inHand), Lines{inHand + ": this weapon is already in hand"});
  // Charge and flag are both set to ready, so the refusals that follow can only come from the
  // hero's own state.
  d.skill_coldtime_stream[0] = 0.0f;
  d.bool_skill_on[0] = true;
  hero.IsSkilling_Use = true;
  EXPECT_EQ(refused(skill), Lines{skill + ": the hero is still in a skill"});
  hero.IsSkilling_Use = false;
  hero.Conditions.WaitCondition_Hit({17.0f, 100.0f});
  EXPECT_EQ(refused(skill), Lines{skill + ": the hero's skills are sealed"});
  EXPECT_TRUE(d.bool_skill_on[0]);
  EXPECT_TRUE(hero.calls.empty());
  // Its automatic use, outside a tap, is nobody's refusal.
  d.toskill(1);
  EXPECT_TRUE(engine::Input::TakeRefused().empty());

  // The parry, owned and spent, says it is filling; a swap, which also parries when it can, is
  // taken without a word while it fills.
  const std::string parry = "GameScript/HUD/UIOB_BUFF_PARRY";
  d.Bool_PSkill_Parry = true;
  d.bool_parry_use_on = false;
  d.parry_coldtime_stream = 0.0f;
  d.UIOB_BUFF_PARRY->SetActive(true);
  EXPECT_EQ(refused(parry), Lines{parry + ": the parry is not ready yet"});
  // An empty list: the swap is taken although the seal from above is still on and the parry is not
  // ready. The calls below show the weapon and the change but no parry.
  EXPECT_EQ(refused(other), Lines{});
  EXPECT_EQ(hero.calls, (std::vector<std::string>{"weapon 1", "change"}));
}

TEST_F(HudTest, RedPotionDrinksWhatIsLeftAndTheButtonFades) {
  Record().Potion_Have[0] = 2;
  TestHero& hero = Load();
  GameScript_BKH& d = Director();
  ASSERT_TRUE(RunUntil(BattleState::Fight));
  Frames(1);
  // One use takes up to 3, but the stock is 2, so 2 are drunk: the hero is told to heal for 2 and
  // nothing is left.
  d.One_Use_Red_Potion = 3;
  EXPECT_TRUE(d.OB_UI_POTION_ACTIVE[0]->ActiveSelf());
  d.use_potion(0);
  EXPECT_EQ(d.one_potion_ins_, 2);
  EXPECT_EQ(d.POTION[0], 0);
  EXPECT_EQ(hero.calls, (std::vector<std::string>{"potion heal 2", "potion buff 0 5"}));
  Frames(1);
  EXPECT_EQ(d.Label_Now_Potion[0]->Text(), "0");
  EXPECT_FLOAT_EQ(d.Sprite_Potion_Alpha[0]->GetColor().a, 0.3f);
  EXPECT_FALSE(d.OB_UI_POTION_ACTIVE[0]->ActiveSelf());
  EXPECT_EQ(Floating(6), DataBaseScript::instance->Get_String_Potion_Ability_Name(0));
}

TEST_F(HudTest, WeaponSwapSpendsTheParryAndWaitsItsCooldown) {
  TestHero& hero = Load();
  GameScript_BKH& d = Director();
  d.Bool_PSkill_Parry = true;
  ASSERT_TRUE(RunUntil(BattleState::Fight));
  Frames(2);
  ASSERT_TRUE(d.bool_parry_use_on) << "the parry starts full";
  ASSERT_TRUE(d.bool_weapon_change_on);
  // Asking for the weapon already in hand must cost nothing: the swap right after it still goes
  // through without waiting.
  d.tochange_wp(0);
  EXPECT_TRUE(hero.calls.empty()) << "slot 0 is already in hand";
  d.tochange_wp(1);
  EXPECT_EQ(hero.calls, (std::vector<std::string>{"weapon 1", "change", "parry"}));
  EXPECT_EQ(hero.WEAPON_PRIMARY_, 1);
  EXPECT_FALSE(d.bool_parry_use_on);
  EXPECT_TRUE(d.OB_SELECTE_CAHANGE_WP[1]->ActiveSelf());
  EXPECT_FALSE(d.OB_SELECTE_CAHANGE_WP[0]->ActiveSelf());
  hero.calls.clear();
  d.tochange_wp(0);
  EXPECT_TRUE(hero.calls.empty()) << "the swap cools down";
  // Longer than the swap's cooldown and shorter than the parry's refill, so the second swap comes
  // without a parry.
  Seconds(1.1);
  d.tochange_wp(0);
  EXPECT_EQ(hero.calls, (std::vector<std::string>{"weapon 0", "change"})) << "the parry is still filling";
}

TEST_F(HudTest, ConditionIconsGoNinePerRow) {
  TestHero& hero = Load();
  GameScript_BKH& d = Director();
  // Ten conditions fill one row and start the next: slot 8 is the ninth, at x 280, which is 8
  // steps of 35, and slot 9 starts again at x 0, one step of 35 lower.
  for (int slot = 0; slot < 10; ++slot) hero.Conditions.WaitCondition_Hit({static_cast<float>(slot), 10.0f});
  hero.Conditions.Stream_Time_Sp_Condition[9] = 2.5f;
  Frames(1);
  EXPECT_EQ(d.UIOB_BUFF_PLAYER[8]->LocalPosition().x, 280.0f);
  EXPECT_EQ(d.UIOB_BUFF_PLAYER[9]->LocalPosition().x, 0.0f);
  EXPECT_EQ(d.UIOB_BUFF_PLAYER[9]->LocalPosition().y, -35.0f);
  EXPECT_FALSE(d.UIOB_BUFF_PLAYER[10]->ActiveSelf());
  EXPECT_FALSE(d.UIOB_BUFF_ENEMY[0]->ActiveSelf()) << "no monster, no monster icons";
}

TEST_F(HudTest, WaveIndicator) {
  Load();
  GameScript_BKH& d = Director();
  ASSERT_TRUE(RunUntil(BattleState::Fight));
  // A boss index other than 0 adds a mark: 4 waves and a boss make 5, 3 waves without one make 3.
  // The greens number the wave plus one and the hero stands on the last of them; both stop at the
  // last mark, so wave 3 of 3 looks just like wave 2.
  struct Case {
    int waves, boss, wave;
    const char* label;
    float x;
    int marks, greens, hero;
  } cases[] = {
      {4, 201, 0, "1 / 5", 0.0f, 5, 1, 0},
      {4, 201, 4, "BOSS 5 / 5", 0.0f, 5, 5, 4},
      {3, 0, 0, "1 / 3", 45.0f, 3, 1, 0},
      {3, 0, 2, "3 / 3", 45.0f, 3, 3, 2},
      // The walk to the clear after the last wave of a stage without a boss.
      {3, 0, 3, "3 / 3", 45.0f, 3, 3, 2},
  };
  auto count = [](auto& marks) {
    int n = 0;
    for (int i = 0; i < 5; ++i) n += marks[i]->ActiveSelf() ? 1 : 0;
    return n;
  };
  for (const Case& c : cases) {
    d.MAX_WAVE = c.waves;
    d.Index_Boss_Index = c.boss;
    d.NOW_WAVE = c.wave;
    d.SetUI_Stage_Wave();
    const std::string where = std::string(c.label) + " at wave " + std::to_string(c.wave);
    EXPECT_EQ(d.Label_Now_Wave->Text(), c.label) << where;
    EXPECT_EQ(d.POS_WAVE_OB->LocalPosition().x, c.x) << where;
    EXPECT_EQ(d.POS_WAVE_OB_C->LocalPosition().x, c.x) << where;
    EXPECT_EQ(count(d.OB_WAVE_GRAY), c.marks) << where;
    // The boss mark sits on the last place in use, also in the stage without a boss, where it
    // simply ends the row.
    EXPECT_EQ(count(d.OB_WAVE_BOSS), 1) << where;
    EXPECT_TRUE(d.OB_WAVE_BOSS[c.marks - 1]->ActiveSelf()) << where;
    EXPECT_EQ(count(d.OB_WAVE_GREEN), c.greens) << where;
    EXPECT_EQ(count(d.OB_WAVE_GREEN_C), c.greens - 1) << where;
    EXPECT_TRUE(d.OB_WAVE_HERO_C[c.hero]->ActiveSelf()) << where;
  }
}

// A chest on the field that remembers being tapped open.
class ChestProbe : public engine::Component {
 public:
  int opened = 0;
  void Destory_This() { ++opened; }
  // The tap reaches the probe by method name, so the spelling in the table must stay exactly as it
  // is. The static table is built once and outlives the call, which keeps the returned pointer
  // good.
  const engine::MethodTable* Methods() const override {
    static const auto table = engine::MethodTable::Of<ChestProbe>({{"Destory_This", &ChestProbe::Destory_This}});
    return &table;
  }
};

TEST_F(HudTest, TappingAChestOpensItAndTheCounterCounts) {
  Load();
  GameScript_BKH& d = Director();
  engine::SceneObject& chest = engine::SceneObject::Create("Chest");
  chest.SetTag("CHEST");
  chest.SetPosition({0.5f, -1.0f, 0});
  chest.AddComponent<engine::BoxCollider>([](engine::BoxCollider& c) { c.SetSize({1.0f, 1.0f}); });
  ChestProbe& probe = chest.AddComponent<ChestProbe>();
  engine::Pointer::TapWorld({4.0f, 3.0f, 0});
  Frames(2);
  EXPECT_EQ(probe.opened, 0) << "a tap beside it";
  engine::Pointer::TapWorld({0.5f, -1.0f, 0});
  Frames(2);
  EXPECT_EQ(probe.opened, 1);
  d.GetChest_View();
  d.GetChest_View();
  EXPECT_EQ(d.Label_Chest->Text(), "2");
  EXPECT_EQ(d.Ani_Chest->CurrentClip(), "get");
}

TEST_F(HudTest, TreasureChestMeetsTheMimicWhoseBarIsItsTime) {
  RegisterMonsterTemplates();
  LoadBattle(3, 1);
  ASSERT_NE(EnemyManager::instance, nullptr);
  EXPECT_EQ(EnemyManager::instance->EnemyOb_Boss[MonsterTemplates::kMimicBossIndex], MonsterTemplates::kMimic);
  GameScript_BKH& d = Director();
  engine::SceneObject* made = engine::Templates::Instantiate(MonsterTemplates::kMimic, {2.5f, -1.0f, 0});
  ASSERT_NE(made, nullptr);
  made->SendMessage("Crate_This", std::int32_t{10});
  Enemy_InGame& mimic = *made->GetComponent<Enemy_InGame>();
  ASSERT_TRUE(mimic.IsMimic());
  d.SCRIPT_ENEMY_INS = &mimic;
  // The label shows the damage dealt, 1234.5, and not the health left, while the bar follows
  // X_SIZE_TIMER instead of the share of health.
  mimic.HP = mimic.HP_MAX - 1234.5;
  mimic.X_SIZE_TIMER = 0.25f;
  Frames(1);
  EXPECT_FLOAT_EQ(d.Bar_Enemy_Hp->Value(), 0.25f);
  EXPECT_FLOAT_EQ(d.Bar_Enemy_Hp_Slow->Value(), 0.0f);
  EXPECT_EQ(d.Label_Enemy_Hp->Text(), DataBaseScript::instance->Get_String_Number_Gold(1234.5));

  LoadBattle(0, 1);
  EXPECT_EQ(EnemyManager::instance->EnemyOb_Boss[MonsterTemplates::kMimicBossIndex],
            EnemyManager::BossTemplateName(MonsterTemplates::kMimicBossIndex))
      << "the first chapter's boss elsewhere";
}

// A test-only hero with fixed numbers: every half second of Fight he swings the hero's slash area
// at the monster for 10, so the monster lives long enough to strike back.
class SwordHero : public HeroActor {
 public:
  float stream = 0;
  int swings = 0;
  // Nothing runs outside Fight or after death, so time spent walking does not count toward a
  // swing. The timer restarts from zero and drops any overshoot, so swings come at least half a
  // second apart.
  void OnFrame() override {
    if (!InFight() || Dead_This) return;
    ConditionsFrame();
    stream += engine::Time::DeltaTime();
    if (stream < 0.5f) return;
    stream = 0;
    ++swings;
    engine::SceneObject* area =
        engine::Templates::Instantiate(HitAreaTemplates::kHeroMelee, Object().Position() + engine::Vector3{3.0f, 0, 0});
    if (!area) return;
    // The components are scanned for the IAttack interface, whatever their own type; each one that
    // has it gets 10 damage at accuracy 100, which is never dodged.
    for (std::size_t i = 0; i < area->ComponentCount(); ++i)
      if (auto* attack = dynamic_cast<IAttack*>(&area->ComponentAt(i))) attack->SET_DAMAGE({10, 100, 0});
  }
  // What the HUD asks of the hero does nothing here, so the swings alone decide the fight.
  void toskill_use(std::int32_t) override {}
  void GetHeal_Potion(std::int32_t) override {}
  void Get_Potion_Buff(std::int32_t, float) override {}
  void Set_Weapon_Data(std::int32_t, bool) override {}
  void Change_Wp() override {}
  void toParry() override {}

 protected:
  void Die() override {
    Dead_This = true;
    if (GameScript_BKH::instance) GameScript_BKH::instance->Player_Die();
  }
  void StartParryCounter() override {}
};

TEST_F(HudTest, HeroFightsOneMonsterToTheClear) {
  RegisterHitAreaTemplates();
  RegisterMonsterTemplates();
  LoadBattle(0, kStage1WaveNoBoss);
  engine::SceneObject& player = *Director().OB_PLAYER_INS;
  // Destroyed, not just switched off as in Load, and a frame passes before the new hero is added
  // to the same object.
  for (HeroActor* real : player.GetComponents<HeroActor>()) engine::Destroy(real);
  Frames(1);
  player.AddComponent<engine::RigidBody>([](engine::RigidBody& b) {
    // Kinematic and free of the ground, the body stays where it is put, while the collider added
    // next gives the monster's hit areas something to touch.
    b.SetKinematic(true);
    b.SetUsesGround(false);
  });
  player.AddComponent<engine::BoxCollider>([](engine::BoxCollider& c) { c.SetSize({1.0f, 2.0f}); });
  SwordHero& hero = player.AddComponent<SwordHero>([](SwordHero& h) { h.HP = h.HP_MAX = 5000; });
  ASSERT_TRUE(RunUntil(BattleState::Fight));
  Enemy_InGame* monster = Director().SCRIPT_ENEMY_INS.Get();
  ASSERT_NE(monster, nullptr);
  EXPECT_EQ(monster->MON_INDEX, 1);
  // Kept now because the monster is gone by the end, when the label still shows its maximum.
  const double monsterHp = monster->HP_MAX;
  Frames(1);
  EXPECT_EQ(Director().Label_Enemy_Hp->Text(), DataBaseScript::instance->Get_String_Number_Gold(monsterHp) + " / " +
                                                   DataBaseScript::instance->Get_String_Number_Gold(monsterHp));
  ASSERT_TRUE(RunUntil(BattleState::ClearEnd, 60));
  EXPECT_EQ(Director().KILL_ENEMY, 1);
  EXPECT_EQ(Director().KILL_MONSTER_INDEX[1], 1);
  EXPECT_GT(hero.swings, 1);
  EXPECT_LT(hero.HP, hero.HP_MAX) << "the monster struck back";
  EXPECT_FALSE(Director().SCRIPT_ENEMY_INS);
  EXPECT_EQ(Director().Label_Enemy_Hp->Text(), "0 / " + DataBaseScript::instance->Get_String_Number_Gold(monsterHp));
}

}  // namespace
}  // namespace battletest
