#pragma once
// The buff area: hands its conditions to the actors of its own side that it touches ("Player" for the hero's,
// "ENEMY" once `toEnemyBim` has run). Never pushed, never used up by a contact.

#include "battle/HitArea.h"

class Bim_Trigger_Skill_Buff : public HitArea {
 public:
  Bim_Trigger_Skill_Buff() { Des_Time = 3.0f; }

  void SET_DAMAGE(const DamagePacket&) override {}
  // Both keep the template's slot: a sure chance for the packet's seconds.
  void SET_SP(const ConditionChancePacket& packet) override;
  void SET_SP_PASSIVE(const PassiveSkillPacket& packet) override;

  void OnFirstFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;
  const engine::MethodTable* Methods() const override;

 private:
  void SetDamageTriple(engine::IntTriple) {}
};
