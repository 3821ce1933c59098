#pragma once
// What the three hit areas share: their life (removal after `Des_Time`, the delayed trigger), their side, where
// contact effects show, and the condition rolls they hand to the actors they touch. The areas themselves are
// Bim_Trigger (blows), Bim_Trigger_Skill_Buff (conditions on their own side) and Bim_Trigger_Skill_Heal (heals on
// their own side). An area keeps no reference to its attacker: it works on after the attacker is gone.

#include <cstdint>
#include <string>
#include <vector>

#include "battle/IAttack.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/Vector3.h"

class IEnemy;

class HitArea : public engine::Component, public IAttack {
 public:
  engine::Handle<engine::RigidBody> rg;
  float Des_Time = 2.0f;
  // True: the hero's side. An attack area then strikes "ENEMY"; a buff or heal area acts on "Player".
  bool Player_Bim = true;
  // Contact effects at the touched object instead of at the area.
  bool Bool_EF_Other = false;
  // Template of the contact effect; empty for none.
  std::string FX_HIT;
  // Where contact effects appear (set on each contact).
  engine::Handle<engine::SceneObject> POS_EF_;
  // The trigger starts off and comes on after Wait_Collider seconds.
  bool Wait_Collider_On = false;
  float Wait_Collider = 0.0f;
  engine::Handle<engine::Collider> Collider_This;

  // One condition (slot 0 = none) and a list of further ones, each rolled on every contact.
  float SP_INDEX = 0.0f;
  float SP_TIME = 0.0f;
  std::int32_t SP_PERSENT = 0;
  ConditionPacket SP_SEND;
  bool BOOL_SP_MANY = false;
  std::vector<float> SP_INDEX_MANY;
  std::vector<float> SP_TIME_MANY;
  std::vector<std::int32_t> SP_PERSENT_MANY;
  ConditionPacket SP_SEND_MANY;

  void toEnemyBim() override { Player_Bim = false; }

  void OnCreate() override;
  engine::Routine Wait_Collider_Active();

 protected:
  // The tag of the actors this area acts on.
  const char* TargetTag(bool strikesOtherSide) const;
  // Steps shared by every contact: the effect position.
  engine::SceneObject& EffectTarget(engine::SceneObject& touched);
  void ShowTemplate(const std::string& name, engine::Vector3 at) const;
  // Removal after Des_Time, and the delayed trigger.
  void ScheduleRemoval();
  void StartWaitCollider();
  void RollSingleCondition(IEnemy* enemy);
  void RollListedConditions(IEnemy* enemy);
  float RotationZ() const;
};
