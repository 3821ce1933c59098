/*
 * Runs the hero in a stage: saved equipment and rule tables become combat numbers, and each frame
 * of the fight charges the next attack, refreshes potion and parry effects and sets the game
 * speed. Set_Weapon_Data fills the weapon's numbers and SetPlayerData the others, both before the
 * first HP bar is drawn. Blows are routines that wait for the animation, instantiate an attack
 * area from a template name and hand it a damage packet. The packets are members shared by the
 * blows, so a routine must fill and send its packet with no wait in between.
 */
#include "battle/Player_Hero.h"

#include <algorithm>

#include "battle/CombatCues.h"
#include "battle/Companions.h"
#include "battle/GameScript_BKH.h"
#include "battle/GameScript_Option_Game.h"
#include "battle/IAttack.h"
#include "battle/ItemManager.h"
#include "battle/Player_SoulKing.h"
#include "battle/TimeScale.h"
#include "core/SceneList.h"
#include "core/SceneService.h"
#include "core/save/GameData.h"
#include "core/tables/TableOf.h"
#include "data/RefSkill.h"
#include "data/RefWeapon.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Numbers.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Widgets.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"
#include "rules/RulesTables.h"
#include "rules/Unlock_Lv_Manager.h"

Player_Hero* Player_Hero::instance = nullptr;

using engine::widgets::Show;

namespace {

// Returns a reference, so a static empty string answers for a missing list. Make takes an empty
// name as nothing to create.
const std::string& Entry(const ItemManager::TemplateList* list, std::int64_t index, const char* name) {
  static const std::string none;
  if (!list) return none;
  return scene_list::NameAt(*list, index, name);
}

// The ItemManager's list for skill k (0 to 4).
const ItemManager::TemplateList* SkillList(const ItemManager& m, std::int32_t k) {
  switch (k) {
    case 0:
      return &m.Skill_Hero_1;
    case 1:
      return &m.Skill_Hero_2;
    case 2:
      return &m.Skill_Hero_3;
    case 3:
      return &m.Skill_Hero_4;
    case 4:
      return &m.Skill_Hero_5;
    default:
      // Entry accepts the null list and answers with the empty name.
      return nullptr;
  }
}

}  // namespace

const engine::MethodTable* Player_Hero::Methods() const {
  // The routines are listed under the same names that StartRoutine gets below; the base table
  // keeps the inherited methods callable.
  static const auto table = engine::MethodTable::Of<Player_Hero>(
      {
          {"SetPlayerData", &Player_Hero::SetPlayerData},
          {"Change_Wp", &Player_Hero::Change_Wp},
          {"toParry", &Player_Hero::toParry},
          {"toskill_use", &Player_Hero::toskill_use},
          {"GetHeal_Potion", &Player_Hero::GetHeal_Potion},
          {"Destory_PSKILL", &Player_Hero::Destory_PSKILL},
          {"toattack", &Player_Hero::toattack},
          {"KnockBack", &Player_Hero::KnockBack},
          {"Hp_Chanaged", &Player_Hero::Hp_Chanaged},
          {"WaitSlash", &Player_Hero::WaitSlash},
          {"WaitDouble", &Player_Hero::WaitDouble},
          {"Wait_P_Skill", &Player_Hero::Wait_P_Skill},
          {"WaitSkill", &Player_Hero::WaitSkill},
          {"WaitSlash_Parry", &Player_Hero::WaitSlash_Parry},
          {"WaitKnockBack", &Player_Hero::WaitKnockBack},
      },
      HeroActor::Methods());
  return &table;
}

// ---- Set-up

void Player_Hero::OnFirstFrame() {
  WEAPON_PRIMARY_ = 0;
  Set_Weapon_Data(0, false);
  SetPlayerData();
  // Needs the HP and HP_MAX that SetPlayerData has just set.
  SetHpBar();
}

