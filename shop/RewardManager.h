#pragma once
// A log of the last ten reward texts, kept in the settings store and, when asked, drawn on
// screen as a debug overlay.

#include <array>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"

class RewardManager : public engine::Component {
 public:
  static RewardManager* instance;
  static constexpr std::size_t kEntries = 10;

  // Scene setting: draw the log on screen.
  bool ShowText = false;
  // Entry 0 the newest.
  std::array<std::string, kEntries> DebugText;

  void GetData(std::string Datastring);

  void OnCreate() override;
  void OnFirstFrame() override;
  const engine::MethodTable* Methods() const override;

 private:
  static std::string Key(std::size_t entry);
  void Draw();

  std::array<engine::Handle<engine::Label>, kEntries> lines_;
  // Claimed when the object is made, with the log loaded.
  std::optional<engine::InstanceClaim<RewardManager>> claim_;
};
