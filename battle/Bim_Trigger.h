#pragma once
// The attack area: made by an attacker from a template, handed its packet at once, pushed once along its facing on
// its first frame. On touching an actor of the other side it shows its effects, hands the actor the blow and rolls
// its conditions; unless it pierces (`Pass`) it is gone after the first actor. A repeating area divides its damage
// and strikes everyone still inside it again every `Repeat_Time` by switching its trigger off and on.

#include <cstdint>
#include <string>

#include "battle/HitArea.h"

class Bim_Trigger : public HitArea {
 public:
  bool With_Slash_Hit = false;
  // A skill's area: shakes the camera on contact (hero side, battle scene only).
  bool Skill_This = false;
  bool Pass = false;
  float Speed = 0.0f;
  bool Repeat_Damage = false;
  float Repeat_Time = 0.5f;
  std::int32_t Repeat_Numb = 1;
  float Repeat_Time_Stream = 0.0f;
  bool BOOL_HIT_EFFECT = false;
  std::string HIT_EFFECT;
  DamagePacket SEND_DATA;

  void SET_DAMAGE(const DamagePacket& packet) override;
  void SET_SP(const ConditionChancePacket& packet) override;
  void SET_SP_PASSIVE(const PassiveSkillPacket&) override {}

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;
  const engine::MethodTable* Methods() const override;

 private:
  // The by-name form of SET_DAMAGE (companions call it by name).
  void SetDamageTriple(engine::IntTriple packet) { SET_DAMAGE(DamagePacket::FromArg(packet)); }
};
