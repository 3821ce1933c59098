/*
 * Runs one monster from its level setup to its end. While the fight is on, OnFrame advances the
 * attack timer, the conditions, the skill timers and a mimic's remaining time. Blows and skills
 * are routines that wait for the animation and then make an area carrying a damage packet, so they
 * check Dead_This after waiting. Death and a mimic's leaving both end in ReportEnd, which pays the
 * drops, tells the director and destroys the object.
 */
#include "battle/Enemy_InGame.h"

#include <algorithm>

#include "battle/CombatCues.h"
#include "battle/GameScript_BKH.h"
#include "battle/IAttack.h"
#include "battle/ItemManager.h"
#include "battle/TimeScale.h"
#include "core/ServiceLookup.h"
#include "core/audio/EffectManager_Sfx.h"
#include "engine/MethodTable.h"
#include "engine/Numbers.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesTables.h"
#include "rules/RulesText.h"

namespace {

// Slot 26 heals the striker 5 points on every own slash, as it does the hero.
constexpr std::int32_t kHealOnSlash = 26;
constexpr std::int32_t kSlashHeal = 5;

}  // namespace

const engine::MethodTable* Enemy_InGame::Methods() const {
  static const auto table = engine::MethodTable::Of<Enemy_InGame>(
      {
          {"Crate_This", &Enemy_InGame::Crate_This},
          {"toattack", &Enemy_InGame::toattack},
          {"KnockBack", &Enemy_InGame::KnockBack},
          {"Visible", &Enemy_InGame::Visible},
          {"WaitSlash", &Enemy_InGame::WaitSlash},
          {"WaitDouble", &Enemy_InGame::WaitDouble},
          {"Wait_Skill", &Enemy_InGame::Wait_Skill},
          {"WaitKnockBack", &Enemy_InGame::WaitKnockBack},
      },
      MonsterActor::Methods());
  return &table;
}

// ---- Level step

void Enemy_InGame::Crate_This(std::int32_t lv_in) {
  DataBaseScript& rules = RequiredService<DataBaseScript>();
  Lv = lv_in;
  HP = HP_MAX = rules.Enemy_Hp_By_Lv(Default_Hp, Lv);
  DAMAGE = rules.Enemy_Damage_By_Lv(Default_Damage, Lv);
  DEX = rules.Enemy_Dex_By_Lv(Lv);
  MAGIC_DEX = rules.Enemy_Magic_Dex_By_Lv(Lv);
  DEFENSE = rules.Enemy_Defense_By_Lv(Default_Defense, Lv);
  CRI_PERSENT = 5;
  CRI_DAMAGE = 50;
  if (IsMimic()) {
    // A killed mimic pays this rolled sum; if it leaves instead, ReportEnd replaces it with gold
    // for the damage dealt.
    Gold = engine::Random::RangeInt(300, 500);
    // Keeps the full time as the measure for the time bar, so it has to be copied before OnFrame
    // starts counting down.
    Max_Time_Destory = Time_Destory;
  } else {
    Gold = rules.Get_Gold_by_enemy(Lv);
  }
  Exp = rules.Get_Exp_by_enemy(Lv);
  SetHpBar();
}

// ---- First frame and the frame

void Enemy_InGame::OnFirstFrame() {
  // A collider set in the scene data is kept; the lookup only fills a gap.
  if (!ThisCollider) ThisCollider = GetComponent<engine::Collider>();
  StartRoutine(Visible(), "Visible");
}

engine::Routine Enemy_InGame::Visible() {
  // Blows in the first 0.2 s cannot touch a freshly made monster.
  if (ThisCollider) ThisCollider->SetEnabled(false);
  co_await engine::Wait(0.2f);
  if (ThisCollider) ThisCollider->SetEnabled(true);
  // The monster's own starting condition. 0 means none, so slot 0 cannot be given this way.
  if (Buff_Index > 0) Condition_Hit({static_cast<float>(Buff_Index), Buff_Value});
}

