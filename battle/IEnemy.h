#pragma once
// What a hit area hands the actor it touches: one blow, or one condition. The hero, the monsters and the lobby's
// practice actors implement it next to their component base; an area finds it on the touched object.

#include "battle/Packets.h"

class IEnemy {
 public:
  virtual ~IEnemy() = default;
  virtual void GetDamage(const DamagePacket& packet) = 0;
  virtual void Condition_Hit(const ConditionPacket& packet) = 0;
};