// Loads weapon slot `numb` (0 or 1) into the attack fields. `start` only selects which message
// tells the look about the other slot's weapon.
void Player_Hero::Set_Weapon_Data(std::int32_t numb, bool start) {
  if (numb != 0 && numb != 1) {
    engine::Log::Error("Player_Hero::Set_Weapon_Data: weapon slot " + engine::IntToText(numb) + " is not 0 or 1");
    return;
  }
  // A reference, so the fallback below is written into the record itself and not just used for
  // this call.
  GameData& record = RulesRecord::Get();
  // Weapon 1 is the fallback of an empty slot.
  if (record.Inven_Weapon_Index[numb] == 0) record.Inven_Weapon_Index[numb] = 1;
  Index_Weapon = record.Inven_Weapon_Index[numb];
  const std::int32_t plus = record.Inven_Weapon_Plus[numb];
  DataBaseScript& rules = RequiredService<DataBaseScript>();
  const RefWeapon* weapon = TableOf<RefWeapon>(RulesTables::Get()).Find(Index_Weapon);
  if (!weapon) {
    engine::Log::Error("Player_Hero::Set_Weapon_Data: weapon " + engine::IntToText(Index_Weapon) +
                       " is not in the weapon table");
    return;
  }
  const ItemManager* items = ItemManager::instance;
  // Without an ItemManager both names stay empty, and strikes then create neither a slash nor an
  // attack area.
  Bim_Ob = Entry(items ? &items->MELEE_OB : nullptr, Index_Weapon, "ItemManager.MELEE_OB");
  EF_Slash = Entry(items ? &items->SLASH_OB : nullptr, weapon->ITEM_SLASH, "ItemManager.SLASH_OB");
  // The first argument selects the end of the damage range, 0 for the low and 1 for the high;
  // RollPacket draws between them.
  MINIUM_DAMAGE = rules.Get_Total_Damage_End(0, numb);
  MAXIUM_DAMAGE = rules.Get_Total_Damage_End(1, numb);
  HIT_SUCCESS = engine::TruncToInt(rules.Get_Total_Hit_Success(numb));
  Attack_Speed = weapon->ITME_ATTACK_SPEED;
  CRI_PERSENT = rules.Get_Total_Cri_Per(numb);
  CRI_DAMAGE = rules.Get_Total_Cri_Dam(numb);
  DOUBLESHOT_PERSENT = rules.Get_Total_Double_Per(numb);
  INDEX_P_SKILL = weapon->ITEM_SKILL_INDEX;
  // From percent to factor: 250 becomes 2.5.
  DAM_P_SKILL = static_cast<float>(weapon->ITEM_SKILL_DAM) * 0.01f;
  // Each plus level adds one point to the chance: 10 percent at plus 5 becomes 15.
  PERSENT_P_SKILL = weapon->ITEM_SKILL_PERSENT + plus;
  // Cleared first, so that a weapon without a passive skill does not keep the damage of the one
  // before it.
  SEND_SP_DATA_P_SKILL = {};
  if (INDEX_P_SKILL != 0) SEND_SP_DATA_P_SKILL.Damage = weapon->ITEM_SKILL_DAM;

  SendLook("SetOB_Sword", std::vector<std::int32_t>{Index_Weapon, plus});
  // The fallback above covers only the chosen slot, so this index can be 0.
  const std::int32_t other = record.Inven_Weapon_Index[numb == 0 ? 1 : 0];
  SendLook(start ? "SetOb_Sword_Support" : "SetOb_Sword_Support_Start", other);

  // The companions' damage is derived from the hero's maximum, so this has to follow the
  // calculation above and be repeated for each weapon change.
  if (Pet_Script::instance) Pet_Script::instance->Set_Data_Pet(MAXIUM_DAMAGE);
  if (Soul_Script::instance) Soul_Script::instance->Set_Data_Soul(MAXIUM_DAMAGE);
}

