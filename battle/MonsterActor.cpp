/*
 * Resolves blows and conditions that reach a monster. A blow is mitigated first, then stopped by
 * death, by condition 21 or by a dodge, and only then costs HP; a condition passes the immune list
 * and the resist roll before it is applied. Both show their outcome through CombatCues.
 */
#include "battle/MonsterActor.h"

#include <algorithm>

#include "battle/CombatCues.h"
#include "battle/GameScript_BKH.h"
#include "core/ServiceLookup.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Numbers.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "rules/DataBaseScript.h"

void MonsterActor::GetDamage(const DamagePacket& packet) {
  if (!InFight()) return;
  DamageGet = packet.Damage;
  HitTypeGet = packet.Hit;
  DataBaseScript& rules = RequiredService<DataBaseScript>();
  std::int32_t mitigated = rules.Get_Damage_With_Defense_Enemy(
      packet.Damage, DEFENSE + Conditions.Speed_Condition_Defense_up + Conditions.Speed_Condition_Defense_down,
      REDUCTION);
  // Skills ignore defence; the reduction still counts.
  bool strong = packet.IsHit(HitType::Skill) || packet.IsHit(HitType::SkillOther);
  if (strong) mitigated = rules.Get_Damage_With_Defense_Enemy(packet.Damage, 0, REDUCTION);
  if (Dead_This) {
    SetHpBar();
    return;
  }
  CombatCues& cues = CombatCues::Get();
  const engine::Vector3 here = Object().Position();
  const engine::Vector3 numbers = Anchor(UPPOS_1);
  // A blow that gets through costs at least 1 HP, however high the defence.
  std::int32_t d = std::max(mitigated, 1);
  // Tested before the dodge roll: while slot 21 is active no blow costs HP, and with slot 25 it
  // even heals by the damage.
  if (Conditions.Active(21)) {
    cues.MakePopupMarker(CombatCues::Marker::Undead, numbers);
    if (Conditions.Active(25)) GetHeal_Plus(d);
    SetHpBar();
    return;
  }
  // Accuracy lowers the dodge chance point by point: dodge 30 against accuracy 10 dodges on draws
  // up to 20.
  if (engine::Random::RangeFloat(0.0f, 100.0f) <= DODGE_PERSENT - static_cast<float>(packet.Accuracy)) {
    cues.MakePopupMarker(CombatCues::Marker::Dodge, numbers);
    cues.ShowEffect(CombatCues::Effect::Miss, here, 0.0f);
    SetHpBar();
    return;
  }
  HitTrigger(strong ? "hit_strong" : "hit");
  HP -= d;
  if (HP <= 0.0) {
    if (GameScript_BKH::instance) GameScript_BKH::instance->Shake_Cam(2);
    cues.Make_Popup_Damage_Txt_Last(packet.Hit, d, numbers);
    if (!FX_DIE.empty()) engine::Templates::Instantiate(FX_DIE, here);
    Die();
  } else {
    Blink();
    // Only a survivor gets here, so the heal of slot 25 cannot undo a killing blow.
    if (Conditions.Active(25)) GetHeal_Plus(d);
    TakeExtraDamage(d);
  }
  cues.Make_Popup_Damage_Txt(packet.Hit, d, numbers);
  if (strong) cues.ShowEffect(CombatCues::Effect::HitStrong, here, 0.0f);
  SetHpBar();
}

void MonsterActor::Condition_Hit(const ConditionPacket& packet) {
  std::int32_t slot = engine::TruncToInt(packet.Slot);
  std::int32_t draw = engine::Random::RangeInt(1, 101);
  // Must come before the slot is used as an index below.
  if (slot < 0 || slot >= ConditionSet::kSlots) {
    engine::Log::Error("MonsterActor: condition slot " + engine::IntToText(slot) + " is outside 0 to 30");
    return;
  }
  CombatCues& cues = CombatCues::Get();
  if (CONDITION_REGIST[slot]) {
    cues.MakePopupMarker(CombatCues::Marker::Immune, Anchor(UPPOS_1));
    return;
  }
  // The draw is at least 1, so a chance of 0 never resists; 30 resists draws 1 to 30.
  if (slot <= 17 && CONDITION_REGIST_PERSENT[slot] >= draw) {
    cues.MakePopupMarker(CombatCues::Marker::Regist, Anchor(UPPOS_1));
    return;
  }
  if (slot == 23) {
    Conditions.Clear(17, 22);
    ShowConditionName(slot, 4);
  } else if (slot == 24) {
    Conditions.Clear(0, 16);
    ShowConditionName(slot, 3);
  } else if (slot <= 28) {
    // Nothing renews on a monster, buffs included.
    if (Conditions.Active(slot)) return;
    WaitCondition_Hit(packet);
    ShowConditionName(slot, slot <= 17 ? 4 : 3);
  }
}

void MonsterActor::GetHeal(std::int32_t p) {
  // The rules turn `p` and HP_MAX into an amount, which is cut to a whole number.
  GetHeal_Plus(engine::TruncToInt(
      RequiredService<DataBaseScript>().Get_Value_Data_by_MaxHp_Persent(HP_MAX, static_cast<float>(p))));
}

const engine::MethodTable* MonsterActor::Methods() const {
  static const auto table = engine::MethodTable::Of<MonsterActor>(
      {
          {"GetHeal", &MonsterActor::GetHeal},
      },
      BattleActor::Methods());
  return &table;
}
