#pragma once
// The heal area: heals the actors of its own side that it touches, by name ("GetHeal_Plus", "GetHeal_Persent",
// "GetHeal_Persent_Skill"), and rolls its listed conditions on them. Never pushed, never used up by a contact.

#include "battle/HitArea.h"

class Bim_Trigger_Skill_Heal : public HitArea {
 public:
  Bim_Trigger_Skill_Heal() { Des_Time = 3.0f; }

  // The hero's heal skill: heals through "GetHeal_Persent_Skill".
  bool Player_A_Skill = false;

  void SET_DAMAGE(const DamagePacket&) override {}
  // Slot (29 heals a flat amount, any other a percent) and the amount.
  void SET_SP(const ConditionChancePacket& packet) override;
  void SET_SP_PASSIVE(const PassiveSkillPacket& packet) override;

  void OnFirstFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;
  const engine::MethodTable* Methods() const override;

 private:
  void SetDamageTriple(engine::IntTriple) {}
};