// Recomputes everything that does not depend on the weapon slot. HP is set to the full total, so a
// call also refills the hero.
void Player_Hero::SetPlayerData() {
  GameData& record = RulesRecord::Get();
  DataBaseScript& rules = RequiredService<DataBaseScript>();
  const DataTables& tables = RulesTables::Get();
  Index_Skin = record.Equiped_Skin;
  Index_Shield = record.Inven_Shield_Index[0];
  HP = rules.Get_Total_Hp();
  DEFENSE = rules.Get_Total_Defense();
  REDUCTION = rules.Get_Total_Reduction();
  DODGE_PERSENT = rules.Get_Total_Miss();
  BLOCK_PERSENT = rules.Get_Total_Block();
  MAGIC_HIT_SUCCESS = engine::TruncToInt(rules.Get_Total_Magic_Hit_Success());
  REGIST = engine::TruncToInt(rules.Get_Total_Regist());
  // The bonus becomes a multiplier: 0.2 gives 1.2, and no bonus gives 1.
  SKILL_SPEED_UP = rules.Get_Total_Reduce_Coldtime() + 1.0f;
  RED_POTION_RECOVERY = rules.Get_Total_Red_Potion_Heal();
  ATTACK_SPEED_UP = rules.Get_Total_Attack_Speed_Up() + 1.0f;

  Data_Red_Potion_1_Defense_Plus = engine::TruncToInt(rules.Get_Potion_Final_Value_Data(0)[1]);
  const auto green = rules.Get_Potion_Final_Value_Data(1);
  // A bonus in percent becomes a multiplier here: 30 gives (30 + 100) * 0.01 = 1.3.
  Data_Green_Potion_0_As_Up = (green[0] + 100.0f) * 0.01f;
  Data_Green_Potion_1_Skill_Charge_Up = (green[1] + 100.0f) * 0.01f;
  const auto purple = rules.Get_Potion_Final_Value_Data(2);
  Data_Pupple_Potion_0_Dam_Up = (purple[0] + 100.0f) * 0.01f;
  Data_Pupple_Potion_1_Cri_Dam_Up_Plus = (purple[1] + 100.0f) * 0.01f;

  const ItemManager* items = ItemManager::instance;
  for (std::int32_t i = 0; i < 5; ++i) {
    // The arrays count skills from 0, while the record and the skill table count them from 1.
    const std::int32_t skill = i + 1;
    Index_Skill[i] = skill;
    const std::int32_t level = record.Skill_Lv[skill];
    const RefSkill* row = TableOf<RefSkill>(tables).Find(skill);
    if (!row) {
      engine::Log::Error("Player_Hero::SetPlayerData: skill " + engine::IntToText(skill) +
                         " is not in the skill table");
      // Only this skill is skipped; the other skills and the look messages below still go through.
      continue;
    }
    // The level bonus is worked out from the factor cut to a whole number, but added to the uncut
    // one: a factor of 3.8 passes 3 and the bonus goes on top of 3.8.
    const float factor = rules.Get_Skill_Dam_by_index(skill);
    Damup_Skill_Persent[i] =
        factor + static_cast<float>(rules.Get_Plus_Skill_Dam_by_Lv(engine::TruncToInt(factor), level));
    Dam_Skill_Static_Added[i] = row->DAMAGE_STATIC_VALUE + rules.Get_Plus_Staic_Skill_Dam(row->DAMAGE_STATIC_VALUE);
    // Each skill has its own template list, and the skill's rarity picks the entry in it.
    Skill_Ob[i] = items ? Entry(SkillList(*items, i), record.Skill_Rare[skill], "ItemManager.Skill_Hero") : "";
    SEND_SP_INDEX[i] = row->SP_INDEX;
    SEND_SP_PERSENT[i] = row->SP_VALUE;
    SEND_SP_TIME[i] = row->SP_TIME;
    // Level lengthens the effect for type 3 and raises the percent value for type 4; other types
    // keep the table's values.
    if (row->S_TYPE == 3) SEND_SP_TIME[i] += rules.Get_Plus_Skill_Heal_by_Lv(SEND_SP_TIME[i], level);
    if (row->S_TYPE == 4) SEND_SP_PERSENT[i] += rules.Get_Plus_Skill_Heal_by_Lv(SEND_SP_PERSENT[i], level);
  }

  HP_MAX = HP;
  SendLook("SetOB_Shield", Index_Shield);
  SendLook("SetOB_Armor", Index_Skin);
  SendLook("SetOB_Pet", static_cast<std::int32_t>(record.Equiped_15_Pet));
  SendLook("SetOB_Swordsoul", static_cast<std::int32_t>(record.Equiped_17_Swordsoul));

  // Entry 0 is a percentage of the rolled damage, so 150 makes the counter 1.5 times as strong;
  // entry 2 is the stun time.
  const auto parry = rules.GetData_Parry();
  Damup_Parry = parry[0] * 0.01f;
  // The counter stuns (slot 1) for the parry's seconds, always.
  SEND_PARRY_SP_DATA = {1, 100, engine::TruncToInt(parry[2])};
}

