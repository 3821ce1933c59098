/*
 * Turns the stored option "fps" into the static pacing fields when the component is created. A
 * change to the option has no effect on them until SetFrame runs again.
 */
#include "core/startup/FrameManager.h"

#include "core/SceneService.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"

FrameManager* FrameManager::instance = nullptr;

void FrameManager::OnCreate() { SetFrame(); }

std::int32_t FrameManager::FrameRateFor(std::int32_t fps) {
  if (fps == 2) return 30;
  if (fps == 1) return 45;
  return 60;
}

void FrameManager::SetFrame() {
  VSyncCount = 0;
  // An option that was never stored reads as 0 and so gives 60.
  TargetFrameRate = FrameRateFor(engine::Settings::GetInt("fps", 0));
  NeverSleep = true;
}

SW_SCENE_SERVICE(FrameManager);
