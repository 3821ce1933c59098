/*
 * Per-frame and one-shot movers that write straight to their own object's transform, or switch
 * objects on and off.
 */
#include "battle/SceneMotion.h"

#include <cmath>
#include <numbers>

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/camera/Camera.h"

void Billboard::OnFirstFrame() {
  if (ONCE_BILL) billboarding();
}

void Billboard::OnFrame() {
  if (!ONCE_BILL) billboarding();
}

void Billboard::billboarding() {
  // Cameras look down +z and turn about z only: facing the camera is taking its turn.
  if (auto* camera = engine::Camera::Main())
    Object().GetTransform().SetLocalRotation({0, 0, camera->Object().GetTransform().RotationZ()});
}

void CameraLookAt::OnFrame() {
  const float t = engine::Time::SinceStart();
  // The angle is time times vel, so with vel 5 one circle takes 2π / 5, about 1.26 seconds.
  Object().SetPosition({radius * std::cos(t * vel), radius * std::sin(t * vel), -10});
  if (!target) return;
  // Measured after the move above, so the turn fits this frame's position.
  const engine::Vector3 to = target->Position() - Object().Position();
  const float degrees = std::atan2(to.y, to.x) * 180.0f / std::numbers::pi_v<float>;
  Object().GetTransform().SetLocalRotation({0, 0, degrees});
}

void Slash::OnFrame() {
  const float dt = engine::Time::DeltaTime();
  Vec3_Scale.x += speed.x * dt;
  Vec3_Scale.y += speed.y * dt;
  Vec3_Scale.z = 1;
  // A negative speed.y shrinks the slash to nothing and stops there; below 0 it would be drawn
  // flipped.
  if (Vec3_Scale.y < 0) Vec3_Scale.y = 0;
  Object().SetLocalScale(Vec3_Scale);
}

void Slash_Random::Set_Slash() {
  // An empty list has no index to draw, and the pick below is used unchecked.
  if (OB_RANDOM.empty()) return;
  rand_numb = engine::Random::RangeInt(0, static_cast<std::int32_t>(OB_RANDOM.size()));
  for (auto& object : OB_RANDOM)
    if (object) object->SetActive(false);
  if (auto& shown = OB_RANDOM[static_cast<std::size_t>(rand_numb)]) shown->SetActive(true);
}
