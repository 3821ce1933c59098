#pragma once
// A button that stores which upgrade tab to open ("UPGRADE") and loads the scene "11_Upgrade".

#include <cstdint>

#include "engine/Component.h"
#include "engine/ui/PointerEvents.h"

class Button_ToUpgrade : public engine::Component, public engine::PointerEvents {
 public:
  enum class State_Toshop : std::int32_t { MINE = 0, UP2 = 1, UP3 = 2, UP4 = 3 };
  static constexpr const char* kScene = "11_Upgrade";

  State_Toshop STATE_IGAWDA = State_Toshop::MINE;

  void OnClick() override;
};
