#pragma once
// What the hero and the monsters share of the damage model: HP, the condition slots, the text anchors, the heals,
// the damage-over-time and extra-damage steps, the HP bar and the hit blink. The two intake orders differ and live
// in HeroActor and MonsterActor; the actors (`Player_Hero`, `Enemy_InGame`) derive from those.
//
// An actor calls ConditionsFrame() at its place in its own per-frame work; it does nothing outside Fight.

#include <cstdint>
#include <string_view>

#include "battle/ConditionSet.h"
#include "battle/IEnemy.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/Vector3.h"

class DataBaseScript;

class BattleActor : public engine::Component, public IEnemy {
 public:
  double HP = 1.0;
  double HP_MAX = 1.0;
  std::int32_t DEFENSE = 0;
  std::int32_t REDUCTION = 0;
  float DODGE_PERSENT = 0.0f;
  bool Dead_This = false;

  // The last packet taken, as recorded before mitigation.
  std::int32_t DamageGet = 0;
  std::int32_t HitTypeGet = 0;

  ConditionSet Conditions;

  // Offsets from the actor's position: damage numbers, heal numbers, condition numbers.
  engine::Vector3 UPPOS_1{0.0f, 2.0f, 0.0f};
  engine::Vector3 UPPOS_Text{0.0f, 3.0f, 0.0f};
  engine::Vector3 UPPOS_2{0.0f, 2.5f, 0.0f};

  // HP bar: X_SIZE is its horizontal scale, applied to Hp_Bar.
  float X_SIZE = 1.0f;
  engine::Handle<engine::SceneObject> Ob_HpBar;
  engine::Handle<engine::SceneObject> Hp_Bar;
  engine::Handle<engine::SpriteBlink> DE;
  engine::Handle<engine::Animator> AniThis;

  // Frame steps of the conditions: visuals, multipliers, damage over time, countdown. Only in Fight.
  void ConditionsFrame();

  // Heals work in any battle state; a dead actor only refreshes its bar.
  void GetHeal_Plus(std::int32_t n);

  // One step per condition slot: the rules' amount from the base, taken off HP and shown as a condition number.
  // None of them ends the actor's life (the next blow that lands does).
  void GetDamage_Fire_Dot(double full_hp);
  void GetDamage_Bloody_Dot(double full_hp);
  void GetDamage_Poison_Green_Dot(double full_hp);
  void GetDamage_Poison_Pupple_Dot(double full_hp);
  void GetDamage_Ice(double dam);
  void GetDamage_Elect_Yello(double dam);
  void GetDamage_Elect_Blue(double dam);
  void GetDamage_Bloody(double dam);
  void GetDamage_Blind(double dam);
  void GetDamage_Sleep(double dam);
  void GetDamage_Target(double dam);

  void WaitCondition_Hit(const ConditionPacket& packet) { Conditions.WaitCondition_Hit(packet); }
  // Waits the packet's seconds, then ends the slot. Nothing starts it; the countdown ends slots.
  engine::Routine WaitCondition(float slot, float seconds);

  // The bar's horizontal scale = HP / maximum HP, clamped to 0..1.
  virtual void SetHpBar();
  void Hp_Chanaged() { SetHpBar(); }

  // Whether the battle fights now (no director: it does not).
  static bool InFight();
  const engine::MethodTable* Methods() const override;

 protected:
  // The actor's own death (hero or monster).
  virtual void Die() = 0;
  // The hit animation trigger ("hit", "hit_strong"); by default on AniThis.
  virtual void HitTrigger(std::string_view trigger);

  // The hit blink: one flash with no delay lasting 0.3 s.
  void Blink();
  engine::Routine Sprite_Alpha();
  // After a blow that lands and does not kill: extra damage of the active slots 2, 4, 5, 7, 11, 13, 14, in order.
  void TakeExtraDamage(double dam);
  // The slot's name floated over the actor when skill texts are on.
  void ShowConditionName(std::int32_t slot, std::int32_t kind);
  engine::Vector3 Anchor(engine::Vector3 offset) const;

 private:
  using Amount = double (DataBaseScript::*)(double) const;
  void TakeConditionDamage(std::int32_t slot, Amount amount, double base);
};
