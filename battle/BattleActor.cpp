/*
 * Holds the HP arithmetic that battle actors share. During a fight, each frame turns the
 * damage-over-time slots that have come due into HP loss and then runs the condition timers down,
 * while a landed blow adds extra damage for the slots active at that moment. Both paths end in one
 * helper, which asks the rules for the amount, lowers HP, shows the number and refreshes the bar.
 * Nothing here sets Dead_This, so HP can stand at or below zero until other code ends the actor.
 */
#include "battle/BattleActor.h"

#include <algorithm>
#include <array>

#include "battle/CombatCues.h"
#include "battle/GameScript_BKH.h"
#include "core/ServiceLookup.h"
#include "engine/MethodTable.h"
#include "engine/Numbers.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/ui/SpriteBlink.h"
#include "rules/DataBaseScript.h"
#include "rules/Database_Sp.h"

bool BattleActor::InFight() { return GameScript_BKH::instance != nullptr && GameScript_BKH::instance->InFight(); }

engine::Vector3 BattleActor::Anchor(engine::Vector3 offset) const { return Object().Position() + offset; }

// Outside a fight the early return also stops the countdown, so conditions keep their remaining
// time. The countdown comes last so that a slot running out in this frame can still deal the
// damage gathered for it. All four ticks take HP_MAX as their base, not the current HP.
void BattleActor::ConditionsFrame() {
  if (!InFight()) return;
  Conditions.ShowVisuals();
  Conditions.ComputeMultipliers();
  float dt = engine::Time::DeltaTime();
  if (Conditions.GatherDamageOverTime(3, dt)) GetDamage_Fire_Dot(HP_MAX);
  if (Conditions.GatherDamageOverTime(7, dt)) GetDamage_Bloody_Dot(HP_MAX);
  if (Conditions.GatherDamageOverTime(8, dt)) GetDamage_Poison_Green_Dot(HP_MAX);
  if (Conditions.GatherDamageOverTime(9, dt)) GetDamage_Poison_Pupple_Dot(HP_MAX);
  Conditions.CountDown(dt);
}

void BattleActor::GetHeal_Plus(std::int32_t n) {
  if (!Dead_This) {
    // A heal of 25 at HP 90 of 100 ends at 100.
    HP = std::min(HP_MAX, HP + static_cast<double>(n));
    // The number shows what was asked for, even when the heal was capped.
    CombatCues::Get().Make_Popup_Heal_Txt(n, Anchor(UPPOS_Text));
  }
  SetHpBar();
}

// The wrappers below differ only in the slot, which picks the look of the number, and in the rules
// method passed as a member pointer. HP loses the exact amount while the number is cut to a whole
// one: 12.7 takes 12.7 and shows 12. HP is not held at zero here; only the bar's scale is clamped.
// A dead actor loses nothing.
void BattleActor::TakeConditionDamage(std::int32_t slot, Amount amount, double base) {
  if (!Dead_This) {
    double dam = (RequiredService<DataBaseScript>().*amount)(base);
    HP -= dam;
    CombatCues::Get().Make_Popup_Damage_Txt_Condition(slot, engine::TruncToInt(dam), Anchor(UPPOS_2));
  }
  SetHpBar();
}

