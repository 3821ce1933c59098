// The monster: its numbers at a level, its coins, the treasure mimic's countdown and score, its
// strikes and its skills.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "battle/Enemy_InGame.h"
#include "battle/ItemManager.h"
#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "tests/battle/CombatFixture.h"

namespace {

using battletest::CombatFixture;

// A coin that remembers what it was told it is worth.
class CoinProbe : public engine::Component {
 public:
  static inline std::vector<std::int32_t> worth;
  void Set_Gold(std::int32_t g) { worth.push_back(g); }
  const engine::MethodTable* Methods() const override {
    static const auto table = engine::MethodTable::Of<CoinProbe>({{"Set_Gold", &CoinProbe::Set_Gold}});
    return &table;
  }
};

// An area that remembers the packets it was handed and whether it was turned on the hero.
class AreaProbe : public engine::Component, public IAttack {
 public:
  static inline std::vector<std::string> made;
  std::string name;
  bool enemy = false;
  void SET_DAMAGE(const DamagePacket& p) override {
    made.push_back(name + " " + std::to_string(p.Damage) + " " + std::to_string(p.Accuracy) + " " +
                   std::to_string(p.Hit) + (enemy ? " enemy" : ""));
  }
  void SET_SP(const ConditionChancePacket&) override {}
  void SET_SP_PASSIVE(const PassiveSkillPacket&) override {}
  void toEnemyBim() override { enemy = true; }
};

class EnemyTest : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    CoinProbe::worth.clear();
    AreaProbe::made.clear();
    engine::Templates::Register("TestCoin", [](engine::SceneObject& o) { o.AddComponent<CoinProbe>(); });
    for (const char* name : {"TestStrike", "TestSkill"})
      engine::Templates::Register(
          name, [name](engine::SceneObject& o) { o.AddComponent<AreaProbe>([name](AreaProbe& a) { a.name = name; }); });
    engine::SceneObject::Create("ItemManager").AddComponent<ItemManager>([](ItemManager& m) { m.Item = {"TestCoin"}; });
    director->MAX_WAVE = 3;  // a kill leaves the director waiting for the next wave
  }

  // A monster with the template defaults (base HP 100, damage 20, defence 1), set up before its level.
  Enemy_InGame& Make(const std::function<void(Enemy_InGame&)>& set = {}) {
    engine::SceneObject& o = engine::SceneObject::Create("Monster");
    o.SetTag("ENEMY");
    return o.AddComponent<Enemy_InGame>([&](Enemy_InGame& e) {
      e.MON_INDEX = 7;
      if (set) set(e);
    });
  }

  static std::int32_t CoinTotal() {
    std::int32_t sum = 0;
    for (std::int32_t w : CoinProbe::worth) sum += w;
    return sum;
  }
};

TEST_F(EnemyTest, LevelStepAndTheDropsOfAKill) {
  Enemy_InGame& e = Make();
  e.Crate_This(10);
  EXPECT_DOUBLE_EQ(e.HP_MAX, 300.00000298023224);
  EXPECT_DOUBLE_EQ(e.HP, e.HP_MAX);
  EXPECT_EQ(e.DAMAGE, 30);
  EXPECT_EQ(e.DEFENSE, 1);
  EXPECT_EQ(e.Gold, 41);
  EXPECT_EQ(e.Exp, 30);
  EXPECT_FLOAT_EQ(e.CRI_PERSENT, 5);
  EXPECT_FLOAT_EQ(e.CRI_DAMAGE, 50);

  e.GetDamage({100000, 100, static_cast<std::int32_t>(HitType::Skill)});
  EXPECT_TRUE(e.Dead_This);
  EXPECT_EQ(CoinProbe::worth, std::vector<std::int32_t>(8, 5)) << "41 gold: 8 coins of 5, one lost";
  EXPECT_EQ(director->GETEXP, db->Get_Exp_by_PlayerLv(30));
  EXPECT_EQ(director->KILL_MONSTER_INDEX[7], 1);
  EXPECT_EQ(director->KILL_ENEMY, 1);
  EXPECT_EQ(director->KILL_ENEMY_BOSS, 0);
  // A second blow on the dead monster changes nothing.
  e.GetDamage({100000, 100, 2});
  Frames(1);
  EXPECT_EQ(director->KILL_ENEMY, 1);
  EXPECT_EQ(CoinProbe::worth.size(), 8u);
}

TEST_F(EnemyTest, MimicCountsDownOnlyInFightAndPaysByDamageWhenTimeRunsOut) {
  Enemy_InGame& e = Make([](Enemy_InGame& m) {
    m.Boss_Bool = m.Mimic_Bool = true;
    m.Default_Hp = 100000;
    m.Time_Destory = 1.0f;
  });
  e.Crate_This(10);
  EXPECT_GE(e.Gold, 300);
  EXPECT_LT(e.Gold, 500);
  EXPECT_FLOAT_EQ(e.Max_Time_Destory, 1.0f);
  SetState(BattleState::WaveCleared);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(e.Time_Destory, 1.0f) << "no countdown outside Fight";
  SetState(BattleState::Fight);
  Seconds(0.5f);
  EXPECT_NEAR(e.X_SIZE_TIMER, 0.5f, 0.05f);
  EXPECT_FALSE(e.Dead_This);

  e.HP = e.HP_MAX - 30000.5;
  engine::Handle<Enemy_InGame> alive = &e;
  Seconds(0.6f);
  EXPECT_FALSE(alive) << "gone when its time ran out";
  EXPECT_EQ(director->Score_Mimic, 30000);
  EXPECT_EQ(CoinTotal(), 30 * (db->Get_Gold_Mimic_Damage(30000.5) / 30)) << "paid by the damage dealt";
  EXPECT_EQ(db->Get_Gold_Mimic_Damage(30000.5), 10000);
  EXPECT_EQ(director->KILL_ENEMY_BOSS, 1);
  EXPECT_EQ(director->KILL_ENEMY, 0);
}