// ---- Every frame

void Player_Hero::OnFrame() {
  if (!InFight()) return;
  if (!IsAttacking && !Dead_This) {
    // Attack_Speed is the charge to reach, so a larger value means slower attacks. With a
    // threshold of 1.5 and factors that multiply to 1.5, the charge takes one second. It stands
    // still while IsAttacking is set, which adds the swing to the interval.
    Stream_Attack_Speed += engine::Time::DeltaTime() * Conditions.Speed_Condition_AttackSpeed_down *
                           Conditions.Speed_Condition_AttackSpeed_up * Speed_Condition_Potion_AttackSpeed_up *
                           ATTACK_SPEED_UP;
    if (Stream_Attack_Speed >= Attack_Speed) {
      Attack();
      // Any charge above the threshold is dropped, not carried into the next attack.
      Stream_Attack_Speed = 0.0f;
    }
  }
  ConditionsFrame();
  // Runs after the charge above, which therefore used the potion factors of the previous frame.
  PotionFrame();
  ParryFrame();
  AutoPotionFrame();
  TimeScaleFrame();
}

// Starts from neutral values on each frame, 1 for multipliers and 0 for additions, and applies the
// running potions again. A potion that ends needs no undo: its flag in On_Potion is simply no
// longer set.
void Player_Hero::PotionFrame() {
  Speed_Condition_Potion_AttackSpeed_up = 1.0f;
  Speed_Condition_Potion_Skill_Charge_up = 1.0f;
  Speed_Condition_Potion_Damage_up = 1.0f;
  Speed_Condition_Potion_Cri_Dam_up = 0.0f;
  Speed_Condition_Potion_Cri_Per_up = 0.0f;
  Speed_Condition_Potion_Defense_up = 0;
  Speed_Condition_Potion_Reduction_up = 0;
  Speed_Condition_Potion_Regist_up = 0;
  if (On_Potion[0]) Speed_Condition_Potion_Defense_up = Data_Red_Potion_1_Defense_Plus;
  if (On_Potion[1]) {
    Speed_Condition_Potion_AttackSpeed_up = Data_Green_Potion_0_As_Up;
    Speed_Condition_Potion_Skill_Charge_up = Data_Green_Potion_1_Skill_Charge_Up;
  }
  if (On_Potion[2]) {
    Speed_Condition_Potion_Damage_up = Data_Pupple_Potion_0_Dam_Up;
    Speed_Condition_Potion_Cri_Dam_up = Data_Pupple_Potion_1_Cri_Dam_Up_Plus;
  }
}

void Player_Hero::ParryFrame() {
  if (Bool_Parrying) {
    // The time is tested before it is reduced, so the parry ends on the first frame that finds it
    // used up.
    if (Stream_Time_Parry_Condition > 0.0f)
      Stream_Time_Parry_Condition -= engine::Time::DeltaTime();
    else
      Bool_Parrying = false;
  }
  Show(Condition_Parry, Bool_Parrying);
}

void Player_Hero::AutoPotionFrame() {
  if (engine::Settings::GetInt("auto_potion") != 1 || !GameScript_BKH::instance) return;
  // The potions open at their level, and the automatic use with them: below it the buttons are
  // hidden and no potion is drunk by itself either.
  const Unlock_Lv_Manager* unlock = SceneService<Unlock_Lv_Manager>();
  // Without the unlock service there is no level limit.
  if (unlock && RulesRecord::Get().playerLevel < unlock->LV_Potion_On) return;
  GameScript_BKH& director = *GameScript_BKH::instance;
  // With HP_MAX at 0 the share counts as 0 instead of dividing by zero.
  const double share = HP_MAX != 0.0 ? HP / HP_MAX : 0.0;
  // The switches of the single potions are inverted against `auto_potion`: here 0 means on.
  // `Potion_float` is a share of HP_MAX, so 0.5 drinks at half HP or less, and the request is
  // repeated on each frame while that holds.
  if (engine::Settings::GetInt("Potion_on_0") == 0 && share <= engine::Settings::GetFloat("Potion_float"))
    director.use_potion(0);
  // The empty first entry lets the potion's number index the list directly.
  static const char* const keys[] = {"", "Potion_on_1", "Potion_on_2", "Potion_on_3"};
  for (std::int32_t i = 1; i <= 3; ++i)
    if (!On_Potion[i] && engine::Settings::GetInt(keys[i]) == 0) director.use_potion(i);
}

