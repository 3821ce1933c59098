/*
 * Throws bone pieces with random force and removes each after a random lifetime. A bone throws
 * itself on its first frame unless With_Script is set; Bone_Parent can show and throw its whole
 * set, or hide it.
 */
#include "battle/Bones.h"

#include <cmath>
#include <numbers>

#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "engine/physics/RigidBody.h"

void Item_Zombie_Bone::OnFirstFrame() {
  if (!With_Script) Wing_Bone();
}

void Item_Zombie_Bone::Wing_Bone() {
  x_ = engine::Random::RangeFloat(0, Speed_x);
  y_ = engine::Random::RangeFloat(0.25f * Speed_y, Speed_y);
  if (auto* body = GetComponent<engine::RigidBody>()) {
    // The forces follow the bone's own rotation, with degrees turned into radians for cos and sin.
    // At 90 degrees, right becomes (0, 1) and up becomes (-1, 0).
    const float angle = Object().GetTransform().RotationZ() * std::numbers::pi_v<float> / 180.0f;
    const engine::Vec2 right{std::cos(angle), std::sin(angle)};
    const engine::Vec2 up{-std::sin(angle), std::cos(angle)};
    body->AddForce(up * y_);
    body->AddForce(right * x_);
  }
  StartRoutine(WaitDestroy(), "WaitDestroy");
}

engine::Routine Item_Zombie_Bone::WaitDestroy() {
  // The lifetime is 70 to 100 percent of DesTime, so a DesTime of 2 gives 1.4 to 2 s and bones
  // thrown together do not all vanish at once.
  Des_Time_Random = engine::Random::RangeFloat(0.7f * DesTime, DesTime);
  co_await engine::Wait(Des_Time_Random);
  if (!FX_DES.empty()) engine::Templates::Instantiate(FX_DES, Object().Position());
  engine::Destroy(Object());
}

void Bone_Parent::SetBone() {
  const bool hidden = engine::Settings::GetInt("Bone") != 0;
  for (auto& bone : OB_BONES) {
    if (!bone) continue;
    bone->Object().SetActive(!hidden);
    if (!hidden) bone->Wing_Bone();
  }
}
