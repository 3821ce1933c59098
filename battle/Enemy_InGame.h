#pragma once
// One monster or boss of a stage wave. The director makes it from a template of EnemyManager and at once sends it
// "Crate_This" with its level; its HP, damage, defence and accuracy follow from the level and the template's base
// numbers. It attacks on its own timer, casts up to five timed skills, and at death drops its gold as coins and
// hands the experience and the kill to the director. A treasure mimic (boss and mimic) also runs a countdown after
// which it leaves and pays by the damage it took.

#include <cstdint>
#include <string>

#include "battle/MonsterActor.h"
#include "battle/Packets.h"
#include "core/FixedArray.h"

// Skill slot 17 seals the monster's skills; its name text floats instead of the cast.
inline constexpr std::int32_t kSkillsSealed = 17;
inline constexpr std::int32_t kSealedText = 422;

class Enemy_InGame : public MonsterActor {
 public:
  using TemplateRef = std::string;  // a template name; empty: none
  static constexpr std::int32_t kSkills = 5;

  // Template data.
  std::int32_t MON_INDEX = 0;
  engine::Handle<engine::Collider> ThisCollider;
  bool Boss_Bool = false;
  bool Mimic_Bool = false;
  float At_Delay = 0.1f;
  float Attack_Speed = 1.0f;
  TemplateRef Bim_Ob, EF_Slash, EF_Ping;
  engine::Handle<engine::SceneObject> Pos_Attack, Pos_Skill_Ping;
  FixedArray<bool, kSkills> BOOL_A_SKILL{"BOOL_A_SKILL"};
  FixedArray<float, kSkills> S_ACTIVE_DAMUP{"S_ACTIVE_DAMUP"};
  FixedArray<TemplateRef, kSkills> SKILL_ACTIVE{"SKILL_ACTIVE"};
  FixedArray<float, kSkills> S_ACTIVE_STREAM_MAX{"S_ACTIVE_STREAM_MAX"};
  FixedArray<float, kSkills> S_ACTIVE_STREAM{"S_ACTIVE_STREAM"};
  FixedArray<float, kSkills> S_ACTIVE_SKILL_FLOAT{"S_ACTIVE_SKILL_FLOAT"};
  FixedArray<std::int32_t, kSkills> S_ACTIVE_SKILL_TYPE{"S_ACTIVE_SKILL_TYPE"};
  std::int32_t Buff_Index = 0;
  float Buff_Value = 0.0f;

  // Numbers at the level.
  std::int32_t Lv = 0;
  double Default_Hp = 100;
  std::int32_t Default_Damage = 20;
  std::int32_t Default_Defense = 1;
  std::int32_t DAMAGE = 0;
  float CRI_PERSENT = 0.0f;
  float CRI_DAMAGE = 0.0f;
  std::int32_t DOUBLESHOT_PERSENT = 0;
  std::int32_t DEX = 0;
  std::int32_t MAGIC_DEX = 0;
  engine::Handle<engine::Animator> AniThis_Animator_Type;
  float Stream_Attack_Speed = 0.0f;
  std::int32_t Gold = 0;
  std::int32_t Exp = 0;

  // The two packets the monster hands its areas: the ordinary strike and the skills.
  DamagePacket SEND_DAMAGE_INS;
  DamagePacket SEND_SKILL_DAMAGE_INS;

  // The mimic's countdown and its bar.
  float X_SIZE_TIMER = 1.0f;
  engine::Handle<engine::SceneObject> Time_Bar;
  float Time_Destory = 60.0f;
  float Max_Time_Destory = 60.0f;

  bool Bool_Strong_Hit = false;
  std::int32_t Get_Dam_Value = 0;
  std::int32_t Get_Dam_Type = 0;

  bool IsMimic() const { return Mimic_Bool && Boss_Bool; }

  // The level step (sent by name right after the monster is made).
  void Crate_This(std::int32_t lv_in);
  void toattack();
  void KnockBack();
  // Skill slot n: casts unless the slot has no area or the monster's skills are sealed (slot 17).
  void UseSkill(std::int32_t n);

  void OnFirstFrame() override;
  void OnFrame() override;
  const engine::MethodTable* Methods() const override;

  // Timed routines, started by name.
  engine::Routine Visible();
  engine::Routine WaitSlash();
  engine::Routine WaitDouble();
  engine::Routine Wait_Skill(std::int32_t n);
  engine::Routine WaitKnockBack();

 protected:
  void Die() override { Death_This(); }

 private:
  void Death_This();
  void Destory_Mimic_Boss();
  void DropItemsThis();
  void Strike();
  void AttackTrigger();
  // The ordinary packet: damage with the critical roll and the random bonus, accuracy DEX.
  DamagePacket RollPacket();
  void SetTimeBar();
  engine::Vector3 AttackPoint() const;
  float AttackFacing() const;
  // Removes the monster and reports it to the director once (death or the mimic leaving).
  void ReportEnd(bool mimicLeft);
};