float Player_Hero::WantedTimeScale() const {
  // The slow motion of a cast takes precedence over the speed chosen in the options.
  if (IsSkilling) return 0.25f;
  return GameScript_Option_Game::instance ? GameScript_Option_Game::instance->Time_Scale_Game : 1.0f;
}

void Player_Hero::TimeScaleFrame() {
  const float wanted = WantedTimeScale();
  // Written only when it changes, so the time-scale record shows each change once.
  if (TimeScale::Current() != wanted) TimeScale::Set(wanted, "Player_Hero");
}

// ---- Attack

void Player_Hero::toattack() { Attack(); }

void Player_Hero::Attack() {
  if (Dead_This) return;
  // The two swings are picked with equal chance; this affects the animation only.
  Trigger(engine::Random::RangeInt(0, 2) == 0 ? "attack3" : "attack");
  StartRoutine(WaitSlash(), "WaitSlash");
  // The soul king strikes along with the hero, but only while condition 28 lasts and its object is
  // active.
  if (Conditions.Active(28) && Soul_King && Soul_King->Object().ActiveInHierarchy()) Soul_King->toattack();
}

engine::Routine Player_Hero::WaitSlash() {
  // Holds the charge in OnFrame until the strike has been made 0.15 seconds later.
  IsAttacking = true;
  co_await engine::Wait(0.15f);
  Strike();
  IsAttacking = false;
}

// Fills both the normal and the parry packet from one damage roll and returns whether the normal
// one is critical. Callers send the packet they need straight away, since the next roll overwrites
// both.
bool Player_Hero::RollPacket() {
  // The upper bound is exclusive, so the + 1 lets MAXIUM_DAMAGE itself be drawn.
  DAMAGE = engine::Random::RangeInt(MINIUM_DAMAGE, MAXIUM_DAMAGE + 1);
  const float factors = Conditions.Speed_Condition_Damage_down * static_cast<float>(DAMAGE) *
                        Conditions.Speed_Condition_Damage_up * Speed_Condition_Potion_Damage_up;
  // Cut to a whole number before the critical bonus: a roll of 101 with a factor of 1.5 gives 151.
  const std::int32_t a = engine::TruncToInt(factors);
  const float draw = engine::Random::RangeFloat(0.0f, 100.0f);
  const bool critical = draw <= CRI_PERSENT + Conditions.Speed_Condition_Cri_Per_up + Speed_Condition_Potion_Cri_Per_up;
  if (critical) {
    SEND_DAMAGE_INS = {
        RequiredService<DataBaseScript>().Get_Value_by_Plus_Persent(a, CRI_DAMAGE + Speed_Condition_Potion_Cri_Dam_up),
        HIT_SUCCESS, static_cast<std::int32_t>(HitType::Critical)};
  } else {
    SEND_DAMAGE_INS = {a, HIT_SUCCESS, static_cast<std::int32_t>(HitType::Normal)};
  }
  // Based on the uncut product and never critical. Accuracy 100 comes off the target's dodge
  // percent, so a monster with dodge 40 is left with -60 and cannot dodge it.
  SEND_PARRY_DAMAGE_INS = {engine::TruncToInt(factors * Damup_Parry), 100,
                           static_cast<std::int32_t>(HitType::ParryCounter)};
  return critical;
}

