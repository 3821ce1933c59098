#pragma once
// A monster's side of the damage model: skills (hit kinds 2 and 3) ignore its defence, it only dodges, and it
// takes conditions through its immune list and resist chances (buffs do not renew). `Enemy_InGame` derives from it
// and supplies its death.

#include <cstdint>
#include <string>

#include "battle/BattleActor.h"
#include "core/FixedArray.h"

class MonsterActor : public BattleActor {
 public:
  // Immune to the slot: the immune popup, nothing else (even for the cleansing slots 23 and 24).
  FixedArray<bool, ConditionSet::kSlots> CONDITION_REGIST{"CONDITION_REGIST"};
  // Resist chance in percent for the slots 0 to 17.
  FixedArray<std::int32_t, ConditionSet::kSlots> CONDITION_REGIST_PERSENT{"CONDITION_REGIST_PERSENT"};
  // Death effect template; empty for none.
  std::string FX_DIE;

  void GetDamage(const DamagePacket& packet) override;
  void Condition_Hit(const ConditionPacket& packet) override;
  void GetHeal(std::int32_t p);

  const engine::MethodTable* Methods() const override;
};
