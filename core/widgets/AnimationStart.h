#pragma once
// Plays one clip of the object's animation at a speed, stopping every other clip (the shared
// step of the animation starters).

#include <string>

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"

inline void PlayClipAtSpeed(engine::Component& owner, const std::string& clip, float speed) {
  auto* animator = owner.GetComponent<engine::Animator>();
  if (!animator) return;
  animator->SetClipSpeed(clip, speed);
  animator->Play(clip);
}
