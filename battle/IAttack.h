#pragma once
// What an attacker hands the hit area it has just made, before the area's first frame.

#include "battle/Packets.h"

class IAttack {
 public:
  virtual ~IAttack() = default;
  virtual void SET_DAMAGE(const DamagePacket& packet) = 0;
  virtual void SET_SP(const ConditionChancePacket& packet) = 0;
  virtual void SET_SP_PASSIVE(const PassiveSkillPacket& packet) = 0;
  // The area strikes the hero side instead (an enemy's skill).
  virtual void toEnemyBim() = 0;
};
