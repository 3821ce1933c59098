#pragma once
// The hero's side of the damage model: its intake order (parry, undead, block, dodge, then the blow) and how it
// takes conditions (its resist chance against harmful slots; buffs renew). `Player_Hero` derives from it and
// supplies its death, its parry counter and its numbers.

#include <cstdint>

#include "battle/BattleActor.h"

class HeroActor : public BattleActor {
 public:
  float BLOCK_PERSENT = 0.0f;
  std::int32_t REGIST = 0;
  bool Bool_Parrying = false;
  // The slow-motion part of a skill's cast: blows change nothing.
  bool IsSkilling = false;
  // Potion bonuses to the intake: the red potion's defence; reduction and resist bonuses stay 0.
  std::int32_t Speed_Condition_Potion_Defense_up = 0;
  std::int32_t Speed_Condition_Potion_Reduction_up = 0;
  std::int32_t Speed_Condition_Potion_Regist_up = 0;

  // What the battle HUD reads of the hero: the potion and skill charge speed factors, whether a skill is being
  // cast, and the weapon slot in hand (0 or 1).
  float Speed_Condition_Potion_Skill_Charge_up = 1.0f;
  float SKILL_SPEED_UP = 1.0f;
  bool IsSkilling_Use = false;
  std::int32_t WEAPON_PRIMARY_ = 0;

  // What the battle HUD asks of the hero (its buttons and the potions): the hero actor does the work.
  virtual void toskill_use(std::int32_t k) = 0;
  virtual void GetHeal_Potion(std::int32_t n) = 0;
  virtual void Get_Potion_Buff(std::int32_t kind, float seconds) = 0;
  // `start` is true for a swap during the fight, false on the first frame.
  virtual void Set_Weapon_Data(std::int32_t numb, bool start) = 0;
  virtual void Change_Wp() = 0;
  virtual void toParry() = 0;

  void GetDamage(const DamagePacket& packet) override;
  void Condition_Hit(const ConditionPacket& packet) override;
  void GetHeal_Persent(std::int32_t p);
  // The heal skill: skill 2's fixed value, the percent of maximum HP and the intelligence bonus of the fixed value.
  void GetHeal_Persent_Skill(std::int32_t p);

  const engine::MethodTable* Methods() const override;

 protected:
  // A blow taken while parrying turns into the counter.
  virtual void StartParryCounter() = 0;
};
