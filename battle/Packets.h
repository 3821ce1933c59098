#pragma once
// The packets that cross the battle's interfaces. A packet belongs to its sender, which reuses it for its next
// blow: a receiver copies what it keeps.

#include <cstdint>

#include "engine/Arg.h"

// The kind of a blow; also the index of the damage-number template that shows it (4 is the heal number and is
// never sent).
enum class HitType : std::int32_t {
  Normal = 0,
  Critical = 1,
  Skill = 2,       // skills and weapon passive skills: a monster struck by it ignores its defence
  SkillOther = 3,  // treated like 2 by monsters; no sender uses it
  Companion = 8,   // pet, sword soul, soul king
  ParryCounter = 10,
};

// {damage before the struck side's defence, accuracy taken off its dodge percent, `HitType`}.
struct DamagePacket {
  std::int32_t Damage = 0;
  std::int32_t Accuracy = 0;
  std::int32_t Hit = 0;

  bool IsHit(HitType type) const { return Hit == static_cast<std::int32_t>(type); }
  // The by-name form ("SET_DAMAGE" takes the three integers).
  engine::IntTriple ToArg() const { return {Damage, Accuracy, Hit}; }
  static DamagePacket FromArg(engine::IntTriple t) { return {t.a, t.b, t.c}; }
  bool operator==(const DamagePacket&) const = default;
};

// {condition slot, chance percent, seconds}: what an active skill or the parry counter hands its area.
struct ConditionChancePacket {
  std::int32_t Slot = 0;
  std::int32_t Chance = 0;
  std::int32_t Seconds = 0;
};

// {0, 0, the weapon's passive damage}; only the third value is read.
struct PassiveSkillPacket {
  std::int32_t Unused0 = 0;
  std::int32_t Unused1 = 0;
  std::int32_t Damage = 0;
};

// {condition slot, seconds} as two floats; the receiver truncates the slot.
struct ConditionPacket {
  float Slot = 0.0f;
  float Seconds = 0.0f;
};
