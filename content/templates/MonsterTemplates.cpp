// Monster templates. Each family sets the base numbers, the attack rhythm, the skills and the
// resists; a monster index picks its family, so every index the stage tables name is a monster.
// The monster faces the hero (left): its strikes start at `Pos_Attack` and fly left.

#include "content/templates/MonsterTemplates.h"

#include <string>
#include <vector>

#include "battle/EnemyManager.h"
#include "battle/Enemy_InGame.h"
#include "content/templates/HitAreaTemplates.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteBlink.h"

namespace {

using namespace HitAreaTemplates;

struct Skill {
  const char* area;
  float every;  // seconds between casts
  float damUp;  // damage factor (0: base damage)
  int type;     // 0 attack, 1 buff, 2 heal: the charge effect, the sound and the HUD icon
};

struct Family {
  double hp;
  int damage;
  int defense;
  float attackSpeed;
  int doubleShot;
  float dodge;
  int reduction;
  std::vector<Skill> skills;
  int buffIndex = 0;
  float buffSeconds = 0;
  std::vector<int> immune;                  // condition slots the monster ignores
  std::vector<std::pair<int, int>> resist;  // slot, percent
};

// Normal monsters: four families in turn by index. The numbers are those of level 0; the stage
// level raises health by a fifth and damage by a twentieth per level, so a new hero (230 HP, a
// blow of 13 to 20) wins the first chapter stages and is worn down well before the tenth.
const Family kNormal[] = {
    {40, 3, 0, 1.6f, 0, 0, 0, {}, 0, 0, {}, {}},
    {50, 2, 1, 1.8f, 0, 5, 0, {{kEnemySkillShot, 8.0f, 1.5f, 0}}, 0, 0, {}, {{1, 30}}},
    {32, 4, 0, 1.3f, 10, 10, 0, {}, 0, 0, {8}, {}},
    {56, 2, 1, 2.0f, 0, 0, 1, {{kEnemySkillPoison, 10.0f, 0.6f, 0}}, 0, 0, {}, {{3, 20}, {8, 20}}},
};
// Bosses: stronger, with skills and a start buff.
const Family kBoss[] = {
    {160,
     4,
     1,
     1.5f,
     10,
     5,
     1,
     {{kEnemySkillShot, 7.0f, 2.0f, 0}, {kEnemySkillStun, 12.0f, 1.2f, 0}},
     19,
     10.0f,
     {1},
     {{2, 30}}},
    {210, 3, 2, 1.7f, 0, 0, 2, {{kEnemySkillPoison, 9.0f, 0.8f, 0}, {kEnemyBuff, 15.0f, 0, 1}}, 0, 0, {}, {{8, 50}}},
    {140, 5, 1, 1.3f, 20, 10, 0, {{kEnemySkillStun, 10.0f, 1.0f, 0}, {kEnemyHeal, 14.0f, 0, 2}}, 22, 8.0f, {6}, {}},
};
// The treasure mimic: much health, no strike worth fearing, sixty seconds on the field.
const Family kMimicFamily{20000, 5, 0, 2.5f, 0, 0, 0, {}, 0, 0, {1, 2, 6, 11, 13}, {}};

engine::SceneObject& Child(engine::SceneObject& parent, const char* name, engine::Vector3 at = {}) {
  engine::SceneObject& o = engine::SceneObject::Create(name, &parent);
  o.SetLocalPosition(at);
  return o;
}

void Build(engine::SceneObject& root, int index, const Family& f, bool boss, bool mimic) {
  root.SetTag("ENEMY");
  // The monster's figure: the picture its monster collection row shows ("z" + its index).
  root.AddComponent<engine::Sprite>(
      [&](engine::Sprite& s) { s.SetSpriteName(mimic ? "mimic" : "z" + std::to_string(index)); });
  root.AddComponent<engine::RigidBody>([](engine::RigidBody& b) {
    b.SetKinematic(true);
    b.SetUsesGround(false);
  });
  auto& body = root.AddComponent<engine::BoxCollider>([](engine::BoxCollider& c) { c.SetSize({1.0f, 2.0f}); });
  auto& animator = root.AddComponent<engine::Animator>();
  auto& blink = root.AddComponent<engine::SpriteBlink>();
  // Strikes start between the monster and the hero and fly towards him.
  engine::SceneObject& attack = Child(root, "Pos_Attack", {-3.0f, 0.0f, 0.0f});
  attack.GetTransform().SetLocalRotation({0, 0, 180.0f});
  engine::SceneObject& ping = Child(root, "Pos_Skill_Ping", {0.0f, 2.2f, 0.0f});
  engine::SceneObject& hpBar = Child(root, "Ob_HpBar", {0.0f, 1.4f, 0.0f});
  engine::SceneObject& hp = Child(hpBar, "Hp_Bar");
  engine::SceneObject* timeBar = mimic ? &Child(root, "Time_Bar", {0.0f, 1.6f, 0.0f}) : nullptr;
  std::vector<engine::Handle<engine::SceneObject>> visuals;
  engine::SceneObject& conditions = Child(root, "Conditions");
  for (int i = 0; i < ConditionSet::kSlots; ++i) {
    engine::SceneObject& v = engine::SceneObject::Create("EF_" + std::to_string(i), &conditions);
    v.SetActive(false);
    visuals.push_back(&v);
  }
  root.AddComponent<Enemy_InGame>([&](Enemy_InGame& e) {
    e.MON_INDEX = index;
    e.ThisCollider = &body;
    e.Boss_Bool = boss;
    e.Mimic_Bool = mimic;
    e.Attack_Speed = f.attackSpeed;
    e.At_Delay = 0.1f;
    e.Bim_Ob = kEnemyMelee;
    e.Pos_Attack = &attack;
    e.Pos_Skill_Ping = &ping;
    for (std::size_t n = 0; n < f.skills.size() && n < Enemy_InGame::kSkills; ++n) {
      const auto k = static_cast<std::int32_t>(n);
      e.BOOL_A_SKILL[k] = true;
      e.SKILL_ACTIVE[k] = f.skills[n].area;
      e.S_ACTIVE_STREAM_MAX[k] = f.skills[n].every;
      e.S_ACTIVE_DAMUP[k] = f.skills[n].damUp;
      e.S_ACTIVE_SKILL_TYPE[k] = f.skills[n].type;
    }
    e.Buff_Index = f.buffIndex;
    e.Buff_Value = f.buffSeconds;
    e.Default_Hp = f.hp;
    e.Default_Damage = f.damage;
    e.Default_Defense = f.defense;
    e.DOUBLESHOT_PERSENT = f.doubleShot;
    e.DODGE_PERSENT = f.dodge;
    e.REDUCTION = f.reduction;
    for (int slot : f.immune) e.CONDITION_REGIST[slot] = true;
    for (auto [slot, percent] : f.resist) e.CONDITION_REGIST_PERSENT[slot] = percent;
    e.AniThis = &animator;
    e.DE = &blink;
    e.Ob_HpBar = &hpBar;
    e.Hp_Bar = &hp;
    e.Time_Bar = timeBar;
    e.Conditions.EF_CONDITION = visuals;
  });
}

void Normal(int index) {
  const Family& f = kNormal[index % 4];
  engine::Templates::Register(EnemyManager::NormalTemplateName(index),
                              [index, &f](engine::SceneObject& root) { Build(root, index, f, false, false); });
}

void Boss(int index) {
  const Family& f = kBoss[index % 3];
  engine::Templates::Register(EnemyManager::BossTemplateName(index),
                              [index, &f](engine::SceneObject& root) { Build(root, index, f, true, false); });
}

}  // namespace

void RegisterMonsterTemplates() {
  // Wave monsters of the chapters, raids, forests, towers, temples and trials (1 to 60); the
  // event dungeons' sets; the treasure chest's guards (166).
  for (int i = 1; i <= 69; ++i) Normal(i);
  for (int i : {77, 78, 79, 80, 107, 108, 109, 110, 114, 166, 331, 332, 333, 334, 336}) Normal(i);
  // Bosses of the tables (201 to 230) and of the event dungeons (315 to 324).
  for (int i = 201; i <= 230; ++i) Boss(i);
  for (int i = 315; i <= 324; ++i) Boss(i);
  engine::Templates::Register(MonsterTemplates::kMimic, [](engine::SceneObject& root) {
    Build(root, MonsterTemplates::kMimicBossIndex, kMimicFamily, true, true);
  });
}