void Player_Hero::Strike() {
  const bool critical = RollPacket();
  // Drawn once, so the slash and the attack area appear at the same scattered point.
  const engine::Vector3 at = SlashPoint() + Offset(0.1f);
  Make(EF_Slash, at);
  if (critical && ItemManager::instance) Make(ItemManager::instance->FX_SLASH_DUST, SlashPoint());
  if (IAttack* area = AttackOf(Make(Bim_Ob, at))) area->SET_DAMAGE(SEND_DAMAGE_INS);
  // Condition 26 heals on each strike, whether or not the area hits something.
  if (Conditions.Active(26)) GetHeal_Plus(5);
  // WaitDouble makes its own blow instead of calling Strike, so a double strike cannot set off
  // another one, nor a passive skill.
  if (engine::Random::RangeFloat(0.0f, 100.0f) <= DOUBLESHOT_PERSENT + Conditions.Speed_Condition_Double_Per_up)
    StartRoutine(WaitDouble(), "WaitDouble");
  const float passive = engine::Random::RangeFloat(0.0f, 100.0f);
  // Index 0 stands for a weapon without a passive skill.
  if (INDEX_P_SKILL != 0 && passive <= static_cast<float>(PERSENT_P_SKILL))
    StartRoutine(Wait_P_Skill(), "Wait_P_Skill");
  if (GameScript_BKH::instance) GameScript_BKH::instance->Get_Exp_Weapon_Pro();
}

engine::Routine Player_Hero::WaitDouble() {
  co_await engine::Wait(0.02f);
  if (ItemManager::instance)
    Make(Entry(&ItemManager::instance->SLASH_OB_DOUBLE, 0, "ItemManager.SLASH_OB_DOUBLE"), SlashPoint() + Offset(0.1f));
  co_await engine::Wait(0.08f);
  if (!Dead_This) Trigger("attack2");
  co_await engine::Wait(0.1f);
  // The second blow rolls its own damage and its own critical; the result is ignored because no
  // dust is shown for it.
  RollPacket();
  if (IAttack* area = AttackOf(Make(Bim_Ob, SlashPoint() + Offset(0.2f)))) area->SET_DAMAGE(SEND_DAMAGE_INS);
  if (Conditions.Active(26)) GetHeal_Plus(5);
}

// The weapon's passive skill: announces itself at once and strikes after two short waits.
engine::Routine Player_Hero::Wait_P_Skill() {
  Make(EF_Ping_Passive, PingPoint());
  CombatCues& cues = CombatCues::Get();
  if (cues.Check_Bool_On_Skill_Text())
    cues.Make_HUD_TEXT(1, RequiredService<DataBaseScript>().Get_String_Skill_Name(INDEX_P_SKILL), PingPoint());
  if (!Dead_This) Trigger("skill");
  co_await engine::Wait(0.1f);
  co_await engine::Wait(0.1f);
  // Uses the maximum damage rather than a roll, with the conditions and potions that are active
  // now, after the waits.
  const std::int32_t base =
      engine::TruncToInt(Conditions.Speed_Condition_Damage_down * static_cast<float>(MAXIUM_DAMAGE) *
                         Conditions.Speed_Condition_Damage_up * Speed_Condition_Potion_Damage_up);
  // A base of 200 with DAM_P_SKILL at 2.5 sends 500. The kind Skill makes monsters ignore their
  // defence.
  SEND_DAMAGE_INS = {engine::TruncToInt(DAM_P_SKILL * static_cast<float>(base)), MAGIC_HIT_SUCCESS,
                     static_cast<std::int32_t>(HitType::Skill)};
  // The "" alternative makes this a temporary string; binding it to a const reference keeps it
  // alive for the rest of the routine.
  const std::string& name =
      ItemManager::instance ? Entry(&ItemManager::instance->SKILL_OB, INDEX_P_SKILL, "ItemManager.SKILL_OB") : "";
  engine::SceneObject* made = Make(name, SlashPoint());
  // Kept for Destory_PSKILL, which can therefore remove only the latest passive area.
  OB_INS_PSKILL = made;
  if (IAttack* area = AttackOf(made)) {
    area->SET_DAMAGE(SEND_DAMAGE_INS);
    area->SET_SP_PASSIVE(SEND_SP_DATA_P_SKILL);
  }
}

void Player_Hero::Destory_PSKILL() {
  if (engine::SceneObject* area = OB_INS_PSKILL.Get()) engine::Destroy(area);
}

// ---- Skills

