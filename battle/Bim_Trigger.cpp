/*
 * Runs an attack area from launch to removal. The attacker's packets are stored first, then the
 * first frame pushes the body and starts the collider wait and the removal timer. Each contact
 * with the other side spends the stored packet on that actor, and a repeating area makes new
 * contacts by restarting its collider.
 */
#include "battle/Bim_Trigger.h"

#include <algorithm>

#include "battle/CombatCues.h"
#include "battle/GameScript_BKH.h"
#include "battle/IEnemy.h"
#include "core/ServiceLookup.h"
#include "core/State_Manager.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

// A repeating area splits the packet's damage by the count, rounding down, with a floor of 1: 100
// over 3 gives 33, while 2 over 5, or a count of 0, gives 1. OnFrame lowers Repeat_Numb, so the
// packet has to arrive before the repeats start or the divisor is too small.
void Bim_Trigger::SET_DAMAGE(const DamagePacket& packet) {
  SEND_DATA = packet;
  if (Repeat_Damage) {
    std::int32_t divided = Repeat_Numb == 0 ? 0 : packet.Damage / Repeat_Numb;
    SEND_DATA.Damage = std::max(divided, 1);
  }
}

void Bim_Trigger::SET_SP(const ConditionChancePacket& packet) {
  SP_INDEX = static_cast<float>(packet.Slot);
  SP_PERSENT = packet.Chance;
  SP_TIME = static_cast<float>(packet.Seconds);
}

void Bim_Trigger::OnFirstFrame() {
  if (engine::RigidBody* body = rg.Get()) body->Push(Speed);
  StartWaitCollider();
  ScheduleRemoval();
}

void Bim_Trigger::OnFrame() {
  if (!Repeat_Damage) return;
  Repeat_Time_Stream += engine::Time::DeltaTime();
  if (Repeat_Time_Stream < Repeat_Time) return;
  // The count is tested only when an interval is over, so the area lasts one more interval after
  // its final restart. With a count of 2 and 0.5 s, it restarts at about 0.5 s and 1 s and goes at
  // about 1.5 s, if nothing removes it sooner.
  if (Repeat_Numb <= 0) {
    engine::Destroy(Object());
    return;
  }
  // Off and on in one frame: every actor still inside is touched afresh at the next physics step.
  if (engine::Collider* shape = Collider_This.Get()) {
    shape->SetEnabled(false);
    shape->SetEnabled(true);
  }
  --Repeat_Numb;
  Repeat_Time_Stream = 0.0f;
}

void Bim_Trigger::OnTriggerEnter(engine::Collider& other) {
  engine::SceneObject& touched = other.Object();
  engine::SceneObject& effectAt = EffectTarget(touched);
  // Anything not of the other side is passed through and does not use the area up.
  if (!touched.CompareTag(TargetTag(true))) return;
  IEnemy* enemy = touched.GetComponent<IEnemy>();
  CombatCues& cues = CombatCues::Get();
  ShowTemplate(FX_HIT, effectAt.Position());
  if (Player_Bim && BOOL_HIT_EFFECT) ShowTemplate(HIT_EFFECT, Object().Position());
  // The slash setting limits only the hero's areas; a monster's slash effect shows regardless of
  // it.
  if (With_Slash_Hit && (!Player_Bim || cues.Check_Bool_On_Slash_Hit()))
    cues.ShowEffect(CombatCues::Effect::SlashHit, effectAt.Position(), RotationZ());
  // A touched object with the right tag but no IEnemy still gets the effects and uses up an area
  // that does not pierce; only the blow is skipped.
  if (enemy) enemy->GetDamage(SEND_DATA);
  const State_Manager* state = Player_Bim && Skill_This ? SceneService<State_Manager>() : nullptr;
  if (state && state->State_Scene == 1 && GameScript_BKH::instance) GameScript_BKH::instance->Shake_Cam(0);
  RollSingleCondition(enemy);
  RollListedConditions(enemy);
  if (!Pass) engine::Destroy(Object());
}

const engine::MethodTable* Bim_Trigger::Methods() const {
  static const auto table = engine::MethodTable::Of<Bim_Trigger>({
      {"SET_DAMAGE", &Bim_Trigger::SetDamageTriple},
  });
  return &table;
}
