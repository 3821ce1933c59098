#include "core/State_Manager.h"

#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/platform/Ads.h"

State_Manager* State_Manager::instance = nullptr;

namespace {
constexpr const char* kHeld = "input is locked until the game lets go (a popup or a wait)";

std::string HeldText(const std::string& what) { return what.empty() ? kHeld : "input is locked for " + what; }
constexpr const char* kVideo = "input is locked while the video plays";
}  // namespace

bool State_Manager::VideoCoversScreen() {
  return engine::Ads::PrimaryRewarded().IsShowing() || engine::Ads::FallbackRewarded().IsShowing();
}

bool State_Manager::InputOpen() {
  if (VideoCoversScreen()) {
    engine::Input::Refuse(kVideo);
    return false;
  }
  if (instance == nullptr || instance->UI_ACTIVE) return true;
  engine::Input::Refuse(HeldText(instance->held_for_));
  return false;
}

void State_Manager::OnCreate() {
  // UI_ACTIVE is true from construction; the input lock opens it at every scene change.
  State_Scene_This = STATE_SCENE::LOADING;
  ON_DataManager = false;
  ON_DataStreamManager = false;
  ON_DataBaseManager = false;
  State_Scene = 0;
  // A fresh start neither repeats battles nor reopens a lobby page.
  engine::Settings::SetInt("play10x", 0);
  engine::Settings::SetInt("LOBBY_INVEN", 0);
  // The screen shows the buttons waiting for the lock as covered ones.
  engine::Input::SetHold([] {
    if (VideoCoversScreen()) return std::string(kVideo);
    return instance && !instance->UI_ACTIVE ? HeldText(instance->held_for_) : std::string();
  });
}

void State_Manager::OnDestroy() {
  // A copy that came with a scene and goes again leaves the game's own lock to it.
  if (instance == this) engine::Input::SetHold(nullptr);
}
