#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"

// The global input lock, the kind of the current scene and the readiness flags of the core
// managers. Button actions test UI_ACTIVE first and do nothing while it is false; popups and
// blocking screens clear it while they are shown and set it again when they close.
class State_Manager : public engine::Component {
 public:
  enum class STATE_SCENE : std::int32_t { LOADING = 0, LOBBY = 1, GAME_BATTLE = 2, GAME_SURVIVAL = 3 };

  static State_Manager* instance;

  bool UI_ACTIVE = true;
  // 1 while the battle runs, 0 in the lobby and at start.
  std::int32_t State_Scene = 0;
  // The save service has finished its start step.
  bool ON_DataManager = false;
  // The timer keeper exists; saves copy its timers only then.
  bool ON_DataStreamManager = false;
  // The rules service exists.
  bool ON_DataBaseManager = false;
  STATE_SCENE State_Scene_This = STATE_SCENE::LOADING;

  void OnCreate() override;
  void OnDestroy() override;

  // The input lock as button actions test it: open when there is no state at all, so a
  // screen shown on its own (tests, tools) still answers. A rewarded video shuts it too while it
  // covers the screen, as it does on a phone: no tap leaves the scene that its reward is paid in.
  // Asked by the action of a tap and found shut, it tells the screen the tap was refused.
  static bool InputOpen();
  // Opens or closes it; nothing to do without a state.
  static void SetInputOpen(bool open) {
    if (instance) instance->UI_ACTIVE = open;
  }
  // What holds the lock, as the screen and a refused tap name it ("the level-up, 0.8 s left":
  // with `until`, the game time its wait ends, the time left is counted down); empty when the
  // holder did not say. `popups`: the objects of the popups that hold it, whose buttons alone are
  // taken while it holds (none while only waits hold it).
  static void SetHeldFor(std::string what, double until = -1.0,
                         std::vector<engine::Handle<engine::SceneObject>> popups = {}) {
    if (!instance) return;
    instance->held_for_ = std::move(what);
    instance->held_until_ = until;
    instance->held_popups_ = std::move(popups);
  }
  // A rewarded video covers the screen, as the advertisement service reports it
  // (AdService::VideoOpen).
  static bool VideoCoversScreen();

 private:
  std::string HeldText() const;

  std::string held_for_;
  double held_until_ = -1.0;
  std::vector<engine::Handle<engine::SceneObject>> held_popups_;
  engine::InstanceClaim<State_Manager> claim_{instance, this, "State_Manager"};
};
