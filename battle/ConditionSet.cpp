/*
 * Holds the flags and timers of an actor's condition slots and turns the active ones into combat
 * factors. WaitCondition_Hit raises a slot; the frame steps then show it, compute the factors,
 * gather damage ticks and count its time down. BOOL_CONDITION is what these steps share, and with
 * the countdown last, a slot still has its effect in the frame that ends it.
 */
#include "battle/ConditionSet.h"

#include <algorithm>

#include "engine/Numbers.h"
#include "engine/SceneObject.h"

// A repeated hit overwrites the time instead of adding to it: with 2 s left, a 5 s packet gives 5
// s, and a 1 s packet shortens it to 1 s.
void ConditionSet::WaitCondition_Hit(const ConditionPacket& packet) {
  std::int32_t slot = engine::TruncToInt(packet.Slot);
  Max_Time_Sp_Condition[slot] = packet.Seconds;
  Stream_Time_Sp_Condition[slot] = packet.Seconds;
  BOOL_CONDITION[slot] = true;
}

// Lowers only the flags. Times left behind do no harm, since the next hit overwrites them, and the
// visuals go out at the next ShowVisuals.
void ConditionSet::Clear(std::int32_t first, std::int32_t last) {
  for (std::int32_t i = first; i <= last; ++i) BOOL_CONDITION[i] = false;
}

void ConditionSet::ShowVisuals() {
  std::size_t n = std::min<std::size_t>(EF_CONDITION.size(), kSlots);
  for (std::size_t i = 0; i < n; ++i) {
    engine::SceneObject* visual = EF_CONDITION[i].Get();
    bool on = BOOL_CONDITION[static_cast<std::ptrdiff_t>(i)];
    // Compares first, so SetActive is called only on a change.
    if (visual && visual->ActiveSelf() != on) visual->SetActive(on);
  }
}

void ConditionSet::ResetMultipliers() {
  Speed_Condition_AttackSpeed_down = 1.0f;
  Speed_Condition_AttackSpeed_up = 1.0f;
  Speed_Condition_Damage_down = 1.0f;
  Speed_Condition_Damage_up = 1.0f;
  Speed_Condition_Defense_down = 0;
  Speed_Condition_Defense_up = 0;
  Speed_Condition_Cri_Per_up = 0.0f;
  Speed_Condition_Double_Per_up = 0.0f;
}

void ConditionSet::ComputeMultipliers() {
  // Starting from neutral values means an ended slot leaves nothing behind. Slots 5 and 10
  // together give 0.5, the stronger slowing, not the product 0.375.
  ResetMultipliers();
  // In slot order, so a stopping slot always wins over the slowing ones (5 and 10 only lower the factor).
  for (std::int32_t slot = 0; slot < kSlots; ++slot) {
    if (!BOOL_CONDITION[slot]) continue;
    switch (slot) {
      case 1:
      case 2:
      case 6:
      case 11:
      case 13:
        Speed_Condition_AttackSpeed_down = 0.0f;
        break;
      case 5:
        Speed_Condition_AttackSpeed_down = std::min(Speed_Condition_AttackSpeed_down, 0.75f);
        break;
      case 10:
        Speed_Condition_AttackSpeed_down = std::min(Speed_Condition_AttackSpeed_down, 0.5f);
        break;
      case 15:
        Speed_Condition_Defense_down = -30;
        break;
      case 16:
        Speed_Condition_Damage_down = 0.7f;
        break;
      case 18:
        Speed_Condition_AttackSpeed_up = 1.5f;
        break;
      case 19:
        Speed_Condition_Defense_up = 30;
        break;
      case 20:
        Speed_Condition_Damage_up = 1.3f;
        break;
      case 22:
        Speed_Condition_Cri_Per_up = 30.0f;
        break;
      case 27:
        Speed_Condition_Double_Per_up = 30.0f;
        break;
      default:
        break;
    }
  }
}

// Gives at most one tick per call and drops the surplus: 0.98 s plus a 0.05 s frame ticks and
// restarts from 0.
bool ConditionSet::GatherDamageOverTime(std::int32_t slot, float frameTime) {
  if (!BOOL_CONDITION[slot]) return false;
  Stream_Condition[slot] += frameTime;
  if (Stream_Condition[slot] < 1.0f) return false;
  Stream_Condition[slot] = 0.0f;
  return true;
}

void ConditionSet::CountDown(float frameTime) {
  std::size_t n = std::min<std::size_t>(EF_CONDITION.size(), kSlots);
  for (std::size_t i = 0; i < n; ++i) {
    auto slot = static_cast<std::ptrdiff_t>(i);
    if (!BOOL_CONDITION[slot]) continue;
    if (Stream_Time_Sp_Condition[slot] > 0.0f) {
      // May go below zero: 0.01 s left minus a 0.016 s frame leaves the slot active until the next
      // call, which ends it.
      Stream_Time_Sp_Condition[slot] -= frameTime;
    } else {
      Stream_Time_Sp_Condition[slot] = 0.0f;
      BOOL_CONDITION[slot] = false;
    }
  }
}
