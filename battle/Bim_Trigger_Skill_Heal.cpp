/*
 * Heals actors on the area's own side by sending them a message whose name depends on side, slot
 * and skill flag. SP_PERSENT carries the amount, which the receiving method takes as points or as
 * a percent.
 */
#include "battle/Bim_Trigger_Skill_Heal.h"

#include "battle/IEnemy.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/physics/Collider.h"

void Bim_Trigger_Skill_Heal::SET_SP(const ConditionChancePacket& packet) {
  SP_INDEX = static_cast<float>(packet.Slot);
  SP_PERSENT = packet.Chance;
}

// Only the amount changes; the slot keeps its earlier value and still decides between flat and
// percent.
void Bim_Trigger_Skill_Heal::SET_SP_PASSIVE(const PassiveSkillPacket& packet) { SP_PERSENT = packet.Damage; }

void Bim_Trigger_Skill_Heal::OnFirstFrame() {
  ScheduleRemoval();
  StartWaitCollider();
}

void Bim_Trigger_Skill_Heal::OnTriggerEnter(engine::Collider& other) {
  engine::SceneObject& touched = other.Object();
  engine::SceneObject& effectAt = Bool_EF_Other ? touched : Object();
  if (!touched.CompareTag(TargetTag(false))) return;
  IEnemy* actor = touched.GetComponent<IEnemy>();
  const char* heal = "GetHeal_Plus";
  // The hero's side heals by percent unless the slot asks for flat points; the monsters' side always flat.
  if (Player_Bim && SP_INDEX != 29.0f) heal = Player_A_Skill ? "GetHeal_Persent_Skill" : "GetHeal_Persent";
  // The optional receiver lets an actor without the named method be passed over.
  touched.SendMessage(heal, SP_PERSENT, engine::Receiver::Optional);
  RollListedConditions(actor);
  if (engine::Settings::GetInt("effect2d_on", 0) == 0) ShowTemplate(FX_HIT, effectAt.Position());
}

const engine::MethodTable* Bim_Trigger_Skill_Heal::Methods() const {
  static const auto table = engine::MethodTable::Of<Bim_Trigger_Skill_Heal>({
      {"SET_DAMAGE", &Bim_Trigger_Skill_Heal::SetDamageTriple},
  });
  return &table;
}
