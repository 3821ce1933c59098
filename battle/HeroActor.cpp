/*
 * Settles what a blow, a condition or a percentage heal does to the hero. A blow is first reduced
 * by defence and reduction, then meets a fixed series of checks; the first that applies ends it
 * without loss of HP. Conditions are sorted by slot number into harmful, helpful and clearing
 * ones. Both percentage heals end in GetHeal_Plus.
 */
#include "battle/HeroActor.h"

#include <algorithm>

#include "battle/CombatCues.h"
#include "battle/GameScript_BKH.h"
#include "core/ServiceLookup.h"
#include "core/tables/TableOf.h"
#include "data/RefSkill.h"
#include "engine/MethodTable.h"
#include "engine/Numbers.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesTables.h"

void HeroActor::GetDamage(const DamagePacket& packet) {
  if (!InFight()) return;
  // Keeps the raw damage, before defence, even for a blow that is later blocked or dodged.
  DamageGet = packet.Damage;
  HitTypeGet = packet.Hit;
  std::int32_t defense = DEFENSE + Conditions.Speed_Condition_Defense_down + Conditions.Speed_Condition_Defense_up +
                         Speed_Condition_Potion_Defense_up;
  std::int32_t reduction = REDUCTION + Speed_Condition_Potion_Reduction_up;
  std::int32_t mitigated =
      RequiredService<DataBaseScript>().Get_Damage_By_Defense_Reduction_Player(packet.Damage, defense, reduction);
  if (Dead_This || IsSkilling) {
    SetHpBar();
    return;
  }
  CombatCues& cues = CombatCues::Get();
  const engine::Vector3 here = Object().Position();
  const engine::Vector3 numbers = Anchor(UPPOS_1);
  if (Bool_Parrying) {
    cues.MakePopupMarker(CombatCues::Marker::Parry, numbers);
    cues.ShowEffect(CombatCues::Effect::HitParry, here, 0.0f);
    StartParryCounter();
    SetHpBar();
    return;
  }
  // At least 1 point counts as damage: a mitigated value of 0 or -5 becomes 1.
  std::int32_t d = std::max(mitigated, 1);
  // Slot 21 spares all HP, and with slot 25 also active the damage goes to GetHeal_Plus instead.
  if (Conditions.Active(21)) {
    cues.MakePopupMarker(CombatCues::Marker::Undead, numbers);
    if (Conditions.Active(25)) GetHeal_Plus(d);
    SetHpBar();
    return;
  }
  if (engine::Random::RangeFloat(0.0f, 100.0f) <= BLOCK_PERSENT) {
    cues.MakePopupMarker(CombatCues::Marker::Block, numbers);
    cues.ShowEffect(CombatCues::Effect::Block, here, 0.0f);
    SetHpBar();
    return;
  }
  // Dodge has its own draw, made only after the block failed. Chance 30 against accuracy 10 dodges
  // on draws up to 20; accuracy above the chance rules a dodge out.
  if (engine::Random::RangeFloat(0.0f, 100.0f) <= DODGE_PERSENT - static_cast<float>(packet.Accuracy)) {
    cues.MakePopupMarker(CombatCues::Marker::Dodge, numbers);
    cues.ShowEffect(CombatCues::Effect::Miss, here, 0.0f);
    SetHpBar();
    return;
  }
  if (GameScript_BKH::instance) GameScript_BKH::instance->Get_Exp_Shield_Pro();
  HitTrigger("hit");
  HP -= d;
  if (HP <= 0.0) {
    cues.Make_Popup_Damage_Txt_Last(packet.Hit, d, numbers);
    Die();
  } else {
    Blink();
    // Reached only while HP is above 0, so slot 25 can't undo a killing blow.
    if (Conditions.Active(25)) GetHeal_Plus(d);
    TakeExtraDamage(d);
  }
  cues.Make_Popup_Damage_Txt(packet.Hit, d, numbers);
  SetHpBar();
}

void HeroActor::Condition_Hit(const ConditionPacket& packet) {
  std::int32_t slot = engine::TruncToInt(packet.Slot);
  float draw = engine::Random::RangeFloat(0.0f, 100.0f);
  if (slot >= 0 && slot <= 17) {
    // A resist total of 30 turns away draws up to 30. This comes before the running check, so the
    // marker can show for an active slot too.
    if (static_cast<float>(REGIST + Speed_Condition_Potion_Regist_up) >= draw) {
      CombatCues::Get().MakePopupMarker(CombatCues::Marker::Regist, Anchor(UPPOS_1));
      return;
    }
    // A harmful slot already running keeps its time.
    if (Conditions.Active(slot)) return;
    WaitCondition_Hit(packet);
    ShowConditionName(slot, 4);
  } else if (slot >= 18 && slot <= 22) {
    // No resist roll or running check here: the packet is passed on even while the slot is active.
    WaitCondition_Hit(packet);
    ShowConditionName(slot, 3);
  } else if (slot == 23) {
    Conditions.Clear(17, 22);
    ShowConditionName(slot, 4);
  } else if (slot == 24) {
    Conditions.Clear(0, 16);
    ShowConditionName(slot, 3);
  } else if (slot >= 25 && slot <= 28) {
    WaitCondition_Hit(packet);
    ShowConditionName(slot, 3);
  }
}

void HeroActor::GetHeal_Persent(std::int32_t p) {
  GetHeal_Plus(engine::TruncToInt(
      RequiredService<DataBaseScript>().Get_Value_Data_by_MaxHp_Persent(HP_MAX, static_cast<float>(p))));
}

void HeroActor::GetHeal_Persent_Skill(std::int32_t p) {
  DataBaseScript& rules = RequiredService<DataBaseScript>();
  std::int32_t s = TableOf<RefSkill>(RulesTables::Get()).at(2).DAMAGE_STATIC_VALUE;
  std::int32_t percent = engine::TruncToInt(rules.Get_Value_Data_by_MaxHp_Persent(HP_MAX, static_cast<float>(p)));
  // All three parts go in as one heal: fixed 50, percent part 30 and bonus 20 make one call with
  // 100.
  GetHeal_Plus(s + percent + rules.Get_Plus_Staic_Skill_Dam(s));
}

const engine::MethodTable* HeroActor::Methods() const {
  static const auto table = engine::MethodTable::Of<HeroActor>(
      {
          {"GetHeal_Persent", &HeroActor::GetHeal_Persent},
          {"GetHeal_Persent_Skill", &HeroActor::GetHeal_Persent_Skill},
      },
      BattleActor::Methods());
  return &table;
}