void BattleActor::GetDamage_Fire_Dot(double b) { TakeConditionDamage(3, &DataBaseScript::Get_Sp_3_Fire_Dot, b); }
void BattleActor::GetDamage_Bloody_Dot(double b) { TakeConditionDamage(7, &DataBaseScript::Get_Sp_7_Bloody_Dot, b); }
void BattleActor::GetDamage_Poison_Green_Dot(double b) {
  TakeConditionDamage(8, &DataBaseScript::Get_Sp_8_Poison_Green_Dot, b);
}
void BattleActor::GetDamage_Poison_Pupple_Dot(double b) {
  TakeConditionDamage(9, &DataBaseScript::Get_Sp_8_Poison_Pupple_Dot, b);
}
void BattleActor::GetDamage_Ice(double b) { TakeConditionDamage(2, &DataBaseScript::Get_Sp_2_Ice_Hit, b); }
void BattleActor::GetDamage_Elect_Yello(double b) {
  TakeConditionDamage(4, &DataBaseScript::Get_Sp_4_Elect_Yello_Hit, b);
}
void BattleActor::GetDamage_Elect_Blue(double b) {
  TakeConditionDamage(5, &DataBaseScript::Get_Sp_5_Elect_Blue_Hit, b);
}
// Slot 7 has two formulas: this one works from a blow's damage, the Dot one above from full HP.
void BattleActor::GetDamage_Bloody(double b) { TakeConditionDamage(7, &DataBaseScript::Get_Sp_7_Bloody_Hit, b); }
void BattleActor::GetDamage_Blind(double b) { TakeConditionDamage(11, &DataBaseScript::Get_Sp_11_Dark_Hit, b); }
void BattleActor::GetDamage_Sleep(double b) { TakeConditionDamage(13, &DataBaseScript::Get_Sp_13_Sleep_Hit, b); }
void BattleActor::GetDamage_Target(double b) { TakeConditionDamage(14, &DataBaseScript::Get_Sp_14_Target_Hit, b); }

// Every active slot works from the same blow, not from the running total, so several slots simply
// add up: with 2 and 4 active, both amounts are computed from dam.
void BattleActor::TakeExtraDamage(double dam) {
  if (Conditions.Active(2)) GetDamage_Ice(dam);
  if (Conditions.Active(4)) GetDamage_Elect_Yello(dam);
  if (Conditions.Active(5)) GetDamage_Elect_Blue(dam);
  if (Conditions.Active(7)) GetDamage_Bloody(dam);
  if (Conditions.Active(11)) GetDamage_Blind(dam);
  if (Conditions.Active(13)) GetDamage_Sleep(dam);
  if (Conditions.Active(14)) GetDamage_Target(dam);
}

engine::Routine BattleActor::WaitCondition(float slot, float seconds) {
  co_await engine::Wait(seconds);
  std::int32_t s = engine::TruncToInt(slot);
  Conditions.Clear(s, s);
}

void BattleActor::SetHpBar() {
  // The zero test avoids a division by zero and leaves the bar empty. HP 30 of 120 gives 0.25, and
  // HP -5 gives 0 after the clamp.
  double share = HP_MAX != 0.0 ? HP / HP_MAX : 0.0;
  X_SIZE = static_cast<float>(std::clamp(share, 0.0, 1.0));
  if (engine::SceneObject* bar = Hp_Bar.Get()) bar->SetLocalScale({X_SIZE, 1.0f, 1.0f});
}

void BattleActor::HitTrigger(std::string_view trigger) {
  if (engine::Animator* animator = AniThis.Get()) animator->SetTrigger(trigger);
}

void BattleActor::Blink() { StartRoutine(Sprite_Alpha(), "Sprite_Alpha"); }

engine::Routine BattleActor::Sprite_Alpha() {
  // The blink is started before the wait, so the routine ends after 0.1 s while the flash runs on.
  if (engine::SpriteBlink* blink = DE.Get()) blink->Blink(0.0f, 0.3f);
  co_await engine::Wait(0.1f);
}

void BattleActor::ShowConditionName(std::int32_t slot, std::int32_t kind) {
  CombatCues& cues = CombatCues::Get();
  if (!cues.Check_Bool_On_Skill_Text()) return;
  const Database_Sp& names = RequiredService<Database_Sp>();
  cues.Make_HUD_TEXT(kind, names.Get_String_Sp_Name(slot), Object().Position());
}

const engine::MethodTable* BattleActor::Methods() const {
  static const auto table = engine::MethodTable::Of<BattleActor>({
      {"GetHeal_Plus", &BattleActor::GetHeal_Plus},
      {"WaitCondition", &BattleActor::WaitCondition},
      {"SetHpBar", &BattleActor::SetHpBar},
  });
  return &table;
}