void Enemy_InGame::OnFrame() {
  if (!InFight() || Dead_This) return;
  const float dt = engine::Time::DeltaTime();
  // The two factors multiply: slots 18 and 10 together give 1.5 x 0.5, so the timer runs at 0.75
  // speed. A stopping slot makes it 0, which holds the gathered time without losing it.
  Stream_Attack_Speed += dt * Conditions.Speed_Condition_AttackSpeed_up * Conditions.Speed_Condition_AttackSpeed_down;
  if (Stream_Attack_Speed >= Attack_Speed) {
    toattack();
    Stream_Attack_Speed = 0;
  }
  ConditionsFrame();
  // The conditions step can end the monster, and a dead one must not go on to cast or run out its
  // mimic time.
  if (Dead_This) return;
  // Skill timers ignore every condition factor: a stopped monster keeps casting.
  for (std::int32_t n = 0; n < kSkills; ++n) {
    if (!BOOL_A_SKILL[n]) continue;
    S_ACTIVE_STREAM[n] += dt;
    if (S_ACTIVE_STREAM[n] >= S_ACTIVE_STREAM_MAX[n]) {
      // Reset before the cast is tried, so a sealed skill loses this charge and waits a full
      // interval again.
      S_ACTIVE_STREAM[n] = 0;
      UseSkill(n);
    }
    S_ACTIVE_SKILL_FLOAT[n] = S_ACTIVE_STREAM_MAX[n] > 0 ? S_ACTIVE_STREAM[n] / S_ACTIVE_STREAM_MAX[n] : 0.0f;
  }
  if (IsMimic()) {
    Time_Destory -= dt;
    SetTimeBar();
    if (Time_Destory <= 0) Destory_Mimic_Boss();
  }
}

void Enemy_InGame::SetTimeBar() {
  // With 15 s left of 60 the bar gets 0.25; only its x scale changes.
  X_SIZE_TIMER = Max_Time_Destory > 0 ? std::clamp(Time_Destory / Max_Time_Destory, 0.0f, 1.0f) : 0.0f;
  if (Time_Bar) {
    engine::Vector3 scale = Time_Bar->LocalScale();
    scale.x = X_SIZE_TIMER;
    Time_Bar->SetLocalScale(scale);
  }
}

// ---- Attacks

engine::Vector3 Enemy_InGame::AttackPoint() const { return Pos_Attack ? Pos_Attack->Position() : Object().Position(); }

float Enemy_InGame::AttackFacing() const {
  return (Pos_Attack ? Pos_Attack->GetTransform() : Object().GetTransform()).RotationZ();
}

void Enemy_InGame::AttackTrigger() {
  if (AniThis) AniThis->SetTrigger("attack");
  if (AniThis_Animator_Type) AniThis_Animator_Type->SetTrigger("attack");
}

void Enemy_InGame::toattack() {
  // The animation starts at once and the blow follows after At_Delay; Strike itself checks whether
  // the monster has died meanwhile.
  AttackTrigger();
  StartRoutine(WaitSlash(), "WaitSlash");
}

engine::Routine Enemy_InGame::WaitSlash() {
  co_await engine::Wait(At_Delay);
  Strike();
}

DamagePacket Enemy_InGame::RollPacket() {
  // With DAMAGE 100 and neutral conditions, a is 100 and the bonus is rolled from 0 up to 20.
  // Below a = 10 the whole-number a / 5 is at most 1 and there is no bonus.
  const std::int32_t a = engine::TruncToInt<std::int32_t>(
      Conditions.Speed_Condition_Damage_down * static_cast<float>(DAMAGE) * Conditions.Speed_Condition_Damage_up);
  const std::int32_t bonus = a / 5 <= 1 ? 0 : engine::Random::RangeInt(0, a / 5);
  DamagePacket packet;
  packet.Accuracy = DEX;
  if (engine::Random::RangeFloat(0.0f, 100.0f) <= CRI_PERSENT + Conditions.Speed_Condition_Cri_Per_up) {
    // The critical part is taken from a without the bonus: CRI_DAMAGE 50 on a = 100 adds 50, so
    // 150 plus the bonus.
    packet.Damage = a + bonus + engine::TruncToInt<std::int32_t>(CRI_DAMAGE * 0.01f * static_cast<float>(a));
    packet.Hit = static_cast<std::int32_t>(HitType::Critical);
  } else {
    packet.Damage = a + bonus;
    packet.Hit = static_cast<std::int32_t>(HitType::Normal);
  }
  return packet;
}

