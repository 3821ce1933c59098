// The hit areas of the hero, his companions and the monsters, and their contact effects. An area is a trigger box
// on a weightless body (no gravity, no ground) so that its one push carries it straight along its facing; a push
// of strength F gives it a speed of F / 50 units a second.

#include "content/templates/HitAreaTemplates.h"

#include <functional>

#include "battle/Bim_Trigger.h"
#include "battle/Bim_Trigger_Skill_Buff.h"
#include "battle/Bim_Trigger_Skill_Heal.h"
#include "content/templates/Popup_Life.h"
#include "content/templates/Templates.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace {

using namespace HitAreaTemplates;

void Body(engine::SceneObject& root, engine::Vec2 size) {
  root.AddComponent<engine::RigidBody>([](engine::RigidBody& body) {
    body.SetGravityScale(0.0f);
    body.SetUsesGround(false);
  });
  root.AddComponent<engine::BoxCollider>([size](engine::BoxCollider& box) {
    box.SetTrigger(true);
    box.SetSize(size);
  });
}

void Attack(const char* name, engine::Vec2 size, std::function<void(Bim_Trigger&)> set) {
  engine::Templates::Register(name, [size, set](engine::SceneObject& root) {
    Body(root, size);
    root.AddComponent<Bim_Trigger>([&](Bim_Trigger& area) { set(area); });
  });
}

void Buff(const char* name, engine::Vec2 size, std::function<void(Bim_Trigger_Skill_Buff&)> set) {
  engine::Templates::Register(name, [size, set](engine::SceneObject& root) {
    Body(root, size);
    root.AddComponent<Bim_Trigger_Skill_Buff>([&](Bim_Trigger_Skill_Buff& area) { set(area); });
  });
}

void Heal(const char* name, engine::Vec2 size, std::function<void(Bim_Trigger_Skill_Heal&)> set) {
  engine::Templates::Register(name, [size, set](engine::SceneObject& root) {
    Body(root, size);
    root.AddComponent<Bim_Trigger_Skill_Heal>([&](Bim_Trigger_Skill_Heal& area) { set(area); });
  });
}

void Effect(const char* name, float seconds) {
  engine::Templates::Register(name, [seconds](engine::SceneObject& root) {
    root.AddComponent<Popup_Life>([seconds](Popup_Life& life) { life.Seconds = seconds; });
  });
}

void RegisterHeroAreas() {
  // The ordinary slash: a short box thrown forward that strikes the first monster it meets.
  Attack(kHeroMelee, {1.2f, 1.6f}, [](Bim_Trigger& a) {
    a.Des_Time = 0.4f;
    a.Speed = 300.0f;
    a.With_Slash_Hit = true;
    a.FX_HIT = kFxHit;
  });
  Attack(kHeroParry, {1.4f, 1.8f}, [](Bim_Trigger& a) {
    a.Des_Time = 0.4f;
    a.Speed = 300.0f;
    a.With_Slash_Hit = true;
    a.Bool_EF_Other = true;
    a.FX_HIT = kFxHitSkill;
  });
  // Skill 1: a whirlwind that stays in front of the hero and cuts everything in it four more times.
  Attack(kHeroSkill[0], {3.0f, 2.4f}, [](Bim_Trigger& a) {
    a.Des_Time = 1.6f;
    a.Skill_This = true;
    a.Pass = true;
    a.Repeat_Damage = true;
    a.Repeat_Numb = 4;
    a.Repeat_Time = 0.3f;
    a.Bool_EF_Other = true;
    a.FX_HIT = kFxHitSkill;
  });
  // Skill 2: a wave that travels through every monster on its way.
  Attack(kHeroSkill[1], {1.0f, 2.4f}, [](Bim_Trigger& a) {
    a.Des_Time = 1.2f;
    a.Speed = 600.0f;
    a.Skill_This = true;
    a.Pass = true;
    a.Bool_EF_Other = true;
    a.FX_HIT = kFxHitSkill;
  });
  // Skill 3: heals the hero by the skill's percent.
  Heal(kHeroSkill[2], {2.0f, 3.0f}, [](Bim_Trigger_Skill_Heal& a) {
    a.Des_Time = 0.5f;
    a.Player_A_Skill = true;
    a.Bool_EF_Other = true;
    a.FX_HIT = kFxHeal;
  });
  // Skill 4: the hero's damage buff; skill 5 calls the soul king to his side. The skill hands
  // the seconds.
  Buff(kHeroSkill[3], {2.0f, 3.0f}, [](Bim_Trigger_Skill_Buff& a) {
    a.Des_Time = 0.5f;
    a.SP_INDEX = 20.0f;
    a.Bool_EF_Other = true;
    a.FX_HIT = kFxBuff;
  });
  Buff(kHeroSkill[4], {2.0f, 3.0f}, [](Bim_Trigger_Skill_Buff& a) {
    a.Des_Time = 0.5f;
    a.SP_INDEX = static_cast<float>(kSoulKingSlot);
    a.Bool_EF_Other = true;
    a.FX_HIT = kFxBuff;
  });
  // Weapon passive skills: a bolt that pierces and may leave a condition.
  struct Passive {
    const char* name;
    float slot, seconds;
    int chance;
  };
  const Passive passives[] = {
      {kPassiveSkill[1], 3.0f, 3.0f, 40},
      {kPassiveSkill[2], 2.0f, 1.5f, 25},
      {kPassiveSkill[3], 4.0f, 3.0f, 40},
      {kPassiveSkill[4], 7.0f, 4.0f, 35},
  };
  for (const Passive& p : passives) {
    Attack(p.name, {1.0f, 1.6f}, [p](Bim_Trigger& a) {
      a.Des_Time = 1.0f;
      a.Speed = 500.0f;
      a.Pass = true;
      a.Bool_EF_Other = true;
      a.FX_HIT = kFxHitSkill;
      a.SP_INDEX = p.slot;
      a.SP_TIME = p.seconds;
      a.SP_PERSENT = p.chance;
    });
  }
  // The poison bolt may also leave the stronger poison.
  Attack(kPassiveSkill[5], {1.0f, 1.6f}, [](Bim_Trigger& a) {
    a.Des_Time = 1.0f;
    a.Speed = 500.0f;
    a.Pass = true;
    a.Bool_EF_Other = true;
    a.FX_HIT = kFxHitSkill;
    a.SP_INDEX = 8.0f;
    a.SP_TIME = 4.0f;
    a.SP_PERSENT = 40;
    a.BOOL_SP_MANY = true;
    a.SP_INDEX_MANY = {9.0f};
    a.SP_TIME_MANY = {3.0f};
    a.SP_PERSENT_MANY = {15};
  });
}