void Player_Hero::toskill_use(std::int32_t skill_numb) {
  if (skill_numb < 0 || skill_numb > 4) {
    engine::Log::Error("Player_Hero::toskill_use: skill " + engine::IntToText(skill_numb) + " is outside 0 to 4");
    return;
  }
  // Stays set until WaitSkill has sent its area, longer than IsSkilling, which covers only the
  // slow motion.
  IsSkilling_Use = true;
  if (!Dead_This) Trigger("skill");
  StartRoutine(WaitSkill(skill_numb), "WaitSkill");
}

engine::Routine Player_Hero::WaitSkill(std::int32_t k) {
  // Checked again because the routine can also be called by name, without going through
  // toskill_use.
  if (k < 0 || k > 4) co_return;
  Make(EF_Ping, PingPoint());
  if (ItemManager::instance) {
    const engine::Vector3 here = Object().Position();
    // Skills 0 and 1 share charge effect 0, skill 2 has effect 2, and skills 3 and 4 share effect
    // 1.
    const std::int32_t kind = k <= 1 ? 0 : (k == 2 ? 2 : 1);
    ItemManager::instance->Make_Fx_Skill_Charge(kind, here.x, here.y, here.z);
  }
  CombatCues& cues = CombatCues::Get();
  if (cues.Check_Bool_On_Skill_Text())
    cues.Make_HUD_TEXT(2, RequiredService<DataBaseScript>().Get_String_Skill_Name(Index_Skill[k]), PingPoint());
  if (GameScript_BKH::instance) GameScript_BKH::instance->BG_IMG_OFF();
  // The normal attack has to charge from zero again, so it does not fall into the start of the
  // cast.
  Stream_Attack_Speed = 0.0f;
  co_await engine::Wait(0.2f);
  IsSkilling = true;
  // The slow motion starts and ends with the cast rather than on the next frame, and only in the fight (after a
  // kill the director's walking speed stands).
  if (InFight()) TimeScaleFrame();
  co_await engine::Wait(0.2f);
  IsSkilling = false;
  if (InFight()) TimeScaleFrame();
  if (GameScript_BKH::instance) GameScript_BKH::instance->BG_IMG_ON();
  co_await engine::Wait(0.1f);
  // Static damage plus a share of the maximum: 50 + 2.5 * 200 = 550. Conditions, potions and
  // criticals do not enter here. The packet is built after the last wait because other blows may
  // have used the same member in the meantime.
  SEND_DAMAGE_INS = {
      Dam_Skill_Static_Added[k] + engine::TruncToInt(Damup_Skill_Persent[k] * static_cast<float>(MAXIUM_DAMAGE)),
      MAGIC_HIT_SUCCESS, static_cast<std::int32_t>(HitType::Skill)};
  SEND_SP_DATA = {SEND_SP_INDEX[k], SEND_SP_PERSENT[k], SEND_SP_TIME[k]};
  if (IAttack* area = AttackOf(Make(Skill_Ob[k], SlashPoint()))) {
    area->SET_DAMAGE(SEND_DAMAGE_INS);
    area->SET_SP(SEND_SP_DATA);
  }
  IsSkilling_Use = false;
}

// ---- Potions

void Player_Hero::Get_Potion_Buff(std::int32_t index_buff, float time_duration) {
  static const char* const names[] = {"Potion_Buff_Red", "Potion_Buff_Green", "Potion_Buff_Pupple", "Potion_Buff_Blue"};
  if (index_buff < 0 || index_buff > 3) return;
  // Each potion has its own routine name, which keeps the four timers apart.
  StartRoutine(PotionBuff(index_buff, time_duration), names[index_buff]);
}

engine::Routine Player_Hero::PotionBuff(std::int32_t index_buff, float seconds) {
  // PotionFrame turns this flag into factors, and AutoPotionFrame reads it so as not to drink
  // potions 1 to 3 while they still work.
  On_Potion[index_buff] = true;
  co_await engine::Wait(seconds);
  On_Potion[index_buff] = false;
}

// `numb` multiplies the recovery of one unit: 3 at a recovery of 20 heals 60.
void Player_Hero::GetHeal_Potion(std::int32_t numb) { GetHeal_Plus(numb * RED_POTION_RECOVERY); }

// ---- Weapon swap and parry