namespace {

// Makes an attack area at a point and hands it a packet; false when the template is missing.
// Areas fly along their facing: the attack point's, which faces the hero.
engine::SceneObject* MakeArea(const std::string& name, engine::Vector3 at, float facing, const DamagePacket& packet,
                              bool enemyBim) {
  if (name.empty()) return nullptr;
  engine::SceneObject* area = engine::Templates::Instantiate(name, at);
  if (!area) return nullptr;
  area->GetTransform().SetLocalRotation({0, 0, facing});
  // An area without an IAttack is still made, but gets no packet.
  if (auto* attack = area->GetComponent<IAttack>()) {
    if (enemyBim) attack->toEnemyBim();
    attack->SET_DAMAGE(packet);
  }
  return area;
}

}  // namespace

void Enemy_InGame::Strike() {
  if (Dead_This) return;
  SEND_DAMAGE_INS = RollPacket();
  const engine::Vector3 at = AttackPoint();
  if (!EF_Slash.empty())
    if (engine::SceneObject* slash = engine::Templates::Instantiate(EF_Slash, at)) slash->SetLocalScale({-1, 1, 1});
  MakeArea(Bim_Ob, at, AttackFacing(), SEND_DAMAGE_INS, false);
  // The heal comes with the swing, whether or not the area hits anyone.
  if (Conditions.Active(kHealOnSlash)) GetHeal_Plus(kSlashHeal);
  // Slot 27 adds 30 points to the monster's own chance. WaitDouble makes no such roll, so one
  // attack gives at most two blows.
  if (engine::Random::RangeFloat(0.0f, 100.0f) <=
      Conditions.Speed_Condition_Double_Per_up + static_cast<float>(DOUBLESHOT_PERSENT))
    StartRoutine(WaitDouble(), "WaitDouble");
}

engine::Routine Enemy_InGame::WaitDouble() {
  co_await engine::Wait(0.1f);
  AttackTrigger();
  co_await engine::Wait(0.1f);
  if (Dead_This) co_return;
  // The second blow rolls its own bonus and critical, and reads position and conditions as they
  // are now, not as they were at the first.
  SEND_DAMAGE_INS = RollPacket();
  MakeArea(Bim_Ob, AttackPoint(), AttackFacing(), SEND_DAMAGE_INS, false);
  if (Conditions.Active(kHealOnSlash)) GetHeal_Plus(kSlashHeal);
}

// ---- Skills

void Enemy_InGame::UseSkill(std::int32_t n) {
  // A skill without an area template is skipped silently, before the sealed text could appear.
  if (n < 0 || n >= kSkills || SKILL_ACTIVE[n].empty()) return;
  if (Conditions.Active(kSkillsSealed)) {
    CombatCues& cues = CombatCues::Get();
    if (cues.Check_Bool_On_Skill_Text() && RulesTables::Find())
      cues.Make_HUD_TEXT(5, RulesText::Name(kSealedText), Object().Position());
    return;
  }
  StartRoutine(Wait_Skill(n), "Wait_Skill");
}