void RegisterCompanionAreas() {
  for (const char* name : {kPet, kSwordSoul, kSoulKing}) {
    Attack(name, {1.0f, 1.4f}, [](Bim_Trigger& a) {
      a.Des_Time = 0.8f;
      a.Speed = 400.0f;
      a.FX_HIT = kFxHit;
    });
  }
}

void RegisterMonsterAreas() {
  // The ordinary attack comes already set to strike the hero side.
  Attack(kEnemyMelee, {1.2f, 1.6f}, [](Bim_Trigger& a) {
    a.Des_Time = 0.4f;
    a.Speed = 300.0f;
    a.Player_Bim = false;
    a.With_Slash_Hit = true;
    a.FX_HIT = kFxHit;
  });
  // Skills are turned to the hero side by the caster (toEnemyBim).
  Attack(kEnemySkillShot, {1.0f, 1.6f}, [](Bim_Trigger& a) {
    a.Des_Time = 1.2f;
    a.Speed = 500.0f;
    a.Bool_EF_Other = true;
    a.FX_HIT = kFxHitSkill;
  });
  Attack(kEnemySkillStun, {2.0f, 2.0f}, [](Bim_Trigger& a) {
    a.Des_Time = 0.6f;
    a.Speed = 200.0f;
    a.Wait_Collider_On = true;
    a.Wait_Collider = 0.2f;
    a.FX_HIT = kFxHitSkill;
    a.SP_INDEX = 1.0f;
    a.SP_TIME = 1.5f;
    a.SP_PERSENT = 60;
  });
  Attack(kEnemySkillPoison, {2.4f, 2.0f}, [](Bim_Trigger& a) {
    a.Des_Time = 1.5f;
    a.Pass = true;
    a.Repeat_Damage = true;
    a.Repeat_Numb = 2;
    a.Repeat_Time = 0.5f;
    a.FX_HIT = kFxHitSkill;
    a.SP_INDEX = 8.0f;
    a.SP_TIME = 4.0f;
    a.SP_PERSENT = 50;
    a.BOOL_SP_MANY = true;
    a.SP_INDEX_MANY = {16.0f, 15.0f};
    a.SP_TIME_MANY = {4.0f, 4.0f};
    a.SP_PERSENT_MANY = {30, 30};
  });
  // A monster's rally and mending, cast on its own side.
  Buff(kEnemyBuff, {6.0f, 4.0f}, [](Bim_Trigger_Skill_Buff& a) {
    a.Des_Time = 0.5f;
    a.SP_INDEX = 20.0f;
    a.SP_TIME = 5.0f;
    a.SP_PERSENT = 100;
    a.FX_HIT = kFxBuff;
    a.Bool_EF_Other = true;
  });
  Heal(kEnemyHeal, {6.0f, 4.0f}, [](Bim_Trigger_Skill_Heal& a) {
    a.Des_Time = 0.5f;
    a.SP_PERSENT = 50;
    a.FX_HIT = kFxHeal;
    a.Bool_EF_Other = true;
  });
}

}  // namespace

void RegisterHitAreaTemplates() {
  Effect(kFxHit, 0.3f);
  Effect(kFxHitSkill, 0.5f);
  Effect(kFxHeal, 0.8f);
  Effect(kFxBuff, 0.8f);
  RegisterHeroAreas();
  RegisterCompanionAreas();
  RegisterMonsterAreas();
}