void Player_Hero::Change_Wp() {
  if (ItemManager::instance) Make(ItemManager::instance->FX_SWICH_WEAPON, Object().Position());
}

void Player_Hero::toParry() {
  if (Dead_This) return;
  Bool_Parrying = true;
  // Opens the parry for one second, counted down in ParryFrame; a further call starts the second
  // anew.
  Stream_Time_Parry_Condition = 1.0f;
  if (ItemManager::instance) Make(ItemManager::instance->FX_PARRY, Object().Position());
}

void Player_Hero::StartParryCounter() { StartRoutine(WaitSlash_Parry(), "WaitSlash_Parry"); }

engine::Routine Player_Hero::WaitSlash_Parry() {
  Trigger("attack3");
  co_await engine::Wait(0.1f);
  Make(FX_PARRY, SlashPoint());
  co_await engine::Wait(0.1f);
  // Called for SEND_PARRY_DAMAGE_INS, which the roll fills along with the normal packet.
  RollPacket();
  if (IAttack* area = AttackOf(Make(Bimb_Ob_Parry, SlashPoint() + Offset(0.1f)))) {
    area->SET_DAMAGE(SEND_PARRY_DAMAGE_INS);
    area->SET_SP(SEND_PARRY_SP_DATA);
  }
}

void Player_Hero::KnockBack() { StartRoutine(WaitKnockBack(), "WaitKnockBack"); }

engine::Routine Player_Hero::WaitKnockBack() { co_await engine::Wait(0.5f); }

// ---- Death

void Player_Hero::Die() {
  if (Dead_This) return;
  // Set before the director is told, so that anything it calls back already finds the hero dead
  // and a second Die returns at once.
  Dead_This = true;
  if (GameScript_BKH::instance) GameScript_BKH::instance->Player_Die();
  Trigger("death");
  if (engine::Animator* animator = Player_Animator.Get()) animator->SetBool("die", true);
  SendLook("Deactive_Support_Weapon", {});
  Show(OB_Shadow, false);
  Show(Ob_HpBar, false);
}

// ---- Helpers

engine::SceneObject* Player_Hero::Make(const TemplateRef& name, engine::Vector3 at) const {
  // An empty name is a normal case, and the null result can go straight into AttackOf.
  if (name.empty()) return nullptr;
  engine::SceneObject* made = engine::Templates::Instantiate(name, at);
  // Takes over the hero's turn around Z, so that effects and areas point the way the hero does.
  if (made) made->GetTransform().SetLocalRotation({0.0f, 0.0f, Object().GetTransform().RotationZ()});
  return made;
}

// Returns the first component that implements IAttack, or null if there is none; callers then send
// no damage. The cast is needed because the components are reached through their common base.
IAttack* Player_Hero::AttackOf(engine::SceneObject* area) {
  if (!area) return nullptr;
  for (std::size_t i = 0; i < area->ComponentCount(); ++i)
    if (auto* attack = dynamic_cast<IAttack*>(&area->ComponentAt(i))) return attack;
  return nullptr;
}

engine::Vector3 Player_Hero::SlashPoint() const {
  // Falls back to the hero's own position when no slash point is set.
  const engine::SceneObject* at = Pos_Slash.Get();
  return at ? at->Position() : Object().Position();
}

engine::Vector3 Player_Hero::PingPoint() const {
  const engine::SceneObject* at = Pos_Skill_Ping.Get();
  return at ? at->Position() : Object().Position();
}

// Scatters within a square: a range of 0.1 moves x and y independently by -0.1 to 0.1 and leaves z
// alone.
engine::Vector3 Player_Hero::Offset(float range) {
  const float x = engine::Random::RangeFloat(-range, range);
  const float y = engine::Random::RangeFloat(-range, range);
  return {x, y, 0.0f};
}

void Player_Hero::Trigger(const char* name) {
  if (engine::Animator* animator = Player_Animator.Get()) animator->SetTrigger(name);
}

void Player_Hero::SendLook(const char* method, const engine::Arg& arg) {
  // Optional, so a look object without a handler for the message is accepted.
  if (engine::SceneObject* look = Player_Items_Send.Get()) look->SendMessage(method, arg, engine::Receiver::Optional);
}

SW_SCENE_SERVICE(Player_Hero);