TEST_F(EnemyTest, MimicKilledInTimeScoresItsFullHpAndKeepsItsRolledGold) {
  Enemy_InGame& e = Make([](Enemy_InGame& m) {
    m.Boss_Bool = m.Mimic_Bool = true;
    m.Default_Hp = 100000;
  });
  e.Crate_This(10);
  const std::int32_t gold = e.Gold;
  e.GetDamage({2000000000, 100, static_cast<std::int32_t>(HitType::Skill)});
  ASSERT_TRUE(e.Dead_This);
  EXPECT_EQ(director->Score_Mimic, 300000) << "the full HP, not the overkill";
  EXPECT_EQ(CoinProbe::worth, std::vector<std::int32_t>(30, gold / 30));
  EXPECT_EQ(director->KILL_ENEMY_BOSS, 1);
}

TEST_F(EnemyTest, StrikesRollThePacketAndSkillsCastOnTheirOwnTimers) {
  struct Draws : engine::RandomSource {
    float f = 50;
    std::vector<std::pair<int, int>> ints;
    std::int32_t RangeInt(std::int32_t a, std::int32_t b) override {
      ints.emplace_back(a, b);
      return b - 1;
    }
    float RangeFloat(float, float) override { return f; }
  };
  auto owned = std::make_unique<Draws>();
  Draws& draws = *owned;
  engine::Random::SetSource(std::move(owned));
  Enemy_InGame& e = Make([](Enemy_InGame& m) {
    m.Attack_Speed = 1.0f;
    m.Bim_Ob = "TestStrike";
    m.BOOL_A_SKILL[0] = true;
    m.SKILL_ACTIVE[0] = "TestSkill";
    m.S_ACTIVE_STREAM_MAX[0] = 1.5f;
    m.S_ACTIVE_DAMUP[0] = 0;   // counts as 1
    m.BOOL_A_SKILL[1] = true;  // a slot with no area is skipped
    m.S_ACTIVE_STREAM_MAX[1] = 0.5f;
  });
  e.Crate_This(1);
  e.DAMAGE = 10;  // a / 5 = 2: a bonus of 0 or 1
  Seconds(1.2f);
  ASSERT_EQ(AreaProbe::made.size(), 1u);
  EXPECT_EQ(AreaProbe::made[0], "TestStrike 11 " + std::to_string(e.DEX) + " 0");
  EXPECT_NE(std::find(draws.ints.begin(), draws.ints.end(), std::pair{0, 2}), draws.ints.end());
  Seconds(1.2f);  // the skill fires at 1.5 s and lands 0.8 s later
  ASSERT_GE(AreaProbe::made.size(), 3u);
  EXPECT_EQ(AreaProbe::made.back(), "TestSkill 10 " + std::to_string(e.MAGIC_DEX) + " 2 enemy");

  // With a = 9 there is no bonus draw; a critical adds half.
  draws.ints.clear();
  draws.f = 1;
  e.DAMAGE = 9;
  AreaProbe::made.clear();
  e.toattack();
  Seconds(0.15f);
  ASSERT_FALSE(AreaProbe::made.empty());
  EXPECT_EQ(AreaProbe::made[0], "TestStrike 13 " + std::to_string(e.DEX) + " 1");
  engine::Random::SetSource(nullptr);
}

// A slash under slot 26 heals the striker 5 points, however large its health: the single and the
// double slash alike.
TEST_F(EnemyTest, SlashesUnderSlotTwentySixHealFivePoints) {
  Enemy_InGame& e = Make([](Enemy_InGame& m) {
    m.Attack_Speed = 100.0f;
    m.Bim_Ob = "TestStrike";
    m.DOUBLESHOT_PERSENT = 100;  // every slash doubles
  });
  e.Crate_This(1);
  e.HP_MAX = 10000;
  e.HP = 1000;
  e.Conditions.WaitCondition_Hit({26.0f, 100.0f});
  SetState(BattleState::Fight);
  e.toattack();
  Seconds(0.15f);  // the slash lands; its double is on its way
  EXPECT_DOUBLE_EQ(e.HP, 1005.0);
  Seconds(0.3f);
  ASSERT_EQ(AreaProbe::made.size(), 2u);
  EXPECT_DOUBLE_EQ(e.HP, 1010.0);
}

TEST_F(EnemyTest, SealedSkillsDoNotCast) {
  Enemy_InGame& e = Make([](Enemy_InGame& m) {
    m.Attack_Speed = 100.0f;
    m.BOOL_A_SKILL[0] = true;
    m.SKILL_ACTIVE[0] = "TestSkill";
    m.S_ACTIVE_STREAM_MAX[0] = 0.5f;
  });
  e.Crate_This(1);
  e.Conditions.WaitCondition_Hit({17.0f, 100.0f});
  Seconds(2.0f);
  EXPECT_TRUE(AreaProbe::made.empty());
  EXPECT_LT(e.S_ACTIVE_STREAM[0], 0.5f) << "the timer still runs";
}

}  // namespace
