#pragma once
// The 31 condition slots of one battle actor and the per-frame multipliers they produce. The actor owns one; its
// per-frame work runs only while the battle fights (BattleActor::ConditionsFrame).
//
//   0-17 harmful and resistible (1, 2, 6, 11, 13 stop the attack timer; 5 and 10 slow it; 15 defence -30; 16 damage
//        x0.7; 17 no active skills), 18-22 buffs (attack timer x1.5, defence +30, damage x1.3, undead, critical +30),
//   23 and 24 act at once and are never stored (23 removes 17-22, 24 removes 0-16), 25-28 special (heal on blows
//   taken, heal on own slashes, double attack +30, soul king), 29 and 30 are never applied.

#include <cstdint>
#include <vector>

#include "battle/Packets.h"
#include "core/FixedArray.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"

class ConditionSet {
 public:
  static constexpr std::int32_t kSlots = 31;

  FixedArray<bool, kSlots> BOOL_CONDITION{"BOOL_CONDITION"};
  FixedArray<float, kSlots> Stream_Time_Sp_Condition{"Stream_Time_Sp_Condition"};
  FixedArray<float, kSlots> Max_Time_Sp_Condition{"Max_Time_Sp_Condition"};
  // Seconds gathered towards the next damage-over-time tick (slots 3, 7, 8, 9); kept when the slot ends.
  FixedArray<float, kSlots> Stream_Condition{"Stream_Condition"};
  // One visual per slot, shown exactly while the slot is active. Its length also bounds the countdown: a slot
  // without a visual never runs out (templates carry all 31).
  std::vector<engine::Handle<engine::SceneObject>> EF_CONDITION;

  // Recomputed every frame in Fight.
  float Speed_Condition_AttackSpeed_down = 1.0f;
  float Speed_Condition_AttackSpeed_up = 1.0f;
  float Speed_Condition_Damage_down = 1.0f;
  float Speed_Condition_Damage_up = 1.0f;
  std::int32_t Speed_Condition_Defense_down = 0;
  std::int32_t Speed_Condition_Defense_up = 0;
  float Speed_Condition_Cri_Per_up = 0.0f;
  float Speed_Condition_Double_Per_up = 0.0f;

  // False for a slot outside 0 to 30.
  bool Active(std::int32_t slot) const { return slot >= 0 && slot < kSlots && BOOL_CONDITION[slot]; }
  // Sets the slot for the packet's seconds (both the time left and the time given); a slot outside 0 to 30 is an
  // error.
  void WaitCondition_Hit(const ConditionPacket& packet);
  // Ends the slots first to last, inclusive.
  void Clear(std::int32_t first, std::int32_t last);

  // Frame steps 1 to 3: visuals, then the multipliers from the active slots.
  void ShowVisuals();
  void ResetMultipliers();
  void ComputeMultipliers();
  // Frame step 4 for one damage-over-time slot: true when its tick is due this frame.
  bool GatherDamageOverTime(std::int32_t slot, float frameTime);
  // Frame step 5: a slot ends on the first frame after its time has run out.
  void CountDown(float frameTime);
};
