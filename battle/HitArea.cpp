/*
 * Gives hit areas their common steps: finding body and shape, choosing the tag to act on, placing
 * effects, timed removal and rolling conditions. OnCreate only fills the links; removal and the
 * delayed trigger start when their own methods are called. A roll that passes builds a packet for
 * the touched enemy's Condition_Hit.
 */
#include "battle/HitArea.h"

#include "battle/IEnemy.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

void HitArea::OnCreate() {
  // Scene data may leave the links to the area's own body and shape unset.
  if (!rg) rg = GetComponent<engine::RigidBody>();
  if (!Collider_This) Collider_This = GetComponent<engine::Collider>();
  POS_EF_ = &Object();
}

const char* HitArea::TargetTag(bool strikesOtherSide) const {
  bool heroSide = Player_Bim;
  if (strikesOtherSide) heroSide = !heroSide;
  return heroSide ? "Player" : "ENEMY";
}

engine::SceneObject& HitArea::EffectTarget(engine::SceneObject& touched) {
  POS_EF_ = Bool_EF_Other ? &touched : &Object();
  return *POS_EF_.Get();
}

float HitArea::RotationZ() const { return Object().GetTransform().RotationZ(); }

void HitArea::ShowTemplate(const std::string& name, engine::Vector3 at) const {
  if (name.empty()) return;
  if (engine::SceneObject* fx = engine::Templates::Instantiate(name, at))
    fx->GetTransform().SetLocalRotation({0.0f, 0.0f, RotationZ()});
}

void HitArea::ScheduleRemoval() { engine::Destroy(Object(), Des_Time); }

void HitArea::StartWaitCollider() {
  if (!Wait_Collider_On) return;
  // Switched off before the routine starts, so the shape is not active during the wait.
  if (engine::Collider* shape = Collider_This.Get()) shape->SetEnabled(false);
  StartRoutine(Wait_Collider_Active(), "Wait_Collider_Active");
}

engine::Routine HitArea::Wait_Collider_Active() {
  co_await engine::Wait(Wait_Collider);
  // Fetched again after the wait, since the shape may be gone by then.
  if (engine::Collider* shape = Collider_This.Get()) shape->SetEnabled(true);
}

void HitArea::RollSingleCondition(IEnemy* enemy) {
  if (SP_INDEX == 0.0f) return;
  std::int32_t draw = engine::Random::RangeInt(1, 101);
  // With SP_PERSENT 30 a draw of 30 passes and 31 fails; 0 never passes.
  if (SP_PERSENT < draw) return;
  SP_SEND = {SP_INDEX, SP_TIME};
  if (enemy) enemy->Condition_Hit(SP_SEND);
}

void HitArea::RollListedConditions(IEnemy* enemy) {
  if (!BOOL_SP_MANY) return;
  for (std::size_t i = 0; i < SP_INDEX_MANY.size(); ++i) {
    std::int32_t draw = engine::Random::RangeInt(1, 101);
    // The three lists are matched by index. A chance or time list that is too short ends the loop
    // here, after earlier entries have already been rolled and sent.
    if (i >= SP_PERSENT_MANY.size() || i >= SP_TIME_MANY.size()) {
      engine::Log::Error(Object().Name() + ": condition list entry " + std::to_string(i) + " has no chance or seconds");
      return;
    }
    if (SP_PERSENT_MANY[i] < draw) continue;
    SP_SEND_MANY = {SP_INDEX_MANY[i], SP_TIME_MANY[i]};
    if (enemy) enemy->Condition_Hit(SP_SEND_MANY);
  }
}
