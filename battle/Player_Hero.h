#pragma once
// The swordsman in the battle scene. His numbers come from the rules when the fight starts and whenever the weapon
// in hand changes; he attacks on his own timer, rolls double attacks, critical hits and his weapon's passive skill,
// casts the five active skills the director triggers, drinks potions, parries after a weapon swap, takes blows
// through the hero intake (HeroActor) and dies. Every blow he deals leaves as a hit area carrying a DamagePacket.
//
// Random draws per slash, in order: the animation pick, then the damage, the critical roll, the slash offset (x, y),
// the double-attack roll and the passive-skill roll.

#include <cstdint>
#include <string>
#include <vector>

#include "battle/HeroActor.h"
#include "core/FixedArray.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"

class IAttack;
class Player_SoulKing;

class Player_Hero : public HeroActor {
 public:
  static Player_Hero* instance;
  // A scene may lack it (the battle's hero: the lobby has none).
  static constexpr bool SceneMayLack = true;

  using ObjectRef = engine::Handle<engine::SceneObject>;
  using TemplateRef = std::string;

  // Scene data.
  engine::Handle<engine::Animator> Player_Animator;
  engine::Handle<Player_SoulKing> Soul_King;
  ObjectRef Player_Items_Send;
  ObjectRef OB_Shadow;
  ObjectRef Pos_Slash;
  ObjectRef Pos_Skill_Ping;
  TemplateRef EF_Ping;
  TemplateRef EF_Ping_Passive;
  TemplateRef FX_PARRY;
  TemplateRef Bimb_Ob_Parry;
  ObjectRef Condition_Parry;

  // Weapon-dependent numbers (Set_Weapon_Data); the slot in hand, WEAPON_PRIMARY_, is the director's to set.
  std::int32_t Index_Weapon = 1;
  TemplateRef Bim_Ob;
  TemplateRef EF_Slash;
  std::int32_t MINIUM_DAMAGE = 0;
  std::int32_t MAXIUM_DAMAGE = 0;
  std::int32_t HIT_SUCCESS = 0;
  float Attack_Speed = 1.0f;
  float CRI_PERSENT = 0.0f;
  float CRI_DAMAGE = 0.0f;
  float DOUBLESHOT_PERSENT = 0.0f;
  std::int32_t INDEX_P_SKILL = 0;
  float DAM_P_SKILL = 1.0f;
  std::int32_t PERSENT_P_SKILL = 0;
  PassiveSkillPacket SEND_SP_DATA_P_SKILL;

  // Other numbers (SetPlayerData).
  std::int32_t Index_Skin = 1;
  std::int32_t Index_Shield = 1;
  std::int32_t MAGIC_HIT_SUCCESS = 0;
  std::int32_t RED_POTION_RECOVERY = 1;
  float ATTACK_SPEED_UP = 1.0f;

  // Skills; entry i is skill i + 1.
  FixedArray<std::int32_t, 5> Index_Skill{"Index_Skill"};
  FixedArray<TemplateRef, 5> Skill_Ob{"Skill_Ob"};
  FixedArray<float, 5> Damup_Skill_Persent{"Damup_Skill_Persent"};
  FixedArray<std::int32_t, 5> Dam_Skill_Static_Added{"Dam_Skill_Static_Added"};
  FixedArray<std::int32_t, 5> SEND_SP_INDEX{"SEND_SP_INDEX"};
  FixedArray<std::int32_t, 5> SEND_SP_PERSENT{"SEND_SP_PERSENT"};
  FixedArray<std::int32_t, 5> SEND_SP_TIME{"SEND_SP_TIME"};
  ConditionChancePacket SEND_SP_DATA;

  // Potions: red, green, purple, blue.
  FixedArray<bool, 4> On_Potion{"On_Potion"};
  std::int32_t Data_Red_Potion_1_Defense_Plus = 0;
  float Data_Green_Potion_0_As_Up = 1.0f;
  float Data_Green_Potion_1_Skill_Charge_Up = 1.0f;
  float Data_Pupple_Potion_0_Dam_Up = 1.0f;
  float Data_Pupple_Potion_1_Cri_Dam_Up_Plus = 1.0f;
  float Speed_Condition_Potion_AttackSpeed_up = 1.0f;
  float Speed_Condition_Potion_Damage_up = 1.0f;
  float Speed_Condition_Potion_Cri_Dam_up = 0.0f;
  float Speed_Condition_Potion_Cri_Per_up = 0.0f;

  // Attack and state.
  float Stream_Attack_Speed = 0.0f;
  bool IsAttacking = false;
  std::int32_t DAMAGE = 0;
  DamagePacket SEND_DAMAGE_INS;
  ObjectRef OB_INS_PSKILL;

  // Parry.
  float Stream_Time_Parry_Condition = 0.0f;
  float Damup_Parry = 1.0f;
  DamagePacket SEND_PARRY_DAMAGE_INS;
  ConditionChancePacket SEND_PARRY_SP_DATA;

  void OnFirstFrame() override;
  void OnFrame() override;
  const engine::MethodTable* Methods() const override;

  // Called by the director.
  // `start` is true for a swap during the fight, false on the first frame.
  void Set_Weapon_Data(std::int32_t numb, bool start) override;
  void SetPlayerData();
  void Change_Wp() override;
  void toParry() override;
  void toskill_use(std::int32_t skill_numb) override;
  void Get_Potion_Buff(std::int32_t index_buff, float time_duration) override;
  void GetHeal_Potion(std::int32_t numb) override;
  void Destory_PSKILL();

  // Available to animation events.
  void toattack();
  void KnockBack();

  // Timed routines.
  engine::Routine WaitSlash();
  engine::Routine WaitDouble();
  engine::Routine Wait_P_Skill();
  engine::Routine WaitSkill(std::int32_t skill_numb);
  engine::Routine WaitSlash_Parry();
  engine::Routine WaitKnockBack();
  engine::Routine PotionBuff(std::int32_t index_buff, float seconds);

  // The time scale the hero asks for this frame: 0.25 while a cast slows the fight, else the chosen fight speed.
  float WantedTimeScale() const;

 protected:
  void Die() override;
  void StartParryCounter() override;

 private:
  void Attack();
  void Strike();
  // Rolls SEND_DAMAGE_INS (damage, critical) and refreshes the parry counter's packet; true on a critical.
  bool RollPacket();
  void PotionFrame();
  void ParryFrame();
  void AutoPotionFrame();
  void TimeScaleFrame();
  // A copy of a template at a point, with the hero's rotation; null for none.
  engine::SceneObject* Make(const TemplateRef& name, engine::Vector3 at) const;
  // Hands a made area its packets; an object without IAttack gets none.
  static IAttack* AttackOf(engine::SceneObject* area);
  engine::Vector3 SlashPoint() const;
  engine::Vector3 PingPoint() const;
  static engine::Vector3 Offset(float range);
  void Trigger(const char* name);
  void SendLook(const char* method, const engine::Arg& arg);

  engine::InstanceClaim<Player_Hero> claim_{instance, this, "Player_Hero"};
};
