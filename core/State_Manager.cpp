#include "core/State_Manager.h"

#include <algorithm>
#include <cstdio>

#include "core/SceneService.h"
#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/platform/Ads.h"

State_Manager* State_Manager::instance = nullptr;

namespace {
constexpr const char* kHeld = "input is locked until the game lets go (a popup or a wait)";

constexpr const char* kVideo = "input is locked while the video plays";
}  // namespace

std::string State_Manager::HeldText() const {
  if (held_for_.empty()) return kHeld;
  std::string text = "input is locked for " + held_for_;
  if (held_until_ >= 0.0) {
    // In seconds as the player waits them: a faster battle runs its waits down faster.
    const double scale = engine::Time::TimeScale();
    double left = std::max(0.0, held_until_ - engine::Time::SinceStartPrecise());
    if (scale > 0.0f) left /= scale;
    char shown[32];
    std::snprintf(shown, sizeof shown, ", %.1f s left", left);
    text += shown;
  }
  return text;
}

bool State_Manager::VideoCoversScreen() {
  return engine::Ads::PrimaryRewarded().IsShowing() || engine::Ads::FallbackRewarded().IsShowing();
}

bool State_Manager::InputOpen() {
  if (VideoCoversScreen()) {
    engine::Input::Refuse(kVideo);
    return false;
  }
  if (instance == nullptr || instance->UI_ACTIVE) return true;
  engine::Input::Refuse(instance->HeldText());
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
  // While the lock holds, only the buttons of the popups that hold it are taken, and numbered;
  // none while a video covers the screen.
  engine::Input::SetHold(
      [] {
        if (VideoCoversScreen()) return std::string(kVideo);
        return instance && !instance->UI_ACTIVE ? instance->HeldText() : std::string();
      },
      [] {
        std::vector<engine::SceneObject*> popups;
        if (VideoCoversScreen() || !instance) return popups;
        for (const auto& popup : instance->held_popups_)
          if (engine::SceneObject* o = popup.Get()) popups.push_back(o);
        return popups;
      });
}

void State_Manager::OnDestroy() {
  // A copy that came with a scene and goes again leaves the game's own lock to it.
  if (instance == this) engine::Input::SetHold(nullptr);
}

SW_SCENE_SERVICE(State_Manager);
