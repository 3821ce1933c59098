#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"
#include "engine/ui/Label.h"

// The on-screen developer log: the five newest lines, newest first, each with its local time.
// While TestMode is set they are drawn as five labels across the top of the screen.
class DebugManager : public engine::Component {
 public:
  static DebugManager* instance;
  static constexpr size_t LineCount = 5;
  static constexpr float LineHeight = 20.0f;

  bool TestMode = false;  // scene data
  std::array<std::string, LineCount> DebugText;

  void OnCreate() override;
  void OnFrame() override;
  const engine::MethodTable* Methods() const override;

  void GetData(std::string Datastring);

  // The developer log, and the on-screen log when there is one.
  static void Write(const std::string& line);

 private:
  void Draw();
  std::array<engine::Handle<engine::Label>, LineCount> labels_;

  // Claimed when the object is made.
  std::optional<engine::InstanceClaim<DebugManager>> claim_;
};
