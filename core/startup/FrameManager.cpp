#include "core/startup/FrameManager.h"

#include "engine/SceneObject.h"
#include "engine/Settings.h"

FrameManager* FrameManager::instance = nullptr;

void FrameManager::OnCreate() { SetFrame(); }

std::int32_t FrameManager::Frame_Rate_For(std::int32_t fps) {
  if (fps == 2) return 30;
  if (fps == 1) return 45;
  return 60;
}

void FrameManager::SetFrame() {
  VSync_Count = 0;
  Target_Frame_Rate = Frame_Rate_For(engine::Settings::GetInt("fps", 0));
  Never_Sleep = true;
}