engine::Routine Enemy_InGame::Wait_Skill(std::int32_t n) {
  // The cast is spread over 0.8 s: ping at once, charge effect at 0.1 s, animation at 0.6 s, sound
  // and area at 0.8 s. The seal is checked only before the start, so one that lands later does not
  // stop it.
  if (!EF_Ping.empty())
    engine::Templates::Instantiate(EF_Ping, Pos_Skill_Ping ? Pos_Skill_Ping->Position() : Object().Position());
  co_await engine::Wait(0.1f);
  const engine::Vector3 here = Object().Position();
  if (ItemManager::instance)
    ItemManager::instance->Make_Fx_Skill_Charge(S_ACTIVE_SKILL_TYPE[n], here.x, here.y, here.z);
  co_await engine::Wait(0.5f);
  AttackTrigger();
  co_await engine::Wait(0.2f);
  if (Dead_This) co_return;
  if (EffectManager_Sfx* sfx = SceneService<EffectManager_Sfx>()) sfx->AudioPlay_Skill_Use(S_ACTIVE_SKILL_TYPE[n]);
  // A factor of 0 or less counts as 1, so an unset one leaves DAMAGE as it is. With 1.5 and DAMAGE
  // 200 the skill deals 300; it has no random bonus and no critical.
  const float f = S_ACTIVE_DAMUP[n] > 0 ? S_ACTIVE_DAMUP[n] : 1.0f;
  SEND_SKILL_DAMAGE_INS.Damage = engine::TruncToInt<std::int32_t>(
      f * Conditions.Speed_Condition_Damage_down * static_cast<float>(DAMAGE) * Conditions.Speed_Condition_Damage_up);
  SEND_SKILL_DAMAGE_INS.Accuracy = MAGIC_DEX;
  SEND_SKILL_DAMAGE_INS.Hit = static_cast<std::int32_t>(HitType::Skill);
  // The area faces the hero through its rotation (its facing), which mirrors it.
  MakeArea(SKILL_ACTIVE[n], AttackPoint(), AttackFacing(), SEND_SKILL_DAMAGE_INS, true);
}

// ---- Knock-back (a wait with no effect)

void Enemy_InGame::KnockBack() { StartRoutine(WaitKnockBack(), "WaitKnockBack"); }

engine::Routine Enemy_InGame::WaitKnockBack() { co_await engine::Wait(0.5f); }

// ---- Death, the mimic leaving, the drops

void Enemy_InGame::Death_This() {
  // Keeps a second fatal blow from paying the drops and reporting the death again.
  if (Dead_This) return;
  ReportEnd(false);
}

void Enemy_InGame::Destory_Mimic_Boss() {
  if (Dead_This) return;
  ReportEnd(true);
}

void Enemy_InGame::ReportEnd(bool mimicLeft) {
  // Puts the game speed back to normal, whatever it was when the monster ended.
  TimeScale::Set(1.0f, "Enemy_InGame");
  // Raised before the drops and the director calls, so anything they trigger already finds the
  // monster dead.
  Dead_This = true;
  // The damage dealt: a kill counts the mimic's full HP, not what the last blow took below 0.
  const double dealt = std::min(HP_MAX - HP, HP_MAX);
  // Must come before DropItemsThis, which pays out Gold. A mimic of 1000 HP leaving with 400 is
  // paid for 600 dealt.
  if (mimicLeft) Gold = RequiredService<DataBaseScript>().Get_Gold_Mimic_Damage(dealt);
  DropItemsThis();
  GameScript_BKH* director = GameScript_BKH::instance;
  if (director) {
    director->Enemy_Die_Index(MON_INDEX);
    // A mimic is reported here in addition to the boss or normal count below, not instead of it.
    if (IsMimic()) director->Enemy_Die_Boss_Mimic(dealt);
    if (Boss_Bool)
      director->Enemy_Die_Boss();
    else
      director->Enemy_Die();
  }
  // Comes last because the drops still need the object's position.
  engine::Destroy(Object());
}

void Enemy_InGame::DropItemsThis() {
  // Coins need the item manager, experience and items the director; when one is absent the other
  // part still happens. A boss gives the ordinary drop first and then its own.
  const engine::Vector3 here = Object().Position();
  if (ItemManager::instance && !ItemManager::instance->Item.empty())
    ItemManager::MakeGoldCoins(ItemManager::instance->Item[0], Gold, here);
  GameScript_BKH* director = GameScript_BKH::instance;
  if (!director) return;
  director->Get_Exp(Exp);
  director->Drop_Items(here.x, here.y, here.z);
  if (Boss_Bool) director->Drop_Items_Boss(Lv, here.x, here.y, here.z);
}
