/*
 * Applies conditions to actors on the area's own side. The packets set only the chance and the
 * duration, so the slot stays as the template has it, and each contact then rolls the single
 * condition and the listed ones.
 */
#include "battle/Bim_Trigger_Skill_Buff.h"

#include "battle/IEnemy.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/physics/Collider.h"

void Bim_Trigger_Skill_Buff::SET_SP(const ConditionChancePacket& packet) {
  SP_PERSENT = 100;
  SP_TIME = static_cast<float>(packet.Seconds);
}

// The passive packet brings the duration in its Damage field: a Damage of 5 becomes an SP_TIME of
// 5.
void Bim_Trigger_Skill_Buff::SET_SP_PASSIVE(const PassiveSkillPacket& packet) {
  SP_PERSENT = 100;
  SP_TIME = static_cast<float>(packet.Damage);
}

void Bim_Trigger_Skill_Buff::OnFirstFrame() {
  ScheduleRemoval();
  StartWaitCollider();
}

void Bim_Trigger_Skill_Buff::OnTriggerEnter(engine::Collider& other) {
  engine::SceneObject& touched = other.Object();
  engine::SceneObject& effectAt = EffectTarget(touched);
  if (!touched.CompareTag(TargetTag(false))) return;
  IEnemy* actor = touched.GetComponent<IEnemy>();
  RollSingleCondition(actor);
  RollListedConditions(actor);
  // A missing setting reads as 0, so the effect shows unless a nonzero value is stored.
  if (engine::Settings::GetInt("effect2d_on", 0) == 0) ShowTemplate(FX_HIT, effectAt.Position());
}

const engine::MethodTable* Bim_Trigger_Skill_Buff::Methods() const {
  static const auto table = engine::MethodTable::Of<Bim_Trigger_Skill_Buff>({
      {"SET_DAMAGE", &Bim_Trigger_Skill_Buff::SetDamageTriple},
  });
  return &table;
}
